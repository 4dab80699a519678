/*
 * Looks up the live objects a settlement needs and caches none of them, so each call reflects the
 * current scene and may return null. The player leads to the record manager, which with the depth
 * counter yields the current floor's record. The UI manager leads to the reborn panel and from
 * there to its confirmation.
 */
#include "game/progression/RebornLinks.h"

#include "game/combat/PlayerController.h"
#include "game/core/JAds.h"
#include "game/data/core/ServerEventCodes.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/mine/RecordManager.h"
#include "game/data/play/PlayerLinks.h"
#include "game/managers/GameManager.h"
#include "game/network/IGameServer.h"
#include "game/progression/UI_RebornController.h"
#include "game/progression/UI_Reborn_Upgrade.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/UI_Rewards_End.h"

namespace game {

PlayerController* RebornLinks::Player() {
  GameManager* manager = GameManager::Find();
  return manager ? manager->Player.Get() : nullptr;
}

MoveAmountController* RebornLinks::Depth() { return PlayerLinks::Depth(); }

RecordManager* RebornLinks::Record() {
  PlayerController* player = Player();
  return player ? player->Record.get() : nullptr;
}

// Returns the first non-null entry whose floor matches, and looks up floor 1 when there is no
// depth counter. The pointer belongs to the record manager's list, so use it at once and do not
// keep it.
const FloorRecord* RebornLinks::CurrentFloorRecord() {
  const RecordManager* record = Record();
  const MoveAmountController* depth = Depth();
  if (!record) return nullptr;
  const int32_t floor = depth ? depth->GetFloor() : 1;
  for (const auto& entry : record->records)
    if (entry && entry->floor == floor) return entry.get();
  return nullptr;
}

UI_RebornController* RebornLinks::RebornPanel() {
  UI_Manager* manager = UI_Manager::Find();
  // The cast yields null both for an empty reference and for a screen of another type.
  auto* screen = manager ? dynamic_cast<UI_Reborn_Upgrade*>(manager->UI_Reborn_Upgrade.Get()) : nullptr;
  return screen ? screen->UI_Reborn.Get() : nullptr;
}

UI_RebornCheck* RebornLinks::RebornCheck() {
  UI_RebornController* panel = RebornPanel();
  return panel ? panel->UI_RebornCheck.Get() : nullptr;
}

UI_Rewards_End* RebornLinks::RewardsEnd() {
  UI_Manager* manager = UI_Manager::Find();
  return manager ? dynamic_cast<UI_Rewards_End*>(manager->UI_Rewards_End.Get()) : nullptr;
}

// Without an ads object this answers false, so ads count as still present.
bool RebornLinks::FreeAds() {
  const JAds* ads = JAds::Find();
  return ads && ads->isFreeAds;
}

void RebornLinks::SendReport(std::string_view text) {
  if (IGameServer* server = GameServerSlot::Get())
    server->SendGEvent(ServerEventCodes::guideQuestEvent, text, "");
}

}  // namespace game
