#pragma once
// A reward item that may be bought a set number of times a day, with any purchase method. Today's count
// is saved under the product's key as decimal digits and goes back to 0 at every day change.
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/items/ItemAmount.h"
#include "game/data/save/ISaveFile.h"
#include "game/data/shop/ShopProduct.h"

namespace game {

class DailyLimitedProduct : public ShopProduct, public ISaveFile {
 public:
  DailyLimitedProduct(std::string name, ItemAmount reward, int32_t maxCount,
                      std::shared_ptr<PurchaseMethod> payment, int32_t saveKey);

  std::string GetTitle() const override { return name; }
  eng::Color GetSlotColor() const override { return reward.GetSlotColor(); }
  // The method's label and " (left today)".
  std::string GetPriceText() const override;
  // The reward's amount, "{0:#,###}" ("0" for zero).
  std::string GetDescription() const override;

  // The day changed.
  void ResetCount();
  void SaveData() override;
  // Nothing saved or an unreadable text reads as 0; the count is held to 0..maxCount.
  void LoadData() override;
  std::string ToString() const override { return "DailyLimitedProduct " + name; }

  const std::string name;
  const ItemAmount reward;
  const int32_t maxCount;
  const int32_t saveKey;
  int32_t purchaseCount = 0;

 protected:
  bool IsAvailable() const override { return purchaseCount < maxCount; }
  // The reward item's description.
  std::string GetProductSlotText() const override;
  // The reward, and one purchase counted.
  void Grant() override;
  eng::SpritePtr GetProductIcon() const override { return reward.GetSlotIcon(); }
};

}  // namespace game
