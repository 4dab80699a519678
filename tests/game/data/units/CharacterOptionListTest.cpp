#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/testing/TestWorld.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterOptionLevel.h"

namespace game {
namespace {

struct CharacterOptionListTest : testing::Test {
  eng::TestWorld world;
  Character character{1};
  CharacterOptionList& options = character.options;
  int changes = 0;
  struct Counter : eng::Lifetime {
    int* count;
    void Count() { ++*count; }
  } counter;
  void CountChanges() {
    counter.count = &changes;
    options.changed.Add(eng::Bind<&Counter::Count>(&counter));
  }
};

TEST_F(CharacterOptionListTest, LinesAppearAtTheSoulLevelThresholds) {
  const struct {
    int32_t soul;
    int32_t lines;
  } kCases[] = {{0, 0}, {19, 0}, {20, 1}, {49, 1}, {50, 2}, {199, 3}, {499, 4}, {500, 5}, {10000, 5}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.soul);
    Character one(0);
    one.AddSoulLevel(c.soul);
    EXPECT_EQ(one.options.LineCount(), c.lines);
  }
  // Lines only grow, once per threshold passed, each growth firing `changed` once.
  CountChanges();
  character.AddSoulLevel(20);
  character.AddSoulLevel(10);
  character.AddSoulLevel(70);
  EXPECT_EQ(options.LineCount(), 3);
  EXPECT_EQ(changes, 2);
  character.SetLocked(false);  // fires nothing
  EXPECT_EQ(changes, 2);
}

TEST_F(CharacterOptionListTest, NewLinesAreEmptyAndInert) {
  character.AddSoulLevel(100);
  ASSERT_EQ(options.LineCount(), 3);
  EXPECT_EQ(options.ToText(), "000000000000");
  for (int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const CharacterOption* line = options.GetLine(i);
    EXPECT_EQ(line->kind, 0);
    EXPECT_EQ(line->value, StatValue::None());
    EXPECT_FALSE(options.GetLine(i)->ToggleLock());
    EXPECT_FALSE(line->IsLocked());
  }
  EXPECT_EQ(options.GetLine(3), nullptr);
  EXPECT_EQ(options.GetLine(-1), nullptr);
  EXPECT_TRUE(options.GetStatValues().empty());
}

TEST_F(CharacterOptionListTest, ARollKeepsLockedLinesAndFiresOnce) {
  options.LoadText(
      "4900"
      "4901"
      "4900"
      "4900"
      "4900");  // grade 4, tier 9; the second line locked
  ASSERT_EQ(options.LineCount(), 5);
  CountChanges();
  options.Roll();
  EXPECT_EQ(changes, 1);
  for (int32_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const CharacterOption& line = *options.GetLine(i);
    if (i == 1) {
      EXPECT_EQ(line.ToText(), "4901");
      continue;
    }
    // The empty catalogue: kind 0, tier 0, a grade the level-0 rates allow, no value.
    EXPECT_EQ(line.kind, 0);
    EXPECT_EQ(line.tier, 0);
    EXPECT_LE(line.grade, 1);
    EXPECT_EQ(line.value, StatValue::None());
  }
  // A loaded kind, even one the catalogue lacks, can be unlocked; a rolled line has kind 0 and cannot.
  EXPECT_TRUE(options.GetLine(1)->ToggleLock());
  EXPECT_FALSE(options.GetLine(1)->IsLocked());
  EXPECT_FALSE(options.GetLine(0)->ToggleLock());
  EXPECT_TRUE(options.GetStatValues().empty());
}

TEST_F(CharacterOptionListTest, RollsWithTheGradeRatesOfTheAbilityLevel) {
  CharacterOptionLevel level;
  level.level = 24;  // no row of its own: the row of level 23, grade 4 only
  Character top(2, &level);
  top.AddSoulLevel(500);
  top.options.Roll();
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(top.options.GetLine(i)->grade, 4);
  level.level = 0;
  std::set<int32_t> grades;
  for (int i = 0; i < 100; ++i) {
    top.options.Roll();
    for (int32_t j = 0; j < 5; ++j) grades.insert(top.options.GetLine(j)->grade);
  }
  EXPECT_EQ(grades, (std::set<int32_t>{0, 1}));
}

TEST_F(CharacterOptionListTest, LoadingTexts) {
  CountChanges();
  options.LoadText("01000000");
  ASSERT_EQ(options.LineCount(), 2);
  EXPECT_EQ(options.GetLine(0)->grade, 1);
  EXPECT_FALSE(options.GetLine(0)->IsLocked());
  EXPECT_EQ(options.GetLine(1)->ToText(), "0000");
  EXPECT_EQ(changes, 0);  // a successful load fires nothing
  EXPECT_EQ(options.ToText(), "01000000");

  // A shorter text fills the first lines; the others keep theirs.
  options.LoadText("0310");
  EXPECT_EQ(options.ToText(), "03100000");

  // Five saved lines at soul level 30: all kept, none removed to match the thresholds.
  character.AddSoulLevel(30);
  options.LoadText("00000100020003000400");
  EXPECT_EQ(options.LineCount(), 5);
}

TEST_F(CharacterOptionListTest, AnUnreadableTextRebuildsTheListFromTheSoulLevel) {
  character.AddSoulLevel(60);
  const struct {
    const char* text;
    const char* logged;
  } kCases[] = {
      {"000000", "단위가 맞지 않습니다\n글자 수 : 6 단위 : 4"},
      {"0000x000", "Input string was not in a correct format."},
      {"00-1", "Input string was not in a correct format."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    world.log().Clear();
    options.LoadText("4900490049004900");
    ASSERT_EQ(options.LineCount(), 4);
    options.LoadText(c.text);
    EXPECT_TRUE(world.log().Contains(c.logged));
    EXPECT_TRUE(world.log().Contains("옵션 데이터를 읽을 수 없습니다"));
    EXPECT_EQ(options.ToText(), "00000000");  // two fresh lines for soul level 60
  }
  // The empty text resets without a log.
  world.log().Clear();
  options.LoadText("");
  EXPECT_EQ(options.ToText(), "00000000");
  EXPECT_TRUE(world.log().Texts(eng::LogLevel::Error).empty());
}

TEST_F(CharacterOptionListTest, OneLineSavesItsFourDigits) {
  CharacterOption line;
  std::string error;
  ASSERT_TRUE(line.LoadText("3251", error));
  EXPECT_EQ(line.kind, 3);
  EXPECT_EQ(line.grade, 2);
  EXPECT_EQ(line.tier, 5);
  EXPECT_TRUE(line.IsLocked());
  EXPECT_EQ(line.ToText(), "3251");
  EXPECT_EQ(line.value, StatValue::None());  // kind 3 is not in the catalogue
  EXPECT_TRUE(line.ToggleLock());
  EXPECT_EQ(line.ToText(), "3250");
  EXPECT_FALSE(line.LoadText("325", error));
  EXPECT_EQ(error, "Invalid data length");
  EXPECT_EQ(line.ToText(), "3250");  // unchanged
}

}  // namespace
}  // namespace game
