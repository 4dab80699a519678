/*
 * Turns pointer presses on a button into scale tweens on a target that may be another object.
 * Awake attaches both handlers to the button's event trigger, adding the trigger if there is none.
 * The handlers work from originalScale, which FillFromLayout captures, and do not measure the
 * target again at press time.
 */
#include "game/ui/animations/UI_Animation_ClickSizeDown.h"

#include "engine/core/Log.h"
#include "engine/input/EventTrigger.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void UI_Animation_ClickSizeDown::FillFromLayout() {
  if (!buttonObject) buttonObject = gameObject().GetComponent<eng::Button>();
  if (!sizeAdjustTarget) sizeAdjustTarget = &eng::RectTransform::Of(gameObject());
  originalScale = sizeAdjustTarget->transform().localScale();
}

void UI_Animation_ClickSizeDown::Awake() {
  if (!buttonObject) {
    eng::Log::Error(std::string(kMissingButton) + gameObject().name());
    world().Destroy(this);
    // The component is on its way out here, so no listener may be bound to it.
    return;
  }
  eng::SceneObject& button = buttonObject->gameObject();
  auto* trigger = button.GetComponent<eng::EventTrigger>();
  if (!trigger) trigger = &button.AddComponent<eng::EventTrigger>();
  using Listener = eng::EventTrigger::Listener;
  trigger->AddListener(eng::PointerEventType::Down,
                       Listener::Bind<&UI_Animation_ClickSizeDown::OnButtonDown>(this));
  trigger->AddListener(eng::PointerEventType::Up,
                       Listener::Bind<&UI_Animation_ClickSizeDown::OnButtonUp>(this));
}

void UI_Animation_ClickSizeDown::OnButtonDown(const eng::PointerEventData&) {
  if (!sizeAdjustTarget) return;
  // Scaling from originalScale, not from the current scale, keeps quick repeated presses from
  // compounding: 1 always goes to 0.8 at the default share, not on to 0.64.
  eng::DOScale(sizeAdjustTarget->transform(), originalScale * targetScale, kDuration).SetUnscaled();
}

void UI_Animation_ClickSizeDown::OnButtonUp(const eng::PointerEventData&) {
  if (!sizeAdjustTarget) return;
  eng::DOScale(sizeAdjustTarget->transform(), originalScale, kDuration)
      .SetEase(eng::Ease::kOutBack)
      .SetUnscaled();
}

}  // namespace game
