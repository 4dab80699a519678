/*
 * Plays a loot box opening with a selectable effect: a closed box is swapped for an opened one,
 * then the chosen effect appears with a camera shake. The routines run as tasks owned by this
 * component, and isOpened blocks a second opening until ResetVfx clears it.
 */
#include "game/mine/LootBoxController.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/WaitCache.h"
#include "game/ui/CameraShake.h"

namespace game {

void LootBoxController::Start() {
  idIcon += 1;
  idEffect += 1;
  RefreshTexts();
  SetupVfx();
  isOpened = false;
}

// Template 1 is the box before opening; OpenRoutine replaces it with template 2.
void LootBoxController::SetupVfx() { current_box_ = Make(boxTemplates, 1); }

void LootBoxController::PlayAllVfx() {
  if (isOpened) return;
  world().Tasks().Start(this, OpenRoutine());
}

void LootBoxController::ResetVfx() {
  DesFxObjs.clear();
  for (eng::SceneObject* o : world().FindGameObjectsWithTag(kEffectsTag)) DesFxObjs.push_back(o);
  for (const auto& o : DesFxObjs) world().Destroy(o.Get());
  DesIconObjs.clear();
  for (eng::SceneObject* o : world().FindGameObjectsWithTag(kIconTag)) DesIconObjs.push_back(o);
  for (const auto& o : DesIconObjs) world().Destroy(o.Get());
  isOpened = false;
  world().Tasks().Start(this, ResetRoutine());
}

void LootBoxController::ChangedFx(int step) {
  ResetVfx();
  // Stepping stops at both ends instead of wrapping: from 1, a step of -1 gives 0 and is set back
  // to 1.
  idEffect = std::min(idEffect + step, kEffectCount);
  if (idEffect < 2) idEffect = 1;
  RefreshTexts();
}

eng::Task<> LootBoxController::OpenRoutine() {
  // Set before the first wait, so another PlayAllVfx call during the opening returns at once.
  isOpened = true;
  idEffect = std::clamp(idEffect, 1, kEffectCount);
  RefreshTexts();
  co_await WaitCache::Instance().WaitSeconds(0.2f);
  if (eng::SceneObject* box = current_box_.Get()) world().Destroy(box);
  current_box_ = Make(boxTemplates, 2);
  co_await WaitCache::Instance().WaitSeconds(0.1f);
  Make(effectTemplates, idEffect);
  if (CameraShake* shake = CameraShake::myCameraShake()) shake->ShakeCamera(0.3f, 0.1f);
}

eng::Task<> LootBoxController::ResetRoutine() {
  for (eng::SceneObject* o : world().FindGameObjectsWithTag(kIconTag)) world().Destroy(o);
  co_await WaitCache::Instance().WaitSeconds(0.1f);
  SetupVfx();
}

eng::SceneObject* LootBoxController::Make(const std::vector<eng::Ref<eng::SceneObject>>& templates,
                                          int index) {
  // A negative index, one past the end or an empty slot makes nothing, and the caller gets null.
  if (index < 0 || static_cast<size_t>(index) >= templates.size() || !templates[static_cast<size_t>(index)])
    return nullptr;
  return &world().Instantiate(*templates[static_cast<size_t>(index)], transform().position(),
                              transform().rotation());
}

void LootBoxController::RefreshTexts() {
  if (effectsText) effectsText->SetText("Type       " + std::to_string(idEffect) + " / 25");
  if (!nameEffectText) return;
  // The same test as in Make, so the name stays empty when no effect would be made.
  const bool known = idEffect >= 0 && static_cast<size_t>(idEffect) < effectTemplates.size() &&
                     effectTemplates[static_cast<size_t>(idEffect)];
  nameEffectText->SetText(known ? effectTemplates[static_cast<size_t>(idEffect)]->name() : "");
}

}  // namespace game
