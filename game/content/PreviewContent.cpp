// Development-build tools: the loot box effect preview with its own shaking camera, and one effect
// bundle for the weapon-effect test data. Release builds register and place none of it.
#include <string>

#include "engine/render/Camera.h"
#include "engine/services/GamesService.h"
#include "engine/ui/Button.h"
#include "game/combat/JBulletEffectBundle.h"
#include "game/combat/JHit3D.h"
#include "game/content/Content.h"
#include "game/content/UiBuild.h"
#include "game/core/JEffect.h"
#include "game/mine/LootBoxController.h"
#include "game/ui/CameraShake.h"
#include "game/ui/TestWeaponEffectData.h"

namespace game::content {

namespace {

// Only the addresses of these two matter, not their values. They tell the Prev and Next actions
// apart in the callback key, whose target and last part are equal for both, so they must stay two
// separate variables.
const char kPrevTag = 0;
const char kNextTag = 0;

// A button action that steps the effects and dies with the preview.
eng::Action StepAction(LootBoxController& box, const char* tag, int step) {
  // The action runs long after this function has returned, so the lambda keeps its own copies of
  // the pointer and the step.
  LootBoxController* target = &box;
  return eng::Action(
      eng::CallbackKey{target, tag, 0}, [target, step] { target->ChangedFx(step); },
      eng::CallbackOwner::Of(target));
}

// Registration and loading both build the path here, so they cannot drift apart. Numbers start at
// 1: the first path is "LootBox/Fx_1".
std::string EffectPath(int index) { return "LootBox/Fx_" + std::to_string(index); }

// Registers a template that is a bare object with a tag and no visuals. The lambda copies the tag,
// because the parameter is gone by the time the template is built.
void Tagged(eng::World& world, const std::string& path, const std::string& tag) {
  world.RegisterTemplate(path, [tag](eng::SceneObject& root) { root.SetTag(tag); });
}

// The bullet and both effects are children of the bundle's root, so the pointers in the bundle
// stay within its own object tree.
void BuildDefaultBundle(eng::SceneObject& root) {
  auto& bundle = root.AddComponent<JBulletEffectBundle>();
  bundle.bulletInfoName = "Default";
  eng::World& w = root.world();
  bundle.bulletHit = &w.CreateObject("TestBullet", &root).AddComponent<JHit3D>();
  bundle.hitEffect = &w.CreateObject("TestHitEffect", &root).AddComponent<JEffect>();
  bundle.fireEffect = &w.CreateObject("TestFireEffect", &root).AddComponent<JEffect>();
}

}  // namespace

void RegisterPreviewTemplates(eng::World& world) {
  // This is not a template function, so the code below must still compile in a release build, even
  // though it does not run there.
  if constexpr (!eng::kDebugBuild) return;
  Tagged(world, "LootBox/Box_Closed", LootBoxController::kIconTag);
  Tagged(world, "LootBox/Box_Opened", LootBoxController::kIconTag);
  for (int i = 1; i <= LootBoxController::kEffectCount; ++i)
    Tagged(world, EffectPath(i), LootBoxController::kEffectsTag);
  // The folder comes from the class that uses the test data, so changing the constant there moves
  // this template along with it.
  world.RegisterTemplate(std::string(TestWeaponEffectData::kFolder) + "/Bundle_Default", BuildDefaultBundle);
}

void PlaceTestWeaponEffectData(eng::World& world) {
  if constexpr (!eng::kDebugBuild) return;
  world.CreateObject("TestWeaponEffectData").AddComponent<TestWeaponEffectData>();
}

// Loads the templates that RegisterPreviewTemplates registers, so that function has to run first.
void PlaceLootBoxPreview(eng::World& world) {
  if constexpr (!eng::kDebugBuild) return;
  eng::SceneObject& camera = world.CreateObject("LootBoxCamera");
  camera.transform().SetPosition({0, 5, -20});
  camera.AddComponent<eng::Camera>();
  camera.AddComponent<CameraShake>();

  eng::SceneObject& preview = world.CreateObject("LootBoxController");
  // Stays inactive until the last line, so the controller first becomes active with its templates
  // and labels in place.
  preview.SetActive(false);
  auto& box = preview.AddComponent<LootBoxController>();
  // Entry 0 is left null on purpose, which puts the closed box at 1 and the opened box at 2.
  box.boxTemplates = {nullptr, world.LoadTemplate("LootBox/Box_Closed"),
                      world.LoadTemplate("LootBox/Box_Opened")};
  // The null first entry makes the index equal to the number in the path: "LootBox/Fx_3" is at
  // index 3, and the list holds kEffectCount + 1 entries.
  box.effectTemplates.push_back(nullptr);
  for (int i = 1; i <= LootBoxController::kEffectCount; ++i)
    box.effectTemplates.push_back(world.LoadTemplate(EffectPath(i)));

  eng::SceneObject& canvas = world.CreateObject("LootBoxCanvas");
  MakeCanvas(canvas, 50);
  // Both labels live on the canvas, a separate object from the controller, which only points to
  // them.
  box.effectsText = &Label(canvas, "effectsText", "", {600, 80}, {0, 800});
  box.nameEffectText = &Label(canvas, "nameEffectText", "", {600, 80}, {0, 720});
  MakeButton(canvas, "btnPlay", "Play", {200, 100}, {-300, -800})
      .onClick.AddListener(eng::Bind<&LootBoxController::PlayAllVfx>(&box));
  MakeButton(canvas, "btnReset", "Reset", {200, 100}, {0, -800})
      .onClick.AddListener(eng::Bind<&LootBoxController::ResetVfx>(&box));
  // Prev and Next call the same ChangedFx and differ only in the step, -1 or 1, and in the tag.
  MakeButton(canvas, "btnPrev", "<", {120, 100}, {-200, -680})
      .onClick.AddListener(StepAction(box, &kPrevTag, -1));
  MakeButton(canvas, "btnNext", ">", {120, 100}, {200, -680})
      .onClick.AddListener(StepAction(box, &kNextTag, 1));
  preview.SetActive(true);
}

}  // namespace game::content
