// The option line, the equipment item cell and the worn and candidate item panels, drawn on a bare
// canvas: texts, colours (grade gradients) and marks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/SpriteSet.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/content/EquipmentContent.h"
#include "game/content/SupplyViewsContent.h"
#include "game/content/UiBuild.h"
#include "game/data/core/AtlasRegistry.h"
#include "game/data/format/NumberFormat.h"
#include "game/ui/supply/SupplyViewLinks.h"
#include "tests/game/ui/equipment/EquipTestItems.h"

namespace game {
namespace {

using testitems::GradientOf;

// Builds one view at a time under a bare root canvas, feeds it items or stat values, and reads
// back its texts, gradients and active flags. Expected colours come from the shared grade table,
// which the fixture fills before a test body runs, so a gradient stands for a grade number. Option
// lines are the common part: the worn and candidate panels, the ability summary and the supply
// views all write into them, which is why their own rules are tested first. The candidate tests
// extend the fixture with a panel and a helper that reduces a line to its grade and mark.
struct EquipViewsTest : testing::Test {
  eng::TestWorld world;
  eng::UiDriver ui{world};
  // The driver and this reference are both initialised from the world, so the world has to stay
  // declared above them.
  eng::SceneObject& canvas = world.Spawn("Canvas");

  EquipViewsTest() {
    content::MakeCanvas(canvas, 0);
    // The constructor runs for each test, while the grade table outlives a single fixture. The
    // helper skips grades that are already registered, so repeating the call changes nothing.
    testitems::RegisterGradeGradients();
  }
  static std::optional<eng::ColorGradient> Grade(int32_t g) { return GradeInfo::Get(g).colorGradient; }
  // Reads the object's own flag and ignores its parents, so a mark on a hidden line still counts
  // as shown. An empty reference counts as not shown.
  static bool Shown(const eng::Ref<eng::SceneObject>& o) { return o && o->activeSelf(); }
  static std::string Name(const Slot_Option& line) { return line.textName->text(); }
  static std::string Info(const Slot_Option& line) { return line.textInfo->text(); }
  static bool Up(const Slot_Option& line) { return Shown(line.Deco_UP); }
  static bool Down(const Slot_Option& line) { return Shown(line.Deco_Down); }
};

// --- Option line ---

TEST_F(EquipViewsTest, TheNoneOptionHidesTheLineAndARealOneShowsItAgain) {
  Slot_Option& line = content::BuildSlotOption(canvas, "line");
  line.SetSlot(StatValue(3, 12.5), 2);
  // Grade 4 would turn the letter into S. The B and the 12.5% read below therefore prove that the
  // none value hides the line before any text is written.
  line.SetSlot(StatValue::None(), 4);
  EXPECT_FALSE(ui.IsShown("Canvas/line"));
  // Nothing else changed.
  EXPECT_EQ(Info(line), "12.5%");
  EXPECT_EQ(line.textGrade->text(), "B");

  line.SetSlot(StatValue(26, 3), 0);
  EXPECT_TRUE(ui.IsShown("Canvas/line"));
  EXPECT_EQ(Name(line), "더블샷 확률");
  EXPECT_EQ(Info(line), "3%");
}

// 999.125 is exactly representable in binary, so it is a true tie at two decimals, and the
// expected 999.13 pins rounding away from zero; rounding to even would give 999.12. Trailing zeros
// are dropped, as 12.5% shows.
TEST_F(EquipViewsTest, ValueTextsFollowTheStatsFormat) {
  const struct {
    int32_t code;
    double value;
    const char* want;
  } kCases[] = {
      {3, 12.5, "12.5%"},  // percent kind: the value as it is, "%" behind
      {1, 1234, "1,234"},  // plain kind: thousands separated
      {1, 0, "0"},
      {1, 999.125, "999.13"},
      {11, 1500, "1,500%"},
  };
  Slot_Option& line = content::BuildSlotOption(canvas, "line");
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.value);
    line.SetSlot(StatValue(c.code, c.value), 0);
    EXPECT_EQ(Info(line), c.want);
  }
}

