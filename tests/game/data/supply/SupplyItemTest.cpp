/*
 * Checks a single supply item: how pieces unlock it and pay for levels, how its level scales the
 * effects, how it is saved and how it is shown in a slot. AddCount and LevelUp announce the item's
 * code when they change something, while spending, loading and resetting stay silent. The fixture
 * records these codes, and many tests build an item straight from its level and pieces. The stored
 * level is what is saved and levelled; the level read by the effects can be overridden by a test
 * switch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/render/SpriteSet.h"
#include "engine/testing/TestWorld.h"
#include "engine/text/Format.h"
#include "game/data/core/AtlasRegistry.h"
#include "game/data/core/GameConfig.h"
#include "game/data/equipment/GradeInfo.h"
#include "game/data/supply/SupplyItem.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace game {
namespace {

struct SupplyItemTest : testing::Test {
  eng::TestWorld world;
  std::vector<int32_t> announced;

  SupplyItemTest() {
    SupplyItem::supplyItemChanged().AddListener([this](int32_t code) { announced.push_back(code); });
  }
  // Sets the fields directly, which announces nothing and allows states that play would not reach.
  // The default item has table value 180 and owned value 36.
  static SupplyItem At(int32_t level, int32_t count, int32_t kind = 2, int32_t grade = 1, int32_t index = 2) {
    SupplyItem item(kind, grade, index);
    item.level = level;
    item.count = count;
    return item;
  }
};

TEST_F(SupplyItemTest, PiecesUnlockTheItemThenPayForLevels) {
  SupplyItem item(2, 1, 2);
  EXPECT_FALSE(item.IsOwned());
  // The first piece is used up by the unlock, so three pieces leave level 1 and two to spend.
  item.AddCount(3);
  EXPECT_EQ(item.GetCount(), 2);
  EXPECT_EQ(item.GetLevel(), 1);
  item.AddCount(4);
  EXPECT_EQ(item.GetCount(), 6);
  ASSERT_TRUE(item.CanLevelUp());
  item.LevelUp();
  // Going from level 1 to 2 costs five of the six pieces.
  EXPECT_EQ(item.GetCount(), 1);
  EXPECT_EQ(item.GetLevel(), 2);
  EXPECT_DOUBLE_EQ(item.GetEquipEffect(), 360);
  EXPECT_DOUBLE_EQ(item.GetOwnedEffect(), 72);
  // Two additions and one level-up, one announcement each; 12 is index 2 + 10 * grade 1.
  EXPECT_THAT(announced, ElementsAre(12, 12, 12));
}

TEST_F(SupplyItemTest, AddingPieces) {
  // Zero or negative amounts are ignored without an announcement. Pieces still pile up at level 6,
  // and a sum past INT_MAX stops there instead of overflowing.
  const struct {
    int32_t level, count, n;
    int32_t wantLevel, wantCount;
    bool announces;
  } kCases[] = {
      {0, 0, 1, 1, 0, true},  {0, 0, 3, 1, 2, true},
      {0, 0, 0, 0, 0, false}, {0, 0, -2, 0, 0, false},
      {2, 5, 1, 2, 6, true},  {2, 5, -1, 2, 5, false},
      {6, 7, 2, 6, 9, true},  {3, INT_MAX - 1, 5, 3, INT_MAX, true},  // held at the 32-bit limit
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "level=" << c.level << " count=" << c.count << " n=" << c.n);
    announced.clear();
    SupplyItem item = At(c.level, c.count);
    item.AddCount(c.n);
    EXPECT_EQ(item.level, c.wantLevel);
    EXPECT_EQ(item.count, c.wantCount);
    EXPECT_EQ(announced.size(), c.announces ? 1u : 0u);
  }
}

TEST_F(SupplyItemTest, SpendingPieces) {
  const struct {
    int32_t count, n;
    bool ok;
    int32_t left;
  } kCases[] = {{4, 5, false, 4}, {5, 5, true, 0}, {9, 0, true, 9}, {3, -2, false, 3}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "count=" << c.count << " n=" << c.n);
    SupplyItem item = At(1, c.count);
    EXPECT_EQ(item.UseCount(c.n), c.ok);
    EXPECT_EQ(item.count, c.left);
  }
  EXPECT_THAT(announced, IsEmpty());
}

TEST_F(SupplyItemTest, LevelUpCostsAndTheTopLevel) {
  // Levels 0 to 5 cost 1, 5, 30, 50, 70 and 100 pieces; the exact cost is enough and leaves 0.
  const struct {
    int32_t level, count;
    bool can;
    int32_t wantLevel, wantCount;
  } kCases[] = {
      {1, 5, true, 2, 0},        {1, 4, false, 1, 4},  {2, 30, true, 3, 0},   {3, 50, true, 4, 0},
      {4, 70, true, 5, 0},       {5, 100, true, 6, 0}, {5, 99, false, 5, 99}, {0, 1, true, 1, 0},
      {6, 1000, false, 6, 1000},  // no cost past the top: LevelUp leaves it
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "level=" << c.level << " count=" << c.count);
    announced.clear();
    SupplyItem item = At(c.level, c.count);
    EXPECT_EQ(item.CanLevelUp(), c.can);
    // Called even when CanLevelUp is false: LevelUp makes the check itself and then leaves level
    // and pieces alone.
    item.LevelUp();
    EXPECT_EQ(item.level, c.wantLevel);
    EXPECT_EQ(item.count, c.wantCount);
    EXPECT_EQ(announced.size(), c.can ? 1u : 0u);
  }
}

TEST_F(SupplyItemTest, LevelMultipliersAndEffects) {
  // The expected top multiplier is the next double above 999.999972.
  const double kTop = std::nextafter(999.999972, std::numeric_limits<double>::infinity());
  const double kWant[] = {1, 1, 2, 6, 18, 108, kTop};
  for (int32_t level = 0; level <= 6; ++level) {
    SCOPED_TRACE(level);
    const SupplyItem item = At(level, 0, 1, 4, 4);
    // Exact comparison on purpose: EXPECT_DOUBLE_EQ accepts values a few steps apart and would not
    // tell kTop from its neighbour.
    EXPECT_EQ(item.GetLevelMultiplier(), kWant[level]);
    EXPECT_EQ(item.GetEquipEffect(), kWant[level] * 10000000);
    EXPECT_EQ(item.GetOwnedEffect(), kWant[level] * 2000000);
  }
  EXPECT_NE(kTop, 1000);
  EXPECT_EQ(eng::ToText(kTop), "999.9999720000001");
  // The example of a kind-2 item at level 3; a never-obtained item shows its table value.
  EXPECT_DOUBLE_EQ(At(3, 0).GetEquipEffect(), 1080);
  EXPECT_DOUBLE_EQ(At(3, 0).GetOwnedEffect(), 216);
  EXPECT_DOUBLE_EQ(At(0, 0).GetEquipEffect(), 180);
  // An item of no kind adds nothing while equipped.
  EXPECT_DOUBLE_EQ(At(3, 0, 7).GetEquipEffect(), 0);
}

TEST_F(SupplyItemTest, TheTestSwitchReadsTheTopLevel) {
  SupplyItem item = At(2, 30);
  // The switch changes what GetLevel returns, and through it the multiplier and effects, but not
  // the level field.
  GameConfig::Get().testMaxValues = true;
  EXPECT_EQ(item.GetLevel(), 6);
  EXPECT_EQ(item.GetLevelMultiplier(), SupplyItem::levelMultipliers[6]);
  EXPECT_DOUBLE_EQ(item.GetEquipEffect(), SupplyItem::levelMultipliers[6] * 180);
  EXPECT_EQ(item.ToSaveText(), "30_2");  // the stored level is kept and saved
  EXPECT_TRUE(item.CanLevelUp());        // levelling goes by the stored level
  // The setting is global, not part of the item, so it is turned off again; the item then reads
  // its own level 2.
  GameConfig::Get().testMaxValues = false;
  EXPECT_EQ(item.GetLevel(), 2);
}

TEST_F(SupplyItemTest, SavedForm) {
  // The form is pieces_level, and anything after a second underscore is ignored. If either half is
  // missing, unreadable, too large for 32 bits or out of range, both become 0: 3_7 does not keep
  // its three pieces.
  const struct {
    const char* text;
    int32_t count, level;
  } kCases[] = {
      {"12_3", 12, 3},
      {"5_0", 5, 0},
      {"1_2_3", 1, 2},
      {"0_6", 0, 6},
      {"", 0, 0},
      {"7", 0, 0},
      {"a_1", 0, 0},
      {"1_b", 0, 0},
      {"1_", 0, 0},
      {"_1", 0, 0},
      {"2147483648_1", 0, 0},
      {"4_2147483648", 0, 0},
      // Beyond what the game ever writes: a negative count, a level outside 0 to 6.
      {"-1_2", 0, 0},
      {"3_7", 0, 0},
      {"3_-1", 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    SupplyItem item = At(4, 9);  // a failed read drops what was held before
    item.LoadSaveText(c.text);
    EXPECT_EQ(item.count, c.count);
    EXPECT_EQ(item.level, c.level);
  }
  SupplyItem item(2, 0, 0);
  item.LoadSaveText("12_3");
  EXPECT_EQ(item.ToSaveText(), "12_3");
  item.LoadSaveText("5_0");
  EXPECT_TRUE(item.CanLevelUp());  // cost 1 at level 0
  EXPECT_THAT(announced, IsEmpty());
}

TEST_F(SupplyItemTest, ResetAndCopy) {
  SupplyItem item = At(4, 9, 3, 2, 1);
  // Copied before the reset, so the 9_4 read afterwards shows that the two items share no state.
  const SupplyItem copy(item);
  EXPECT_EQ(copy.kind, 3);
  EXPECT_EQ(copy.grade, 2);
  EXPECT_EQ(copy.index, 1);
  EXPECT_EQ(copy.count, 9);
  EXPECT_EQ(copy.level, 4);
  item.ResetProgress();
  EXPECT_EQ(item.ToSaveText(), "0_0");
  EXPECT_FALSE(item.IsOwned());
  EXPECT_EQ(copy.ToSaveText(), "9_4");
  // Either pieces or a level is enough to own an item; only 0_0 counts as never obtained.
  EXPECT_TRUE(At(0, 1).IsOwned());
  EXPECT_TRUE(At(1, 0).IsOwned());
  EXPECT_THAT(announced, IsEmpty());
}

TEST_F(SupplyItemTest, SlotDisplay) {
  // The icon name joins the kind's English name, the grade letter and the index. Kind 5 is not
  // registered, so it takes the fallback's names but keeps its own grade letter.
  const struct {
    int32_t kind, grade, index;
    const char* name;
    const char* letter;
    const char* icon;
  } kCases[] = {
      {2, 0, 0, "휴지", "D", "Necessaries_D_0"},
      {1, 4, 4, "플레어건", "S", "Combats_S_4"},
      {3, 1, 3, "에너지음료", "C", "Consumables_C_3"},
      {5, 2, 0, "알수없음", "B", "UnKnown_B_0"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.icon);
    const SupplyItem item(c.kind, c.grade, c.index);
    EXPECT_EQ(item.GetName(), c.name);
    EXPECT_EQ(item.GetSlotText(), c.letter);
    EXPECT_EQ(item.GetIconName(), c.icon);
    EXPECT_EQ(item.GetSlotColor(), eng::Color::White());  // no gradient before the start sequence
  }
  GradeInfo::Register(2, "B", GradeInfo::StandardGradient(2));
  // The slot shows a single colour, the top left corner of the grade's gradient, as soon as that
  // grade is registered.
  EXPECT_EQ(SupplyItem(1, 2, 0).GetSlotColor(), GradeInfo::StandardGradient(2).topLeft);
  auto atlas = eng::SpriteAtlas::Register(world.world(), "Atlas/Atlas_Relic");
  // The sprite must carry the exact icon name, since GetSlotIcon finds it in the registered atlas
  // by that name.
  atlas->Add("Combats_B_0", {64, 64});
  AtlasRegistry::Instance().RegisterAtlas(AtlasRegistry::AtlasCode_Relic, atlas);
  EXPECT_EQ(SupplyItem(1, 2, 0).GetSlotIcon(), atlas->GetSprite("Combats_B_0"));
}

}  // namespace
}  // namespace game
