#pragma once
// The shop data as the game manager starts it: one set-up at the game's start, which registers the
// products' saved parts. The game manager owns it (GameManager.ShopDataManager); null while there is
// none.
namespace game {

class IShopDataManager {
 public:
  virtual ~IShopDataManager() = default;
  virtual void Init() = 0;
};

}  // namespace game