TEST_F(EquipViewsTest, TheGradeGivesTheLetterAndTheColoursOfLetterAndValue) {
  Slot_Option& line = content::BuildSlotOption(canvas, "line");
  line.SetSlot(nullptr, std::string("이름"), "10", 9);
  EXPECT_EQ(line.textGrade->text(), "Z");
  EXPECT_EQ(GradientOf(line.textGrade.Get()), Grade(9));
  EXPECT_EQ(GradientOf(line.textInfo.Get()), Grade(9));
  // Without this check the two comparisons above would also pass if grade 9 had no gradient, since
  // two empty optionals are equal.
  ASSERT_TRUE(Grade(9).has_value());

  // An unknown grade: empty letter, no gradient; no name leaves the name.
  line.SetSlot(nullptr, std::nullopt, "0", -1);
  EXPECT_EQ(line.textGrade->text(), "");
  EXPECT_EQ(GradientOf(line.textInfo.Get()), std::nullopt);
  EXPECT_EQ(Name(line), "이름");
}

TEST_F(EquipViewsTest, SetSlotAfterShowDifLeavesNoMark) {
  Slot_Option& line = content::BuildSlotOption(canvas, "line");
  EXPECT_FALSE(Up(line) || Down(line));
  line.ShowDif(true);
  EXPECT_TRUE(Up(line));
  EXPECT_FALSE(Down(line));
  // An ordinary value update wipes the mark of an earlier comparison, so a caller that wants a
  // mark has to call ShowDif after SetSlot, not before it.
  line.SetSlot(StatValue(1, 10), 1);
  EXPECT_FALSE(Up(line) || Down(line));
  line.ShowDif(false);
  EXPECT_TRUE(Down(line));
  EXPECT_FALSE(Up(line));
  line.CloseDif();
  EXPECT_FALSE(Up(line) || Down(line));
}

TEST_F(EquipViewsTest, SetSlotTypeNamesTheWeaponTypeOrThePiece) {
  const struct {
    int32_t code;
    const char* name;
    const char* text;
  } kCases[] = {
      {11, "무기타입", "라이플"}, {12, "무기타입", "샷건"},   {13, "무기타입", "스나이퍼"},
      {14, "무기타입", "로켓런쳐"}, {2, "장비타입", "헬멧"}, {3, "장비타입", "상의"},
      {4, "장비타입", "하의"},     {5, "장비타입", "벨트"},   {6, "장비타입", "장갑"},
      {7, "장비타입", "신발"},
  };
  Slot_Option& line = content::BuildSlotOption(canvas, "line");
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    // Each option takes three characters: "015605615" reads as codes 01, 60 and 61 with roll 5,
    // and "015025115" as 01, 02 and 11 with roll 5. Codes above 10 are weapons and get the first
    // set.
    auto item = testitems::Make(c.code, 0, 1, c.code > 10 ? "015605615" : "015025115");
    // Set anew in each round, so that the check for no up mark shows SetSlotType clearing it and
    // not merely a line that never had one.
    line.ShowDif(true);
    line.SetSlotType(*item);
    EXPECT_EQ(Name(line), c.name);
    EXPECT_EQ(Info(line), c.text);
    EXPECT_EQ(line.textGrade->text(), "D");
    EXPECT_FALSE(Up(line));
  }
  auto piece = testitems::Make(3, 0, 1, "015025115");
  // The kind is overwritten after construction because the item codes used here yield only the
  // kinds 2 to 7. A kind outside the known pieces falls back to the "unknown" text.
  piece->kind = 9;
  line.SetSlotType(*piece);
  EXPECT_EQ(Info(line), "알수없음");
}

TEST_F(EquipViewsTest, SetSlotTypeOfTheMainWeaponChangesNothing) {
  Slot_Option& line = content::BuildSlotOption(canvas, "line");
  line.SetSlot(nullptr, std::string("전"), "값", 4);
  line.ShowDif(true);
  auto weapon = testitems::Make(11, 0, 1, "015605615");
  // Codes 11 to 14 give the types 1 to 4, so the main type is forced by hand. The up mark that
  // survives shows that SetSlotType leaves before it clears marks, unlike for the other types.
  weapon->weaponType = WeaponType::Main;
  line.SetSlotType(*weapon);
  EXPECT_EQ(Name(line), "전");
  EXPECT_EQ(Info(line), "값");
  EXPECT_EQ(line.textGrade->text(), "S");
  EXPECT_TRUE(Up(line));
}

