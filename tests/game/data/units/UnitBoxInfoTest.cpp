/*
 * Checks that a box writes its five rates as text in the order D, C, B, A, S, leaving out grades
 * with a rate of 0, and that the normal box is one shared object.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/data/units/UnitBoxInfo.h"

namespace game {
namespace {

TEST(UnitBoxInfoTest, RateTexts) {
  eng::TestWorld world;
  const UnitBoxInfo& normal = UnitBoxInfo::Normal();
  EXPECT_EQ(normal.rateText, "D(50%), C(30%), B(10%), A(9%), S(1%)");
  EXPECT_EQ(normal.name, "용병 뽑기");
  EXPECT_EQ(normal.pricePerDraw, 150);
  EXPECT_EQ(normal.iconName, "Box_Normal");
  EXPECT_EQ(&UnitBoxInfo::Normal(), &normal);
  const UnitBoxInfo one("x", 1, {0, 100, 0, 0, 0}, "Box_Normal", 1, 1, 1, 1);
  EXPECT_EQ(one.rateText, "C(100%)");
  // Fractions keep their decimal, while whole rates print without one.
  const UnitBoxInfo fractions("x", 1, {0.5f, 0, 0, 0, 99.5f}, "Box_Normal", 1, 1, 1, 1);
  EXPECT_EQ(fractions.rateText, "D(0.5%), S(99.5%)");
}

}  // namespace
}  // namespace game
