// The weapon enhancement page of the unit screen on a loaded new player: the choice of units to feed
// (one by one, all, automatic, none), the preview, feeding, the maximum level and the preview bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/testing/LifecycleProbe.h"
#include "game/data/equipment/WeaponEnhance.h"
#include "game/data/equipment/WeaponEnhanceManager.h"
#include "game/ui/equipment/Panel_WeaponEnhance.h"
#include "tests/game/ui/units/UnitScreenFixture.h"

namespace game {
namespace {

// Drives the enhancement page through the real unit screen: a test gives the player units, opens
// the page, taps its children by path and compares the shown texts with the weapon type's stored
// level and points. The choice of units is held by the page until the upgrade button spends it, so
// choosing alone changes neither the units nor the state. Amounts and saved levels are set before
// the page opens, except where a test changes them under an open page on purpose. Level-up effects
// and squad notifications are counted through a probe and a callback hooked up in the setup.
constexpr const char* kPage = "UI_Manager/UI_Town/PanelSub/Panel_unit/UI_Unit/Panel_WeaponEnhance";

// The effect's probe writes into this log until the world is torn down, so the log outlives the world.
struct EffectLog {
  std::vector<std::string> effectLog;
};

// Bases are destroyed in reverse order, so listing the log first keeps it alive while the screen
// fixture and its world go down. As a member of this struct it would be destroyed before both
// bases.
struct WeaponEnhanceTest : EffectLog, UnitScreenFixture {
  Panel_WeaponEnhance* page = nullptr;
  int squadChanges = 0;

