// The combat world's templates under "Corvane/": the floating damage number.
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/DamageTextPool.h"
#include "game/combat/JDamageText.h"
#include "game/content/Content.h"

namespace game::content {

namespace {

void BuildDamageText(eng::SceneObject& root) {
  root.SetName("DamageText");
  auto& text = root.AddComponent<JDamageText>();
  eng::SceneObject& label = root.world().CreateObject("textDamage", &root);
  auto& styled = label.AddComponent<eng::StyledText>();
  styled.SetRaycastTarget(false);
  // Drawn in screen pixels at the hit, centred, outlined so that it reads over the cubes.
  styled.SetFontSize(40);
  styled.SetAlignment({eng::HorizontalAlignment::Center, eng::VerticalAlignment::Middle});
  eng::RectTransform::Of(label).SetSizeDelta({320, 80});
  label.AddComponent<eng::OutlineEffect>().SetEffectColor({0, 0, 0, 0.8f});
  text.textDamage = &styled;
}

}  // namespace

void RegisterCombatTemplates(eng::World& world) {
  world.RegisterTemplate(DamageTextPool::kSamplePath, BuildDamageText);
}

}  // namespace game::content
