/*
 * Counts the player's reborns as progress and leads to the button that makes one. Each reborn
 * event runs OnReborn, which may show the soul stone notice and then refreshes the quest; the
 * count itself stays in the player's record, so nothing is stored here.
 */
#include "game/tutorial/quests/Quest_Settle.h"

#include "game/combat/PlayerController.h"
#include "game/core/JCore_UI.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/mine/RecordManager.h"
#include "game/data/play/PlayerLinks.h"
#include "game/managers/GameManager.h"
#include "game/progression/UI_Reborn_Upgrade.h"
#include "game/tutorial/quests/RunEventQuestGuide.h"
#include "game/ui/UI_Manager.h"

namespace game {

Quest_Settle::Quest_Settle(QuestParams params)
    : GuideQuestStep(std::move(params.title), params.target, params.reward) {}

int32_t Quest_Settle::GetProgress() const {
  const PlayerController* player = GameManager::FindPlayer();
  return player && player->Record ? player->Record->rebornCount.Value() : 0;
}

void Quest_Settle::Begin() {
  if (PlayerController* player = GameManager::FindPlayer())
    listening_ += player->onReborn.Subscribe(eng::Bind<&Quest_Settle::OnReborn>(this));
}

void Quest_Settle::End() { listening_.Clear(); }

void Quest_Settle::OnReborn() {
  // The exact comparison limits the notice to the first reborn: a count of 2 or more passes by
  // silently. It relies on the record already being raised when onReborn fires.
  if (GetProgress() == 1) RunEventQuestGuide::Notice(kSoulNotice, {});
  UpdateUI();
}

GuideQuestStep::Guide Quest_Settle::RunGuide() {
  const MoveAmountController* depth = PlayerLinks::Depth();
  // Without a depth controller the check is passed over and the guide goes on.
  if (depth && depth->GetMetres() < 0) {
    JCore_UI::ShowNotice(kPlayFirst, eng::LogLevel::Info);
    co_return;
  }
  UI_Manager* screens = RunEventQuestGuide::Screens();
  const Btn_Menu_Town* menu = screens ? screens->Btn_Menu_Reborn.Get() : nullptr;
  co_await PointAt(menu && menu->buttonOpen ? &menu->buttonOpen->gameObject() : nullptr);
  co_await Delay(kScreenDelay);
  // The screens are looked up again, since the guide was suspended during the press and the delay.
  screens = RunEventQuestGuide::Screens();
  const UI_Reborn_Upgrade* screen = screens ? screens->UI_Reborn_Upgrade.As<UI_Reborn_Upgrade>().Get() : nullptr;
  PointAtLast(screen && screen->btn_OpenReborn ? &screen->btn_OpenReborn->gameObject() : nullptr,
              ArrowDirection::RIGHT);
}

}  // namespace game
