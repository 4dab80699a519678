// The set-up scene's atlases hold every picture the equipment screens ask for: each icon an equipment
// item can draw, and the slot frame of each grade.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/core/AtlasRegistry.h"
#include "game/data/equipment/EquipItem.h"
#include "game/data/equipment/GradeInfo.h"
#include "game/ui/equipment/Slot_EquipItem.h"
#include "tests/game/mine/SetupSceneFixture.h"

namespace game {
namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
struct EquipmentPicturesTest : testing_mine::SetupSceneFixture {};

TEST_F(EquipmentPicturesTest, IconNamesRunFromOneBelowEachKindsBound) {
  const std::vector<std::string> names = EquipItem::IconNames();
  // The highest number of each kind is checked here, and the loop below checks that the next one
  // is absent for three of them: rifle_26 is in, rifle_27 is not.
  for (const char* name : {"rifle_1", "rifle_26", "shotgun_28", "sniper_23", "bazooka_25", "helmet_51",
                           "armor_42", "pants_41", "belt_27", "glove_34", "boots_32"})
    EXPECT_THAT(names, testing::Contains(name));
  for (const char* name : {"rifle_0", "rifle_27", "shotgun_29", "boots_33"})
    EXPECT_THAT(names, testing::Not(testing::Contains(name)));
  // The sum is 329, one term per kind. The unsigned first term keeps the comparison with size()
  // free of mixed signs.
  EXPECT_EQ(names.size(), 26u + 28 + 23 + 25 + 51 + 42 + 41 + 27 + 34 + 32) << "each name once";
}

TEST_F(EquipmentPicturesTest, EveryIconAndGradeFrameIsRegistered) {
  AtlasRegistry& atlases = AtlasRegistry::Instance();
  // Capturing starts before the first lookup, so the check at the end covers the icons and the
  // frames alike.
  eng::LogCapture log;
  for (const std::string& name : EquipItem::IconNames())
    EXPECT_NE(atlases.GetSprite(AtlasRegistry::AtlasCode_EquipItem, name), atlases.DefaultSprite()) << name;
  for (int32_t grade = 0; grade < GradeInfo::kGradeCount; ++grade) {
    // Frames are named by the prefix and the grade number, from 0 to kGradeCount - 1.
    const std::string name = Slot_EquipItem::kGradeSpritePrefix + std::to_string(grade);
    EXPECT_NE(atlases.GetSprite(AtlasRegistry::AtlasCode_UI_Controller, name), atlases.DefaultSprite())
        << name;
  }
  EXPECT_THAT(log.Texts(eng::LogLevel::Error), testing::IsEmpty());
}

}  // namespace
}  // namespace game
