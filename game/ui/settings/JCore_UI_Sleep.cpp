/*
 * Pauses the sound while shown and fills a bar during a held press until the screen hides itself.
 */
#include "game/ui/settings/JCore_UI_Sleep.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/JSoundManager.h"

namespace game {

void JCore_UI_Sleep::OnEnable() {
  // Hiding at the end of a hold can leave both fields set, so each showing starts afresh.
  holdTime = 0;
  isHeld = false;
  if (bar) bar->SetFillAmount(0);
  if (JSoundManager* sound = JSoundManager::Find()) sound->Pause();
}

void JCore_UI_Sleep::OnDisable() {
  if (JSoundManager* sound = JSoundManager::Find()) sound->UnPause();
}

void JCore_UI_Sleep::OnPointerDown(const eng::PointerEventData&) { isHeld = true; }

void JCore_UI_Sleep::OnPointerUp(const eng::PointerEventData&) { isHeld = false; }

void JCore_UI_Sleep::FixedUpdate() {
  if (isHeld) {
    holdTime += world().Clock().fixedDeltaTime();
    if (holdTime >= kHoldSeconds) gameObject().SetActive(false);
  } else {
    holdTime = 0;
  }
  // A hold of 0.75 seconds fills half the bar.
  if (bar) bar->SetFillAmount(holdTime / kHoldSeconds);
}

}  // namespace game