TEST_F(EquipViewsTest, ALineWithoutGradeTextTakesEveryCall) {
  // The last argument leaves out the grade text. Each setter has to test that reference before
  // using it, and the value text must still get its own text and gradient.
  Slot_Option& line = content::BuildSlotOption(canvas, "line", {}, false);
  ASSERT_FALSE(line.textGrade);
  line.SetSlot(StatValue(2, 40), 6);
  EXPECT_EQ(Info(line), "40%");
  EXPECT_EQ(GradientOf(line.textInfo.Get()), Grade(6));
  line.SetSlot(nullptr, std::string("a"), "b", -1);
  line.SetSlotType(*testitems::Make(5, 0, 1, "015025115"));
  EXPECT_EQ(Info(line), "벨트");
  line.ShowDif(false);
  line.CloseDif();
  line.SetSlot(StatValue::None(), 0);
  EXPECT_FALSE(ui.IsShown("Canvas/line"));
}

TEST_F(EquipViewsTest, LongValueTextsShortenTheLongOptionNames) {
  const struct {
    int32_t code;
    double value;
    const char* name;
  } kCases[] = {
      {11, 12345, "코인-증"},      // "12,345%": 7 characters
      {11, 1234, "코인획득 증가"},  // "1,234%": 6
      {2, 123456, "공-증"},
      {2, 99.5, "공격력 증가"},
      {3, 12345, "데미지 증가"},  // other names stay
  };
  Slot_Option& line = content::BuildSlotOption(canvas, "line");
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    line.SetSlot(StatValue(c.code, c.value), 0);
    // Works on the texts already in the line, so it has to follow SetSlot. SetSlot writes the full
    // name again each time, which is why 1,234% after 12,345% gets the long name back. The value's
    // length decides: seven characters shorten the name, six do not.
    Info_Weapon_Equiped::ShortenOptionName(line);
    EXPECT_EQ(Name(line), c.name);
  }
}

// --- Equipment item cell ---

TEST_F(EquipViewsTest, TheCellShowsGradeLevelUpgradeAndQuality) {
  auto atlas = eng::SpriteAtlas::Register(world.world(), "Atlas/Atlas_UI_Controller");
  eng::SpritePtr frame = atlas->Add("slot_grade_9", {64, 64});
  // The cell finds its frame by a sprite name built from the grade, here slot_grade_9 for a grade
  // 9 item, so the atlas must be registered before SetSlot runs.
  AtlasRegistry::Instance().RegisterAtlas(AtlasRegistry::AtlasCode_UI_Controller, atlas);
  Slot_EquipItem& slot = content::BuildSlotEquipItem(canvas, "cell");
  auto item = testitems::Make(3, 9, 12, "015025115", 9);

  slot.SetSlot(item.get());
  EXPECT_TRUE(ui.IsShown("Canvas/cell"));
  EXPECT_EQ(slot.textInfo->text(), "Z");
  EXPECT_EQ(GradientOf(slot.textInfo.Get()), Grade(9));
  EXPECT_EQ(slot.textLevel->text(), "Lv.12");
  EXPECT_TRUE(ui.IsShown("Canvas/cell/tapUpgradeLevel"));
  EXPECT_EQ(slot.textUpgradeLevel->text(), "+9");
  EXPECT_EQ(GradientOf(slot.textUpgradeLevel.Get()), Grade(9));
  EXPECT_EQ(slot.textQuality->text(), "60");  // rolls of 5: (6 × 3) × 100 ÷ 30
  EXPECT_EQ(slot.gradeImage->sprite(), frame);

  // The rows depend on their order. Level 0 hides the tag but leaves its text, so the first row
  // still reads the +9 from the call above; its colour is not checked. The item stays at grade 9
  // while the tag turns to gradients 1 and 4, so the tag's colour follows the upgrade level and
  // not the item's grade.
  const struct {
    int32_t upgrade;
    bool shown;
    const char* text;
    int32_t colour;
  } kUpgrades[] = {{0, false, "+9", 0}, {1, true, "+1", 1}, {4, true, "+4", 4}};
  for (const auto& c : kUpgrades) {
    SCOPED_TRACE(c.upgrade);
    item->upgradeLevel = c.upgrade;
    slot.SetSlot(item.get());
    EXPECT_EQ(ui.IsShown("Canvas/cell/tapUpgradeLevel"), c.shown);
    EXPECT_EQ(slot.textUpgradeLevel->text(), c.text);
    if (c.shown) {
      EXPECT_EQ(GradientOf(slot.textUpgradeLevel.Get()), Grade(c.colour));
    }
  }

  slot.SetActiveHighlightEffect(true);
  EXPECT_TRUE(ui.IsShown("Canvas/cell/highlightEffect"));
  slot.SetActiveHighlightEffect(false);
  EXPECT_FALSE(ui.IsShown("Canvas/cell/highlightEffect"));

  slot.SetSlot(nullptr);
  EXPECT_FALSE(ui.IsShown("Canvas/cell"));
}

