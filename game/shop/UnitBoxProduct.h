#pragma once
// Mercenary box draws ("용병 뽑기") for diamonds, sold as 10, 50 and 500 draws at the box's price per
// draw. A draw picks a grade by the weights of the unit box's draw level and a weapon type uniformly,
// at level 0; all three products share one draw level. The drawn units are added to the player's
// units and shown on the box opening screen, whose buy-again button buys the same product once more.
#include <array>
#include <cstdint>
#include <string>

#include "game/data/shop/ShopProduct.h"
#include "game/data/units/UnitBoxInfo.h"
#include "game/shop/BoxDrawProgress.h"

namespace game {

// The unit box's draw level, saved under 76. Thresholds exist for levels 0 to 13 only, so the level
// stops at 14; rows 15 to 19 of the rates are kept as data.
class UnitBoxProgress : public BoxDrawProgress {
 public:
  static constexpr std::array<int32_t, 14> ExpTable{300,  500,  800,   1500,  2000,  3000,  5000,
                                                    7000, 8000, 10000, 12500, 15000, 18000, 20000};
  static const RateTable GradeRatesByLevel;

  UnitBoxProgress();

  // A unit code: grade by the level's weights, level 0, a uniformly drawn weapon type.
  int32_t DrawUnit() const;
  std::string ToString() const override { return "UnitBoxProgress"; }
};

class UnitBoxProduct : public ShopProduct {
 public:
  UnitBoxProduct(const UnitBoxInfo& boxKind, int32_t drawCount);

  // The one progress of the unit box, made (and registered for saving) on first use.
  static UnitBoxProgress& Progress();

  std::string GetTitle() const override { return boxKind.name; }
  eng::Color GetSlotColor() const override { return boxKind.tint; }
  // "추가 뽑기 x500"
  std::string GetRebuyText() const;

  const UnitBoxInfo boxKind;
  const int32_t drawCount;
  UnitBoxProgress& progress;

 protected:
  bool IsAvailable() const override { return true; }
  // "x500"
  std::string GetProductSlotText() const override { return "x" + std::to_string(drawCount); }
  // Draws, shows the units as they were, adds them, opens the box screen with a buy-again button.
  void Grant() override;
  eng::SpritePtr GetProductIcon() const override { return boxKind.GetIcon(); }
};

}  // namespace game
