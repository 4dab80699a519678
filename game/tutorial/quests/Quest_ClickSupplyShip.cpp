/*
 * Keeps the quest's state in one tutorial counter, so the object itself records nothing about
 * completion. Begin writes the running mark and OnShipRewardTaken the taken mark, from which
 * GetProgress derives 0 or 1. The guide coroutine holds forced mode while the notice is up, and
 * OnNoticePressed ends it and sets the time scale back to 1.
 */
#include "game/tutorial/quests/Quest_ClickSupplyShip.h"

#include "game/data/tutorial/TutorialManager.h"
#include "game/managers/GameManager.h"
#include "game/mine/BonusController.h"
#include "game/tutorial/quests/RunEventQuestGuide.h"

namespace game {

Quest_ClickSupplyShip::Quest_ClickSupplyShip(QuestParams params)
    : GuideQuestStep(std::move(params.title), 1, params.reward) {}

int32_t Quest_ClickSupplyShip::GetProgress() const {
  const TutorialManager* tutorial = RunEventQuestGuide::Tutorial();
  return tutorial && tutorial->GetCounter(kValueKey) == kTaken ? 1 : 0;
}

void Quest_ClickSupplyShip::Begin() {
  listening_ +=
      BonusController::onGetBonuse().Subscribe(eng::Bind<&Quest_ClickSupplyShip::OnShipRewardTaken>(this));
  // A finished quest must leave here: writing kRunning over kTaken would drop its progress from 1
  // back to 0.
  if (IsDone()) return;
  if (TutorialManager* tutorial = RunEventQuestGuide::Tutorial()) tutorial->SetCounter(kValueKey, kRunning);
  const GameManager* game = GameManager::Find();
  if (IBonusController* ship = game ? game->GetBonusController() : nullptr) ship->ActiveBonus();
  ShowGuide();
}

void Quest_ClickSupplyShip::End() { listening_.Clear(); }

GuideQuestStep::Guide Quest_ClickSupplyShip::RunGuide() {
  SetForced(true);
  co_await Await(RunEventQuestGuide::PausedNotice(kNotice));
  OnNoticePressed();
}

void Quest_ClickSupplyShip::OnNoticePressed() {
  RunEventQuestGuide::SetTimeScale(1);
  SetForced(false);
}

void Quest_ClickSupplyShip::OnShipRewardTaken() {
  if (TutorialManager* tutorial = RunEventQuestGuide::Tutorial()) tutorial->SetCounter(kValueKey, kTaken);
  UpdateUI();
}

}  // namespace game
