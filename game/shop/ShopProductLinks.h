#pragma once
// Where the screens find the shop's products by key: the one-time products ("pass_1", "pass_2") and the
// package products ("special_1"). The shop data manager answers once it implements IShopProducts (the
// game manager's ShopDataManager is asked), or whoever a test plugs in; with neither, no product is
// found and the screens that sell them do nothing.
#include <string>

#include "engine/event/Callback.h"

namespace game {

class OneTimeProduct;
class PackageProduct;

class IShopProducts {
 public:
  virtual ~IShopProducts() = default;
  virtual OneTimeProduct* GetOneTimeProduct(const std::string& key) = 0;
  virtual PackageProduct* GetPackageProduct(const std::string& key) = 0;
};

class ShopProductLinks {
 public:
  // The plugged-in products, else the game manager's shop data manager when it implements them; null
  // without either.
  static IShopProducts* Get();
  // The owner makes the slot read empty once it dies.
  static void Set(IShopProducts* products, eng::CallbackOwner owner);
  static void Clear() { Set(nullptr, {}); }

  static OneTimeProduct* GetOneTimeProduct(const std::string& key);
  static PackageProduct* GetPackageProduct(const std::string& key);
};

}  // namespace game
