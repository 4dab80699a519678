/*
 * Pins the save keys and sound codes to literal numbers, so an added, dropped, reordered or
 * renumbered entry fails here. The expected lists are built from runs joined in order, and the
 * matchers compare order as well as content. A few named constants are then checked singly, which
 * ties names to numbers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/data/save/SaveKeys.h"
#include "game/data/save/SoundCodes.h"

namespace game {
namespace {

// Both ends are included, so Range(3, 25) gives 23 values; a start above the end gives none.
std::vector<int32_t> Range(int32_t from, int32_t to) {
  std::vector<int32_t> v;
  for (int32_t i = from; i <= to; ++i) v.push_back(i);
  return v;
}

std::vector<int32_t> Join(std::initializer_list<std::vector<int32_t>> parts) {
  std::vector<int32_t> v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

TEST(SaveKeysTest, FiftyFiveDistinctKeysWithTheSavedValues) {
  // The parts add up to 1 + 23 + 11 + 8 + 4 + 8 = 55 keys.
  const std::vector<int32_t> want = Join({{1},
                                          Range(3, 25),
                                          Range(31, 41),
                                          {45, 46, 70, 76, 80, 90, 101, 102},
                                          {150, 160, 170, 200},
                                          Range(500, 507)});
  EXPECT_EQ(SaveKeys::All.size(), 55u);
  EXPECT_THAT(SaveKeys::All, testing::ElementsAreArray(want));
  EXPECT_EQ(std::set<int32_t>(SaveKeys::All.begin(), SaveKeys::All.end()).size(), 55u);
  EXPECT_EQ(SaveKeys::Inventory, 1);
  EXPECT_EQ(SaveKeys::InventoryPaid, 3);
  EXPECT_EQ(SaveKeys::Options, 500);
  EXPECT_EQ(SaveKeys::WeaponEnhance, 507);
  // The base is 200, so 7 above it is 207, which is not itself listed in All.
  EXPECT_EQ(SaveKeys::EquipItemBase + 7, 207);
}

TEST(SoundCodesTest, ThirtySevenDistinctCodesAndThePickupSounds) {
  const std::vector<int32_t> want =
      Join({Range(1, 16), Range(20, 23), Range(25, 28), {31}, Range(60, 66), {92, 95, 100, 101, 102}});
  EXPECT_EQ(SoundCodes::All.size(), 37u);
  EXPECT_THAT(SoundCodes::All, testing::ElementsAreArray(want));
  EXPECT_EQ(std::set<int32_t>(SoundCodes::All.begin(), SoundCodes::All.end()).size(), 37u);
  EXPECT_THAT(SoundCodes::pickupSounds, testing::ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace game
