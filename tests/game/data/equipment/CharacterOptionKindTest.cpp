/*
 * Checks the kinds of character option, first through the static calls on the game's own empty
 * catalogue and then on a small catalogue built by hand. The second test draws many times and
 * compares the sets of results, so it needs no scripted numbers.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/testing/TestWorld.h"
#include "game/data/equipment/CharacterOptionKind.h"

namespace game {
namespace {

TEST(CharacterOptionKindTest, TheGameCatalogueIsEmpty) {
  eng::TestWorld world;
  EXPECT_TRUE(CharacterOptionKind::kinds().empty());
  EXPECT_TRUE(CharacterOptionKind::kindCodes().empty());
  EXPECT_EQ(CharacterOptionKind::RollKindCode(), CharacterOptionKind::NoneCode);
  EXPECT_EQ(CharacterOptionKind::RollValue(0), 0);
  EXPECT_EQ(CharacterOptionKind::GetValue(0, 4, 0), StatValue::None());
  EXPECT_EQ(CharacterOptionKind::GetValue(7, 1, 1), StatValue::None());
}

TEST(CharacterOptionKindTest, ACatalogueWithKindsRollsWithinThem) {
  eng::TestWorld world;
  const CharacterOptionKind::Catalogue catalogue(
      {{5, CharacterOptionKind(3, 3, 1.5, 0.5, 0.25)}, {2, CharacterOptionKind(25, 0, 10, 1, 1)}});
  EXPECT_EQ(catalogue.kindCodes(), (std::vector<int32_t>{2, 5}));
  std::set<int32_t> codes, rolls;
  for (int i = 0; i < 200; ++i) {
    codes.insert(catalogue.RollKindCode());
    rolls.insert(catalogue.RollValue(5));
    EXPECT_EQ(catalogue.RollValue(2), 0);
  }
  EXPECT_EQ(codes, (std::set<int32_t>{2, 5}));
  EXPECT_EQ(rolls, (std::set<int32_t>{0, 1, 2, 3}));  // never 4
  EXPECT_EQ(catalogue.RollValue(9), 0);

  // Kind 5 yields stat 3 with 1.5 + 0.5 × 2 + 0.25 × 3 = 3.25: a base, then one step for each of
  // the two arguments.
  EXPECT_EQ(catalogue.GetValue(5, 2, 3), StatValue(3, 1.5 + 0.5 * 2 + 0.25 * 3));
  EXPECT_EQ(catalogue.GetValue(CharacterOptionKind::NoneCode, 2, 3), StatValue::None());
}

}  // namespace
}  // namespace game
