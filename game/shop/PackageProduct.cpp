/*
 * Hands the whole reward list to the inventory in one call, then sets the flag that makes the
 * product unavailable.
 */
#include "game/shop/PackageProduct.h"

#include "game/data/items/InventoryManager.h"

namespace game {

PackageProduct::PackageProduct(std::string name, std::vector<ItemAmount> rewards,
                               std::shared_ptr<PurchaseMethod> price)
    : ShopProduct(std::move(price)), name(std::move(name)), rewards(std::move(rewards)) {}

void PackageProduct::Grant() {
  InventoryManager::Instance().InsertAll(rewards);
  bought = true;
}

}  // namespace game
