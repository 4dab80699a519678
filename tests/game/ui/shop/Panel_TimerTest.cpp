// The speed-up timer popup: what may be used and what it costs, the count buttons, paying with timers
// or diamonds, and the daily reset text.
#include <gtest/gtest.h>

#include <vector>

#include "game/content/WeaponBoxContent.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/ItemRegistry.h"
#include "game/ui/shop/Panel_Timer.h"
#include "game/ui/widgets/JText_ResetDaily.h"
#include "tests/game/ui/modes/ModeScreensFixture.h"

namespace game {
namespace {

struct Panel_TimerTest : testing_modes::ModeScreensFixture {
  Panel_Timer* panel = nullptr;
  std::vector<int> spent;
  int dia_paid = 0;

  // The popup is built straight onto the fixture's canvas; it stays closed until a test calls
  // Open.
  Panel_TimerTest() { panel = &content::BuildTimerPanel(*canvas); }

  void Hold(int32_t code, double amount) {
    // Sets the held amount to an exact figure by inserting or using the difference. Going from 11
    // to 12 timers inserts 1, and an amount that already matches touches nothing.
    const double change = amount - Amount(code);
    if (change > 0) InventoryManager::Instance().Insert(ItemAmount(code, change, false));
    if (change < 0) InventoryManager::Instance().Use(ItemAmount(code, -change, false));
  }
  void Open(eng::TimeSpan left) {
    // The popup takes an end time and not a duration, so moving the clock later shortens what is
    // left. The callbacks only record: the first keeps each reported timer count, the second
    // counts diamond payments.
    panel->OpenPanel(TimeUtil::Now() + left, [this](int n) { spent.push_back(n); }, [this] { ++dia_paid; });
  }
  bool On(const eng::Ref<eng::Button>& b) { return b->interactable(); }
};

TEST_F(Panel_TimerTest, SeventeenMinutesWithTenTimersOffersFour) {
  Hold(ItemCodes::Timer, 10);
  Open(eng::TimeSpan(0, 17, 0));
  EXPECT_TRUE(panel->gameObject().activeSelf());
  // One timer covers 5 minutes, so 17 minutes need 17 / 5 = 3.4, rounded up to 4, which is under
  // the 10 held. The usable time is 4 x 5 = 20 minutes, and the diamond price is 17 x 500 = 8,500.
  EXPECT_EQ(panel->chosenCount, 4);
  EXPECT_EQ(panel->textUseAmount->text(), "4");
  EXPECT_EQ(panel->textTimeCanUse->text(), "가속 가능 시간 : 20분");
  EXPECT_EQ(panel->textCostDia->text(), "8,500");
  EXPECT_EQ(panel->textTime->text(), "남은시간 : 17분 0초");
  EXPECT_EQ(panel->textAmountTimer->text(), "10");
  EXPECT_TRUE(On(panel->btnMinTimer));
  EXPECT_TRUE(On(panel->btnSubTimer));
  // The count opens at its maximum, so the two buttons that raise it are off until it is lowered.
  EXPECT_FALSE(On(panel->btnAddTimer));
  EXPECT_FALSE(On(panel->btnMaxTimer));
  panel->btnSubTimer->Click();
  panel->btnSubTimer->Click();
  EXPECT_EQ(panel->chosenCount, 2);
  EXPECT_TRUE(On(panel->btnAddTimer));
  // The minimum is 1 as long as a timer is held; 0 occurs just when there are none.
  panel->btnMinTimer->Click();
  EXPECT_EQ(panel->chosenCount, 1);
  EXPECT_FALSE(On(panel->btnSubTimer));
  panel->btnMaxTimer->Click();
  EXPECT_EQ(panel->chosenCount, 4);
}

TEST_F(Panel_TimerTest, WithoutTimersEveryCountButtonIsOffAndUseOnlyCloses) {
  Hold(ItemCodes::Timer, 0);
  Open(eng::TimeSpan(0, 17, 0));
  EXPECT_EQ(panel->chosenCount, 0);
  for (const auto* b : {&panel->btnMinTimer, &panel->btnSubTimer, &panel->btnAddTimer, &panel->btnMaxTimer,
                        &panel->btnUseTimer})
    EXPECT_FALSE(On(*b));
  // Called directly because the button is off. A count of 0 must close the popup without reporting
  // a use.
  panel->OnClickUseTimer();
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_TRUE(spent.empty());
}

TEST_F(Panel_TimerTest, TheUsableTimeReadsInMinutesAndHours) {
  const struct {
    int timers;
    const char* text;
  } kCases[] = {{11, "가속 가능 시간 : 55분"}, {12, "가속 가능 시간 : 1시간"}, {13, "가속 가능 시간 : 1시간 5분"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.timers);
    Hold(ItemCodes::Timer, c.timers);
    // Three hours would take 36 timers, so the held amount is the limit here. 12 x 5 is exactly 60
    // minutes and drops the minutes part; 13 x 5 = 65 shows both parts.
    Open(eng::TimeSpan(3, 0, 0));
    EXPECT_EQ(panel->chosenCount, c.timers);
    EXPECT_EQ(panel->textTimeCanUse->text(), c.text);
  }
}

TEST_F(Panel_TimerTest, TheChosenCountFallsWithTheTimeLeftWithinASecond) {
  Hold(ItemCodes::Timer, 10);
  Open(eng::TimeSpan(0, 17, 0));
  // Moving the clock does not refresh the popup by itself; the 1.1 s run below gives its
  // once-a-second update time to lower the count from 4 to 3.
  TimeUtil::SetTime(TimeUtil::Now() + eng::TimeSpan(0, 2, 30));  // 14:30 left: 3 timers
  world.RunFor(1.1);
  EXPECT_EQ(panel->chosenCount, 3);
  EXPECT_EQ(panel->textUseAmount->text(), "3");
  EXPECT_EQ(panel->textCostDia->text(), "7,500");  // 14:29 left: 15 minutes
}

TEST_F(Panel_TimerTest, SpendingTimersReportsTheCountAndCloses) {
  Hold(ItemCodes::Timer, 10);
  Open(eng::TimeSpan(0, 17, 0));
  panel->btnSubTimer->Click();
  panel->btnUseTimer->Click();
  // One press of the minus button takes 4 down to 3, so 3 is reported and 10 - 3 = 7 timers
  // remain.
  EXPECT_EQ(spent, std::vector<int>{3});
  EXPECT_EQ(Amount(ItemCodes::Timer), 7);
  EXPECT_EQ(panel->textAmountTimer->text(), "7");
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(Panel_TimerTest, PayingDiamondsAsksFirstAndChargesThePriceOfThatMoment) {
  Hold(ItemCodes::Dia, 10000);
  Open(eng::TimeSpan(0, 17, 0));
  panel->btnUseDia->Click();
  ASSERT_TRUE(Confirm().gameObject().activeSelf());
  EXPECT_EQ(Confirm().textInfo->text(),
            ItemRegistry::GetName(ItemCodes::Dia) + " 재료 8,500개를 사용하여\n즉시 완료합니다");
  TimeUtil::SetTime(TimeUtil::Now() + eng::TimeSpan(0, 5, 0));  // the price stays as asked
  Confirm().ClickConfirm();
  // Twelve minutes are left at the confirmation, which would cost 6,000. The 8,500 shown in the
  // question is charged instead: 10,000 - 8,500 = 1,500.
  EXPECT_EQ(Amount(ItemCodes::Dia), 1500);
  EXPECT_EQ(dia_paid, 1);
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(Panel_TimerTest, TooFewDiamondsOnlyTellsThePlayer) {
  Hold(ItemCodes::Dia, 100);
  Open(eng::TimeSpan(0, 17, 0));
  panel->OnClickUseDia();
  Confirm().ClickConfirm();
  world.Step();
  EXPECT_EQ(NoticeText(), ItemRegistry::GetName(ItemCodes::Dia) + " 재료가 부족합니다");
  EXPECT_EQ(Amount(ItemCodes::Dia), 100);
  EXPECT_EQ(dia_paid, 0);
  // A refused payment leaves the popup open, so the player can still choose timers.
  EXPECT_TRUE(panel->gameObject().activeSelf());
}

TEST_F(Panel_TimerTest, ACountdownOverBeforeTheConfirmationChargesNothing) {
  Hold(ItemCodes::Dia, 10000);
  Open(eng::TimeSpan(0, 1, 0));
  panel->OnClickUseDia();
  // The one-minute countdown ends while the question is open. Confirming then closes the popup but
  // takes no diamonds and does not run the paid callback.
  TimeUtil::SetTime(TimeUtil::Now() + eng::TimeSpan(0, 2, 0));
  Confirm().ClickConfirm();
  EXPECT_EQ(Amount(ItemCodes::Dia), 10000);
  EXPECT_EQ(dia_paid, 0);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  // Past already when asked: the panel just closes.
  Open(eng::TimeSpan(0, 0, -1));
  panel->OnClickUseDia();
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_EQ(dia_paid, 0);
}

TEST_F(Panel_TimerTest, TheRemainingTimeText) {
  // The text keeps at most the two largest units and drops the rest: 1 day 2:03:04 reads as days
  // and hours, and 3:07:09 loses its seconds. Zero and negative spans both read "0".
  const struct {
    eng::TimeSpan left;
    const char* text;
  } kCases[] = {
      {eng::TimeSpan(0, 0, 0), "0"},          {eng::TimeSpan(0, 0, -5), "0"},
      {eng::TimeSpan(1, 2, 3, 4), "1일 2시간"}, {eng::TimeSpan(0, 0, 42), "42초"},
      {eng::TimeSpan(0, 12, 5), "12분 5초"},   {eng::TimeSpan(3, 7, 9), "3시간 7분"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // Set directly, since the text depends on the end time and the current clock and the popup
    // need not be opened.
    panel->endTime = TimeUtil::Now() + c.left;
    EXPECT_EQ(panel->ToStringRemainTime(), c.text);
  }
}

TEST_F(Panel_TimerTest, TheDailyResetTextCountsToFourOClock) {
  eng::SceneObject& o = world.Spawn("Reset");
  auto& reset = o.AddComponent<JText_ResetDaily>();
  // The object is spawned bare, so the text reference must have been filled in when the component
  // was added.
  ASSERT_TRUE(reset.text);
  // Before four o'clock the target is the same day, after it the next: 5:00 leaves 23 hours. The
  // row with under a minute left shows seconds alone, in colour.
  const struct {
    eng::DateTime now;
    const char* text;
  } kCases[] = {
      {eng::DateTime(2024, 1, 1, 3, 0, 0), "1시간 0분 남음"},
      {eng::DateTime(2024, 1, 1, 3, 59, 30), "<color=#CC4C4C>30초 남음</color>"},
      {eng::DateTime(2024, 1, 1, 5, 0, 0), "23시간 0분 남음"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    TimeUtil::SetTime(c.now);
    reset.Refresh();
    EXPECT_EQ(reset.text->text(), c.text);
  }
  // Rewritten once a second while shown, and no more once hidden.
  TimeUtil::SetTime(eng::DateTime(2024, 1, 1, 3, 59, 30));
  world.RunFor(1.1);
  EXPECT_EQ(reset.text->text(), "<color=#CC4C4C>29초 남음</color>");
  // After hiding, the same 1.1 s that took 30 to 29 above must leave the text at 29.
  o.SetActive(false);
  world.RunFor(1.1);
  EXPECT_EQ(reset.text->text(), "<color=#CC4C4C>29초 남음</color>");
}

}  // namespace
}  // namespace game
