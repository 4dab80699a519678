#pragma once
// Supply box draws for diamonds: one box type per supply kind (1 to 3), each sold as 30, 150 and 1500
// draws at 50 diamonds a draw. A draw picks a grade by the weights of the type's draw level, then one
// of the grade's five items by fixed weights; every bought draw counts toward the type's level. The
// drawn items are added to the player's supply items and shown on the box opening screen, whose
// buy-again button buys the same product once more.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/shop/ShopProduct.h"
#include "game/shop/BoxDrawProgress.h"

namespace game {

class SupplyItem;

// The draw level of one box type, saved under 70 + the type.
class SupplyBoxProgress : public BoxDrawProgress {
 public:
  static constexpr std::array<int32_t, 19> ExpTable{1000,  1500,  2500,  3500,  2000,  3000,  5000,
                                                    7000,  8000,  10000, 12500, 15000, 18000, 21500,
                                                    25000, 32000, 40000, 50000, 70000};
  static constexpr std::array<float, kGradeCount> InGradeRates{50, 25, 15, 7, 3};
  static const RateTable GradeRatesByLevel;

  explicit SupplyBoxProgress(int32_t boxType);

  // The type's progress, made (and registered for saving) on its first request.
  static SupplyBoxProgress& GetProgress(int32_t boxType);

  // One random item of the type; null when the supply items have none there (the draw is then
  // skipped by the caller). Changes no progress.
  SupplyItem* DrawItem() const;
  std::string ToString() const override { return "SupplyBoxProgress " + std::to_string(boxType); }

  const int32_t boxType;
};

class SupplyBoxProduct : public ShopProduct {
 public:
  static constexpr int32_t kPricePerDraw = 50;
  static constexpr const char* kMissingItem = "보급품 뽑기 : 아이템이 없어 건너뜀 Kind : {0}";

  SupplyBoxProduct(int32_t boxType, int32_t drawCount);

  // The kind's name + " 뽑기" ("전투용품 뽑기").
  std::string GetTitle() const override;
  eng::Color GetSlotColor() const override { return {1, 1, 1, 1}; }
  // "추가 뽑기 x1,500"
  std::string GetRebuyText() const;

  const int32_t boxType;
  const int32_t drawCount;
  SupplyBoxProgress& progress;

 protected:
  bool IsAvailable() const override { return true; }
  // "x1500"
  std::string GetProductSlotText() const override { return "x" + std::to_string(drawCount); }
  // Draws, adds the items, opens the box screen with a buy-again button and announces the change.
  void Grant() override;
  eng::SpritePtr GetProductIcon() const override;
};

}  // namespace game
