/*
 * Takes a timed package offer from its start to its end. SetShopdata gives it a product key and a
 * deadline, the menu button and popup show it, and a purchase or a tick past the deadline clears
 * it. An empty product key means no offer and is saved as empty text. The tests own the clock,
 * which starts a little under two hours before the deadline, so the remaining times can be
 * compared word for word.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/managers/BackKeyHandler.h"
#include "game/ui/events/UI_SpecialShop.h"
#include "tests/game/ui/events/EventScreensFixture.h"

namespace game::testing_events {
namespace {

constexpr const char* kMenu = "UI_Manager/UI_Town/EventMenu/Btn_Menu_Special";
constexpr const char* kFrame = "UI_Manager/UI_SpecialShop/Frame/";

struct SpecialShopFixture : EventScreensFixture {
  UI_SpecialShop& shop = Screen<UI_SpecialShop>(manager->UI_SpecialShop);
  const eng::DateTime deadline{2025, 1, 31, 23, 59, 59};

  bool MenuShown() { return shop.Btn_Menu->activeSelf(); }
  std::string Saved() {
    shop.SaveData();
    return registry().GetText(UI_SpecialShop::kSaveKey);
  }
  void Start() { shop.SetShopdata("special_1", deadline); }
  void Open() {
    ASSERT_TRUE(ui.Click(std::string(kMenu) + "/Button"));
    world.Step();
    ASSERT_TRUE(shop.gameObject().activeSelf());
  }
};

TEST_F(SpecialShopFixture, AnOfferShowsItsButtonAndTimeAndIsSavedToTheSecond) {
  EXPECT_FALSE(MenuShown());
  EXPECT_EQ(Saved(), "");
  Start();
  EXPECT_TRUE(MenuShown());
  shop.OnSecond();
  EXPECT_EQ(shop.text_Btn_Time->text(), "1시간 59분 남음");
  // The product key, a # and the deadline down to the second, with its fields joined by hyphens.
  EXPECT_EQ(Saved(), "special_1#2025-01-31-23-59-59");
  EXPECT_EQ(UI_SpecialShop::kSaveKey, 506);
  // Clears the running offer, so the checks after the load see what the text alone brings back.
  shop.ResetData();
  EXPECT_FALSE(MenuShown());
  shop.LoadData();
  EXPECT_EQ(shop.productKey, "special_1");
  EXPECT_EQ(shop.deadline, deadline);
  EXPECT_TRUE(MenuShown());

  // From 23:58:30 to 23:59:59 are 89 seconds, which is 1 minute and 29 seconds.
  TimeUtil::SetTime(eng::DateTime(2025, 1, 31, 23, 58, 30));
  shop.OnSecond();
  EXPECT_THAT(shop.text_Btn_Time->text(), testing::HasSubstr("1분 29초 남음"));
  EXPECT_NE(shop.text_Btn_Time->text(), "1분 29초 남음");  // in red
}

TEST_F(SpecialShopFixture, TheTickEndsAnOfferPastItsDeadlineAfterTheFrame) {
  Start();
  // One second past the deadline.
  TimeUtil::SetTime(eng::DateTime(2025, 2, 1, 0, 0, 0));
  time->onEventSecond.Invoke();
  EXPECT_EQ(shop.productKey, "special_1");  // not while the event is walked
  // The offer is ended in the next frame, outside the walk over the event's listeners.
  world.Step();
  EXPECT_EQ(shop.productKey, "");
  EXPECT_FALSE(MenuShown());
  EXPECT_EQ(Saved(), "");
}

TEST_F(SpecialShopFixture, DeadlinesPastOrUnreadableLoadAsNoOffer) {
  // The first is well-formed but lies before the test's clock. The others lack a readable date,
  // the separator or everything.
  const char* kTexts[] = {"special_1#2025-01-31-21-59-59", "special_1#yesterday", "special_1", "", "#"};
  for (const char* text : kTexts) {
    SCOPED_TRACE(text);
    // A running offer is set up before each load, so the load has something to clear. Without it
    // the checks would hold even if nothing happened.
    Start();
    registry().SetText(UI_SpecialShop::kSaveKey, text);
    shop.LoadData();
    EXPECT_EQ(shop.productKey, "");
    EXPECT_FALSE(MenuShown());
  }
}

TEST_F(SpecialShopFixture, AnOfferOfNoPackageRunsWithoutItsButton) {
  shop.SetShopdata("special_9", deadline);
  EXPECT_FALSE(MenuShown());
  // The offer is kept and saved although no package matches its key. Just the button and the popup
  // refuse to show it.
  EXPECT_EQ(Saved(), "special_9#2025-01-31-23-59-59");
  shop.gameObject().SetActive(true);  // opened some other way: it hides itself
  EXPECT_FALSE(shop.gameObject().activeSelf());
}

TEST_F(SpecialShopFixture, ThePopupListsThePackageAndItsPrice) {
  Start();
  Open();
  ASSERT_EQ(shop.slot_Items.size(), 4u);
  const char* kTexts[] = {"x 100,000", "x 100", "x 100,000"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(shop.slot_Items[i]->gameObject().activeSelf()) << i;
    EXPECT_EQ(shop.slot_Items[i]->textInfo->text(), kTexts[i]) << i;
  }
  // The package has three items and the layout four slots, so the spare slot is hidden.
  EXPECT_FALSE(shop.slot_Items[3]->gameObject().activeSelf());
  EXPECT_EQ(shop.textPrice->text(), "KRW 9,900");
  EXPECT_EQ(shop.textTime->text(), "1시간 59분 남음");
  EXPECT_FALSE(shop.decoTextAdsFree->activeSelf());
}

TEST_F(SpecialShopFixture, APurchaseEndsTheOfferAndASecondPressClosesThePopup) {
  Start();
  Open();
  ASSERT_TRUE(ui.Click(std::string(kFrame) + "btnBuy"));
  LetTheStoreAnswer();
  EXPECT_EQ(Amount(ItemCodes::Dia), 100000);
  EXPECT_EQ(Amount(ItemCodes::Timer), 100);
  EXPECT_EQ(Amount(ItemCodes::Soul), 100000);
  EXPECT_FALSE(MenuShown());
  // The purchase ends the offer but leaves the popup open. The next press therefore finds no
  // offer, gives the notice and starts closing.
  EXPECT_TRUE(shop.gameObject().activeSelf());
  ASSERT_TRUE(ui.Click(std::string(kFrame) + "btnBuy"));
  world.Step();
  EXPECT_EQ(NoticeText(), "구매 기한이 종료되었습니다");
  EXPECT_FALSE(shop.btnBuy->interactable());
  world.RunFor(0.9);
  EXPECT_FALSE(shop.gameObject().activeSelf());
  // The second press never reached the store.
  EXPECT_EQ(store.calls().buy, 1);
}

TEST_F(SpecialShopFixture, EveryWayOutHidesThePopupAfterItsAnimation) {
  enum Way { kExit, kClose, kBack };
  // Taken with the popup closed. Opening adds a back action, and each way out must take it away
  // again.
  const size_t actions = BackKeyHandler::Instance().backActions().size();
  for (Way way : {kExit, kClose, kBack}) {
    SCOPED_TRACE(way);
    Start();
    Open();
    if (way == kBack) {
      ui.PressKey(eng::KeyCode::Escape);
    } else {
      ASSERT_TRUE(ui.Click(std::string(kFrame) + (way == kExit ? "btnExit" : "btnClose")));
    }
    world.Step();
    // One frame later the back action is already gone, though the popup stays on screen until its
    // animation ends.
    EXPECT_EQ(BackKeyHandler::Instance().backActions().size(), actions);
    EXPECT_FALSE(shop.btnExit->interactable());
    world.RunFor(0.7);
    EXPECT_TRUE(shop.gameObject().activeSelf());
    // 0.85 seconds in all, by which time the popup is hidden.
    world.RunFor(0.15);
    EXPECT_FALSE(shop.gameObject().activeSelf());
  }
  EXPECT_EQ(BackKeyHandler::Instance().backActions().size(), actions);
}

TEST_F(SpecialShopFixture, TheCloseRoutineOutlivesThePopupsOwnHiding) {
  Start();
  Open();
  shop.Close();
  shop.gameObject().SetActive(false);
  // The popup is hidden for these 0.5 seconds, and the routine must keep running. With the 0.4
  // seconds below it gets 0.9, enough to end. Had hiding stopped it, the popup would stay on
  // screen after being shown again.
  world.RunFor(0.5);
  shop.gameObject().SetActive(true);  // shown again before the routine ends
  world.RunFor(0.4);
  EXPECT_FALSE(shop.gameObject().activeSelf());
}

}  // namespace
}  // namespace game::testing_events
