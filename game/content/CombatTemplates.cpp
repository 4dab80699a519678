// The combat world's templates under "Corvane/": the floating damage number.
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/combat/JDamageText.h"
#include "game/content/Content.h"
#include "game/managers/DamageTextPool.h"

namespace game::content {

namespace {

void BuildDamageText(eng::SceneObject& root) {
  root.SetName("DamageText");
  auto& text = root.AddComponent<JDamageText>();
  eng::SceneObject& label = root.world().CreateObject("textDamage", &root);
  auto& styled = label.AddComponent<eng::StyledText>();
  styled.SetRaycastTarget(false);
  text.textDamage = &styled;
}

}  // namespace

void RegisterCombatTemplates(eng::World& world) {
  world.RegisterTemplate(DamageTextPool::kSamplePath, BuildDamageText);
}

}  // namespace game::content
