#pragma once
// What the shop's products and screens reach of the running game: the box opening screen of the UI
// manager, the player's units, the supply items and the shop data of the game manager. Each reads
// null while the part is missing.
namespace game {

class BoxManager;
class ShopDataManager;
class SupplyItemManager;
class UnitManager;

class ShopLinks {
 public:
  static BoxManager* BoxScreen();
  static UnitManager* Units();
  static SupplyItemManager* Supplies();
  static ShopDataManager* ShopData();
};

}  // namespace game
