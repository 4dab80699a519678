/*
 * Resolves the two upgrade screens and the player for the mining, gem and combat quests; both
 * screens come from the UI manager's references and are cast to their own class, giving null if
 * the manager is missing or the class differs.
 */
#include "game/tutorial/quests/MiningQuestGuide.h"

#include "engine/core/Log.h"
#include "game/core/JCore_UI.h"
#include "game/core/JCoroutineManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/managers/GameManager.h"
#include "game/progression/UI_Reborn_Upgrade.h"
#include "game/progression/UI_Upgrade.h"
#include "game/ui/UI_Manager.h"

namespace game {

UI_Upgrade* MiningQuestGuide::UpgradeScreen() {
  UI_Manager* ui = Screens();
  return ui ? dynamic_cast<UI_Upgrade*>(ui->UI_Upgrade.Get()) : nullptr;
}

UI_Reborn_Upgrade* MiningQuestGuide::RebornUpgradeScreen() {
  UI_Manager* ui = Screens();
  return ui ? dynamic_cast<UI_Reborn_Upgrade*>(ui->UI_Reborn_Upgrade.Get()) : nullptr;
}

PlayerController* MiningQuestGuide::Player() { return GameManager::FindPlayer(); }

}  // namespace game