  void SetUp() override {
    // The base setup has to come first, since it provides the screen from which the page is taken.
    UnitScreenFixture::SetUp();
    page = dynamic_cast<Panel_WeaponEnhance*>(screen->Panel_WeaponEnhance.Get());
    ASSERT_NE(page, nullptr);
    page->effcetLevelUp->AddComponent<eng::LifecycleProbe>(&effectLog, "effect");
    // The callback counts notifications and captures this test, so a test can tell one squad
    // update from several.
    Squad().onChanged.Add(eng::Action(eng::CallbackKey{this, this}, [this] { ++squadChanges; }));
  }
  void Open() {
    OpenScreen();
    world.RunFor(1);  // the town panel slides in
    // A failed assertion in this helper leaves the helper alone: it marks the test as failed, but
    // the test body goes on after Open.
    ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/PanelSub/Panel_unit/UI_Unit/btnWeaponEnhance"));
    world.Step();
    ASSERT_TRUE(ui.IsShown(kPage));
  }
  // Dereferences the manager's answer directly, so it fits only weapon types that have a state;
  // the main type has none.
  WeaponEnhance& State(WeaponType type) { return *player->WeaponEnhanceManager->Get(type); }
  UnitItem& Feed(int32_t grade, WeaponType type = WeaponType::AssaultRifle) { return Unit(grade, 3, type); }
  void Own(std::array<int32_t, 5> counts, WeaponType type = WeaponType::AssaultRifle) {
    // Writes all five grades, zeros included, so that units a new player already owns cannot
    // disturb the sums.
    for (int32_t g = 0; g < 5; ++g) Feed(g, type).SetCount(counts[static_cast<size_t>(g)]);
  }
  // A tap on the page's child, taken in the next frame.
  bool Click(const std::string& child) {
    const bool pressed = ui.Click(std::string(kPage) + "/" + child);
    // The frame is stepped even when the press was refused, and the result tells only whether the
    // press was taken, not what the page did with it.
    world.Step();
    return pressed;
  }
  std::string Text(const std::string& child) const { return ui.Text(std::string(kPage) + "/" + child); }
  std::array<int32_t, 5> Counts() const { return page->feedCounts; }
  // Counts since the log was last cleared, so tests clear it right before the action they measure.
  int EffectShows() const { return static_cast<int>(std::count(effectLog.begin(), effectLog.end(), "effect:Enable")); }
};

TEST_F(WeaponEnhanceTest, TheUnitScreensButtonOpensThePageOnTheFirstWeaponType) {
  Own({1, 2, 3, 4, 5});
  Open();
  EXPECT_EQ(page->SelectedType(), WeaponType::AssaultRifle);
  EXPECT_EQ(Text("slot_Damage/textName"), "라이플 피해 증가");
  const char* const kExp[] = {"+10", "+30", "+300", "+3,000", "+100,000"};
  for (int j = 0; j < 5; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(Text("text_ExpRewardGrade_" + std::to_string(j)), kExp[j]);
    // Compares addresses: the slot must show the player's own unit, so that a later change of its
    // count is seen by the page.
    EXPECT_EQ(page->slot_Units[static_cast<size_t>(j)]->unit, &Feed(j));
    EXPECT_EQ(Text("slot_Unit_" + std::to_string(j) + "/textAmount"), std::to_string(j + 1));
  }
  EXPECT_FALSE(ui.IsShown(std::string(kPage) + "/effcetLevelUp"));

  // The third tab is the sniper rifle.
  ASSERT_TRUE(Click("tap_Controller/Tab2"));
  world.Step();
  EXPECT_EQ(page->SelectedType(), WeaponType::SniperRifle);
  EXPECT_EQ(Text("slot_Damage/textName"), "스나이퍼 피해 증가");
  EXPECT_EQ(page->slot_Units[4]->unit, &Feed(4, WeaponType::SniperRifle));

  ASSERT_TRUE(Click("btnClose"));
  EXPECT_FALSE(ui.IsShown(kPage));
}

// The preview never shows less than the next level, even with 0 experience chosen, and the upgrade
// button stays usable in that state.
TEST_F(WeaponEnhanceTest, WithNoChoiceThePreviewStillShowsTheNextLevel) {
  Open();
  EXPECT_EQ(Text("textLevel"), "Lv.0");
  EXPECT_EQ(Text("slot_Level/textGrade"), "Lv.0");
  EXPECT_EQ(Text("slot_Level/textInfo"), "Lv.1");
  EXPECT_EQ(Text("slot_Damage/textGrade"), "0");
  EXPECT_EQ(Text("slot_Damage/textInfo"), "+100%");
  EXPECT_EQ(Text("textExp"), "0 / 500");
  EXPECT_EQ(Text("textAddExp"), "");
  EXPECT_TRUE(ui.IsInteractable(std::string(kPage) + "/btnUpgrade"));
}

TEST_F(WeaponEnhanceTest, AutoFeedTakesLargeGradesFirstAndFallsShortWhenTheUnitsRunOut) {
  Own({10, 5, 0, 0, 0});
  Open();
  ASSERT_TRUE(Click("btnAuto"));
  EXPECT_EQ(Counts(), (std::array<int32_t, 5>{10, 5, 0, 0, 0}));
  // 10 × 10 + 5 × 30 = 250 of the 500 needed, which is the bar's target of 0.5. Everything owned
  // is chosen even though it does not reach a level.
  EXPECT_EQ(page->SumFeedExp(), 250u);
  EXPECT_EQ(Text("textAddExp"), "+ 250");
  EXPECT_EQ(Text("text_UnitAmount_0"), "10");
  EXPECT_EQ(Text("text_UnitAmount_1"), "5");
  EXPECT_EQ(Text("slot_Level/textInfo"), "Lv.1");
  EXPECT_FLOAT_EQ(page->targetFill, 0.5f);
}

TEST_F(WeaponEnhanceTest, AutoFeedThenEnhanceGainsThreeLevelsWithOneEffect) {
  Own({0, 0, 0, 2, 0});
  Open();
  ASSERT_TRUE(Click("btnAuto"));
  // One grade 3 unit brings 3,000, more than the 500 for the next level, so the second unit is
  // left out. The preview still counts the whole surplus and shows level 3.
  EXPECT_EQ(Counts(), (std::array<int32_t, 5>{0, 0, 0, 1, 0}));
  EXPECT_EQ(Text("slot_Level/textInfo"), "Lv.3");
  EXPECT_EQ(Text("slot_Damage/textInfo"), "+700%");
  effectLog.clear();

  ASSERT_TRUE(Click("btnUpgrade"));
  WeaponEnhance& state = State(WeaponType::AssaultRifle);
  EXPECT_EQ(state.GetLevel(), 3);
  EXPECT_EQ(state.GetPoints(), 0u);
  // The state's figure includes the base 100%, so level 3 gives 800 here while the page prints the
  // increase, +700%.
  EXPECT_DOUBLE_EQ(state.GetBonusPercent(), 800);
  EXPECT_EQ(Feed(3).GetCount(), 1);
  EXPECT_EQ(Text("slot_Unit_3/textAmount"), "1");
  EXPECT_EQ(Counts(), (std::array<int32_t, 5>{}));
  EXPECT_EQ(Text("textLevel"), "Lv.3");
  EXPECT_EQ(Text("slot_Damage/textGrade"), "+700%");
  EXPECT_EQ(Text("textExp"), "0 / 2500");
  // Three levels gained in one feeding give a single effect and a single squad notification, not
  // one for each level.
  EXPECT_EQ(EffectShows(), 1);
  EXPECT_EQ(squadChanges, 1);
  EXPECT_TRUE(ui.IsShown(std::string(kPage) + "/effcetLevelUp"));
  world.RunFor(0.75);
  EXPECT_FALSE(ui.IsShown(std::string(kPage) + "/effcetLevelUp"));
  // The other weapon types are untouched.
  EXPECT_EQ(State(WeaponType::ShotGun).GetLevel(), 0);
}

TEST_F(WeaponEnhanceTest, FeedingBelowTheNeedKeepsTheExperienceWithoutEffect) {
  Own({5, 0, 0, 0, 0});
  Open();
  ASSERT_TRUE(Click("btnAll"));
  EXPECT_EQ(Counts(), (std::array<int32_t, 5>{5, 0, 0, 0, 0}));
  effectLog.clear();
  ASSERT_TRUE(Click("btnUpgrade"));
  EXPECT_EQ(State(WeaponType::AssaultRifle).GetLevel(), 0);
  // 5 × 10 = 50 stays below 500. The units are spent and the points kept, but without a new level
  // neither the effect nor the squad notification runs.
  EXPECT_EQ(State(WeaponType::AssaultRifle).GetPoints(), 50u);
  EXPECT_EQ(Feed(0).GetCount(), 0);
  EXPECT_EQ(Text("textExp"), "50 / 500");
  EXPECT_EQ(EffectShows(), 0);
  EXPECT_EQ(squadChanges, 0);
}

TEST_F(WeaponEnhanceTest, ResetClearsTheChoice) {
  Own({3, 0, 0, 0, 0});
  Open();
  ASSERT_TRUE(Click("slot_Unit_0"));
  ASSERT_TRUE(Click("slot_Unit_0"));
  EXPECT_EQ(Counts()[0], 2);
  EXPECT_EQ(Text("textAddExp"), "+ 20");
  ASSERT_TRUE(Click("btnReset"));
  EXPECT_EQ(Counts()[0], 0);
  EXPECT_EQ(Text("textAddExp"), "");
}

TEST_F(WeaponEnhanceTest, AFullCountOrAShrunkAmountShowsNotEnoughUnits) {
  Own({1, 2, 0, 0, 0});
  Open();
  ASSERT_TRUE(Click("slot_Unit_0"));
  EXPECT_EQ(Counts()[0], 1);
  ASSERT_TRUE(Click("slot_Unit_0"));
  EXPECT_EQ(Counts()[0], 1);
  EXPECT_EQ(Notice(), "용병이 부족합니다");

  // The amount drops under the choice before feeding: nothing is fed.
  ASSERT_TRUE(Click("slot_Unit_1"));
  ASSERT_TRUE(Click("slot_Unit_1"));
  Feed(1).SetCount(1);
  // The same notice is expected again, so the old text is wiped first; otherwise the check below
  // would pass without a new message.
  JCore_UI::Instance()->UI_Notice->textMsg->SetText("");
  ASSERT_TRUE(Click("btnUpgrade"));
  EXPECT_EQ(Notice(), "용병이 부족합니다");
  // Grade 0 alone would have been covered, 1 chosen of 1 owned. That it is kept too shows that all
  // amounts are checked before a unit is spent, and the choice stays as it was.
  EXPECT_EQ(Feed(0).GetCount(), 1);
  EXPECT_EQ(Feed(1).GetCount(), 1);
  EXPECT_EQ(State(WeaponType::AssaultRifle).GetPoints(), 0u);
  EXPECT_EQ(Counts(), (std::array<int32_t, 5>{1, 2, 0, 0, 0}));
}

TEST_F(WeaponEnhanceTest, AtTheMaximumLevelEverythingIsRefused) {
  // The save text is the level and the points joined by an underscore. It is loaded before the
  // page opens, so the page draws the maximum from the start.
  State(WeaponType::AssaultRifle).FromSaveText("50_0");
  Own({4, 0, 0, 0, 0});
  Open();
  EXPECT_EQ(Text("textLevel"), "Lv.50");
  EXPECT_EQ(Text("slot_Level/textInfo"), "Lv.MAX");
  EXPECT_EQ(Text("slot_Damage/textInfo"), Text("slot_Damage/textGrade"));
  EXPECT_EQ(Text("slot_Damage/textGrade"), Panel_WeaponEnhance::DamageBonusText(50));
  EXPECT_EQ(Text("textExp"), "MAX");
  EXPECT_FLOAT_EQ(page->sliderExp->value(), 1);
  EXPECT_FLOAT_EQ(page->targetFill, 1);
  EXPECT_FALSE(ui.IsInteractable(std::string(kPage) + "/btnUpgrade"));

  const struct {
    const char* button;
    // The notices are compared exactly: the text for a slot tap and the one for the two buttons
    // differ by a space.
    const char* notice;
  } kCases[] = {{"slot_Unit_0", "최대 레벨입니다"}, {"btnAll", "최대 레벨 입니다"}, {"btnAuto", "최대 레벨 입니다"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.button);
    JCore_UI::Instance()->UI_Notice->textMsg->SetText("");
    ASSERT_TRUE(Click(c.button));
    EXPECT_EQ(Notice(), c.notice);
    EXPECT_EQ(Counts(), (std::array<int32_t, 5>{}));
  }
  // Called directly because the button is disabled here. The loop ended on the differently spaced
  // notice, so the text below can only come from this call.
  page->Enhance();
  EXPECT_EQ(Notice(), "최대 레벨입니다");
  EXPECT_EQ(Feed(0).GetCount(), 4);
}

// The increase doubles with each level: (2^level - 1) × 100, so level 10 gives 1,023 × 100 =
// 102,300. Level 0 is a bare 0 without sign or percent.
TEST_F(WeaponEnhanceTest, DamageBonusTexts) {
  const struct {
    int32_t level;
    const char* text;
  } kCases[] = {{0, "0"}, {1, "+100%"}, {2, "+300%"}, {3, "+700%"}, {10, "+102,300%"}};
  for (const auto& c : kCases) EXPECT_EQ(Panel_WeaponEnhance::DamageBonusText(c.level), c.text) << c.level;
}

TEST_F(WeaponEnhanceTest, ThePreviewBarSpeedsUpThenSnapsToItsTarget) {
  Own({10, 5, 0, 0, 0});
  Open();
  ASSERT_FLOAT_EQ(page->shownFill, 0);
  // Chosen without a frame passing, so that the steps below are the first ones.
  page->AutoFeed();
  ASSERT_FLOAT_EQ(page->targetFill, 0.5f);
  // The speed grows by 0.005 before each move, from 0.005: the first step adds 0.01, the second
  // 0.015, the tenth 0.055. An eleventh step at that pace would reach 0.385, but the bar lands on
  // its target instead, and the speed returns to 0.005 for the next run.
  const float kSteps[] = {0.01f, 0.025f, 0.045f, 0.07f, 0.1f, 0.135f, 0.175f, 0.22f, 0.27f, 0.325f, 0.5f};
  for (float want : kSteps) {
    page->StepFillAnimation();
    EXPECT_NEAR(page->shownFill, want, 1e-5) << want;
    EXPECT_NEAR(page->slider_effect->value(), want, 1e-5);
  }
  EXPECT_FLOAT_EQ(page->fillSpeed, 0.005f);
  page->StepFillAnimation();
  EXPECT_FLOAT_EQ(page->shownFill, 0.5f);

  // It runs by itself in the fixed steps, back down as well.
  ASSERT_TRUE(Click("btnReset"));
  world.RunFor(0.5);
  EXPECT_FLOAT_EQ(page->shownFill, 0);
  EXPECT_FLOAT_EQ(page->slider_effect->value(), 0);
}

TEST_F(WeaponEnhanceTest, AWeaponTypeWithoutStateIsLogged) {
  Open();
  page->SelectWeaponType(WeaponType::Main);
  EXPECT_TRUE(world.log().Contains("WeaponEnhance 데이터 없음"));
  // The page drops the state of the type shown before, so nothing can be fed to the wrong weapon
  // after a failed selection.
  EXPECT_EQ(page->enhanceState, nullptr);
}

}  // namespace
}  // namespace game
