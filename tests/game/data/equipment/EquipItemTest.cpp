/*
 * Checks an equipment item against its one-line save text: fields joined by underscores for save
 * code, icon, grade, level, options and, once the item has been upgraded, the upgrade level. The
 * tests build items from such text or through the constructor, change or roll them, then compare
 * fields, computed values, written text and the error log. Draws are steered by scripting raw
 * values into the generator of the fixture's world, so the values must be queued in the order in
 * which the item takes them. Where draws are left free, a shared helper checks only the rules that
 * hold for whatever comes out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/render/SpriteSet.h"
#include "engine/testing/TestWorld.h"
#include "game/data/core/AtlasRegistry.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/equipment/EquipItem.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"

using testing::ElementsAre;
using testing::Pair;

namespace game {
namespace {

// The options text 0130 has four characters and cannot be cut into groups of three, so the reader
// logs both numbers.
constexpr const char* kBadLength = "단위가 맞지 않습니다\n글자 수 : 4 단위 : 3";
// Raw generator values for an integer draw in [0, 4): raw * 4 / 2^32.
constexpr uint32_t kRawForTypeIndex[] = {0x00000000, 0x40000000, 0x80000000, 0xC0000000};

// Lists the options in optionOrder, so a comparison fails on a wrong order as well as on a wrong
// roll.
std::vector<std::pair<int32_t, int32_t>> Options(const EquipItem& item) {
  std::vector<std::pair<int32_t, int32_t>> out;
  for (int32_t code : item.optionOrder) out.emplace_back(code, item.options.at(code));
  return out;
}

bool Contains(std::span<const int32_t> codes, int32_t code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The options are consistent and drawn from the lists of the item's kind.
void ExpectWellFormedOptions(const EquipItem& item) {
  // A failed ASSERT in here ends only this helper; the calling test runs on.
  ASSERT_EQ(item.options.size(), item.optionOrder.size());
  for (int32_t code : item.optionOrder) {
    // Stops before the lookups below if an ordered code has no roll.
    ASSERT_TRUE(item.options.count(code)) << code;
    EXPECT_GE(item.options.at(code), 0);
    EXPECT_LE(item.options.at(code), 9);
  }
  // The first three places must hold the base options of the kind in their fixed order. Whatever
  // follows is an extra, which a weapon may take from either of two lists and armour from the
  // shared pool alone.
  const size_t base = 3;
  ASSERT_GE(item.optionOrder.size(), base);
  for (size_t i = 0; i < item.optionOrder.size(); ++i) {
    const int32_t code = item.optionOrder[i];
    if (i < base) {
      EXPECT_EQ(code, item.IsWeapon() ? item.baseWeaponOptions[i] : EquipItem::armorBaseOptions[i]);
    } else if (item.IsWeapon()) {
      EXPECT_TRUE(Contains(EquipItem::weaponExtraOptions, code) || Contains(EquipItem::extraOptionPool, code))
          << code;
    } else {
      EXPECT_TRUE(Contains(EquipItem::extraOptionPool, code)) << code;
    }
  }
}

// googletest builds a new fixture for each test, so every test has its own world with its own log
// and generator. Scripted raw values are used up first; further draws vary again.
struct EquipItemTest : testing::Test {
  eng::TestWorld world;
  eng::Random& random() { return world->Random(); }
};

TEST_F(EquipItemTest, ReadsAnArmourPieceAndWritesItBackByteForByte) {
  // The options text splits into 013, 020 and 113, each two digits of code and one of roll: code 1
  // with roll 3, code 2 with roll 0, code 11 with roll 3.
  const std::string text = "3_7_4_2_013020113";
  auto item = EquipItem::FromSaveText(text);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->kind, EquipItem::kArmor);
  EXPECT_FALSE(item->IsWeapon());
  EXPECT_EQ(item->weaponType, WeaponType::Main);
  EXPECT_EQ(item->iconIndex, 7);
  EXPECT_EQ(item->GetGrade(), 4);
  EXPECT_EQ(item->GetLevel(), 2);
  EXPECT_EQ(item->upgradeLevel, 0);
  EXPECT_THAT(Options(*item), ElementsAre(Pair(1, 3), Pair(2, 0), Pair(11, 3)));
  // Each roll counts as itself plus one, out of ten: (4 + 1 + 4) * 100 / 30 = 30.
  EXPECT_EQ(item->GetOptionQuality(), 30);
  EXPECT_EQ(item->GetSaveCode(), 3);
  EXPECT_EQ(item->GetOptionsText(), "013020113");
  EXPECT_EQ(item->ToSaveText(), text);
  EXPECT_TRUE(world.log().Texts(eng::LogLevel::Error).empty());
}

TEST_F(EquipItemTest, ReadsAWeaponAndItsValues) {
  // A weapon's save code is 10 plus its type, so one field carries both kind and weapon type; 11
  // is the assault rifle.
  const std::string text = "11_5_2_7_013609610";
  auto item = EquipItem::FromSaveText(text);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->kind, EquipItem::kWeapon);
  EXPECT_EQ(item->weaponType, WeaponType::AssaultRifle);
  EXPECT_EQ(item->iconIndex, 5);  // the stored icon replaces the one drawn
  EXPECT_THAT(Options(*item), ElementsAre(Pair(1, 3), Pair(60, 9), Pair(61, 0)));
  EXPECT_EQ(item->ToSaveText(), text);

  // The factor 61 comes from level 7: 1 + 10 * (7 - 1). Code 1 is rounded to a whole number, codes
  // 60 and 61 to one decimal.
  EXPECT_DOUBLE_EQ(item->GetOptionValue(1), 566);   // 5 + 9.2 * 61 = 566.2
  EXPECT_DOUBLE_EQ(item->GetOptionValue(60), 2.4);  // 2.0 * 1.2
  EXPECT_DOUBLE_EQ(item->GetOptionValue(61), 2.2);  // 2.5 * 0.9 = 2.25, half to even
  EXPECT_DOUBLE_EQ(item->GetOptionValue(26), 0);    // not on the item
  for (int i = 0; i < 3; ++i) item->RaiseUpgradeLevel();
  // Rounding comes after the upgrade factor. Scaling the already rounded 566 would give 1075.4 and
  // so 1075.
  EXPECT_DOUBLE_EQ(item->GetOptionValue(1), 1076);  // 566.2 * 1.9 = 1075.78
  EXPECT_DOUBLE_EQ(item->GetOptionValue(60), 2.4);  // only 1, 2 and 11 follow the upgrade level
  EXPECT_DOUBLE_EQ(item->GetOptionValue(61), 2.2);
}

TEST_F(EquipItemTest, ArmourValuesAndStatLines) {
  auto item = EquipItem::FromSaveText("3_7_4_2_013020113");
  ASSERT_NE(item, nullptr);
  // Armour reads the option curves: 2 + 25.5 * 4.5, 1 + 20 * 3.8, 1 + 7.8 * 1.5.
  const std::vector<StatValue> stats = item->GetOptionStats();
  EXPECT_THAT(stats, ElementsAre(StatValue(1, 117), StatValue(2, 77), StatValue(11, 13)));
  // The argument is a position in the option order, not an option code: place 2 holds code 11.
  // Places outside the list give None.
  EXPECT_EQ(item->GetOptionStat(2), StatValue(11, 13));
  EXPECT_EQ(item->GetOptionStat(3), StatValue::None());
  EXPECT_EQ(item->GetOptionStat(-1), StatValue::None());
}

// A fault in the first four fields or in the number of fields rejects the whole text. Rejection is
// silent, since an empty slot also takes this path and is no error.
TEST_F(EquipItemTest, TextsThatAreNoItemGiveNone) {
  const char* kTexts[] = {
      "",                      // an empty slot
      "abc",                   //
      "3_7_4_2",               // four fields
      "3_7_4_2_013_1_2",       // seven fields
      "3_x_4_2_013020113",     // a field that is no number
      "3_7_4_2.5_013020113",   //
      "3_7_4_2147483648_013",  // past 32 bits
      "1_7_4_2_013020113",     // save codes other than 2..7 and 11..14
      "8_7_4_2_013020113",     //
      "10_7_4_2_013609610",    // a weapon of type Main has no factors
      "15_7_4_2_013609610",    // nor one above 4
      "-3_7_4_2_013020113",    //
      "3_7_10_2_013020113",    // grades outside 0..9
      "3_7_-1_2_013020113",    //
  };
  for (const char* text : kTexts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(EquipItem::FromSaveText(text), nullptr);
  }
  EXPECT_TRUE(world.log().Texts(eng::LogLevel::Error).empty());
}

// Once the first four fields are good, the item is kept even if its options cannot be read: it
// gets freshly rolled ones instead. An empty options field does this without a log entry, any
// other unreadable text logs an error.
TEST_F(EquipItemTest, UnreadableOptionsAreDrawnAnew) {
  const struct {
    const char* text;
    const char* log;  // a fragment of the logged error, or null for none
  } kCases[] = {
      {"3_7_4_2_0130", kBadLength},
      {"3_7_4_2_", nullptr},                            // no options at all
      {"3_7_4_2_013011", "장비 옵션을 읽을 수 없어"},   // the same code twice
      {"3_7_4_2_-13", "장비 옵션을 읽을 수 없어"},      // not three digits
      {"3_7_4_2_+13013", "장비 옵션을 읽을 수 없어"},   //
      {"3_7_4_2_013990", "장비 옵션을 읽을 수 없어"},   // code 99 has no curve
      {"3_7_4_2_000", "장비 옵션을 읽을 수 없어"},      // nor has 0
      {"3_7_4_2_013609", "장비 옵션을 읽을 수 없어"},   // armour has no attack-speed curve
      {"11_5_2_7_01399 ", "장비 옵션을 읽을 수 없어"},  //
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // The log is emptied for each case, or an error from the previous one would satisfy or spoil
    // the check below.
    world.log().Clear();
    auto item = EquipItem::FromSaveText(c.text);
    ASSERT_NE(item, nullptr);
    ExpectWellFormedOptions(*item);
    if (c.log)
      EXPECT_TRUE(world.log().Contains(c.log));
    else
      EXPECT_TRUE(world.log().Texts(eng::LogLevel::Error).empty());
  }
}

TEST_F(EquipItemTest, AWeaponWithUnreadableOptionsAlsoDrawsItsTypeAndIcon) {
  // The constructor draws a shotgun icon, then the options draw the type (index 2: a sniper rifle)
  // and its icon (the lowest draw: 1).
  random().Script({0x12345678, kRawForTypeIndex[2], 0});
  // Reading takes the scripted values in this order: icon in the constructor, type, then icon
  // again. The raw value 0x80000000 gives index 2, as 0x80000000 * 4 / 2^32 = 2. The rolls are
  // drawn after these and are not scripted, so only their form is checked.
  auto item = EquipItem::FromSaveText("12_4_1_1_");
  ASSERT_NE(item, nullptr);
  // Neither the shotgun of save code 12 nor the stored icon 4 survives, because rolling a weapon's
  // options replaces both.
  EXPECT_EQ(item->weaponType, WeaponType::SniperRifle);
  EXPECT_EQ(item->iconIndex, 1);
  EXPECT_THAT(item->optionOrder, ElementsAre(1, 60, 61));  // grade 1: base options only
  ExpectWellFormedOptions(*item);
}

TEST_F(EquipItemTest, TheUpgradeLevelSurvivesAReload) {
  auto item = EquipItem::FromSaveText("3_7_4_2_013020113");
  ASSERT_NE(item, nullptr);
  // The cost, success chance and sale price here are those of upgrade level 0; the later checks
  // repeat the last two at level 3.
  const std::array<ItemAmount, 2> cost = item->GetUpgradeCost();
  EXPECT_EQ(cost[0], ItemAmount(ItemCodes::Gem, 2, false));
  EXPECT_EQ(cost[1], ItemAmount(ItemCodes::Dia, 100, false));
  EXPECT_DOUBLE_EQ(item->GetUpgradeSuccessPercent(), 90);
  EXPECT_DOUBLE_EQ(item->GetUpgradeSalePrice(), 0);

  for (int i = 0; i < 3; ++i) item->RaiseUpgradeLevel();
  EXPECT_EQ(item->upgradeLevel, 3);
  EXPECT_DOUBLE_EQ(item->GetUpgradeSuccessPercent(), 60);
  EXPECT_DOUBLE_EQ(item->GetUpgradeSalePrice(), 1000);
  EXPECT_DOUBLE_EQ(item->GetOptionValue(1), 222);  // 116.75 * 1.9 = 221.825
  // The sixth field appears only when the level is above 0. The first test relies on this too: an
  // item without upgrades writes back its five fields unchanged.
  EXPECT_EQ(item->ToSaveText(), "3_7_4_2_013020113_3");

  auto reloaded = EquipItem::FromSaveText(item->ToSaveText());
  ASSERT_NE(reloaded, nullptr);
  EXPECT_EQ(reloaded->upgradeLevel, 3);
  // The sale price has no field in the text, so getting 1000 again shows that it is worked out
  // from the restored level.
  EXPECT_DOUBLE_EQ(reloaded->GetUpgradeSalePrice(), 1000);
  EXPECT_EQ(reloaded->ToSaveText(), "3_7_4_2_013020113_3");
}

// A bad upgrade level never costs the player the item or its options. Numbers outside 0 to 9 are
// pulled to the nearer end, so 12 becomes 9 and -2 becomes 0, and text that is no number counts as
// 0; all of these are logged. Unlike an empty options field, an empty sixth field is logged as
// well.
TEST_F(EquipItemTest, TheSixthFieldIsReadDefensively) {
  const struct {
    const char* suffix;
    int32_t want;
    bool logged;
  } kCases[] = {
      {"_0", 0, false}, {"_9", 9, false}, {"_12", 9, true}, {"_-2", 0, true}, {"_x", 0, true}, {"_", 0, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.suffix);
    world.log().Clear();
    auto item = EquipItem::FromSaveText(std::string("3_7_4_2_013020113") + c.suffix);
    ASSERT_NE(item, nullptr);  // the item is kept
    EXPECT_EQ(item->upgradeLevel, c.want);
    EXPECT_THAT(Options(*item), ElementsAre(Pair(1, 3), Pair(2, 0), Pair(11, 3)));
    EXPECT_EQ(world.log().Texts(eng::LogLevel::Error).empty(), !c.logged);
  }
}

TEST_F(EquipItemTest, UpgradeLevelStopsAtNine) {
  // The constructor takes kind, icon, grade and level, in that order. The upgrade level starts at
  // 0, so the tenth raise below is the one that must have no effect.
  EquipItem item(2, 1, 0, 1);
  for (int i = 0; i < 10; ++i) item.RaiseUpgradeLevel();
  EXPECT_EQ(item.upgradeLevel, 9);
  EXPECT_DOUBLE_EQ(item.GetUpgradeSalePrice(), 80000);
  EXPECT_DOUBLE_EQ(item.GetUpgradeSuccessPercent(), 10);
}

TEST_F(EquipItemTest, ACloneSharesNothing) {
  // Reads as a sniper rifle with icon 9, grade 5 and level 40, and with one extra option, code 26,
  // behind the three base options.
  auto item = EquipItem::FromSaveText("13_9_5_40_011607614263");
  ASSERT_NE(item, nullptr);
  for (int i = 0; i < 3; ++i) item->RaiseUpgradeLevel();
  std::unique_ptr<EquipItem> copy = item->Clone();
  copy->RaiseUpgradeLevel();
  EXPECT_EQ(copy->upgradeLevel, 4);
  EXPECT_EQ(item->upgradeLevel, 3);
  EXPECT_EQ(copy->weaponType, WeaponType::SniperRifle);
  EXPECT_EQ(copy->iconIndex, 9);
  EXPECT_EQ(copy->optionOrder, item->optionOrder);
  EXPECT_EQ(copy->options, item->options);
  // Rolling replaces the copy's options and type, so a list shared between the two items would
  // show up as a change in the original.
  copy->RollOptions(false);
  EXPECT_THAT(Options(*item), ElementsAre(Pair(1, 1), Pair(60, 7), Pair(61, 4), Pair(26, 3)));
  EXPECT_EQ(item->weaponType, WeaponType::SniperRifle);
}

// A step that is never done.
struct OpenStep : GuideQuestStep {
  OpenStep() : GuideQuestStep("가이드 퀘스트", 1, ItemAmount::None) {}
  void Begin() override {}
  void End() override {}
  int32_t GetProgress() const override { return 0; }
  std::string GetDescription() const override { return {}; }
};

// The raw value 0x40000000 gives type index 1, the shotgun. While the linked tutorial has the step
// open, that draw must end as an assault rifle; with no tutorial, a completed step or a destroyed
// tutorial it stays a shotgun.
TEST_F(EquipItemTest, NoShotGunIsDrawnWhileItsTutorialStepIsOpen) {
  enum class Tutorial { kNone, kOpen, kCompleted, kGone };
  const struct {
    Tutorial tutorial;
    WeaponType want;
  } kCases[] = {
      {Tutorial::kNone, WeaponType::ShotGun},
      {Tutorial::kOpen, WeaponType::AssaultRifle},
      {Tutorial::kCompleted, WeaponType::ShotGun},
      {Tutorial::kGone, WeaponType::ShotGun},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.tutorial));
    auto tutorial = std::make_unique<TutorialManager>();
    // The step is added in every case, even where the tutorial is never linked, so only the link
    // and the list of completed steps make the difference.
    tutorial->AddStep(EquipItem::kNoShotGunStep, std::make_unique<OpenStep>());
    if (c.tutorial == Tutorial::kCompleted) tutorial->completedStepIds.push_back(EquipItem::kNoShotGunStep);
    if (c.tutorial != Tutorial::kNone) TutorialLinks::SetTutorial(tutorial.get());
    // Destroyed only after it was linked: the link must then count as no tutorial at all rather
    // than reach the dead object.
    if (c.tutorial == Tutorial::kGone) tutorial.reset();

    // Built before the script is set, so nothing the constructor draws can use up the value meant
    // for the type.
    EquipItem item(EquipItem::kWeapon, -1, 3, 5);
    random().Script({kRawForTypeIndex[1]});  // the shotgun
    item.RollOptions(false);
    EXPECT_EQ(item.weaponType, c.want);
    EXPECT_GE(item.iconIndex, 1);
    EXPECT_LE(item.iconIndex, c.want == WeaponType::ShotGun ? 28 : 26);
    // Grade 3 gives a weapon its three base options and one extra.
    EXPECT_EQ(item.optionOrder.size(), 4u);
    ExpectWellFormedOptions(item);
    // Unlinks before the manager dies at the end of this round, so the next case starts without a
    // tutorial.
    TutorialLinks::SetTutorial(nullptr);
  }
  EXPECT_EQ(TutorialLinks::Tutorial(), nullptr);
}

TEST_F(EquipItemTest, TheStarterWeaponIsAnAssaultRifleWithBaseRollsOfFive) {
  // Nothing is scripted here: the type and the three base rolls must be fixed by the starter flag,
  // while the icon stays a free draw within the rifle range. Grade 1 adds no extra option.
  EquipItem item(EquipItem::kWeapon, -1, 1, 1);
  item.RollOptions(true);
  EXPECT_EQ(item.weaponType, WeaponType::AssaultRifle);
  EXPECT_GE(item.iconIndex, 1);
  EXPECT_LE(item.iconIndex, 26);
  EXPECT_THAT(Options(item), ElementsAre(Pair(1, 5), Pair(60, 5), Pair(61, 5)));
  // (6 + 6 + 6) * 100 / 30 = 60.
  EXPECT_EQ(item.GetOptionQuality(), 60);
  // A starter of a higher grade still draws its extra option.
  EquipItem graded(EquipItem::kWeapon, -1, 2, 1);
  graded.RollOptions(true);
  // Must stop the test on a short list, since the range below reaches three places past the
  // beginning.
  ASSERT_EQ(graded.optionOrder.size(), 4u);
  EXPECT_THAT(std::vector<int32_t>(graded.optionOrder.begin(), graded.optionOrder.begin() + 3),
              ElementsAre(1, 60, 61));
}

TEST_F(EquipItemTest, OptionCountsByKindAndGrade) {
  for (int32_t kind = EquipItem::kWeapon; kind <= EquipItem::kBoots; ++kind) {
    for (int32_t grade = 0; grade <= 9; ++grade) {
      // Grades 0 and 1 have the three base options only. From grade 2 a weapon has one extra;
      // armour has one in grades 2 and 3 and two from grade 4.
      const size_t want = grade < 2 ? 3 : kind == EquipItem::kWeapon ? 4 : grade < 4 ? 4 : 5;
      // The draws are free, so each pair of kind and grade is tried 20 times: 7 * 10 * 20 = 1400
      // items.
      for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(testing::Message() << "kind " << kind << " grade " << grade << " round " << round);
        EquipItem item(kind, -1, grade, 10);
        item.RollOptions(false);
        ASSERT_EQ(item.optionOrder.size(), want);
        ExpectWellFormedOptions(item);
        // Every drawn item reads back as it was written.
        auto reloaded = EquipItem::FromSaveText(item.ToSaveText());
        ASSERT_NE(reloaded, nullptr);
        // Options that the reader refused would be drawn anew, and the two texts would then almost
        // surely differ.
        EXPECT_EQ(reloaded->ToSaveText(), item.ToSaveText());
      }
    }
  }
}

TEST_F(EquipItemTest, QualityOfTheRolls) {
  // Quality is the sum of each roll plus one, as a percentage of ten per option. The third case
  // has rolls 9, 0 and 5, so 10 + 1 + 6 = 17, and the division drops the fraction of 56.67.
  const struct {
    const char* text;
    int32_t want;
  } kCases[] = {
      {"11_1_0_1_019609619", 100},  // every roll 9
      {"11_1_0_1_010600610", 10},   // every roll 0
      {"11_1_0_1_019600615", 56},   // 17 * 100 / 30
      {"3_1_0_1_013020113", 30},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    auto item = EquipItem::FromSaveText(c.text);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetOptionQuality(), c.want);
  }
  // Without options there is nothing to average, and the result is 0.
  EXPECT_EQ(EquipItem(3, 1, 0, 1).GetOptionQuality(), 0);  // no options yet
}

// One pick takes one draw. The lowest raw value must give icon 1 and the highest the last icon of
// the range, so both ends are included.
TEST_F(EquipItemTest, IconNumbersStayWithinTheirKind) {
  const struct {
    int32_t kind;
    WeaponType type;
    const char* pattern;
    int32_t highest;
  } kCases[] = {
      {1, WeaponType::AssaultRifle, "rifle_", 26}, {1, WeaponType::ShotGun, "shotgun_", 28},
      {1, WeaponType::SniperRifle, "sniper_", 23}, {1, WeaponType::RocketLauncher, "bazooka_", 25},
      {1, WeaponType::Main, "rifle_", 23},         {2, WeaponType::Main, "helmet_", 51},
      {3, WeaponType::Main, "armor_", 42},         {4, WeaponType::Main, "pants_", 41},
      {5, WeaponType::Main, "belt_", 27},          {6, WeaponType::Main, "glove_", 34},
      {7, WeaponType::Main, "boots_", 32},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pattern);
    EquipItem item(c.kind, -1, 0, 1);
    // Set before the picks, because the range depends on the weapon type as well as on the kind. A
    // weapon of type Main shares the rifle names but ends at 23 instead of 26.
    item.weaponType = c.type;
    random().Script({0, 0xFFFFFFFF});
    item.PickIcon();
    EXPECT_EQ(item.iconIndex, 1);
    item.PickIcon();
    EXPECT_EQ(item.iconIndex, c.highest);
    EXPECT_EQ(item.GetIconName(), c.pattern + std::to_string(c.highest));
  }
  // A kind without icons keeps the number it was given and has an empty icon name.
  EquipItem unknown(9, 4, 0, 1);
  unknown.PickIcon();
  EXPECT_EQ(unknown.iconIndex, 4);
  EXPECT_EQ(unknown.GetIconName(), "");
}

TEST_F(EquipItemTest, SlotDisplay) {
  // The atlas holds a single sprite, so helmet_12 is found and every other name leads to the
  // default sprite.
  auto atlas = eng::SpriteAtlas::Register(world.world(), "Atlas/Atlas_EquipItem");
  atlas->Add("helmet_12", {64, 64});
  AtlasRegistry& atlases = AtlasRegistry::Instance();
  atlases.RegisterAtlas(AtlasRegistry::AtlasCode_EquipItem, atlas);
  auto fallback = std::make_shared<eng::Sprite>(eng::Sprite{"fallback", "", {4, 4}});
  atlases.SetDefaultSprite(fallback);

  EquipItem helmet(EquipItem::kHelmet, 12, 4, 1);
  // The slot text is the letter of the grade: grade 4 is S.
  EXPECT_EQ(helmet.GetSlotText(), "S");
  EXPECT_EQ(helmet.GetSlotIcon(), atlas->GetSprite("helmet_12"));
  EXPECT_EQ(helmet.GetSlotColor(), GradeInfo::Get(4).TopLeftColor());

  // An item without an icon chooses one when it is first shown.
  EquipItem boots(EquipItem::kBoots, -1, 0, 1);
  random().Script({0});
  EXPECT_EQ(boots.GetSlotIcon(), fallback);  // "boots_1" is not in the atlas
  EXPECT_EQ(boots.iconIndex, 1);
  EXPECT_TRUE(world.log().Contains("boots_1"));

  // Clears the error logged for boots_1, so the check at the end sees only what the unknown kind
  // does. Having no icon name, it gets the default sprite without an error and keeps -1.
  world.log().Clear();
  EquipItem unknown(9, -1, 0, 1);
  EXPECT_EQ(unknown.GetSlotIcon(), fallback);
  EXPECT_EQ(unknown.iconIndex, -1);
  EXPECT_TRUE(world.log().Texts(eng::LogLevel::Error).empty());
}

}  // namespace
}  // namespace game
