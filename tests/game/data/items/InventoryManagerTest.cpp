/*
 * Runs the wallet singleton through its inserts, spending, ownership and save path, with a freshly
 * built world behind each test. A Counter component listens to the two global wallet events and
 * writes one text per call into the world's journal, so a test can compare the order and content
 * of announcements as a list of strings. Tests that exchange whole save records let one frame pass
 * first, because the inventory joins the save registry at the end of that frame. Then they apply a
 * record and read the saved texts back, or watch the events a load sends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "engine/testing/TestWorld.h"
#include "engine/text/Format.h"
#include "game/data/core/GameEvents.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemRegistry.h"
#include "game/data/save/SaveKeys.h"
#include "game/managers/SaveManager.h"

using testing::ElementsAre;

namespace game {
namespace {

// The expected log texts spell this code as a literal 3, so changing it means changing those
// strings too.
constexpr int kDia = 3;

// Records every announcement of the wallet as short texts.
class Counter : public eng::Component {
  ENG_COMPONENT(Counter)

 public:
  // Not owned. It must be set before the first event arrives, since both handlers dereference it
  // unchecked.
  std::vector<std::string>* log = nullptr;
  // The balance is read from the entry when the event arrives, after the change: spending 120 of
  // 150 gives "USE 3 120 -> 30". A refusal shows the amount asked for and the untouched balance.
  void OnChange(ItemChange c) {
    log->push_back(EnumName(c.result) + " " + std::to_string(c.change.itemCode) + " " +
                   eng::ToText(c.change.amount) + " -> " + eng::ToText(c.entry->StoredAmount()));
  }
  // Prints the stored amount and not GetAmount, so the -1 of a never-owned entry stays visible
  // instead of reading 0.
  void OnNew(std::shared_ptr<CurrencyValue> e) {
    log->push_back("new " + std::to_string(e->itemCode) + " " + eng::ToText(e->StoredAmount()));
  }
};

// Members initialise in declaration order, so the world exists before the journal and the wallet
// singleton are fetched.
struct InventoryManagerTest : testing::Test {
  eng::TestWorld world;
  std::vector<std::string>& log = world.journal();
  InventoryManager& inventory = InventoryManager::Instance();
  // The log pointer is filled in before the listeners are added, as an event could otherwise reach
  // a Counter without a target.
  void SetUp() override {
    auto& c = world.Spawn("counter").AddComponent<Counter>();
    c.log = &log;
    GameEvents::Get().onItemChanged.AddListener(eng::Callback<ItemChange>::Bind<&Counter::OnChange>(&c));
    GameEvents::Get().onWalletEntryChanged.AddListener(
        eng::Callback<std::shared_ptr<CurrencyValue>>::Bind<&Counter::OnNew>(&c));
  }
  // GetEntry makes a missing entry, so even asking for an amount can add one, though the code does
  // not become owned by it.
  double Amount(int code) { return inventory.GetEntry(code)->GetAmount(); }
};

// The holding is 150 with 50 paid. Spending 120 takes the 100 unpaid and then 20 paid, so the 30
// left are all paid.
TEST_F(InventoryManagerTest, TheUnpaidPartIsSpentFirst) {
  inventory.Insert(ItemAmount(kDia, 100, false));
  inventory.Insert(ItemAmount(kDia, 50, true));
  EXPECT_EQ(Amount(kDia), 150);
  EXPECT_EQ(inventory.GetPaidAmount(kDia), 50);
  EXPECT_TRUE(inventory.Use(ItemAmount(kDia, 120, false)));
  EXPECT_EQ(Amount(kDia), 30);
  EXPECT_EQ(inventory.GetPaidAmount(kDia), 30);
  EXPECT_TRUE(inventory.Use(ItemAmount(kDia, 10, true)));  // the cost's paid flag is not consulted
  EXPECT_EQ(Amount(kDia), 20);
  EXPECT_EQ(inventory.GetPaidAmount(kDia), 20);
  // One more than the 20 held: nothing is taken in part, and the refusal is still announced as
  // NOT_ENOUGH.
  EXPECT_FALSE(inventory.Use(ItemAmount(kDia, 21, false)));
  EXPECT_EQ(Amount(kDia), 20);
  // The first insert finds no entry and makes one that already holds 100, so the new-entry event
  // shows 100 and comes before INSERT. The second insert sends no new-entry event.
  EXPECT_THAT(log, ElementsAre("new 3 100", "INSERT 3 100 -> 100", "INSERT 3 50 -> 150", "USE 3 120 -> 30",
                               "USE 3 10 -> 20", "NOT_ENOUGH 3 21 -> 20"));
}

// The cost of 30 exceeds the 20 unpaid, so 10 come out of the 80 paid. Total and paid part meet at
// 70.
TEST_F(InventoryManagerTest, PayingFromAPartlyPaidHolding) {
  inventory.Insert(ItemAmount(kDia, 20, false));
  inventory.Insert(ItemAmount(kDia, 80, true));
  EXPECT_TRUE(inventory.Use(ItemAmount(kDia, 30, false)));
  EXPECT_EQ(Amount(kDia), 70);
  EXPECT_EQ(inventory.GetPaidAmount(kDia), 70);
}

// The balance of 10 has to survive each bad value in both directions. NaN needs care here, because
// every ordered comparison with it is false and a plain "less than one" test would let it through.
TEST_F(InventoryManagerTest, AmountsBelowOneOrNotFiniteAreRefused) {
  const double kNaN = std::numeric_limits<double>::quiet_NaN();
  const double kInf = std::numeric_limits<double>::infinity();
  inventory.Insert(ItemAmount(kDia, 10, false));
  log.clear();
  for (double bad : {0.5, 0.0, -3.0, kNaN, kInf, -kInf}) {
    SCOPED_TRACE(bad);
    inventory.Insert(ItemAmount(kDia, bad, false));
    EXPECT_FALSE(inventory.Use(ItemAmount(kDia, bad, false)));
    EXPECT_EQ(Amount(kDia), 10);
  }
  EXPECT_TRUE(log.empty());  // no event for any of them
  EXPECT_TRUE(world.log().Contains(
      "1이하의 수량을 사용 할 수 없습니다 -> ItemCode : 3 , Amount : 0.5 IsPaid : False"));
  EXPECT_TRUE(world.log().Contains("Amount : NaN"));
  EXPECT_TRUE(world.log().Contains("Amount : Infinity"));
  // Six values go through both Insert and Use, yet this text appears six times and not twelve, so
  // one of the two calls logs it.
  EXPECT_EQ(world.log().Count("1이하의 수량을 사용 할 수 없습니다"), 6);
}

// Adding two maximal doubles would give infinity. Total and paid part are both held at the largest
// finite value, which also keeps them readable after a save, since a load skips "Infinity".
TEST_F(InventoryManagerTest, SumsStayFinite) {
  const double kMax = std::numeric_limits<double>::max();
  inventory.Insert(ItemAmount(kDia, kMax, true));
  inventory.Insert(ItemAmount(kDia, kMax, true));
  EXPECT_EQ(Amount(kDia), kMax);
  EXPECT_EQ(inventory.GetPaidAmount(kDia), kMax);
  EXPECT_TRUE(inventory.HasEnough(ItemAmount(kDia, kMax, false)));
}

// Having an entry and owning the item are separate facts. A stored -1 marks an entry that was just
// asked for; the first insert makes it owned, and spending down to 0 does not undo that.
TEST_F(InventoryManagerTest, EntriesAndOwnership) {
  // Without an entry even a cost of 0 is not covered. Once GetEntry has made one, costs from 0 up
  // to just below 1 pass against an empty balance.
  EXPECT_FALSE(inventory.HasEnough(ItemAmount(kDia, 0, false)));  // never touched
  EXPECT_FALSE(inventory.IsOwned(kDia));
  auto entry = inventory.GetEntry(kDia);  // made on request: reads 0, not owned
  EXPECT_EQ(entry->StoredAmount(), -1);
  EXPECT_EQ(entry->GetAmount(), 0);
  EXPECT_FALSE(inventory.IsOwned(kDia));
  // The same shared object is returned again, and still is after the insert further down, so a
  // holder of the pointer sees later changes without asking again.
  EXPECT_EQ(inventory.GetEntry(kDia), entry);
  EXPECT_EQ(entry->itemRef, inventory.GetDefinition(kDia));
  EXPECT_TRUE(inventory.HasEnough(ItemAmount(kDia, 0.5, false)));  // an entry exists now
  EXPECT_FALSE(inventory.HasEnough(ItemAmount(kDia, 1, false)));

  // A never-owned entry announces itself before the amount arrives.
  inventory.Insert(ItemAmount(kDia, 5, false));
  // The -1 is a mark and not a balance: inserting 5 gives 5, not 4.
  EXPECT_THAT(log, ElementsAre("new 3 -1", "INSERT 3 5 -> 5"));
  EXPECT_TRUE(inventory.IsOwned(kDia));
  EXPECT_EQ(inventory.GetEntry(kDia), entry);
  EXPECT_TRUE(inventory.Use(ItemAmount(kDia, 5, false)));
  EXPECT_TRUE(inventory.IsOwned(kDia));  // spent to 0, still owned
  EXPECT_TRUE(inventory.HasEnough(ItemAmount(kDia, 0, false)));

  inventory.Insert(ItemAmount(0, 7, true));
  inventory.GetEntry(9);
  // Code 0 holds 7 paid and falls to 0 with no paid part but stays owned. Code 9 was merely asked
  // for and stays never owned.
  inventory.ResetAll();
  EXPECT_EQ(inventory.GetEntry(0)->StoredAmount(), 0);
  EXPECT_TRUE(inventory.IsOwned(0));
  EXPECT_FALSE(inventory.IsOwned(9));
  EXPECT_EQ(inventory.GetPaidAmount(0), 0);
}

// All costs are checked before any is taken. Code 0 could pay its 50, but 11 of code 3 against 10
// held fails, so code 0 keeps its 100.
TEST_F(InventoryManagerTest, UseAllPaysEverythingOrNothing) {
  inventory.Insert(ItemAmount(0, 100, false));
  inventory.Insert(ItemAmount(kDia, 10, false));
  const ItemAmount tooMuch[] = {ItemAmount(0, 50, false), ItemAmount(kDia, 11, false)};
  log.clear();
  EXPECT_FALSE(inventory.UseAll(tooMuch));
  EXPECT_TRUE(log.empty());  // no announcement of the shortage
  EXPECT_EQ(Amount(0), 100);
  const ItemAmount fits[] = {ItemAmount(0, 50, false), ItemAmount(kDia, 10, false)};
  EXPECT_TRUE(inventory.UseAll(fits));
  EXPECT_EQ(Amount(0), 50);
  EXPECT_EQ(Amount(kDia), 0);
  // An empty list is accepted and changes nothing: the 50 left of code 0 become 51 through the
  // gift alone.
  inventory.InsertAll({});
  const ItemAmount gifts[] = {ItemAmount(0, 1, false), ItemAmount(1, 2, false)};
  inventory.InsertAll(gifts);
  EXPECT_EQ(Amount(0), 51);
  EXPECT_EQ(Amount(1), 2);
}

// A gain handler replaces storage. It receives the whole ItemAmount, paid flag included, while the
// wallet keeps no balance or paid part and sends no event.
TEST_F(InventoryManagerTest, ACodeWithAGainHandlerIsHandedOverAndNeverStored) {
  std::vector<ItemAmount> handed;
  // The handler captures the vector by reference, so the vector has to outlive the last insert of
  // code 28.
  ItemRegistry::Register(28, "box", std::nullopt, 0, [&](ItemAmount a) { handed.push_back(a); });
  inventory.Insert(ItemAmount(28, 3, true));
  EXPECT_THAT(handed, ElementsAre(ItemAmount(28, 3, true)));
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(inventory.IsOwned(28));
  EXPECT_EQ(inventory.GetPaidAmount(28), 0);
}

// The flag silences events, not results: the shortage is still refused and the exact payment still
// succeeds.
TEST_F(InventoryManagerTest, AQuietInventoryAnnouncesNothing) {
  inventory.notify = false;
  inventory.Insert(ItemAmount(kDia, 5, false));
  EXPECT_FALSE(inventory.Use(ItemAmount(kDia, 6, false)));
  EXPECT_TRUE(inventory.Use(ItemAmount(kDia, 5, false)));
  EXPECT_TRUE(log.empty());
}

// The user data is a flat list of alternating key and text, such as "1" followed by "{3,20}".
std::shared_ptr<JSaveFile> Record(std::vector<std::string> userData) {
  auto r = std::make_shared<JSaveFile>();
  r->version = 4;
  r->userData = std::move(userData);
  return r;
}

// The singleton is first used while the fixture is built, but it becomes a save owner one frame
// later. The second frame shows that it does not register twice.
TEST_F(InventoryManagerTest, ItRegistersOnceTheFrameOfItsFirstUseHasEnded) {
  SaveFileRegistry& registry = SaveManager::Instance().registry;
  EXPECT_FALSE(inventory.IsRegistered());
  EXPECT_EQ(registry.OwnerCount(), 0u);
  world.RunFrames(1);
  EXPECT_TRUE(inventory.IsRegistered());
  EXPECT_EQ(registry.OwnerCount(), 1u);
  world.RunFrames(1);
  EXPECT_EQ(registry.OwnerCount(), 1u);
}

TEST_F(InventoryManagerTest, AmountsAndPaidPartsAreSavedUnderKeysOneAndThree) {
  world.RunFrames(1);
  SaveFileRegistry& registry = SaveManager::Instance().registry;
  // Applying a record loads the inventory, and a load resets amounts, so this has to come before
  // the inserts.
  registry.ApplySaveFile(Record({}));
  inventory.Insert(ItemAmount(kDia, 100, false));
  inventory.Insert(ItemAmount(kDia, 50, true));
  inventory.Use(ItemAmount(kDia, 120, false));
  inventory.Use(ItemAmount(kDia, 10, false));
  inventory.GetEntry(7);  // asked for, never owned
  inventory.Insert(ItemAmount(0, 2.5, false));
  const auto saved = registry.GetSaveFile();
  ASSERT_NE(saved, nullptr);
  // Code and amount alternate. Code 0 holds 2.5 and is written as 3, code 3 holds 150 - 120 - 10 =
  // 20, and the never-owned code 7 is written as 0, not as its stored -1.
  EXPECT_EQ(registry.GetText(SaveKeys::Inventory), "{0,3,3,20,7,0}");
  // The first spend used up the 100 unpaid and took 20 of the 50 paid, the second took 10 more.
  // Codes without a paid part are left out.
  EXPECT_EQ(registry.GetText(SaveKeys::InventoryPaid), "{3,20}");
  EXPECT_THAT(saved->userData, ElementsAre("1", "{0,3,3,20,7,0}", "3", "{3,20}"));
}

// The first world makes the save and ends with its block; the user data is copied out, so the
// second world has nothing but the texts to restore from.
TEST(InventoryManagerLoadTest, ALoadGivesEverythingAgainAndNeverOwnedEntriesDoNotComeBack) {
  std::vector<std::string> userData;
  {
    eng::TestWorld world;
    InventoryManager& inventory = InventoryManager::Instance();
    world.RunFrames(1);
    SaveManager::Instance().registry.ApplySaveFile(Record({}));
    inventory.Insert(ItemAmount(kDia, 30, true));
    inventory.GetEntry(7);
    userData = SaveManager::Instance().registry.GetSaveFile()->userData;
  }
  eng::TestWorld world;
  auto& log = world.journal();
  // There is no fixture here, so the listeners are attached by hand, before the record is applied,
  // to catch the events of the load.
  auto& c = world.Spawn("counter").AddComponent<Counter>();
  c.log = &log;
  GameEvents::Get().onItemChanged.AddListener(eng::Callback<ItemChange>::Bind<&Counter::OnChange>(&c));
  GameEvents::Get().onWalletEntryChanged.AddListener(
      eng::Callback<std::shared_ptr<CurrencyValue>>::Bind<&Counter::OnNew>(&c));
  InventoryManager& inventory = InventoryManager::Instance();
  world.RunFrames(1);
  SaveManager::Instance().registry.ApplySaveFile(Record(userData));
  EXPECT_EQ(inventory.GetEntry(kDia)->GetAmount(), 30);
  EXPECT_EQ(inventory.GetPaidAmount(kDia), 30);
  // The text holds the pair 7,0, and a zero amount does not make the code owned. No event is sent
  // for it either.
  EXPECT_FALSE(inventory.IsOwned(7));
  EXPECT_THAT(log, ElementsAre("new 3 30", "INSERT 3 30 -> 30"));
}

// Texts are read as pairs and a bad pair is skipped alone. In the first, 3 and 1 load, the pairs
// x,4 and 5,y and 8,NaN and 9,Infinity are unreadable, and the last 2 has no amount. In the paid
// text 3,7 loads, 3,9 repeats a code, 1,-4 is negative and 5 stands alone.
TEST_F(InventoryManagerTest, LoadingResetsFirstAndSkipsPiecesThatDoNotRead) {
  inventory.Insert(ItemAmount(0, 500, true));
  inventory.GetEntry(9);
  log.clear();
  SaveFileRegistry& registry = SaveManager::Instance().registry;
  registry.SetText(SaveKeys::Inventory, "{3,1.5E+15,x,4,5,y,8,NaN,9,Infinity,1,12,2}");
  registry.SetText(SaveKeys::InventoryPaid, "{3,7,3,9,1,-4,5}");
  // Called directly, so no frame or save registration is needed.
  inventory.LoadData();
  EXPECT_EQ(inventory.GetEntry(0)->StoredAmount(), 0);  // reset, still owned
  EXPECT_EQ(inventory.GetPaidAmount(0), 0);
  EXPECT_EQ(inventory.GetEntry(3)->GetAmount(), 1.5e15);
  EXPECT_FALSE(inventory.IsOwned(4));
  EXPECT_FALSE(inventory.IsOwned(8));
  EXPECT_FALSE(inventory.IsOwned(9));
  EXPECT_EQ(inventory.GetEntry(1)->GetAmount(), 12);
  EXPECT_EQ(inventory.GetPaidAmount(3), 7);  // the first of a doubled code
  EXPECT_EQ(inventory.GetPaidAmount(1), 0);
  EXPECT_EQ(world.log().Count("Inventory : 읽을 수 없는 항목"), 4);
  EXPECT_EQ(world.log().Count("Inventory : 수량이 없는 아이템 코드"), 1);
  EXPECT_EQ(world.log().Count("Inventory Paid : 중복된 아이템 코드 3"), 1);
  EXPECT_EQ(world.log().Count("Inventory Paid : 음수 수량 1"), 1);
  EXPECT_EQ(world.log().Count("Inventory Paid : 수량이 없는 아이템 코드"), 1);

  // A text without pairs still resets. The first pass has to bring code 3 down from 1.5e15 and its
  // paid part down from 7.
  for (const char* empty : {"", "{}", "{{}}"}) {
    SCOPED_TRACE(empty);
    registry.SetText(SaveKeys::Inventory, empty);
    registry.SetText(SaveKeys::InventoryPaid, empty);
    inventory.LoadData();
    EXPECT_EQ(inventory.GetEntry(3)->GetAmount(), 0);
    EXPECT_EQ(inventory.GetPaidAmount(3), 0);
  }
}

}  // namespace
}  // namespace game
