// The weapon box level panel with its option, rate and timer panels, on a box state of its own: the
// option marks and progress, the level-up wait and both speed-ups, the option upgrade for bolts and
// the grade rates of this level and the next.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "game/content/WeaponBoxContent.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JSoundManager.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/equipment/WeaponBoxData.h"
#include "game/data/items/ItemRegistry.h"
#include "game/data/save/SoundCodes.h"
#include "tests/game/ui/modes/ModeScreensFixture.h"

namespace game {
namespace {

// Builds the weapon box level panel over a local box state and checks both directions between
// them: changes to the box must show up on the panels, and button clicks must change the box and
// the inventory. A test normally shows the panel, unlocks options so that the wait starts, sets
// the remaining time and the held items, then clicks and compares. The box is a member here, so it
// is destroyed before the inherited world, and the panels outlive it. Levels are zero-based in the
// data and one-based in the texts: index 0 reads as Lv. 1 and index 29 as Lv. 30.
struct WeaponBoxPanelsTest : testing_modes::ModeScreensFixture {
  // The upgrade test counts plays under "reinforce", the part after the slash, so the two strings
  // have to change together.
  static constexpr const char* kClip = "Test/reinforce";
  WeaponBoxData data;
  Panel_WeaponBoxLevel* panel = nullptr;

  WeaponBoxPanelsTest() {
    JCoroutineManager::Instance();
    JSoundManager::Instance()->RegistAudio(SoundCodes::ReinforceIng,
                                           eng::AudioClip::Register(world.world(), kClip, 0.3f));
    data.ResetBox();
    panel = &content::BuildWeaponBoxLevel(*canvas);
    panel->BindAll(&data);
  }
  // Brings the held amount to an exact figure by inserting or using only the difference: from 5
  // bolts, Hold(10) inserts 5. An amount that is already right causes no inventory call. Going
  // through the inventory also lets open panels react, which the red bolt cost depends on.
  void Hold(int32_t code, double amount) {
    const double change = amount - Amount(code);
    if (change > 0) InventoryManager::Instance().Insert(ItemAmount(code, change, false));
    if (change < 0) InventoryManager::Instance().Use(ItemAmount(code, -change, false));
  }
  // All five options done at the current level: the wait starts now.
  void CompleteOptions() {
    for (int i = 0; i < WeaponBoxData::kOptionCount; ++i) data.UnlockOption(i);
  }
  // Raises the box directly, without options, waits or payment. It cannot lower the level, so a
  // table of cases sharing one box must list its levels in ascending order.
  void SetLevel(int index) {
    while (data.GetLevel() < index) data.LevelUp();
  }
  // The step after activation gives the panel a frame to start up before a test reads it.
  void Show() {
    panel->gameObject().SetActive(true);
    world.Step();
  }
  // Overwrites the end of the wait relative to the current time, then refreshes at once so that
  // the texts can be read without waiting for the next one-second refresh. It is meant to follow
  // CompleteOptions, which starts the wait being shortened or lengthened.
  void LeaveMinutes(int minutes, int seconds = 0) {
    data.levelUpTime = TimeUtil::Now() + eng::TimeSpan(0, minutes, seconds);
    panel->RefreshLevelUp();
  }
  std::string Text(const eng::Ref<eng::TextBase>& t) { return t->text(); }
  bool Shown(const eng::Ref<eng::Button>& b) { return b->gameObject().activeSelf(); }
  Panel_WeaponBoxOption& Option() { return *panel->Panel_WeaponBoxOption; }
  Panel_WeaponBoxRate& Rate() { return *panel->Panel_WeaponBoxRate; }
};

TEST_F(WeaponBoxPanelsTest, FiveOptionsDoneStartTheWaitAndOfferTheSpeedUps) {
  Show();
  CompleteOptions();
  // The fifth unlock sets a wait of 15 minutes at level index 0. The exact comparison relies on
  // the clock standing still between the unlock and this check.
  EXPECT_EQ(data.levelUpTime, TimeUtil::Now() + eng::TimeSpan(0, 15, 0));
  EXPECT_FLOAT_EQ(panel->sliderBoxEXP->value(), 1.0f);
  EXPECT_TRUE(Shown(panel->btnLevelUP));
  EXPECT_TRUE(Shown(panel->btnOpenTimer));
  EXPECT_FALSE(panel->btnMode->activeSelf());
  // On the level panel the first child of an option button is the mark for an option that is done.
  for (const auto& b : panel->btnOptions) EXPECT_TRUE(b->gameObject().transform().GetChild(0)->gameObject().activeSelf());
  // The price is 500 diamonds a minute: 15 gives 7,500 and 17 gives 8,500. The timer label counts
  // whole blocks of five minutes, so 17 shows 3 and 4 shows 0, while the popup rounds up.
  const struct {
    int minutes;
    const char* dia;
    const char* timers;
  } kCases[] = {{15, "7,500", "3"}, {17, "8,500", "3"}, {4, "2,000", "0"}};
  // Far above the largest price, so the cost is plain text without the red colour tag.
  Hold(ItemCodes::Dia, 1000000);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.minutes);
    LeaveMinutes(c.minutes);
    EXPECT_EQ(Text(panel->textCostLevelUP_Dia), c.dia);
    EXPECT_EQ(Text(panel->textCostLevelUP_Timer), c.timers);
  }
  // The timer popup asks for ceil(17 / 5).
  Hold(ItemCodes::Timer, 10);
  LeaveMinutes(17);
  panel->btnOpenTimer->Click();
  EXPECT_TRUE(panel->Panel_Timer->gameObject().activeSelf());
  // Three timers would cover only 15 of the 17 minutes, so the fourth is needed. Ten are held, so
  // the stock is no limit here.
  EXPECT_EQ(panel->Panel_Timer->chosenCount, 4);
}