// --- Worn item panel ---

TEST_F(EquipViewsTest, TheWornPanelWithoutAnItemReadsNotEquipped) {
  Info_Weapon_Equiped& info = content::BuildInfoWeaponEquiped(canvas);
  auto item = testitems::Make(11, 2, 5, "015605615265275");
  // Five options are shown first, so that the null call has something to undo: lines four and five
  // must disappear again and the first three must lose their values and colours.
  info.SetItem(item.get());
  info.SetItem(nullptr);
  EXPECT_EQ(info.equippedItem, nullptr);
  EXPECT_FALSE(ui.IsShown("Canvas/Info_Weapon_Equiped/slot"));
  EXPECT_EQ(Name(*info.slot_DPS), "미착용");
  EXPECT_EQ(Info(*info.slot_DPS), "-");
  for (size_t i = 0; i < info.slot_Options.size(); ++i) {
    SCOPED_TRACE(i);
    const Slot_Option& line = *info.slot_Options[i];
    EXPECT_EQ(line.gameObject().activeSelf(), i < 3);
    if (i >= 3) continue;
    EXPECT_EQ(Info(line), "0");
    EXPECT_EQ(GradientOf(line.textInfo.Get()), std::nullopt);
  }
  // The lines keep the names the item left.
  EXPECT_EQ(Name(*info.slot_Options[0]), "공격력");
}

TEST_F(EquipViewsTest, TheWornPanelShowsTheItemsTypeAndOptions) {
  Info_Weapon_Equiped& info = content::BuildInfoWeaponEquiped(canvas);
  auto item = testitems::Make(13, 2, 5, "015605615");
  info.SetItem(item.get());
  EXPECT_TRUE(ui.IsShown("Canvas/Info_Weapon_Equiped/slot"));
  EXPECT_EQ(Info(*info.slot_DPS), "스나이퍼");
  for (size_t i = 0; i < info.slot_Options.size(); ++i) {
    SCOPED_TRACE(i);
    const Slot_Option& line = *info.slot_Options[i];
    EXPECT_EQ(line.gameObject().activeSelf(), i < 3);
    if (i >= 3) continue;
    const StatValue option = item->GetOptionStat(static_cast<int32_t>(i));
    EXPECT_EQ(Info(line), option.GetValueText());
    // The item is grade 2, yet its option values are expected in the gradient of grade 0: the worn
    // panel does not colour them by the item's grade.
    EXPECT_EQ(GradientOf(line.textInfo.Get()), Grade(0));
  }
}

// --- Candidate panel ---

struct CandidateTest : EquipViewsTest {
  // Members are built after the base class, so the canvas is ready and the gradients are
  // registered when the panel is created.
  Info_Weapon_New& info = content::BuildInfoWeaponNew(canvas);
  Slot_Option& Line(size_t i) { return *info.slot_Options[i]; }
  // The colour and the marks of a line as one word.
  static std::string Look(const Slot_Option& line) {
    std::string mark = Up(line) ? "up" : Down(line) ? "down" : "none";
    // Starts at -1 so that a line whose gradient equals that of an unknown grade is reported as
    // -1. The first match wins, so the answer is clear only while the grades have different
    // gradients; no match gives a question mark.
    for (int32_t g = -1; g < GradeInfo::kGradeCount; ++g)
      if (GradientOf(line.textInfo.Get()) == Grade(g)) return std::to_string(g) + " " + mark;
    return "? " + mark;
  }
};

