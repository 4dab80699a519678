// Push records and the cooling list of positions.
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/core/JCoroutineManager.h"
#include "game/data/units/ForceMoveData.h"
#include "game/data/units/PositionCooldownList.h"

namespace game {
namespace {

// (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8). A vector as short as 0.000001 becomes zero and
// is not scaled up to length 1.
TEST(ForceMoveDataTest, DirectionsAreNormalisedOrZero) {
  struct Case {
    eng::Vector3 in, want;
  };
  for (Case c : {Case{{3, 0, 4}, {0.6f, 0, 0.8f}}, Case{{0, 0, 0.000001f}, {0, 0, 0}}}) {
    ForceMoveData d(c.in, 1, 1, 0);
    EXPECT_NEAR(d.direction.x, c.want.x, 1e-6f);
    EXPECT_NEAR(d.direction.y, c.want.y, 1e-6f);
    EXPECT_NEAR(d.direction.z, c.want.z, 1e-6f);
  }
  // Given two points, the direction runs from the first to the second: (0, 0, 2), normalised to
  // (0, 0, 1).
  EXPECT_EQ(ForceMoveData(eng::Vector3{1, 1, 1}, eng::Vector3{1, 1, 3}, 1, 1, 0).direction, (eng::Vector3{0, 0, 1}));
}

TEST(PositionCooldownListTest, PositionsExpireAfterTheirCoolTime) {
  eng::TestWorld world;
  JCoroutineManager::Instance();
  PositionCooldownList list;
  EXPECT_FALSE(list.IsNear({0, 0, 0}, 4));
  list.AddPosition({0, 0, 0}, 1);
  // Adding the same position again makes a second entry with its own expiry.
  list.AddPosition({0, 0, 0}, 1);
  // The limit is a squared distance: 1 + 1 = 2 is below 4.
  EXPECT_TRUE(list.IsNear({1, 1, 0}, 4));
  EXPECT_FALSE(list.IsNear({2, 0, 0}, 4)) << "a squared distance of 4 is not below 4";
  EXPECT_EQ(list.positions().size(), 2u);
  world.RunFor(1.05);
  EXPECT_FALSE(list.IsNear({1, 1, 0}, 4));
  EXPECT_TRUE(list.positions().empty()) << "each expiry removes one entry";
}

}  // namespace
}  // namespace game
