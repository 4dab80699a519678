/*
 * Turns a held press into a stream of onPressed events. OnPointerDown raises the first event and
 * starts HoldRoutine, which after its delay hands over to RepeatRoutine. That loop has no end of
 * its own: the release or OnDisable stops it through StopAll.
 */
#include "game/ui/buttons/JBtnPressed.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/task/TaskScheduler.h"
#include "game/core/JCore_UI.h"
#include "game/core/WaitCache.h"
#include "game/data/tutorial/TutorialViews.h"

namespace game {

void JBtnPressed::Awake() {
  repeat_wait_ = &WaitCache::Instance().WaitSeconds(delayCycle);
  if (!image) image = gameObject().GetComponent<eng::Image>();
  // Taken before any tint is painted, because OnEnable later restores this colour.
  if (image) normalColor = image->color();
  if (!enabled()) Paint(DisabledTint);
}

void JBtnPressed::OnEnable() { Paint(normalColor); }

void JBtnPressed::OnDisable() {
  Paint(DisabledTint);
  world().Tasks().StopAll(this);
}

void JBtnPressed::OnPointerDown(const eng::PointerEventData&) {
  // Started before the event, so a listener that disables the button also stops this routine; in
  // the other order the repeat would start on a disabled button.
  if (RepeatsOnHold()) world().Tasks().Start(this, HoldRoutine(), {}, "HoldRoutine");
  onPressed.Invoke();
}

void JBtnPressed::OnPointerUp(const eng::PointerEventData&) { world().Tasks().StopAll(this); }

void JBtnPressed::Paint(eng::Color color) {
  if (eng::Image* target = image.Get()) target->SetColor(color);
}

eng::Task<> JBtnPressed::HoldRoutine() {
  co_await WaitCache::Instance().WaitSeconds(kHoldDelay);
  world().Tasks().Start(this, RepeatRoutine(), {}, "RepeatRoutine");
}

eng::Task<> JBtnPressed::RepeatRoutine() {
  for (;;) {
    onPressed.Invoke();
    co_await *repeat_wait_;
  }
}

bool JBtnPressed_Steady::RepeatsOnHold() const {
  const JCore_UI* core = JCore_UI::Find();
  const eng::Component* box = core ? core->JTutorialBox.Get() : nullptr;
  // Asked once per press: a tutorial box that appears during the hold does not stop a running
  // repeat.
  if (!box || !box->gameObject().activeInHierarchy()) return true;
  const auto* tutorial_box = dynamic_cast<const ITutorialBox*>(box);
  return !tutorial_box || !tutorial_box->Forced();
}

}  // namespace game
