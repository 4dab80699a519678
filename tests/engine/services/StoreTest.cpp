/*
 * Checks the purchase flow on the local store, which records purchases in the data folder, and on
 * the scripted one, whose answers a test chooses. A store is first initialised with a catalogue
 * and is ready a step later; Buy then answers through a callback with a transaction id, and the
 * purchase stays unconfirmed until Confirm is called with that id. A consumable then disappears,
 * while a non-consumable stays owned. The fixtures keep one world and store for a whole test, so
 * purchases add up within it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/services/LocalStore.h"
#include "engine/services/Platform.h"
#include "engine/services/ScriptedStore.h"
#include "engine/testing/StorageFaults.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/storage/TempFolder.h"

namespace eng {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// ProductId puts the game's prefix in front, so this one is "com.brambleway.dia_250000".
const std::string kDiamonds = Store::ProductId("dia_250000");
const std::string kAdsSkip = Store::ProductId("ads_skip");
const std::string kPass = Store::ProductId("pass_1");

// Holds both kinds of product, because confirming a purchase ends differently for each.
std::vector<ProductDefinition> Catalogue() {
  return {{kDiamonds, ProductKind::Consumable},
          {kAdsSkip, ProductKind::NonConsumable},
          {kPass, ProductKind::NonConsumable}};
}

// Flattens each purchase to "transaction product", such as "sandbox-1 com.brambleway.dia_250000",
// and keeps the store's order so that tests can check it.
std::vector<std::string> Ids(const std::vector<Purchase>& purchases) {
  std::vector<std::string> out;
  for (const auto& p : purchases) out.push_back(p.transactionId + " " + p.productId);
  return out;
}

// Buys and steps until the answer is in.
std::optional<PurchaseResult> BuyNow(TestWorld& world, Store& store, const std::string& id) {
  std::optional<PurchaseResult> result;
  store.Buy(id, [&](const PurchaseResult& r) { result = r; });
  EXPECT_FALSE(result) << "answered inside the call";
  // The wait is bounded, so a store that never answers gives an empty result instead of a hanging
  // test.
  world.RunUntil([&] { return result.has_value(); }, 10);
  return result;
}

TEST(StoreTest, ProductIdsCarryTheGamesPrefix) {
  EXPECT_EQ(Store::ProductId("special_1"), "com.brambleway.special_1");
}

class LocalStoreTest : public testing::Test {
 protected:
  // The result is of no interest here, hence the null callback; the step is needed because the
  // store is not ready until its answer is due.
  void Init(Store& store) {
    store.Initialize(Catalogue(), nullptr);
    world_.Step();
  }

  // The world must be declared before store_, which is initialised from it.
  TestWorld world_;
  Store& store_ = Platform::Of(world_.world()).store();
};

TEST_F(LocalStoreTest, MainRoadBuyGrantConfirm) {
  std::optional<StoreInitResult> init;
  store_.Initialize(Catalogue(), [&](const StoreInitResult& r) { init = r; });
  // Until the step has run, the store is neither ready nor offering anything, even though the
  // catalogue has been handed over.
  EXPECT_FALSE(store_.IsReady());
  EXPECT_THAT(store_.OfferedProducts(), IsEmpty());
  world_.Step();
  ASSERT_TRUE(init && init->ok);
  EXPECT_TRUE(store_.IsReady());
  EXPECT_EQ(store_.OfferedProducts().size(), 3u);

  const auto result = BuyNow(world_, store_, kDiamonds);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->ok()) << result->Reason();
  EXPECT_EQ(result->productId, kDiamonds);
  EXPECT_EQ(result->transactionId, "sandbox-1");
  // The purchase is kept as unconfirmed until the game has granted it, so a grant that was
  // interrupted can still be made later.
  EXPECT_THAT(Ids(store_.UnconfirmedPurchases()), ElementsAre("sandbox-1 " + kDiamonds));

  EXPECT_TRUE(store_.Confirm("sandbox-1"));
  EXPECT_THAT(store_.UnconfirmedPurchases(), IsEmpty());
  EXPECT_THAT(store_.OwnedProducts(), IsEmpty());  // a consumable is used up
  // An id can be confirmed once; a repeat is refused just like an id that was never given out.
  EXPECT_FALSE(store_.Confirm("sandbox-1"));
  EXPECT_FALSE(store_.Confirm("sandbox-99"));
}

TEST_F(LocalStoreTest, ANonConsumableStaysOwnedAndCannotBeBoughtTwice) {
  Init(store_);
  const auto first = BuyNow(world_, store_, kAdsSkip);
  ASSERT_TRUE(first && first->ok());
  EXPECT_TRUE(store_.Confirm(first->transactionId));
  EXPECT_THAT(Ids(store_.OwnedProducts()), ElementsAre(first->transactionId + " " + kAdsSkip));

  const auto second = BuyNow(world_, store_, kAdsSkip);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->status, PurchaseStatus::Failed);
  // Reason() joins the status name and the message, here "Failed" and "already owned".
  EXPECT_EQ(second->Reason(), "Failed: already owned");
}

TEST(LocalStoreFailureTest, EveryRefusalIsAnsweredWithItsReason) {
  const struct {
    const char* name;
    // When false the store is left uninitialised. That row asks for a product from the catalogue,
    // which shows that readiness is decided before the product is looked at.
    bool initialise;
    std::string product;
    PurchaseStatus want;
    std::string reason;
  } kCases[] = {
      {"not ready", false, kDiamonds, PurchaseStatus::NotReady, "NotReady: the store is not ready"},
      {"unknown product", true, Store::ProductId("nothing"), PurchaseStatus::NotOffered,
       "NotOffered: the store does not offer this product"},
      {"registered but not sold", true, kPass, PurchaseStatus::NotOffered,
       "NotOffered: the store does not offer this product"},
      {"empty id", true, "", PurchaseStatus::NotOffered, "NotOffered: the store does not offer this product"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    LocalStoreOptions options;
    // Leaves kPass in the catalogue but not on sale, which must be refused in the same way as an
    // unknown product.
    options.notOffered = {kPass};
    Store& store = Platform::Of(world.world()).Install<LocalStore>(options);
    if (c.initialise) {
      store.Initialize(Catalogue(), nullptr);
      world.Step();
    }
    const auto result = BuyNow(world, store, c.product);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, c.want);
    EXPECT_EQ(result->productId, c.product);
    EXPECT_EQ(result->Reason(), c.reason);
    // A refusal leaves no trace: no transaction id and nothing to confirm.
    EXPECT_TRUE(result->transactionId.empty());
    EXPECT_THAT(store.UnconfirmedPurchases(), IsEmpty());
  }
}

// Each block is one run of the game on the same folder. Its world is gone before the next block
// opens another, so whatever the later run sees must have come from disk.
TEST(LocalStoreRestoreTest, UnconfirmedAndOwnedPurchasesComeBackInTheNextRun) {
  testing_storage::TempFolder folder;
  {
    TestWorld world(TestWorld::OptionsOn(folder.Path()));
    Store& store = Platform::Of(world.world()).store();
    store.Initialize(Catalogue(), nullptr);
    world.Step();
    ASSERT_TRUE(BuyNow(world, store, kAdsSkip)->ok());   // sandbox-1, confirmed below
    ASSERT_TRUE(BuyNow(world, store, kDiamonds)->ok());  // sandbox-2, granted but not confirmed
    ASSERT_TRUE(store.Confirm("sandbox-1"));
  }
  {
    TestWorld world(TestWorld::OptionsOn(folder.Path()));
    Store& store = Platform::Of(world.world()).store();
    // Both lists are available before Initialize, so a game can finish an interrupted grant
    // without waiting for the store to be ready.
    EXPECT_THAT(Ids(store.UnconfirmedPurchases()), ElementsAre("sandbox-2 " + kDiamonds));
    EXPECT_THAT(Ids(store.OwnedProducts()), ElementsAre("sandbox-1 " + kAdsSkip));
    store.Initialize(Catalogue(), nullptr);
    world.Step();
    EXPECT_TRUE(store.Confirm("sandbox-2"));
    // Numbering goes on from what was recorded: sandbox-2 has been confirmed and used up, yet the
    // next id is sandbox-3 and not 2 again.
    EXPECT_EQ(BuyNow(world, store, kDiamonds)->transactionId, "sandbox-3");  // ids never repeat
  }
  {
    TestWorld world(TestWorld::OptionsOn(folder.Path()));
    Store& store = Platform::Of(world.world()).store();
    EXPECT_THAT(Ids(store.UnconfirmedPurchases()), ElementsAre("sandbox-3 " + kDiamonds));
    EXPECT_THAT(Ids(store.OwnedProducts()), ElementsAre("sandbox-1 " + kAdsSkip));
  }
}

TEST(LocalStoreRestoreTest, ADamagedPurchaseFileIsLoggedAndTheStoreStartsEmpty) {
  testing_storage::TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "store");
  testing_storage::WriteRaw(folder.Path() / "store" / "purchases", "purchases 1\nnext\tx\n");
  TestWorld world(TestWorld::OptionsOn(folder.Path()));
  Store& store = Platform::Of(world.world()).store();
  EXPECT_THAT(store.UnconfirmedPurchases(), IsEmpty());
  EXPECT_TRUE(world.log().Contains("are damaged (bad line 2)"));
}

TEST_F(LocalStoreTest, APurchaseThatCannotBeRecordedFails) {
  Init(store_);
  // The cast relies on the platform's default store being a LocalStore; the fixture installs no
  // other.
  auto& local = static_cast<LocalStore&>(store_);
  ASSERT_NE(local.Folder(), nullptr);
  StorageFaults faults(*local.Folder());
  // With the rename failing, the new record never replaces the old one. The store must then refuse
  // the purchase, because one that is not on disk would be lost in the next run.
  faults.FailWritesAt(WriteStage::Rename);
  const auto result = BuyNow(world_, store_, kDiamonds);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, PurchaseStatus::Failed);
  EXPECT_THAT(result->message, HasSubstr("cannot record the purchase"));
  EXPECT_THAT(store_.UnconfirmedPurchases(), IsEmpty());

  faults.Clear();
  const auto retried = BuyNow(world_, store_, kDiamonds);
  ASSERT_TRUE(retried && retried->ok());
  // Now every write stage fails, so the confirmation cannot be recorded. Confirm returns false and
  // the purchase stays in the list, to be confirmed later.
  faults.FailWrites([](WriteStage) { return true; });
  EXPECT_FALSE(store_.Confirm(retried->transactionId));  // not kept, so not made
  EXPECT_EQ(store_.UnconfirmedPurchases().size(), 1u);
}

class ScriptedStoreTest : public testing::Test {
 protected:
  // Gets the store ready before each test; this is also the one initialize call that the call log
  // test expects.
  void SetUp() override {
    store_.Initialize(Catalogue(), nullptr);
    world_.Step();
  }

  TestWorld world_;
  // Kept by its own type, since the scripting calls are not part of Store. It must follow world_,
  // from which it is made.
  ScriptedStore& store_ = Platform::Of(world_.world()).Install<ScriptedStore>();
};

TEST_F(ScriptedStoreTest, ScriptedAnswers) {
  const struct {
    const char* name;
    // Without a script the store falls back to its default answer, a success.
    std::optional<PurchaseScript> script;
    PurchaseStatus want;
    std::string reason;
  } kCases[] = {
      {"success", std::nullopt, PurchaseStatus::Success, "Success"},
      {"cancelled", PurchaseScript::Cancel(), PurchaseStatus::Cancelled, "Cancelled: cancelled by the user"},
      {"failed", PurchaseScript::Fail("payment declined"), PurchaseStatus::Failed,
       "Failed: payment declined"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    if (c.script) store_.ScriptPurchase(*c.script);
    // The rows share one store, so the first row's purchase is still there in the later ones; only
    // the growth in each row is compared.
    const size_t before = store_.UnconfirmedPurchases().size();
    const auto result = BuyNow(world_, store_, kDiamonds);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, c.want);
    EXPECT_EQ(result->Reason(), c.reason);
    // A transaction id is present exactly when the purchase succeeded.
    EXPECT_EQ(result->ok(), !result->transactionId.empty());
    EXPECT_EQ(store_.UnconfirmedPurchases().size(), before + (result->ok() ? 1 : 0));
  }
}

TEST_F(ScriptedStoreTest, WithdrawnProductsAreNotOffered) {
  store_.SetOffered(kPass, false);
  EXPECT_FALSE(store_.IsOffered(kPass));
  EXPECT_EQ(BuyNow(world_, store_, kPass)->status, PurchaseStatus::NotOffered);
  store_.SetOffered(kPass, true);
  EXPECT_TRUE(BuyNow(world_, store_, kPass)->ok());
}

// Uses no fixture, because SetUp there would have initialised the store before it could be told
// never to be ready.
TEST(ScriptedStoreNeverReadyTest, InitialisationFailsAndEveryPurchaseIsNotReady) {
  TestWorld world;
  ScriptedStore& store = Platform::Of(world.world()).Install<ScriptedStore>();
  store.SetNeverReady(true);
  std::optional<StoreInitResult> init;
  store.Initialize(Catalogue(), [&](const StoreInitResult& r) { init = r; });
  world.RunFrames(3);
  // Never ready does not mean silent: the callback still comes, with ok false.
  ASSERT_TRUE(init);
  EXPECT_FALSE(init->ok);
  EXPECT_FALSE(store.IsReady());
  EXPECT_EQ(BuyNow(world, store, kDiamonds)->status, PurchaseStatus::NotReady);
}

TEST_F(ScriptedStoreTest, AHeldPurchaseAnswersOnlyAfterItsRelease) {
  store_.SetHoldAnswers(true);
  int answers = 0;
  // A failure adds 100, so a total of 1 can only mean one single success.
  store_.Buy(kDiamonds, [&](const PurchaseResult& r) { answers += r.ok() ? 1 : 100; });
  world_.RunFrames(5);
  EXPECT_EQ(answers, 0);
  EXPECT_THAT(store_.UnconfirmedPurchases(), IsEmpty());  // nothing was paid yet
  // Releasing only lets the answer go forward; it is delivered by the next step, as the check
  // after this shows.
  store_.ReleaseHeld();
  EXPECT_EQ(answers, 0);
  world_.Step();
  EXPECT_EQ(answers, 1);
}

TEST_F(ScriptedStoreTest, APurchaseScriptedTwiceAnswersTheSameAgainAtTheNextStep) {
  const struct {
    const char* name;
    PurchaseScript script;
    const char* want;
  } kCases[] = {
      {"success", PurchaseScript::Succeed().Twice(), "Success test-1"},
      {"cancel", PurchaseScript::Cancel().Twice(), "Cancelled "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> answers;
    store_.ScriptPurchase(c.script);
    store_.Buy(kDiamonds, [&](const PurchaseResult& r) {
      answers.push_back(std::string(PurchaseStatusName(r.status)) + " " + r.transactionId);
    });
    world_.Step();
    EXPECT_THAT(answers, ElementsAre(c.want));
    // The repeat comes one step after the first answer and carries the same status and id; the
    // frames after it show that there is no third.
    world_.Step();
    EXPECT_THAT(answers, ElementsAre(c.want, c.want));
    world_.RunFrames(3);
    EXPECT_EQ(answers.size(), 2u);
  }
  // One payment only: the repeat recorded nothing.
  EXPECT_THAT(Ids(store_.UnconfirmedPurchases()), ElementsAre("test-1 " + kDiamonds));
}

TEST_F(ScriptedStoreTest, RestoreListsAndCallLog) {
  // The last field marks a purchase as confirmed. So earlier-7 is owned with nothing left to do,
  // while earlier-8 still waits for its confirmation.
  store_.SeedPurchase({"earlier-7", kPass, ProductKind::NonConsumable, true});
  store_.SeedPurchase({"earlier-8", kDiamonds, ProductKind::Consumable, false});
  const auto bought = BuyNow(world_, store_, kAdsSkip);
  ASSERT_TRUE(bought && bought->ok());
  // Seeded purchases do not use up numbers, so the first one bought is test-1.
  EXPECT_EQ(bought->transactionId, "test-1");
  EXPECT_THAT(Ids(store_.UnconfirmedPurchases()),
              ElementsAre("earlier-8 " + kDiamonds, "test-1 " + kAdsSkip));
  // A non-consumable counts as owned from the moment it is bought, so test-1 stands in both lists
  // until it is confirmed.
  EXPECT_THAT(Ids(store_.OwnedProducts()), ElementsAre("earlier-7 " + kPass, "test-1 " + kAdsSkip));
  EXPECT_TRUE(store_.Confirm("earlier-8"));
  EXPECT_THAT(Ids(store_.UnconfirmedPurchases()), ElementsAre("test-1 " + kAdsSkip));
  // Only real Buy calls are logged here; the seeded purchases are missing.
  EXPECT_THAT(store_.boughtIds(), ElementsAre(kAdsSkip));
  EXPECT_THAT(store_.confirmedIds(), ElementsAre("earlier-8"));
  EXPECT_EQ(store_.calls().initialize, 1);
}

}  // namespace
}  // namespace eng
