// The supply box drawing quest: draws of its box type as progress, the free diamonds for the draws still
// missing at each begin, and the guide to the buy button that fits the missing draws.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/shop/SupplyBoxProduct.h"
#include "game/tutorial/quests/Quest_BuySupplyBoxes.h"
#include "tests/game/tutorial/quests/ClaimsQuestFixture.h"

namespace game {
namespace {

using testing_quests::ClaimsQuestFixture;

// Drives the quest against the draw counters, the diamond balance and the shop screen. Make builds
// a quest for one box kind, Draw raises that kind's counter, and SetDiamonds fixes the balance, so
// a test chooses both the missing draws and what the player can pay. The draws only grow within a
// test, so the table tests move the quest's target ahead of the current total instead of resetting
// the counter.
struct BuySupplyBoxesTest : ClaimsQuestFixture {
  static std::unique_ptr<Quest_BuySupplyBoxes> Make(int32_t kind, int32_t target) {
    return std::make_unique<Quest_BuySupplyBoxes>(
        QuestParams{.title = "가이드 퀘스트 106",
                    .target = target,
                    .reward = ItemAmount(ItemCodes::WeaponBox, 20, false),
                    .index = kind});
  }
  static void Draw(int32_t kind, int32_t draws) {
    for (int32_t i = 0; i < draws; ++i) SupplyBoxProgress::GetProgress(kind).AddDrawExp();
  }
  // Spends the whole balance before giving the new one, so the result is exact whatever was held.
  // A failed ASSERT leaves only this helper; the calling test runs on.
  static void SetDiamonds(double amount) {
    const double held = Held(ItemCodes::Dia);
    if (held > 0) {
      ASSERT_TRUE(InventoryManager::Instance().Use(ItemAmount(ItemCodes::Dia, held, false)));
    }
    if (amount > 0) Give(ItemCodes::Dia, amount);
  }
  static std::string Page() { return std::string(kShop) + "Pages/Panel_SupplyBox/"; }
};

TEST_F(BuySupplyBoxesTest, TitleAndProgressFollowTheBoxType) {
  Draw(2, 4);
  Draw(3, 7);
  Quest_BuySupplyBoxes& quest = Start(1010, Make(2, 30));
  EXPECT_EQ(quest.GetDescription(), "생활용품을 구입하세요");
  EXPECT_EQ(quest.shopTab, 3);
  EXPECT_EQ(quest.GetProgress(), 4) << "only the draws of its own box type";
  // 4 + 26 reaches the target of 30; the 7 draws of kind 3 add nothing.
  Draw(2, 26);
  EXPECT_TRUE(quest.IsDone());
  EXPECT_FALSE(Shown()) << "it starts no guidance by itself";
}

TEST_F(BuySupplyBoxesTest, EachBeginTopsTheDiamondsUpToFiftyPerMissingDraw) {
  struct Case {
    const char* name;
    int32_t drawn;
    double held;
    double after;
  };
  // 30 missing draws at 50 need 1500, and 20 need 1000. The top-up fills the gap only: 600 held
  // becomes 1500, not 2100, and 5000 stays as it is.
  const Case cases[] = {
      {"no draws and no diamonds", 0, 0, 1500},
      {"some draws made", 10, 0, 1000},
      {"some diamonds held", 0, 600, 1500},
      {"more than enough held", 0, 5000, 5000},
      {"nothing missing", 30, 0, 0},
  };
  Quest_BuySupplyBoxes& quest = Start(1000, Make(1, 30));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    quest.End();
    // Counted from the current total: once the second case has made 10 draws, the third sets a
    // target of 40 and again starts with 30 missing.
    quest.targetCount = static_cast<int32_t>(SupplyBoxProgress::GetProgress(1).TotalDraws()) + 30;
    Draw(1, c.drawn);
    SetDiamonds(c.held);
    quest.Begin();  // made the running quest again
    EXPECT_EQ(Held(ItemCodes::Dia), c.after);
  }
}

TEST_F(BuySupplyBoxesTest, TheGuidePointsAtTheBuyButtonThatFitsTheMissingDraws) {
  struct Case {
    int32_t missing;
    const char* button;  // none: the chain ends after the box type's tab
  };
  // The edge lies between 30 and 31 missing draws; at 200 no button fits.
  const Case cases[] = {{20, "Slot_SupplyBox0/btnBuy"}, {30, "Slot_SupplyBox0/btnBuy"},
                        {31, "Slot_SupplyBox1/btnBuy"}, {40, "Slot_SupplyBox1/btnBuy"},
                        {150, "Slot_SupplyBox1/btnBuy"}, {200, nullptr}};
  Quest_BuySupplyBoxes& quest = Start(1020, Make(3, 0));
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    quest.targetCount = static_cast<int32_t>(SupplyBoxProgress::GetProgress(3).TotalDraws()) + c.missing;
    // 40 missing draws at 50 give 2000 from an empty balance.
    if (c.missing == 40) {
      SetDiamonds(0);
      quest.TopUpDiamonds();
      EXPECT_EQ(Held(ItemCodes::Dia), 2000);
    }
    quest.ShowGuide();
    Follow(kShopButton, 0.6);
    if (first) {
      // The shop opens on its first tab; the supply box page on its first type.
      Follow(std::string(kShop) + "tap/Tab3", 0);
      Follow(Page() + "tap_Controller/Tab2", 0.5);
      EXPECT_FALSE(Shown()) << "the type's tab waits 0.7 s";
      // 0.5 s plus 0.3 s passes the 0.7 s wait.
      world.RunFor(0.3);
      first = false;
    } else {
      EXPECT_FALSE(Shown()) << "both tabs already right: half a second";
      world.RunFor(0.6);
    }
    EXPECT_EQ(Pointed(), c.button ? Page() + c.button : "");
    // Closing the box and the shop makes the next case start at the shop button again, while the
    // chosen tabs stay selected.
    PointingBox().CloseTutorial(false);
    manager->UI_Town_Controller->CloseSubTown();
    world.Step();
  }
}

}  // namespace
}  // namespace game
