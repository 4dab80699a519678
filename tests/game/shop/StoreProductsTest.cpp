/*
 * Runs the products paid through the platform store, and the free daily product, against a
 * scripted store and ad service. Buying starts a request, the store answers while frames run, and
 * only a success grants the reward and changes the product's state. Rewards are read from the
 * inventory, and saved state goes through the save registry, where each product reads and writes
 * its own key. The tests cover one-time, repeatable, daily and package products, including
 * cancelled and declined payments.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/Platform.h"
#include "engine/services/ScriptedAds.h"
#include "engine/services/ScriptedStore.h"
#include "engine/testing/TestWorld.h"
#include "game/core/JAds.h"
#include "game/core/JIAPManager.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/save/SaveKeys.h"
#include "game/managers/SaveManager.h"
#include "game/shop/DailyLimitedProduct.h"
#include "game/shop/DiamondPack.h"
#include "game/shop/OneTimeProduct.h"
#include "game/shop/PackageProduct.h"

namespace game {
namespace {

// Members are initialised in the order they are declared, so the world must stay first: the lines
// after it use it. The scripted services are then in place before SetUp creates the managers that
// work with them.
struct StoreProductsTest : testing::Test {
  eng::TestWorld world;
  eng::ScriptedStore& store = eng::Platform::Of(world.world()).Install<eng::ScriptedStore>();
  eng::ScriptedAds& adService = eng::Platform::Of(world.world()).Install<eng::ScriptedAds>();
  InventoryManager& inventory = InventoryManager::Instance();
  SaveFileRegistry& registry = SaveManager::Instance().registry;

  void SetUp() override {
    JIAPManager::Instance();
    JAds::Instance();
    world.RunFrames(2);
  }
  double Amount(int32_t code) { return inventory.GetEntry(code)->GetAmount(); }
  // Buys and lets the store answer.
  void BuyNow(ShopProduct& product) {
    // Buy returns before the outcome is known, so the checks after it are meaningful only once
    // these frames have run.
    product.Buy();
    world.RunFrames(3);
  }
};

// Only the text "1" counts as owned; empty and unknown texts do not. Ownership is switched on, off
// and on again because loading has to clear the ad-free flag as well as set it.
TEST_F(StoreProductsTest, TheAdsRemovalFlagFollowsTheSavedOwnership) {
  AdsRemovalProduct product;
  const struct {
    const char* text;
    bool owned;
  } cases[] = {{"1", true}, {"0", false}, {"1", true}, {"", false}, {"yes", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    registry.SetText(SaveKeys::ProductAdsSkip, c.text);
    product.LoadData();
    EXPECT_EQ(product.IsPurchased(), c.owned);
    EXPECT_EQ(JAds::Instance()->isFreeAds, c.owned);
  }
}

// The first purchase grants 150000 diamonds and turns the price text into a sold mark. The second
// must stop before the store: its buy counter stays at 1 and the diamonds do not change.
TEST_F(StoreProductsTest, BuyingAdsRemoval) {
  AdsRemovalProduct product;
  EXPECT_EQ(product.GetPriceText(), "KRW 9,900");
  EXPECT_TRUE(product.CanBuy());
  BuyNow(product);
  EXPECT_EQ(Amount(ItemCodes::Dia), 150000);
  EXPECT_TRUE(JAds::Instance()->isFreeAds);
  EXPECT_EQ(world.log().Count("광고 제거 패키지 구매에 성공하였습니다"), 1);
  EXPECT_EQ(product.GetPriceText(), "구매 완료");
  EXPECT_FALSE(product.CanBuy());
  BuyNow(product);
  EXPECT_EQ(store.calls().buy, 1);
  EXPECT_EQ(Amount(ItemCodes::Dia), 150000);
  product.SaveData();
  EXPECT_EQ(registry.GetText(SaveKeys::ProductAdsSkip), "1");
}

// Products of the same base differ in their reward: the auto bonus grants 1000 of the timer item,
// while the pass just becomes owned and adds no diamonds.
TEST_F(StoreProductsTest, OtherOneTimeProducts) {
  AutoBonusProduct autoBonus;
  BuyNow(autoBonus);
  EXPECT_EQ(Amount(ItemCodes::Timer), 1000);
  EXPECT_TRUE(autoBonus.IsPurchased());
  EXPECT_EQ(autoBonus.saveKey, 41);

  OneTimeProduct pass("시간 가속패스", "최대 도달 거리에 따른\n타이머 지급", "pass_1",
                      SaveKeys::ProductPass1);
  EXPECT_EQ(pass.GetPriceText(), "KRW 55,000");
  BuyNow(pass);
  EXPECT_TRUE(pass.IsPurchased());
  EXPECT_EQ(world.log().Count("시간 가속패스 구매에 성공하였습니다"), 1);
  EXPECT_EQ(Amount(ItemCodes::Dia), 0);
  EXPECT_EQ(pass.GetSlotText(), "최대 도달 거리에 따른\n타이머 지급");
}

TEST_F(StoreProductsTest, ACancelledPurchaseLeavesTheProductUnbought) {
  AdsRemovalProduct product;
  // Scripted before the purchase, since the store consults it when it answers.
  store.ScriptPurchase(eng::PurchaseScript::Cancel());
  BuyNow(product);
  EXPECT_FALSE(product.IsPurchased());
  EXPECT_FALSE(JAds::Instance()->isFreeAds);
  EXPECT_EQ(Amount(ItemCodes::Dia), 0);
  EXPECT_EQ(world.log().Count("광고 제거 패키지 구매에 성공하였습니다"), 0);
  EXPECT_TRUE(product.CanBuy());
}

// A pack stays buyable, so two purchases give 2 x 900000 = 1800000 diamonds.
TEST_F(StoreProductsTest, DiamondPacks) {
  DiamondPack pack(900000, "dia_900000");
  BuyNow(pack);
  BuyNow(pack);
  EXPECT_EQ(Amount(ItemCodes::Dia), 1800000);
  EXPECT_EQ(world.log().Count("다이아 900,000개를 획득하였습니다"), 2);
  EXPECT_TRUE(pack.CanBuy());
  EXPECT_EQ(pack.GetSlotText(), "");
  EXPECT_EQ(pack.GetPriceText(), "KRW 33,000");

  const struct {
    int32_t amount;
    const char* title;
    const char* description;
  } cases[] = {{250000, "다이아 주머니", "다이아 250,000개"},
               {900000, "다이아 상자", "다이아 900,000개"},
               {1500000, "다이아 금고", "다이아 1,500,000개"},
               {1000, "다이아 1,000", "다이아 1,000개"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    // The product key is the same for all cases, which shows that title and description depend on
    // the amount alone. An amount without a title of its own, such as 1000, uses the number as its
    // title.
    DiamondPack p(c.amount, "dia_250000");
    EXPECT_EQ(p.GetTitle(), c.title);
    EXPECT_EQ(p.GetDescription(), c.description);
  }
}

// The price text shows what is left, the limit minus the purchases: 3 at first and 0 after three.
// The save holds the purchases made, so it reads "3" at that point. A fourth attempt grants
// nothing, which keeps the timer items at 3 x 10 = 30.
TEST_F(StoreProductsTest, ADailyProductClosesAfterItsLimitAndOpensAtTheDayChange) {
  DailyLimitedProduct daily("test", ItemAmount(ItemCodes::Timer, 10, false), 3, PurchaseMethod::freePayment(),
                            90);
  EXPECT_EQ(daily.GetPriceText(), "무료 획득 (3)");
  for (int i = 0; i < 3; ++i) BuyNow(daily);
  EXPECT_EQ(Amount(ItemCodes::Timer), 30);
  EXPECT_FALSE(daily.CanBuy());
  EXPECT_EQ(daily.GetPriceText(), "무료 획득 (0)");
  BuyNow(daily);
  EXPECT_EQ(Amount(ItemCodes::Timer), 30);
  daily.SaveData();
  EXPECT_EQ(registry.GetText(90), "3");
  daily.ResetCount();
  EXPECT_TRUE(daily.CanBuy());
  EXPECT_EQ(daily.GetPriceText(), "무료 획득 (3)");
  EXPECT_EQ(daily.GetDescription(), "10");
}

// Readable counts are limited to the range from 0 to the daily limit, so "99" becomes 3 and "-4"
// becomes 0. Text that is not a whole number gives 0; "2.5" is not cut down to 2.
TEST_F(StoreProductsTest, ADailyCountReadsTotally) {
  DailyLimitedProduct daily("test", ItemAmount(ItemCodes::Timer, 10, false), 3, PurchaseMethod::freePayment(),
                            90);
  const struct {
    const char* text;
    int32_t count;
  } cases[] = {{"", 0}, {"2", 2}, {"3", 3}, {"abc", 0}, {"-4", 0}, {"99", 3}, {"2.5", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts from a count that none of the cases expects, so a load that leaves the old value in
    // place is noticed.
    daily.purchaseCount = 1;
    registry.SetText(90, c.text);
    daily.LoadData();
    EXPECT_EQ(daily.purchaseCount, c.count);
  }
}

// The scripted failure applies to one purchase, so the second attempt succeeds and grants all
// three items. The third never reaches the store: two buy calls are counted, the declined one and
// the successful one.
TEST_F(StoreProductsTest, ThePackageIsBoughtOncePerRun) {
  PackageProduct package("다이아 패스",
                         {ItemAmount(ItemCodes::Dia, 100000, false), ItemAmount(ItemCodes::Timer, 100, false),
                          ItemAmount(ItemCodes::Soul, 100000, false)},
                         std::make_shared<StorePayment>("special_1"));
  store.ScriptPurchase(eng::PurchaseScript::Fail("declined"));
  BuyNow(package);
  EXPECT_EQ(Amount(ItemCodes::Dia), 0);
  EXPECT_TRUE(package.CanBuy());

  BuyNow(package);
  EXPECT_EQ(Amount(ItemCodes::Dia), 100000);
  EXPECT_EQ(Amount(ItemCodes::Timer), 100);
  EXPECT_EQ(Amount(ItemCodes::Soul), 100000);
  EXPECT_FALSE(package.CanBuy());
  BuyNow(package);
  EXPECT_EQ(Amount(ItemCodes::Dia), 100000);
  EXPECT_EQ(store.calls().buy, 2);
  EXPECT_EQ(package.GetPriceText(), "KRW 9,900");
}

}  // namespace
}  // namespace game
