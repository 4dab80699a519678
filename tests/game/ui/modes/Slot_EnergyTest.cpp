// The energy slot: its texts, its once-a-second refresh while shown, and the advertisement refill.
#include <gtest/gtest.h>

#include "game/content/ModeScreensContent.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/ModeEnergy.h"
#include "game/ui/modes/Slot_Energy.h"
#include "tests/game/ui/modes/ModeScreensFixture.h"

namespace game {
namespace {

struct Slot_EnergyTest : testing_modes::ModeScreensFixture {
  ModeEnergy energy{ItemCodes::Energy};
  Slot_Energy* slot = nullptr;

  Slot_EnergyTest() {
    slot = &content::BuildEnergySlot(*canvas, {0, 0});
    slot->Init(&energy);
  }
  // The energy held, with the clock `since` ago.
  void Hold(double amount, eng::TimeSpan since) {
    const double change = amount - Amount(ItemCodes::Energy);
    if (change > 0) InventoryManager::Instance().Insert(ItemAmount(ItemCodes::Energy, change, false));
    if (change < 0) InventoryManager::Instance().Use(ItemAmount(ItemCodes::Energy, -change, false));
    energy.lastChargeTime = TimeUtil::Now() - since;
  }
  std::string AmountText() { return slot->text_AmountTicket->text(); }
  std::string TimeText() { return slot->text_LeftTimeTicket->text(); }
};

TEST_F(Slot_EnergyTest, ShowsTheEnergyAndTheTimeToTheNextPoint) {
  const struct {
    double amount;
    eng::TimeSpan since;
    const char* amount_text;
    const char* time_text;
  } kCases[] = {
      {3, eng::TimeSpan(0, 5, 55), "3 / 5", "+4:05"},
      {0, eng::TimeSpan(0, 0, 0), "0 / 5", "+10:00"},
      {4, eng::TimeSpan(0, 9, 59), "4 / 5", "+0:01"},
      // Past the interval before the once-a-second charge: never below zero.
      {2, eng::TimeSpan(0, 11, 5), "2 / 5", "+0:00"},
      // A clock that stands still while the energy is short: never above the interval.
      {1, eng::TimeSpan(-3, 0, 0), "1 / 5", "+10:00"},
      {5, eng::TimeSpan(0, 3, 0), "5 / 5", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.amount_text);
    Hold(c.amount, c.since);
    slot->Refresh();
    EXPECT_EQ(AmountText(), c.amount_text);
    EXPECT_EQ(TimeText(), c.time_text);
  }
}

TEST_F(Slot_EnergyTest, RefreshesOnceASecondOnlyWhileShown) {
  Hold(3, eng::TimeSpan(0, 5, 55));
  slot->Refresh();
  world.RunFor(1);
  EXPECT_EQ(TimeText(), "+4:04");  // the game clock moved one second on
  slot->gameObject().SetActive(false);
  Hold(1, eng::TimeSpan(0, 1, 0));
  world.RunFor(3);
  EXPECT_EQ(AmountText(), "3 / 5");
  EXPECT_EQ(TimeText(), "+4:04");
  slot->gameObject().SetActive(true);  // at once, without waiting for the next second
  EXPECT_EQ(AmountText(), "1 / 5");
  EXPECT_EQ(TimeText(), "+8:57");
}

TEST_F(Slot_EnergyTest, ARefillAtFullEnergyOnlyTellsThePlayer) {
  Hold(5, eng::TimeSpan());
  ASSERT_TRUE(ui.Click("Canvas/Slot_Energy/button_TicketBuy"));
  world.Step();
  EXPECT_EQ(NoticeText(), "에너지가 최대입니다");
  EXPECT_FALSE(Confirm().gameObject().activeSelf());
  EXPECT_EQ(service.calls().show, 0);
}

TEST_F(Slot_EnergyTest, AWatchedRefillTopsUpToFiveAndIsReportedUnlessAdsAreFree) {
  for (const bool free_ads : {false, true}) {
    SCOPED_TRACE(free_ads ? "free ads" : "watched");
    server.sent.clear();
    ads->isFreeAds = free_ads;
    Hold(2, eng::TimeSpan(0, 1, 0));
    ASSERT_TRUE(ui.Click("Canvas/Slot_Energy/button_TicketBuy"));
    world.Step();
    ASSERT_TRUE(Confirm().gameObject().activeSelf());
    EXPECT_EQ(Confirm().textInfo->text(), "광고를 시청하고 에너지를 최대로 충전합니다");
    EXPECT_EQ(Amount(ItemCodes::Energy), 2);
    Confirm().ClickConfirm();
    world.RunFor(0.5);
    EXPECT_EQ(Amount(ItemCodes::Energy), 5);
    EXPECT_EQ(AmountText(), "5 / 5");
    EXPECT_EQ(TimeText(), "");
    if (free_ads) {
      EXPECT_TRUE(server.sent.empty());
    } else {
      EXPECT_EQ(server.sent, (std::vector<fakes::SentEvent>{{"600", "광고_에너지리필", ""}}));
    }
  }
}

TEST_F(Slot_EnergyTest, AnAdvertisementNotWatchedToItsEndRefillsNothing) {
  Hold(2, eng::TimeSpan(0, 1, 0));
  service.ScriptShow(eng::AdShowScript::CloseWithoutReward());
  slot->OnClickRefill();
  Confirm().ClickConfirm();
  world.RunFor(1);
  EXPECT_EQ(Amount(ItemCodes::Energy), 2);
  EXPECT_TRUE(server.sent.empty());
  // An energy whose owner is gone leaves the slot as it was.
  {
    ModeEnergy gone(ItemCodes::Energy);
    slot->Init(&gone);
  }
  slot->Refresh();
  slot->OnClickRefill();
  EXPECT_EQ(AmountText(), "2 / 5");
}

}  // namespace
}  // namespace game
