#pragma once
// A fixed list of items sold once per run of the game; the bought flag is not saved.
#include <string>
#include <vector>

#include "game/data/items/ItemAmount.h"
#include "game/data/shop/ShopProduct.h"

namespace game {

class PackageProduct : public ShopProduct {
 public:
  PackageProduct(std::string name, std::vector<ItemAmount> rewards, std::shared_ptr<PurchaseMethod> price);

  std::string GetTitle() const override { return name; }
  eng::Color GetSlotColor() const override { return {1, 1, 1, 1}; }

  const std::string name;
  const std::vector<ItemAmount> rewards;
  bool bought = false;

 protected:
  bool IsAvailable() const override { return !bought; }
  std::string GetProductSlotText() const override { return {}; }
  // Every reward in order, then bought.
  void Grant() override;
  eng::SpritePtr GetProductIcon() const override { return nullptr; }
};

}  // namespace game
