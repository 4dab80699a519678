/*
 * Looks up the opener's bag and detail screen afresh on each call, giving null at the first
 * missing link, so callers must test the result.
 */
#include "game/ui/autobox/AutoBoxLinks.h"

#include "game/combat/PlayerController.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/managers/GameManager.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/UiScreenLinks.h"

namespace game {

EquipBoxManager* AutoBoxLinks::Bag() {
  const GameManager* game = GameManager::Find();
  const PlayerController* player = game ? game->Player.Get() : nullptr;
  // Points into the player's EquipItemManager, so it should not be held across a wait.
  return player && player->EquipItemManager ? &player->EquipItemManager->boxManager : nullptr;
}

IAutoBoxDetailScreen* AutoBoxLinks::DetailScreen() {
  UI_Manager* manager = UI_Manager::Find();
  return manager ? ScreenAs<IAutoBoxDetailScreen>(manager->UI_WeaponBox_Detail) : nullptr;
}

}  // namespace game
