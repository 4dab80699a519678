/*
 * Follows a shop product from Buy to its grant for each way of paying: items, nothing, an
 * advertisement or a store purchase. A test gives a CountingProduct a payment method, calls Buy
 * and then runs frames of the TestWorld, because the grant and the after-buy action come later
 * than the call. The scripted advertisement and store services decide how a payment ends, and the
 * counters grants and afterBuys show what came of it. A store purchase is confirmed only after its
 * grant was saved, so tests that expect a confirmation call AllowSaving first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/Platform.h"
#include "engine/services/ScriptedAds.h"
#include "engine/services/ScriptedStore.h"
#include "engine/testing/TestWorld.h"
#include "game/core/JAds.h"
#include "game/core/JIAPManager.h"
#include "game/core/JSaveFile.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemPrice.h"
#include "game/data/shop/ShopProduct.h"
#include "game/managers/SaveManager.h"

namespace game {
namespace {

// A product that counts its grants.
class CountingProduct : public ShopProduct {
 public:
  explicit CountingProduct(std::shared_ptr<PurchaseMethod> method) : ShopProduct(std::move(method)) {}
  std::string GetTitle() const override { return "test"; }
  eng::Color GetSlotColor() const override { return {1, 1, 1, 1}; }
  int grants = 0;
  // IsAvailable returns this, so a test can close the product without touching its payment.
  bool available = true;

 protected:
  bool IsAvailable() const override { return available; }
  std::string GetProductSlotText() const override { return {}; }
  void Grant() override { ++grants; }
  eng::SpritePtr GetProductIcon() const override { return nullptr; }
};

// The world has to stay the first member. Members are built in the order they are declared, and
// the two services are installed on the Platform of that world.
struct ShopProductTest : testing::Test {
  eng::TestWorld world;
  eng::ScriptedStore& store = eng::Platform::Of(world.world()).Install<eng::ScriptedStore>();
  eng::ScriptedAds& adService = eng::Platform::Of(world.world()).Install<eng::ScriptedAds>();
  InventoryManager& inventory = InventoryManager::Instance();
  // Shared by all products of a test, so a test with several purchases compares it with an earlier
  // value or expects the sum.
  int afterBuys = 0;

  void SetUp() override {
    // Both managers are asked for before the frames run, so that they exist while the store gets
    // ready and the advertisement loads.
    JIAPManager::Instance();
    JAds::Instance();
    world.RunFrames(2);  // the store becomes ready, the first advertisement loads
  }
  eng::Action CountAfterBuy() {
    // The action holds a pointer to the fixture, so it must not run after the test has ended.
    return [this] { ++afterBuys; };
  }
  // The entry is dereferenced without a check. It is also read after the last diamond is spent, so
  // it has to remain in the inventory at amount 0.
  double Diamonds() { return inventory.GetEntry(ItemCodes::Dia)->GetAmount(); }
  // Saving is allowed and a record is there, as after the login.
  void AllowSaving() {
    GameConfig::Get().saveBlocked = false;
    SaveManager::Instance().registry.ApplySaveFile(std::make_shared<JSaveFile>());
  }
};

TEST_F(ShopProductTest, AnItemPriceGrantsOneFrameAfterBuyAndOneDiamondShortDoesNothing) {
  // Exactly the price, which shows that a balance equal to the price is enough.
  inventory.Insert(ItemAmount(ItemCodes::Dia, 100, false));
  CountingProduct product(PurchaseMethod::diamonds100());
  ASSERT_TRUE(product.CanBuy());
  product.Buy(CountAfterBuy());
  EXPECT_EQ(Diamonds(), 0);  // paid at once
  EXPECT_EQ(product.grants, 0);
  // A single frame brings both the grant and the after-buy action; the three frames further down
  // show that neither is repeated.
  world.Step();
  EXPECT_EQ(product.grants, 1);
  EXPECT_EQ(afterBuys, 1);
  world.RunFrames(3);
  EXPECT_EQ(product.grants, 1);
  EXPECT_EQ(afterBuys, 1);

  // The balance was 0, so the player now has 99 of the 100 needed.
  inventory.Insert(ItemAmount(ItemCodes::Dia, 99, false));
  EXPECT_FALSE(product.CanBuy());
  // Buy checks the price itself and does not rely on the caller having asked CanBuy. Nothing is
  // taken, so the 99 diamonds are still there at the end.
  product.Buy(CountAfterBuy());
  world.RunFrames(3);
  EXPECT_EQ(product.grants, 1);
  EXPECT_EQ(afterBuys, 1);
  EXPECT_EQ(Diamonds(), 99);
}

TEST_F(ShopProductTest, AnUnavailableProductDoesNothing) {
  // With a free payment the price cannot be the reason for a refusal, which leaves only the
  // availability.
  CountingProduct product(PurchaseMethod::freePayment());
  product.available = false;
  EXPECT_FALSE(product.CanBuy());
  product.Buy(CountAfterBuy());
  world.RunFrames(3);
  EXPECT_EQ(product.grants, 0);
}

TEST_F(ShopProductTest, FreePaymentAlwaysGrants) {
  CountingProduct product(PurchaseMethod::freePayment());
  for (int i = 1; i <= 3; ++i) {
    product.Buy(CountAfterBuy());
    world.Step();
    EXPECT_EQ(product.grants, i);
    EXPECT_EQ(afterBuys, i);
  }
  EXPECT_EQ(product.GetPriceText(), "무료 획득");
  EXPECT_EQ(product.GetPurchaseMethodKind(), PurchaseMethodKind::Free);
}

TEST_F(ShopProductTest, AFailingPaymentGrantsNothing) {
  // The flag ad picks the payment, and only the script of that payment is used; the other one
  // keeps its default value.
  const struct {
    const char* name;
    bool ad;
    eng::AdShowScript adScript;
    eng::PurchaseScript storeScript;
  } cases[] = {
      {"ad closed early", true, eng::AdShowScript::CloseWithoutReward(), {}},
      {"ad failed to show", true, eng::AdShowScript::Fail("broken"), {}},
      {"store purchase cancelled", false, {}, eng::PurchaseScript::Cancel()},
      {"store purchase failed", false, {}, eng::PurchaseScript::Fail("declined")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<PurchaseMethod> method;
    if (c.ad) {
      // The second advertisement row needs a new advertisement, so this also requires that one was
      // loaded during the five frames of the row before.
      ASSERT_TRUE(JAds::Instance()->IsLoadedAds());
      adService.ScriptShow(c.adScript);
      method = PurchaseMethod::adPayment();
    } else {
      store.ScriptPurchase(c.storeScript);
      method = std::make_shared<StorePayment>("dia_250000");
    }
    // Each row has a product of its own whose grants start at 0, while afterBuys runs on through
    // the rows and is therefore compared with its value before the purchase.
    CountingProduct product(method);
    ASSERT_TRUE(product.CanBuy());
    const int before = afterBuys;
    product.Buy(CountAfterBuy());
    world.RunFrames(5);
    EXPECT_EQ(product.grants, 0);
    EXPECT_EQ(afterBuys, before);
    // A failed payment has to end the purchasing state, or the product would refuse every later
    // tap.
    EXPECT_FALSE(product.IsPurchasing());
    EXPECT_TRUE(product.CanBuy() || c.ad);  // the next advertisement may still be loading
  }
}

TEST_F(ShopProductTest, AWatchedAdGrants) {
  CountingProduct product(PurchaseMethod::adPayment());
  EXPECT_EQ(product.GetPriceText(), "광고 시청");
  product.Buy(CountAfterBuy());
  // The test waits for the grant instead of counting frames, since it makes no claim about how
  // long an advertisement takes.
  EXPECT_TRUE(world.RunUntil([&] { return product.grants == 1; }, 60));
  EXPECT_EQ(afterBuys, 1);
  // The same product changes its text after this switch, so the price text must be worked out at
  // each call and not kept from the first one.
  JAds::Instance()->isFreeAds = true;
  EXPECT_EQ(product.GetPriceText(), "광고 없이 무료 획득");
}

TEST_F(ShopProductTest, PriceLabels) {
  EXPECT_EQ(JIAPManager::GetProductData("pass_1").GetPriceLabel(), "KRW 55,000");
  EXPECT_EQ(StorePrice::empty.GetPriceLabel(), "KRW 0");
  // An unknown key gives the empty price, not an error, so a caller has to compare with
  // StorePrice::empty to notice it.
  EXPECT_EQ(JIAPManager::GetProductData("no_such_key"), StorePrice::empty);
  const struct {
    const char* key;
    int32_t price;
  } prices[] = {{"ads_skip", 9900},    {"auto_bonus", 9900}, {"special_1", 9900},    {"dia_250000", 9900},
                {"dia_900000", 33000}, {"pass_1", 55000},    {"dia_1500000", 55000}, {"pass_2", 99000}};
  for (const auto& p : prices) {
    SCOPED_TRACE(p.key);
    const StorePrice price = JIAPManager::GetProductData(p.key);
    EXPECT_EQ(price.productKey, p.key);
    // The store knows a product by its key behind a fixed prefix. Changing either one breaks the
    // match with the ids the store offers.
    EXPECT_EQ(price.storeProductId, std::string("com.brambleway.") + p.key);
    EXPECT_EQ(price.price, p.price);
  }
  // ToString writes the plain number, while the label groups the thousands, as in 9,900.
  EXPECT_EQ(JIAPManager::GetProductData("dia_250000").ToString(), "ID : dia_250000 , Price : 9900");
  EXPECT_EQ(StorePayment("ads_skip").GetLabel(), "KRW 9,900");
}

TEST_F(ShopProductTest, AnUnaffordableItemPriceIsRed) {
  // The label follows the inventory at each call. The balance goes from 0 to 999 and then to 1000,
  // and the red tag disappears only at the last step, when the price can be paid in full.
  const ItemPrice price(ItemAmount(ItemCodes::Dia, 1000, false));
  EXPECT_NE(price.GetLabel().find("<color=#CC4C4C>"), std::string::npos);
  inventory.Insert(ItemAmount(ItemCodes::Dia, 999, false));
  // Still short by one.
  EXPECT_NE(price.GetLabel().find("<color=#CC4C4C>"), std::string::npos);
  inventory.Insert(ItemAmount(ItemCodes::Dia, 1, false));
  EXPECT_EQ(price.GetLabel().find("CC4C4C"), std::string::npos);
}

TEST_F(ShopProductTest, APendingStorePurchaseIsNeitherRepeatedNorStopped) {
  AllowSaving();
  // Answers are kept back until they are released, which keeps both purchases pending for as long
  // as the test needs.
  store.SetHoldAnswers(true);
  CountingProduct first(std::make_shared<StorePayment>("dia_250000"));
  CountingProduct second(std::make_shared<StorePayment>("dia_900000"));
  first.Buy(CountAfterBuy());
  world.RunFrames(2);
  EXPECT_TRUE(first.IsPurchasing());
  EXPECT_FALSE(first.CanBuy());
  first.Buy(CountAfterBuy());   // a second tap while the store works
  second.Buy(CountAfterBuy());  // another product bought meanwhile
  world.RunFrames(2);
  // Three taps make two store calls. The wait blocks only the product that is already being
  // bought, so the second product still gets through.
  EXPECT_EQ(store.calls().buy, 2);
  EXPECT_EQ(store.boughtIds(),
            (std::vector<std::string>{"com.brambleway.dia_250000", "com.brambleway.dia_900000"}));

  store.ReleaseHeld();
  world.RunFrames(3);
  EXPECT_EQ(first.grants, 1);
  EXPECT_EQ(second.grants, 1);
  EXPECT_EQ(afterBuys, 2);
  EXPECT_TRUE(first.CanBuy());
  // Each grant was saved, then its purchase confirmed, once.
  EXPECT_EQ(store.confirmedIds().size(), 2u);
  EXPECT_TRUE(store.UnconfirmedPurchases().empty());
  // The save file on disk shows that the grants were really written before the test ends.
  EXPECT_TRUE(std::filesystem::exists(world.dataFolder() / "LocalPlayerData.dat"));
}

TEST_F(ShopProductTest, AStoreAnswerThatComesAgainPaysForNoSecondGrant) {
  AllowSaving();
  CountingProduct product(std::make_shared<StorePayment>("dia_250000"));
  store.SetHoldAnswers(true);
  // The store gives the same purchase two answers. Since answers are held, each one can be
  // released at a chosen moment.
  store.ScriptPurchase(eng::PurchaseScript::Succeed().Twice());
  product.Buy(CountAfterBuy());
  world.RunFrames(2);
  store.ReleaseNextHeld();  // the answer; its repeat is held back
  world.RunFrames(3);
  ASSERT_EQ(product.grants, 1);
  ASSERT_EQ(store.HeldAnswers(), 1);
  // The next purchase is still with the store when the first answer comes again.
  product.Buy(CountAfterBuy());
  world.RunFrames(2);
  ASSERT_TRUE(product.IsPurchasing());
  // The oldest held answer comes out first, so this is the repeat for the first purchase and not
  // the answer to the second. A product that took any answer as its own would grant here for a
  // purchase that is still open.
  store.ReleaseNextHeld();
  world.RunFrames(3);
  EXPECT_EQ(product.grants, 1) << "granted on the first purchase's repeated answer";
  EXPECT_TRUE(product.IsPurchasing());
  EXPECT_TRUE(world.log().Contains("store answered a purchase again - com.brambleway.dia_250000"));
  store.ReleaseHeld();
  world.RunFrames(3);
  EXPECT_EQ(product.grants, 2);
  EXPECT_FALSE(product.IsPurchasing());
  // Two purchases give two confirmations; the repeated answer added none.
  EXPECT_EQ(store.confirmedIds(), (std::vector<std::string>{"test-1", "test-2"}));
  EXPECT_TRUE(store.UnconfirmedPurchases().empty());
}

TEST_F(ShopProductTest, AStoreThatNeverAnswersKeepsTheProductWaitingAndTakesNoSecondTap) {
  AllowSaving();
  CountingProduct product(std::make_shared<StorePayment>("dia_250000"));
  store.SetHoldAnswers(true);
  product.Buy(CountAfterBuy());
  // No time limit ends the wait. Giving up here would allow a second purchase while the first
  // could still be answered and charged.
  world.RunFor(60);
  product.Buy(CountAfterBuy());
  world.RunFor(1);
  EXPECT_EQ(store.calls().buy, 1);
  EXPECT_EQ(product.grants, 0);
  EXPECT_TRUE(product.IsPurchasing());
  EXPECT_FALSE(product.CanBuy());
  // However late, the answer still grants once.
  store.ReleaseHeld();
  world.RunFrames(3);
  EXPECT_EQ(product.grants, 1);
  EXPECT_TRUE(product.CanBuy());
}

TEST_F(ShopProductTest, AGrantThatCannotBeSavedLeavesThePurchaseUnconfirmed) {
  // The grant itself still happens, but the purchase stays open with the store. Confirming it
  // would close a purchase whose grant is not in any save.
  GameConfig::Get().saveBlocked = true;
  CountingProduct product(std::make_shared<StorePayment>("dia_250000"));
  product.Buy(CountAfterBuy());
  world.RunFrames(3);
  EXPECT_EQ(product.grants, 1);
  EXPECT_TRUE(store.confirmedIds().empty());
  EXPECT_EQ(store.UnconfirmedPurchases().size(), 1u);
}

TEST_F(ShopProductTest, EveryStoreRequestIsAnsweredOnce) {
  store.SetOffered("com.brambleway.pass_2", false);
  // A null log means that the row makes no claim about the log.
  const struct {
    const char* name;
    StorePrice price;
    bool neverReady;
    bool success;
    const char* log;
  } cases[] = {
      {"completed", JIAPManager::GetProductData("pass_1"), false, true, nullptr},
      {"empty price", StorePrice::empty, false, false, "구매할 수 없는 상품입니다"},
      {"not offered", JIAPManager::GetProductData("pass_2"), false, false, nullptr},
      {"not ready", JIAPManager::GetProductData("pass_1"), true, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row has its own world and store. The store is set up before JIAPManager is asked for,
    // so that a store which never becomes ready is like that from the first frame on.
    eng::TestWorld own;
    auto& s = eng::Platform::Of(own.world()).Install<eng::ScriptedStore>();
    s.SetNeverReady(c.neverReady);
    s.SetOffered("com.brambleway.pass_2", false);
    JIAPManager* iap = JIAPManager::Instance();
    own.RunFrames(2);
    std::vector<std::string> answers;
    iap->Purchase(
        [&](bool ok, std::string message) { answers.push_back((ok ? "true " : "false ") + message); },
        c.price);
    own.RunFrames(3);
    // Exactly one answer is required, whether it came during the call or in a later frame. The
    // assert also guards the index below.
    ASSERT_EQ(answers.size(), 1u);
    // Calling rfind with position 0 can only match at the start, so a result of 0 means that the
    // text begins with the word.
    EXPECT_EQ(answers[0].rfind(c.success ? "true" : "false", 0), 0u) << answers[0];
    if (c.success) {
      // A success carries an empty message, which leaves only the space after the word.
      EXPECT_EQ(answers[0], "true ");
    }
    if (c.log) {
      EXPECT_TRUE(own.log().Contains(c.log));
    }
  }
}

TEST_F(ShopProductTest, AFailedPurchaseIsLoggedWithTheIdAndTheStoresReason) {
  store.ScriptPurchase(eng::PurchaseScript::Fail("declined"));
  std::vector<std::string> answers;
  JIAPManager::Instance()->Purchase(
      [&](bool ok, std::string message) { answers.push_back((ok ? "true " : "false ") + message); },
      JIAPManager::GetProductData("dia_250000"));
  world.RunFrames(2);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].rfind("false ", 0), 0u);
  // The log names the store's id, not the shorter product key the purchase was made with.
  EXPECT_TRUE(world.log().Contains("구매 실패 - com.brambleway.dia_250000, Failed"));
  EXPECT_TRUE(store.UnconfirmedPurchases().empty());
}

TEST_F(ShopProductTest, TheEightProductsAreRegisteredAsConsumables) {
  // Nothing is registered here: SetUp has already created JIAPManager and run the frames that
  // bring its products to the store. The count equals the number of keys in the price table of
  // PriceLabels.
  const auto offered = store.OfferedProducts();
  ASSERT_EQ(offered.size(), 8u);
  for (const auto& product : offered) {
    SCOPED_TRACE(product.id);
    // A consumable can be bought again once its purchase is confirmed.
    EXPECT_EQ(product.kind, eng::ProductKind::Consumable);
    EXPECT_EQ(product.id.rfind("com.brambleway.", 0), 0u);
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Grants by throwing.
class ThrowingProduct : public CountingProduct {
 public:
  using CountingProduct::CountingProduct;

 protected:
  // The counter of the base class is not raised, since the base version of Grant is never called.
  void Grant() override { throw std::runtime_error("broken grant"); }
};

TEST_F(ShopProductTest, AFailingGrantOrAfterBuyActionIsLoggedAndTheProductStaysBuyable) {
  ThrowingProduct broken(PurchaseMethod::freePayment());
  broken.Buy(CountAfterBuy());
  world.Step();
  // The after-buy action is skipped when the grant throws. In the second half the order is seen
  // from the other side: the action throws, but the grant before it stays counted.
  EXPECT_EQ(afterBuys, 0);
  EXPECT_TRUE(world.log().Contains("grant failed: broken grant"));
  EXPECT_TRUE(broken.CanBuy());

  CountingProduct product(PurchaseMethod::freePayment());
  product.Buy([] { throw std::runtime_error("broken screen"); });
  world.Step();
  EXPECT_EQ(product.grants, 1);
  EXPECT_TRUE(world.log().Contains("after-buy action failed: broken screen"));
  EXPECT_TRUE(product.CanBuy());
}

}  // namespace
}  // namespace game
