#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/data/equipment/UnitAbilitySet.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"

namespace game {
namespace {

struct Squad : eng::Lifetime {
  MoveAmountController depth;
  PlayerAbilitySet abilities;
};

TEST(PlayerLinksTest, ReadsTheSquadWhileItLives) {
  eng::TestWorld world;
  EXPECT_EQ(PlayerLinks::Depth(), nullptr);
  EXPECT_EQ(PlayerLinks::Abilities(), nullptr);
  EXPECT_EQ(PlayerLinks::GetAbilityValue(97, -1), -1);
  {
    Squad squad;
    PlayerLinks::Set(&squad.depth, &squad.abilities,
                     eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(&squad)));
    EXPECT_EQ(PlayerLinks::Depth(), &squad.depth);
    EXPECT_EQ(PlayerLinks::Abilities(), &squad.abilities);
    EXPECT_DOUBLE_EQ(PlayerLinks::GetAbilityValue(97, -1), 1);  // a base of 100 %
  }
  EXPECT_EQ(PlayerLinks::Depth(), nullptr);
  EXPECT_EQ(PlayerLinks::Abilities(), nullptr);
}

}  // namespace
}  // namespace game