TEST_F(CandidateTest, EachOptionIsComparedWithTheWornItemsValue) {
  // Attack rolled higher, attack increase equal, coin gain lower, crit chance not on the worn item.
  auto worn = testitems::Make(3, 2, 5, "015025119");
  // Both items share grade 2 and level 5, so the rolls alone decide. Code 01 goes from 5 to 9
  // (gain), 02 stays at 5 (equal), 11 falls from 9 to 0 (loss), and 50 is new and counts as a
  // gain. Four options leave the fifth and sixth line hidden.
  auto candidate = testitems::Make(3, 2, 5, "019025110505");
  info.SetItem(candidate.get(), worn.get());
  EXPECT_EQ(Look(Line(0)), "1 up");
  EXPECT_EQ(Look(Line(1)), "0 none");
  EXPECT_EQ(Look(Line(2)), "6 down");
  EXPECT_EQ(Look(Line(3)), "1 up");
  EXPECT_EQ(Info(Line(3)), candidate->GetOptionStat(3).GetValueText());
  EXPECT_FALSE(Line(4).gameObject().activeSelf());
  EXPECT_FALSE(Line(5).gameObject().activeSelf());
  EXPECT_EQ(Info(*info.slot_Type), "상의");
}

TEST_F(CandidateTest, ALowerReloadTimeIsBetter) {
  const struct {
    int32_t code;
    double now;
    double old;
    const char* look;
  } kCases[] = {
      {64, 0.5, 1.0, "1 up"},   {64, 1.5, 1.0, "6 down"}, {64, 1.0, 1.0, "0 none"},
      {1, 20, 10, "1 up"},      {1, 5, 10, "6 down"},     {1, 10, 10, "0 none"},
  };
  Slot_Option& line = Line(0);
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.now << " vs " << c.old);
    // For code 64 the direction is reversed: 0.5 against 1.0 is a gain, while for code 1 the
    // larger value wins. An equal value gives grade 0 without a mark in both directions, so a mark
    // left by the row before must be cleared.
    Info_Weapon_New::ShowOptionComparison(line, StatValue(c.code, c.now), c.old);
    EXPECT_EQ(Look(line), c.look);
  }
  Info_Weapon_New::ShowOptionComparison(line, StatValue::None(), 1);
  EXPECT_FALSE(line.gameObject().activeSelf());
  // The comparison has to switch the line on again, or a line once hidden by an item with fewer
  // options would stay hidden for the next item.
  Info_Weapon_New::ShowOptionComparison(line, StatValue(1, 1), 1);
  EXPECT_TRUE(line.gameObject().activeSelf());
}

TEST_F(CandidateTest, WithoutAWornItemEveryLineHasTheUpMarkInGradeD) {
  auto candidate = testitems::Make(12, 5, 5, "015605615265");
  // With nothing to compare against, the lines carry the up mark in grade 0, which keeps them
  // apart from a measured gain in grade 1. The item cell still shows the letter of the item's own
  // grade 5, R.
  info.SetItem(candidate.get(), nullptr);
  for (size_t i = 0; i < info.slot_Options.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Line(i).gameObject().activeSelf(), i < 4);
    if (i < 4) {
      EXPECT_EQ(Look(Line(i)), "0 up");
    }
  }
  EXPECT_EQ(Info(*info.slot_Type), "샷건");
  EXPECT_EQ(info.slotWeapon->textInfo->text(), "R");
}

// A change smaller than 1 in either direction reads as unchanged, while exactly 1 (100 to 101)
// counts as a gain. Losses print the amount without its sign behind "- " and use grade 5, not the
// grade 6 of a worse option line.
TEST_F(CandidateTest, ThePowerLineShowsGainsAndLossesOfAtLeastOne) {
  const struct {
    double current;
    double with;
    std::string text;
    const char* look;
    bool better;
  } kCases[] = {
      {100, 100.5, "변동없음", "0 none", false},
      {100, 99.5, "변동없음", "0 none", false},
      {100, 101, "+ " + NumberFormat::FormatShort(1.0), "1 up", true},
      {1000, 251000, "+ " + NumberFormat::FormatShort(250000.0), "1 up", true},
      {5000, 1000, "- " + NumberFormat::FormatShort(4000.0), "5 down", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.current << " -> " << c.with);
    info.ShowPowerDifference(c.current, c.with);
    EXPECT_EQ(Name(*info.slot_DPS), "전투력");
    EXPECT_EQ(Info(*info.slot_DPS), c.text);
    EXPECT_EQ(Look(*info.slot_DPS), c.look);
    // The answer belongs to the latest ShowPowerDifference call. The last row follows two gains,
    // so it also shows that a loss resets it to false.
    EXPECT_EQ(info.IsBetterItem(), c.better);
  }
}