TEST_F(WeaponBoxPanelsTest, ShortOfDiamondsTheCostIsRed) {
  Show();
  CompleteOptions();
  // The wait of 15 minutes costs 7,500, so 100 diamonds are too few and the amount comes wrapped
  // in the colour tag.
  Hold(ItemCodes::Dia, 100);
  LeaveMinutes(15);
  EXPECT_EQ(Text(panel->textCostLevelUP_Dia), "<color=#CC4C4C>7,500</color>");
}

TEST_F(WeaponBoxPanelsTest, TimersThatCoverTheWaitRaiseTheLevelAndTheEffectHidesLater) {
  Show();
  CompleteOptions();
  // Three timers at five minutes each cover the 15 minutes exactly, leaving no timer and no
  // remaining wait.
  Hold(ItemCodes::Timer, 3);
  panel->btnOpenTimer->Click();
  panel->Panel_Timer->btnUseTimer->Click();
  EXPECT_EQ(data.GetLevel(), 1);
  // A level-up locks the options again for the new level, which is why the reason text below asks
  // for options once more.
  for (int i = 0; i < WeaponBoxData::kOptionCount; ++i) EXPECT_FALSE(data.IsOptionUnlocked(i));
  EXPECT_EQ(data.levelUpTime, WeaponBoxData::NoWaitMark());
  EXPECT_EQ(Amount(ItemCodes::Timer), 0);
  EXPECT_TRUE(panel->effectLevelUp->activeSelf());
  EXPECT_TRUE(panel->btnMode->activeSelf());
  EXPECT_FALSE(Shown(panel->btnLevelUP));
  EXPECT_EQ(Text(panel->textCostLevelUP_Mode), Panel_WeaponBoxLevel::kNeedOptions);
  EXPECT_EQ(Text(Rate().textLevel), "현재  Lv. 2");
  // The two runs bracket the hiding of the effect: still active after 0.7 seconds, gone by 0.9.
  world.RunFor(0.7);
  EXPECT_TRUE(panel->effectLevelUp->activeSelf());
  world.RunFor(0.2);
  EXPECT_FALSE(panel->effectLevelUp->activeSelf());
}

TEST_F(WeaponBoxPanelsTest, AWaitThatRanOutFinishesAtTheNextSecond) {
  Show();
  CompleteOptions();
  LeaveMinutes(0, 1);
  EXPECT_EQ(data.GetLevel(), 0);
  // One second for the wait to end, and another so that a one-second refresh surely falls after
  // that moment. Nothing is clicked, so the refresh alone has to raise the level.
  world.RunFor(2.1);
  EXPECT_EQ(data.GetLevel(), 1);
}

