#pragma once
// A fixed number of diamonds sold in the store; bought any number of times, keeps no state.
#include <cstdint>
#include <string>

#include "game/data/shop/ShopProduct.h"

namespace game {

class DiamondPack : public ShopProduct {
 public:
  DiamondPack(int32_t amount, std::string productKey);

  // "다이아 주머니", "다이아 상자", "다이아 금고" for the three packs, else "다이아 " + the amount.
  std::string GetTitle() const override;
  eng::Color GetSlotColor() const override { return {71.0f / 255.0f, 253.0f / 255.0f, 1.0f, 1.0f}; }
  // "다이아 250,000개"
  std::string GetDescription() const override;

  const int32_t amount;

 protected:
  bool IsAvailable() const override { return true; }
  std::string GetProductSlotText() const override { return {}; }
  // The diamonds, and the notice GetDescription() + "를 획득하였습니다".
  void Grant() override;
  // "shop_dia_" + the amount from atlas 0.
  eng::SpritePtr GetProductIcon() const override;
};

}  // namespace game
