/*
 * Checks that PlayerLinks hands out pointers to objects it does not own, and answers null both
 * while nothing is linked and again once the linked object is gone. Each test asks before linking,
 * then inside an inner block, then after that block has destroyed the object.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/data/equipment/UnitAbilitySet.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "tests/game/data/units/RecordingEquipment.h"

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
    // The squad is passed as its own lifetime owner, so leaving the block is enough to cut both
    // links.
    PlayerLinks::Set(&squad.depth, &squad.abilities,
                     eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(&squad)));
    EXPECT_EQ(PlayerLinks::Depth(), &squad.depth);
    EXPECT_EQ(PlayerLinks::Abilities(), &squad.abilities);
    EXPECT_DOUBLE_EQ(PlayerLinks::GetAbilityValue(97, -1), 1);  // a base of 100 %
  }
  EXPECT_EQ(PlayerLinks::Depth(), nullptr);
  EXPECT_EQ(PlayerLinks::Abilities(), nullptr);
}

TEST(PlayerLinksTest, ReadsTheWornEquipmentWhileItLives) {
  eng::TestWorld world;
  EXPECT_EQ(PlayerLinks::GetEquippedWeapon(), nullptr);
  {
    fakes::RecordingEquipment equipment;
    equipment.Plug();
    equipment.Wear(EquipItem::FromSaveText("13_2_0_1_013600610"));
    equipment.Wear(EquipItem::FromSaveText("5_3_0_1_013020113"));
    EXPECT_EQ(PlayerLinks::GetEquippedWeapon(), equipment.items.at(1).get());
    EXPECT_EQ(PlayerLinks::GetEquippedItem(5), equipment.items.at(5).get());
    EXPECT_EQ(PlayerLinks::GetEquippedItem(2), nullptr);
    // A miss is recorded too: 2 holds nothing, and GetEquippedWeapon appears as a request for 1.
    EXPECT_EQ(equipment.asked, (std::vector<int32_t>{1, 5, 2}));
  }
  EXPECT_EQ(PlayerLinks::GetEquippedWeapon(), nullptr);
}

}  // namespace
}  // namespace game