TEST_F(WeaponBoxPanelsTest, TheReasonTextWhenNoWaitCanRun) {
  Show();
  // One option short of the full five: the bar stands at 4 / 5 = 0.8 and no wait begins.
  for (int i = 0; i < 4; ++i) data.UnlockOption(i);
  EXPECT_EQ(Text(panel->textCostLevelUP_Mode), "옵션 강화 필요");
  EXPECT_FLOAT_EQ(panel->sliderBoxEXP->value(), 0.8f);
  EXPECT_EQ(data.levelUpTime, WeaponBoxData::NoWaitMark());
  EXPECT_FALSE(panel->btnOptions[4]->gameObject().transform().GetChild(0)->gameObject().activeSelf());
  // Index 29 is the top level. Completing its options must not start a wait, and the reason
  // changes from missing options to the maximum level.
  SetLevel(29);
  CompleteOptions();
  EXPECT_EQ(Text(panel->textCostLevelUP_Mode), "최대 레벨");
  EXPECT_EQ(data.levelUpTime, WeaponBoxData::NoWaitMark());
  Hold(ItemCodes::Dia, 1000000);
  // Called directly because the button is hidden in this state. With no wait to buy off, no
  // confirmation may open, even with plenty of diamonds.
  panel->OnClickInstant();
  EXPECT_FALSE(Confirm().gameObject().activeSelf());
  // Finishing without a running wait has to be refused, or the level would pass the top.
  panel->FinishLevelUp();
  EXPECT_EQ(data.GetLevel(), 29);
}

TEST_F(WeaponBoxPanelsTest, TheSpeedUpsAreShownOnlyWhileAWaitRuns) {
  const struct {
    const char* what;
    int level;
    int optionsDone;
    bool speedUps;
    // The reason is null for the running wait because btnMode, which stands in for the speed-ups,
    // is hidden then.
    const char* reason;
  } kCases[] = {
      {"a new box, its options open", 0, 0, false, Panel_WeaponBoxLevel::kNeedOptions},
      {"four of five options done", 0, 4, false, Panel_WeaponBoxLevel::kNeedOptions},
      {"the wait running", 0, 5, true, nullptr},
      {"the top level, its options open", 29, 0, false, Panel_WeaponBoxLevel::kMaxLevel},
      {"the top level, its options done", 29, 5, false, Panel_WeaponBoxLevel::kMaxLevel},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // A panel fresh from its template for every state.
    data.ResetBox();
    SetLevel(c.level);
    for (int i = 0; i < c.optionsDone; ++i) data.UnlockOption(i);
    // The box is put into its state before the panel is built and bound, so the first drawing must
    // come from the current data and cannot lean on change events.
    Panel_WeaponBoxLevel& fresh = content::BuildWeaponBoxLevel(*canvas);
    fresh.BindAll(&data);
    fresh.gameObject().SetActive(true);
    world.Step();
    EXPECT_EQ(fresh.btnLevelUP->gameObject().activeSelf(), c.speedUps);
    EXPECT_EQ(fresh.btnOpenTimer->gameObject().activeSelf(), c.speedUps);
    EXPECT_EQ(fresh.btnMode->activeSelf(), !c.speedUps);
    if (c.reason) {
      EXPECT_EQ(Text(fresh.textCostLevelUP_Mode), c.reason);
    }
    // The once-a-second refresh keeps it so.
    world.RunFor(1.1);
    EXPECT_EQ(fresh.btnLevelUP->gameObject().activeSelf(), c.speedUps);
    // Removed before the next case, so that panels from earlier cases do not stay bound to the
    // same box. The step lets the removal take effect.
    world->Destroy(&fresh.gameObject());
    world.Step();
  }
}

TEST_F(WeaponBoxPanelsTest, TheInstantFinishChargesThePriceAskedOnceOnly) {
  Show();
  CompleteOptions();
  Hold(ItemCodes::Dia, 10000);
  // 17 minutes at 500 diamonds cost 8,500, which leaves 1,500 of the 10,000.
  LeaveMinutes(17);
  panel->btnLevelUP->Click();
  ASSERT_TRUE(Confirm().gameObject().activeSelf());
  EXPECT_EQ(Confirm().textInfo->text(),
            ItemRegistry::GetName(ItemCodes::Dia) + " 재료 8,500개를 사용하여\n즉시 완료합니다");
  Confirm().ClickConfirm();
  EXPECT_EQ(Amount(ItemCodes::Dia), 1500);
  EXPECT_EQ(data.GetLevel(), 1);
  // A second payment for the same level-up (no wait runs now) neither charges nor raises.
  panel->PayInstant();
  panel->FinishLevelUp();
  EXPECT_EQ(Amount(ItemCodes::Dia), 1500);
  EXPECT_EQ(data.GetLevel(), 1);
}

