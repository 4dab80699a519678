#pragma once
// The shop data as the game manager starts it: one set-up at the game's start, which registers the
// products' saved parts. The game manager owns it (GameManager.ShopDataManager); null while there is
// none. Screens ask it whether a one-time product (by its key, "auto_bonus") is owned.
#include <string>

namespace game {

class IShopDataManager {
 public:
  virtual ~IShopDataManager() = default;
  virtual void Init() = 0;
  // A one-time product under the key that is bought; false for any other key.
  virtual bool IsProductBought(const std::string& key) const = 0;
};

}  // namespace game
