/*
 * Keeps its progress in a tutorial counter instead of in the object, so a new quest object reads
 * the same value. Begin and End add and remove a listener on the floor list's move button, and a
 * press writes the target into the counter. The guidance leads to that button but changes no
 * progress itself.
 */
#include "game/tutorial/quests/Quest_MoveToFloor2.h"

#include "game/data/tutorial/TutorialManager.h"
#include "game/tutorial/quests/RunEventQuestGuide.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/floor/UI_Floor.h"

namespace game {

Quest_MoveToFloor2::Quest_MoveToFloor2(QuestParams params)
    : GuideQuestStep(std::move(params.title), kTarget, params.reward) {}

UI_Floor* Quest_MoveToFloor2::Screen() {
  UI_Manager* screens = RunEventQuestGuide::Screens();
  return screens ? screens->UI_Floor.As<UI_Floor>().Get() : nullptr;
}

int32_t Quest_MoveToFloor2::GetProgress() const {
  const TutorialManager* tutorial = RunEventQuestGuide::Tutorial();
  // No tutorial manager reads as no progress.
  return tutorial ? tutorial->GetCounter(kValueKey) : 0;
}

void Quest_MoveToFloor2::Begin() {
  UI_Floor* floor = Screen();
  if (floor && floor->btnMove)
    floor->btnMove->onClick.AddListener(eng::Bind<&Quest_MoveToFloor2::OnMoveClicked>(this));
}

void Quest_MoveToFloor2::End() {
  UI_Floor* floor = Screen();
  if (floor && floor->btnMove)
    floor->btnMove->onClick.RemoveListener(eng::Bind<&Quest_MoveToFloor2::OnMoveClicked>(this));
}

void Quest_MoveToFloor2::OnMoveClicked() {
  // The target is written, not added: one press takes 0 straight to 2. It comes before UpdateUI
  // because GetProgress reads this counter.
  if (TutorialManager* tutorial = RunEventQuestGuide::Tutorial()) tutorial->SetCounter(kValueKey, kTarget);
  UpdateUI();
}

GuideQuestStep::Guide Quest_MoveToFloor2::RunGuide() {
  UI_Floor* floor = Screen();
  co_await PointAt(floor ? floor->Btn_Menu.Get() : nullptr, ArrowDirection::LEFT);
  co_await Delay(kListDelay);
  // The screen is looked up again after each wait, since a pointer taken before a suspension may
  // no longer be valid.
  floor = Screen();
  // A list without a second slot points at nothing: the box logs and closes.
  Slot_Floor* slot = floor && floor->slots.size() > kSlotIndex ? floor->slots[kSlotIndex].Get() : nullptr;
  co_await PointAt(slot && slot->btn ? &slot->btn->gameObject() : nullptr);
  floor = Screen();
  PointAtLast(floor && floor->btnMove ? &floor->btnMove->gameObject() : nullptr);
}

}  // namespace game