TEST_F(WeaponBoxPanelsTest, AWaitOverBeforeTheConfirmationIsNotCharged) {
  Show();
  CompleteOptions();
  Hold(ItemCodes::Dia, 10000);
  // The wait is shorter than the time the confirmation stays open, so the level-up happens first
  // and the confirmation refers to a wait that no longer exists. Confirming must then only close
  // the popup, without charging or raising a second level.
  LeaveMinutes(0, 30);
  panel->OnClickInstant();
  ASSERT_TRUE(Confirm().gameObject().activeSelf());
  world.RunFor(31);  // the once-a-second refresh finishes the level-up meanwhile
  EXPECT_EQ(data.GetLevel(), 1);
  Confirm().ClickConfirm();
  EXPECT_EQ(Amount(ItemCodes::Dia), 10000);
  EXPECT_EQ(data.GetLevel(), 1);
  EXPECT_FALSE(Confirm().gameObject().activeSelf());
}

TEST_F(WeaponBoxPanelsTest, TooFewDiamondsChangeNothing) {
  Show();
  CompleteOptions();
  Hold(ItemCodes::Dia, 100);
  // The confirmation opens even when the diamonds are short. The amount is checked on confirming,
  // so the notice appears only after the click.
  panel->OnClickInstant();
  Confirm().ClickConfirm();
  world.Step();
  EXPECT_EQ(NoticeText(), ItemRegistry::GetName(ItemCodes::Dia) + " 재료가 부족합니다");
  EXPECT_EQ(data.GetLevel(), 0);
  EXPECT_EQ(Amount(ItemCodes::Dia), 100);
}

TEST_F(WeaponBoxPanelsTest, AnOptionIsUpgradedOnceForItsBolts) {
  Show();
  // One upgrade costs 20 bolts, so 25 pay for it and leave 5. The cost text gives the price first
  // and the held amount in brackets.
  Hold(ItemCodes::Bolt, 25);
  panel->btnOptions[1]->Click();
  ASSERT_TRUE(Option().gameObject().activeSelf());
  EXPECT_EQ(Text(Option().textLevel), "Lv.1 장비상자");
  EXPECT_EQ(Text(Option().textOptionName), "데미지 증가 0%");
  EXPECT_EQ(Text(Option().textOptionValue), "+50%");
  EXPECT_EQ(Text(Option().textCost), "20 [25]");
  EXPECT_TRUE(Option().btn_Upgrade->interactable());
  // On this panel the first child marks the chosen option, not a finished one: option 1 is marked
  // although it is still locked.
  EXPECT_TRUE(Option().btnOptions[1]->gameObject().transform().GetChild(0)->gameObject().activeSelf());
  EXPECT_FALSE(Option().btnOptions[0]->gameObject().transform().GetChild(0)->gameObject().activeSelf());
  Option().btn_Upgrade->Click();
  EXPECT_TRUE(data.IsOptionUnlocked(1));
  EXPECT_EQ(Amount(ItemCodes::Bolt), 5);
  EXPECT_EQ(ui.OneShots("reinforce"), 1);
  EXPECT_FALSE(Option().gameObject().activeSelf());
  // A successful upgrade closes the panel, so it is reopened and the option chosen again to read
  // the finished state. The name now carries the new total, 0% + 50% = 50%, and both the step and
  // the cost give way to the done text.
  Option().gameObject().SetActive(true);
  Option().SetOptionIndex(1);
  EXPECT_EQ(Text(Option().textOptionName), "데미지 증가 50%");
  EXPECT_EQ(Text(Option().textOptionValue), "강화 완료");
  EXPECT_EQ(Text(Option().textCost), "강화 완료");
  EXPECT_FALSE(Option().btn_Upgrade->interactable());
  // Bypasses the disabled button, so the handler itself has to refuse an option that is already
  // done.
  Option().OnClickUpgrade();  // refused a second time
  EXPECT_EQ(Amount(ItemCodes::Bolt), 5);
  // Too few bolts: nothing is spent, the cost turns red on the bolt change.
  Option().SetOptionIndex(3);
  // Raises the 5 remaining bolts to 10, still under the price of 20. No refresh is called
  // afterwards: the text must follow the inventory by itself.
  Hold(ItemCodes::Bolt, 10);
  EXPECT_EQ(Text(Option().textCost), "<color=#CC4C4C>20 [10]</color>");
  Option().btn_Upgrade->Click();
  EXPECT_FALSE(data.IsOptionUnlocked(3));
  EXPECT_EQ(Amount(ItemCodes::Bolt), 10);
  EXPECT_TRUE(Option().gameObject().activeSelf());
}

