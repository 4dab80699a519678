/*
 * Resolves the product source anew on each lookup, so plugging one in or clearing it takes effect
 * with the next call.
 */
#include "game/shop/ShopProductLinks.h"

#include "game/core/OwnedSlot.h"
#include "game/managers/GameManager.h"

namespace game {

IShopProducts* ShopProductLinks::Get() {
  // The plugged-in source wins outright: a key it does not know gives its own answer, without a
  // second try at the game manager.
  if (IShopProducts* plugged = OwnedSlot<IShopProducts>::Get()) return plugged;
  GameManager* game = GameManager::Find();
  return game ? dynamic_cast<IShopProducts*>(game->ShopDataManager.get()) : nullptr;
}

void ShopProductLinks::Set(IShopProducts* products, eng::CallbackOwner owner) {
  OwnedSlot<IShopProducts>::Set(products, std::move(owner));
}

OneTimeProduct* ShopProductLinks::GetOneTimeProduct(const std::string& key) {
  IShopProducts* products = Get();
  return products ? products->GetOneTimeProduct(key) : nullptr;
}

PackageProduct* ShopProductLinks::GetPackageProduct(const std::string& key) {
  IShopProducts* products = Get();
  return products ? products->GetPackageProduct(key) : nullptr;
}

}  // namespace game
