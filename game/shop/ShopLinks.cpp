/*
 * Walks from the UI manager or game manager to the part asked for, checking each step that may be
 * missing. Nothing is cached, so each call sees the current state, and the pointers returned
 * remain owned elsewhere.
 */
#include "game/shop/ShopLinks.h"

#include "game/combat/PlayerController.h"
#include "game/managers/GameManager.h"
#include "game/shop/ShopDataManager.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/UiScreenLinks.h"
#include "game/ui/shop/BoxManager.h"

namespace game {

BoxManager* ShopLinks::BoxScreen() {
  UI_Manager* manager = UI_Manager::Find();
  return manager ? ScreenAs<BoxManager>(manager->BoxManager) : nullptr;
}

UnitManager* ShopLinks::Units() {
  GameManager* game = GameManager::Find();
  PlayerController* player = game ? game->Player.Get() : nullptr;
  return player ? player->UnitManager.get() : nullptr;
}

SupplyItemManager* ShopLinks::Supplies() {
  GameManager* game = GameManager::Find();
  return game ? game->SupplyItemManager.get() : nullptr;
}

ShopDataManager* ShopLinks::ShopData() {
  GameManager* game = GameManager::Find();
  // The cast gives null when the game manager holds a different implementation of the shop data.
  return game ? dynamic_cast<ShopDataManager*>(game->ShopDataManager.get()) : nullptr;
}

}  // namespace game