TEST_F(WeaponBoxPanelsTest, TheOptionStepsByLevel) {
  const struct {
    int level;
    int option;
    const char* step;
  } kCases[] = {{0, 2, "+2%"}, {0, 0, "+1%"}, {7, 4, "+1%"}, {7, 3, "+500%"}, {12, 2, "+2%"}, {20, 0, "+1%"}};
  Option().gameObject().SetActive(true);
  for (const auto& c : kCases) {
    // Packs level and option into one number for failure messages: level 7 with option 3 reads 73.
    SCOPED_TRACE(c.level * 10 + c.option);
    SetLevel(c.level);
    Option().SetOptionIndex(c.option);
    EXPECT_EQ(Text(Option().textOptionValue), c.step);
  }
}

TEST_F(WeaponBoxPanelsTest, TheRatesOfThisLevelAndTheNext) {
  Show();
  EXPECT_EQ(Text(Rate().textLevel), "현재  Lv. 1");
  EXPECT_EQ(Text(Rate().textLevelNext), "Lv. 2");
  // The first grade falls from 88% to 79% at the next level and so carries the down arrow, while
  // the second gains and carries the up arrow.
  EXPECT_EQ(Text(Rate().Slot_Rates[0]->textValue), "88.00%");
  EXPECT_EQ(Text(Rate().Slot_Rates[0]->textValue_Next), "79.00%");
  EXPECT_TRUE(Rate().Slot_Rates[1]->icon_Up->activeSelf());
  EXPECT_TRUE(Rate().Slot_Rates[0]->icon_Down->activeSelf());
  ASSERT_EQ(Rate().Slot_Rates.size(), 10u);
  SetLevel(10);  // level 11: eleven entries now, ten next
  // Eleven rate entries meet ten slots, so the fill must stop at the slots. The last slot still
  // shows a formatted zero.
  Rate().UpdateUI();
  EXPECT_EQ(Text(Rate().textLevelNext), "Lv. 12");
  EXPECT_EQ(Text(Rate().Slot_Rates[9]->textValue), "0.00%");
  SetLevel(29);
  Rate().UpdateUI();
  EXPECT_EQ(Text(Rate().textLevel), "현재  Lv. 30");
  EXPECT_EQ(Text(Rate().textLevelNext), "Lv.Max");
  // With no level after the top one, the next column repeats the current rates, and equal values
  // show neither arrow.
  for (const auto& slot : Rate().Slot_Rates) {
    EXPECT_EQ(slot->textValue->text(), slot->textValue_Next->text());
    EXPECT_FALSE(slot->icon_Up->activeSelf());
    EXPECT_FALSE(slot->icon_Down->activeSelf());
  }
}

TEST_F(WeaponBoxPanelsTest, AStateGoneLeavesThePanelsAsTheyWere) {
  Show();
  {
    // This box dies at the closing brace while the panels are still bound to it. The calls that
    // follow must leave it alone, and the run of 1.1 seconds brings in the periodic refresh too.
    WeaponBoxData gone;
    panel->BindAll(&gone);
  }
  panel->UpdateUI();
  panel->OnClickInstant();
  panel->FinishLevelUp();
  Option().OnClickUpgrade();
  Rate().UpdateUI();
  world.RunFor(1.1);
  EXPECT_FALSE(Confirm().gameObject().activeSelf());
}

}  // namespace
}  // namespace game
