/*
 * Completes when the player presses either reward button on the end-of-run screen. Begin attaches
 * one handler to both buttons, the handler stores the result in the tutorial manager, and
 * GetProgress reads it back from there, so the quest object holds no state of its own.
 */
#include "game/tutorial/quests/Quest_TakeSettlementBox.h"

#include "game/data/tutorial/TutorialManager.h"
#include "game/tutorial/quests/RunEventQuestGuide.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/UI_Rewards_End.h"

namespace game {

Quest_TakeSettlementBox::Quest_TakeSettlementBox(QuestParams params)
    : GuideQuestStep(std::move(params.title), 1, params.reward) {}

UI_Rewards_End* Quest_TakeSettlementBox::Screen() {
  UI_Manager* screens = RunEventQuestGuide::Screens();
  return screens ? screens->UI_Rewards_End.As<UI_Rewards_End>().Get() : nullptr;
}

int32_t Quest_TakeSettlementBox::GetProgress() const {
  const TutorialManager* tutorial = RunEventQuestGuide::Tutorial();
  return tutorial ? tutorial->GetCounter(kValueKey) : 0;
}

void Quest_TakeSettlementBox::Begin() {
  UI_Rewards_End* screen = Screen();
  if (!screen) return;
  // Both buttons share this handler, so the plain and the video reward count alike.
  const eng::Action taken = eng::Bind<&Quest_TakeSettlementBox::OnSettlementTaken>(this);
  if (screen->btnReward) screen->btnReward->onClick.AddListener(taken);
  if (screen->btnReward_Ads) screen->btnReward_Ads->onClick.AddListener(taken);
}

void Quest_TakeSettlementBox::End() {
  UI_Rewards_End* screen = Screen();
  if (!screen) return;
  // Built from the same method and object as in Begin, so that it matches the listeners added
  // there.
  const eng::Action taken = eng::Bind<&Quest_TakeSettlementBox::OnSettlementTaken>(this);
  if (screen->btnReward) screen->btnReward->onClick.RemoveListener(taken);
  if (screen->btnReward_Ads) screen->btnReward_Ads->onClick.RemoveListener(taken);
}

// Replaces ShowGuide itself, since a single pointing step needs no coroutine.
void Quest_TakeSettlementBox::ShowGuide() {
  UI_Rewards_End* screen = Screen();
  PointAtLast(screen ? screen->Btn_Menu.Get() : nullptr, ArrowDirection::LEFT);
}

void Quest_TakeSettlementBox::OnSettlementTaken() {
  // Writes 1 instead of adding, so further presses leave the progress at 1. The value is set
  // before UpdateUI so that a refresh can already see it.
  if (TutorialManager* tutorial = RunEventQuestGuide::Tutorial()) tutorial->SetCounter(kValueKey, 1);
  UpdateUI();
}

}  // namespace game