TEST_F(CandidateTest, IsUpgradedAsksTheCandidatesUpgradeLevel) {
  auto candidate = testitems::Make(4, 1, 3, "015025115");
  info.SetItem(candidate.get(), nullptr);
  EXPECT_FALSE(info.IsUpgraded());
  // Changed after SetItem, and the panel's answer follows: it reads the item itself and not a
  // copy, so the item has to live as long as the panel may be asked.
  candidate->upgradeLevel = 1;
  EXPECT_TRUE(info.IsUpgraded());
}

// --- Ability summary ---

TEST(UnitAbilityFormatTest, PercentKindsAreTimesAHundred) {
  // These values are fractions, unlike the option stats, which already hold percent: 0.125 × 100
  // gives 12.5%, and 12.3456 × 100 = 1,234.56 is rounded to 1,235%.
  const struct {
    double value;
    bool percent;
    const char* want;
  } kCases[] = {
      {0.125, true, "12.5%"}, {12.3456, true, "1,235%"}, {0, true, "0%"}, {1234, false, "1,234"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(UI_UnitAbility::FormatValue(c.value, c.percent), c.want);
  }
}

TEST_F(EquipViewsTest, AStatWithoutADefinitionKeepsItsRowHidden) {
  eng::SceneObject& holder = world.Spawn("holder", &canvas);
  // The holder is switched off while the panel is built, so that the rows are filled on the later
  // activation, when the ids are in place.
  holder.SetActive(false);
  UI_UnitAbility& panel = content::BuildUnitAbility(holder);
  // Id 999 has no definition. Its row stays hidden with an empty text, and id 50 still lands in
  // the third row: rows keep the position of their id and do not close up.
  panel.abilityIds = {3, 999, 50};
  panel.gameObject().SetActive(true);
  holder.SetActive(true);
  EXPECT_EQ(Name(*panel.slots[0]), "데미지 증가");
  EXPECT_TRUE(panel.slots[0]->gameObject().activeSelf());
  EXPECT_FALSE(panel.slots[1]->gameObject().activeSelf());
  EXPECT_EQ(Info(*panel.slots[1]), "");
  EXPECT_EQ(Name(*panel.slots[2]), "치명타 확률");
  // Rows past the ids stay hidden.
  for (size_t i = 3; i < panel.slots.size(); ++i) EXPECT_FALSE(panel.slots[i]->gameObject().activeSelf()) << i;
  // Without a player the values read 0.
  EXPECT_EQ(Info(*panel.slots[0]), "0%");
}

// The supply views' effect places are option lines: an effect set through the views' link shows
// its value, and the none value hides the line.
TEST_F(EquipViewsTest, TheSupplyViewsEffectLinesAreOptionLines) {
  const content::SupplyViews views = content::BuildSupplyViews(canvas);
  const eng::Ref<eng::Component> places[] = {views.info->option_Equip, views.info->option_Obtain,
                                             views.equiped->option_Equip, views.equiped->option_Obtain};
  for (const eng::Ref<eng::Component>& place : places) {
    // The views hold these places as plain components, so the cast checks what was really built
    // there. The assertion below ends the test before a null line could be used.
    auto* line = dynamic_cast<Slot_Option*>(place.Get());
    ASSERT_NE(line, nullptr);
    SupplyViewLinks::SetOption(place, StatValue(1, 1234), 0);
    EXPECT_EQ(Info(*line), "1,234");
    EXPECT_TRUE(line->gameObject().activeSelf());
    SupplyViewLinks::SetOption(place, StatValue::None(), 0);
    EXPECT_FALSE(line->gameObject().activeSelf());
  }
}

}  // namespace
}  // namespace game
