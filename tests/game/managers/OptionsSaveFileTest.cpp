/*
 * Checks how the option switches travel between the game's settings and the text saved under key
 * 500. Loading splits the text at underscores and sets the switches, saving joins two of them
 * again, and the last test runs both ways through the registry. The registry and the settings are
 * shared objects, so each case sets its own starting values first.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/data/core/GameConfig.h"
#include "game/managers/OptionsSaveFile.h"
#include "game/managers/SaveManager.h"

namespace game {
namespace {

// Members are initialised in this order, so the world exists before the two references are taken.
struct OptionsSaveFileTest : testing::Test {
  eng::TestWorld world;
  SaveFileRegistry& registry = SaveManager::Instance().registry;
  GameConfig& config = GameConfig::Get();
};

TEST_F(OptionsSaveFileTest, LoadingKey500SetsTheThreeOptions) {
  const struct {
    const char* text;
    bool damage, effects;
  } kCases[] = {
      {"", true, true},        // a new player
      {"0_0", false, false},   //
      {"1", true, true},       // too few pieces: both on
      {"1_0_1", true, false},  // a third piece is ignored
      {"2_1", false, true},    // only "1" is on
      {"0_1", false, true},    //
      {"_", false, false},     // two empty pieces
      {"true_1", false, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // Each switch starts opposite to the expected value, so a load that changes nothing fails.
    config.showDamageNumbers = !c.damage;
    config.showEffects = !c.effects;
    config.showFireEffects = !c.effects;
    registry.SetText(500, c.text);
    OptionsSaveFile::Instance().LoadData();
    EXPECT_EQ(config.showDamageNumbers, c.damage);
    EXPECT_EQ(config.showEffects, c.effects);
    EXPECT_EQ(config.showFireEffects, c.effects);  // follows the hit effects
  }
}

TEST_F(OptionsSaveFileTest, SavingWritesDamageThenHitEffects) {
  const struct {
    bool damage, effects;
    const char* want;
  } kCases[] = {{true, true, "1_1"}, {false, true, "0_1"}, {true, false, "1_0"}, {false, false, "0_0"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    config.showDamageNumbers = c.damage;
    config.showEffects = c.effects;
    config.showFireEffects = !c.effects;  // not saved
    OptionsSaveFile::Instance().SaveData();
    EXPECT_EQ(registry.GetText(500), c.want);
  }
}

TEST_F(OptionsSaveFileTest, TheOptionsGoThroughTheSaveCycle) {
  registry.Register(&OptionsSaveFile::Instance());
  JSaveFile record;
  // Keys and texts alternate in this list: key 500, then its text.
  record.userData = {"500", "0_1"};
  registry.ApplySaveFile(std::make_shared<JSaveFile>(record));
  EXPECT_FALSE(config.showDamageNumbers);
  EXPECT_TRUE(config.showEffects);
  // Both switches are flipped, so "1_0" can only come from a new save, not from the loaded "0_1".
  config.showDamageNumbers = true;
  config.showEffects = false;
  const auto saved = registry.GetSaveFile();
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(registry.GetText(500), "1_0");
}

}  // namespace
}  // namespace game
