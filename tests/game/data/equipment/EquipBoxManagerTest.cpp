/*
 * Exercises the box manager that an EquipItemManager owns: opening boxes into a list of waiting
 * items, then selling them or equipping the first. The fixture wires a test world, a player's
 * depth counter and a recording screen to it, and scripted raw random values pin the draws where
 * an exact result is wanted. Opening, selling and buying move amounts in the shared inventory,
 * while a new depth record can bring boxes as gifts. The two restart tests build their own worlds
 * instead, because there the order of registration with the save registry matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/text/Format.h"
#include "game/core/JSoundManager.h"
#include "game/data/balance/Balance.h"
#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/equipment/EquipBoxViews.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/data/equipment/UnitAbilitySet.h"
#include "game/data/equipment/WeaponEnhanceManager.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/save/SoundCodes.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/managers/SaveManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace game {
namespace {

constexpr const char* kWeapon = "11_3_1_1_015605615";
constexpr const char* kArmour = "3_7_4_2_013020113";
constexpr const char* kOtherArmour = "3_2_1_5_019020111";
constexpr const char* kHelmet = "2_5_1_1_010020110";
// The first field is the box level. Having any box text saved also marks the player as not new,
// which keeps the starter boxes away.
constexpr const char* kBoxLevel0 = "0_00000_0001-01-01-01-00-00";
constexpr const char* kSaleNotice = "다이아 1000개를 획득 하였습니다";

// Raw generator values: the lowest and the highest draw of a range.
constexpr uint32_t kLowest = 0;
constexpr uint32_t kHighest = 0xFFFFFFFFu;
// The raw value whose integer draw in [0, width) is `index`.
uint32_t RawFor(int index, int width) {
  // The draw is raw × width / 2^32 rounded down, so the raw value has to be rounded up. For index
  // 1 of width 3, 2^32 / 3 leaves a remainder: 1431655765 × 3 falls one short of 2^32 and would
  // draw 0, while 1431655766 draws 1. Widening to 64 bits first keeps the shift by 32 defined.
  const uint64_t scaled = uint64_t{static_cast<uint32_t>(index)} << 32;
  return static_cast<uint32_t>(scaled / width + (scaled % width ? 1 : 0));
}

// Stands in for the screens. Calls land in one list in the order they are made, so a test can
// compare texts and animations together, and the showing flag chooses between the box screen and
// the town screen.
class RecordingViews : public IEquipBoxViews, public eng::Lifetime {
 public:
  bool IsWeaponBoxDetailShowing() const override { return showing; }
  void PlayAnmation(SlideText display, const std::string& text) override {
    // Indexed by the enumerator's numeric value, so this order has to follow the order of
    // SlideText.
    static const char* const kNames[] = {"mainBoxGetDia", "townBoxGetDia", "townBoxGetBolt"};
    calls.push_back(std::string(kNames[static_cast<int>(display)]) + " " + text);
  }
  void PlayAnimation(SellAnimation animation) override {
    calls.push_back(animation == SellAnimation::sellAnimation_Box ? "sellAnimation_Box"
                                                                  : "sellAnimation_Town");
  }
  bool showing = false;
  std::vector<std::string> calls;
};

struct Player : eng::Lifetime {
  MoveAmountController depth;
  PlayerAbilitySet abilities;
  Player() {
    depth.ResetAll();
    PlayerLinks::Set(&depth, &abilities, eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(this)));
  }
};

// Members are built from top to bottom and destroyed in reverse, so the order counts: the world
// comes first and outlives the rest, the player is linked before the constructor body runs Setup,
// and box can refer into equipment only once that exists.
struct EquipBoxManagerTest : testing::Test {
  eng::TestWorld world;
  Player player;
  EquipItemManager equipment;
  EquipBoxManager& box = equipment.boxManager;
  SaveFileRegistry& registry = SaveManager::Instance().registry;
  InventoryManager& inventory = InventoryManager::Instance();
  RecordingViews views;
  std::vector<std::string> signals;
  int pending_changes = 0;
  std::vector<int32_t> opened;

  EquipBoxManagerTest() {
    // Setup follows the depth counter found through PlayerLinks at this moment, so the player has
    // to be linked already. It also registers the manager with the save registry.
    box.Setup();
    EquipBoxViews::Set(&views, eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(&views)));
    JSoundManager* sound = JSoundManager::Instance();
    sound->RegistAudio(SoundCodes::BoxOpen, eng::AudioClip::Register(world.world(), "Test/boxOpen", 1));
    sound->RegistAudio(SoundCodes::BoxOpenFinish,
                       eng::AudioClip::Register(world.world(), "Test/boxOpenFinish", 1));
    GameEvents::Get().onGuideSignal.AddListener([this](std::string signal) { signals.push_back(signal); });
    box.onPendingChanged.Add([this] { ++pending_changes; });
    box.onBoxesOpened.AddListener([this](int32_t count) { opened.push_back(count); });
  }

  double Amount(int32_t code) { return inventory.GetEntry(code)->GetAmount(); }
  void Give(int32_t code, double amount) { inventory.Insert(ItemAmount(code, amount, false)); }
  // The count runs from the start of the test, so a loop compares it with a value taken before the
  // step.
  int Sounds(const char* clip) {
    return world->System<eng::AudioSystem>().Count(eng::AudioEventKind::kOneShot, clip);
  }
  // A new player: nothing saved; the starter boxes arrive after the frame.
  void NewGame() {
    equipment.LoadData();
    box.LoadData();
    world.RunFrames(1);
  }
  void Wear(const char* text) { equipment.Equip(EquipItem::FromSaveText(text)); }
  void WearAll() {
    Wear(kWeapon);
    // Kinds 2 to 7 are built directly because the tests using this need the slots filled, not
    // particular options.
    for (int32_t kind = 2; kind <= 7; ++kind) equipment.Equip(std::make_unique<EquipItem>(kind, 1, 0, 1));
  }
  // Loads the waiting items (and a saved box, so no starter gift).
  void LoadPending(const std::string& texts) {
    // Loading replaces the list that waited before and raises no pending change, so a loop can
    // call this for each case and an empty text clears the list.
    registry.SetText(SaveKeys::EquipBoxPending, texts);
    registry.SetText(SaveKeys::EquipBoxData, kBoxLevel0);
    box.LoadData();
  }
  std::vector<std::string> PendingTexts() {
    std::vector<std::string> texts;
    for (const auto& item : box.pendingItems()) texts.push_back(item->ToSaveText());
    return texts;
  }
};

TEST_F(EquipBoxManagerTest, TheFirstBoxOfANewGameIsAGradeCWeaponForSlotOne) {
  NewGame();
  EXPECT_EQ(Amount(ItemCodes::WeaponBox), 7);
  // A grade draw that would give A at box level 0 (above 99.9 of 100).
  const uint32_t grade_a = static_cast<uint32_t>(0.9995 * 8388607) << 9;
  world->Random().Script({grade_a});
  EXPECT_EQ(box.RollGrade(), 3);
  // The roll above used the scripted value, so it is scripted again. The same draw that just gave
  // grade 3 now ends as grade 1, which shows that the first weapon does not depend on the grade
  // roll.
  world->Random().Script({grade_a});
  ASSERT_TRUE(box.OpenBoxes(1));
  ASSERT_EQ(box.pendingItems().size(), 1u);
  const EquipItem& item = *box.GetFirstPending();
  EXPECT_EQ(item.kind, EquipItem::kWeapon);
  EXPECT_EQ(item.grade, 1);
  EXPECT_EQ(item.level, 1);
  EXPECT_EQ(item.weaponType, WeaponType::AssaultRifle);  // the starter weapon
  EXPECT_EQ(item.options.at(1), 5);
  EXPECT_EQ(box.GetEquippedForFirstPending(), nullptr);
  EXPECT_EQ(Amount(ItemCodes::WeaponBox), 6);
  EXPECT_EQ(pending_changes, 1);
  EXPECT_THAT(opened, ElementsAre(1));
}

TEST_F(EquipBoxManagerTest, WithTheWeaponWornOnlyEmptySlotsAreFilled) {
  Wear(kWeapon);
  Wear(kArmour);
  Give(ItemCodes::WeaponBox, 60);
  ASSERT_TRUE(box.OpenBoxes(60));
  std::map<int32_t, int> kinds;
  // Waiting items do not count as worn, so the slots that were empty before the opening stay
  // candidates for all 60 boxes.
  for (const auto& item : box.pendingItems()) ++kinds[item->kind];
  for (const auto& [kind, count] : kinds) {
    SCOPED_TRACE(kind);
    EXPECT_TRUE(kind == 2 || kind >= 4) << count;
  }
  // Slots 2, 4, 5, 6 and 7 are the empty ones. With even draws, the chance that 60 boxes miss one
  // of them is below one in 100,000.
  EXPECT_EQ(kinds.size(), 5u);
}

TEST_F(EquipBoxManagerTest, WithEverySlotFilledTheLevelDecidesTheSlot) {
  // Each pool lists the slots as the draw indexes them, and repeats act as weights. Slot 1 holds 3
  // of 9 places below level 10, 1 of 7 from 10 to 19, and 1 of 13 from 20 on, where the others
  // hold 2 each. The levels 9, 10, 19 and 20 pin both borders.
  const struct {
    int32_t level;
    std::vector<int32_t> pool;
  } kCases[] = {
      {5, {1, 2, 3, 4, 5, 6, 7, 1, 1}},
      {9, {1, 2, 3, 4, 5, 6, 7, 1, 1}},
      {10, {1, 2, 3, 4, 5, 6, 7}},
      {19, {1, 2, 3, 4, 5, 6, 7}},
      {20, {2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7}},
      {25, {2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.level);
    const int width = static_cast<int>(c.pool.size());
    std::vector<int32_t> drawn;
    // One draw for each index walks the whole pool, so the result shows its order and its repeats
    // and not just which slots can occur.
    for (int i = 0; i < width; ++i) {
      world->Random().Script({RawFor(i, width)});
      drawn.push_back(box.PickSlotForLevel(c.level));
    }
    EXPECT_EQ(drawn, c.pool);
  }
}

TEST_F(EquipBoxManagerTest, OpeningWithEverySlotFilledFavoursTheWeaponAtLowLevels) {
  WearAll();
  // With 2600 boxes the pools predict about 867 weapons against 289 of each other kind at level 5,
  // 371 of each at level 15, and 200 against 400 at level 25.
  const struct {
    int32_t level;
    double ratio;  // slot 1 against each other slot
  } kCases[] = {{5, 3}, {15, 1}, {25, 0.5}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.level);
    // Sales in the previous case earn experience and can raise the level, so it is set anew here.
    box.equipLevel.SetLevel(static_cast<uint64_t>(c.level));
    Give(ItemCodes::WeaponBox, 2600);
    ASSERT_TRUE(box.OpenBoxes(2600));
    std::map<int32_t, int> kinds;
    for (const auto& item : box.pendingItems()) {
      ++kinds[item->kind];
      EXPECT_EQ(item->level, c.level);
    }
    const double others = (2600.0 - kinds[1]) / 6;
    EXPECT_NEAR(kinds[1] / others, c.ratio, c.ratio * 0.15);
    box.SellPending();
  }
}

TEST_F(EquipBoxManagerTest, OpeningSellsWhatStillWaitsThenSortsBestGradeFirst) {
  NewGame();
  Wear(kWeapon);
  ASSERT_TRUE(box.OpenBoxes(2));
  const double bolts = Amount(ItemCodes::Bolt);
  const double diamonds = Amount(ItemCodes::Dia);
  // A high box level makes mixed grades likely, which the sorting check needs. Only the box data
  // is read again, because LoadData would also reload the waiting items and lose the two that are
  // about to be sold.
  registry.SetText(SaveKeys::EquipBoxData, "29_00000_0001-01-01-01-00-00");
  box.boxData.FromSaveText(registry.GetText(SaveKeys::EquipBoxData));
  pending_changes = 0;
  ASSERT_TRUE(box.OpenBoxes(5));
  // The two waiting items were sold together.
  EXPECT_GE(Amount(ItemCodes::Bolt) - bolts, 2);
  // A batch is paid with one draw per currency, not one per item: n items bring at most 6n - 1
  // bolts and 4n - 1 diamonds, here 11 and 7. Two separate sales would stop at 5 + 5 = 10 and 3 +
  // 3 = 6.
  EXPECT_LE(Amount(ItemCodes::Bolt) - bolts, 11);
  EXPECT_GE(Amount(ItemCodes::Dia) - diamonds, 2);
  EXPECT_LE(Amount(ItemCodes::Dia) - diamonds, 7);
  ASSERT_EQ(box.pendingItems().size(), 5u);
  EXPECT_TRUE(std::is_sorted(box.pendingItems().begin(), box.pendingItems().end(),
                             [](const auto& a, const auto& b) { return a->grade > b->grade; }));
  EXPECT_NE(box.pendingItems().front()->grade, box.pendingItems().back()->grade);
  EXPECT_EQ(pending_changes, 2);  // the sale, then the opening
  EXPECT_THAT(opened, ElementsAre(2, 5));
  EXPECT_EQ(Amount(ItemCodes::WeaponBox), 0);
}

TEST_F(EquipBoxManagerTest, TooFewBoxesOpenNothing) {
  Give(ItemCodes::WeaponBox, 2);
  // Three is more than the two boxes held, while zero and a negative count are refused as such. A
  // refusal comes before anything is taken, sold or announced, so a request is never partly
  // filled.
  for (int32_t count : {3, 0, -1}) {
    SCOPED_TRACE(count);
    EXPECT_FALSE(box.OpenBoxes(count));
  }
  EXPECT_THAT(box.pendingItems(), IsEmpty());
  EXPECT_EQ(Amount(ItemCodes::WeaponBox), 2);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(pending_changes, 0);
  EXPECT_TRUE(box.HasBoxes(2));
  EXPECT_FALSE(box.HasBoxes(3));
}

TEST_F(EquipBoxManagerTest, TheBoxSoundPlaysOnlyWhileTheDetailScreenShows) {
  Give(ItemCodes::WeaponBox, 2);
  ASSERT_TRUE(box.OpenBoxes(1));
  EXPECT_EQ(Sounds("boxOpen"), 0);
  // The screen is asked at each opening, so the flag takes effect without another Setup.
  views.showing = true;
  ASSERT_TRUE(box.OpenBoxes(1));
  EXPECT_EQ(Sounds("boxOpen"), 1);
}

TEST_F(EquipBoxManagerTest, SaleRewardsAndTheirAnimations) {
  // Three raw values cover the bolts, diamonds and experience of one sale. The highest draw for
  // one item gives 5, 3 and 7; for 1000 items it gives 5999, 3999 and 7999. An exp of -1 means
  // that the level climbs and just that is checked. A count of zero pays nothing and shows
  // nothing.
  const struct {
    int32_t count;
    uint32_t raw;
    bool showing;
    double bolts, diamonds, exp;
    std::vector<std::string> calls;
  } kCases[] = {
      {1, kLowest, false, 1, 1, 3, {"townBoxGetDia +1", "townBoxGetBolt +1", "sellAnimation_Town"}},
      {1, kHighest, false, 5, 3, 7, {"townBoxGetDia +3", "townBoxGetBolt +5", "sellAnimation_Town"}},
      {1, kHighest, true, 5, 3, 7, {"mainBoxGetDia +3", "sellAnimation_Box"}},
      {1000,
       kHighest,
       false,
       5999,
       3999,
       -1,
       {"townBoxGetDia +3,999", "townBoxGetBolt +5,999", "sellAnimation_Town"}},
      {0, kHighest, false, 0, 0, 0, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.count);
    // Back to level 1 without experience, so that the exp column can be compared directly and not
    // as a difference.
    box.equipLevel.ResetCounter();
    const double bolts = Amount(ItemCodes::Bolt);
    const double diamonds = Amount(ItemCodes::Dia);
    // While the box screen shows, the sale announces just the diamonds there. In town both
    // currencies are announced.
    views.showing = c.showing;
    views.calls.clear();
    world->Random().Script({c.raw, c.raw, c.raw});
    box.GrantSellRewards(c.count);
    // Drops any scripted value a case left unused, so that it cannot decide a later roll.
    world->Random().ClearScript();
    EXPECT_EQ(Amount(ItemCodes::Bolt) - bolts, c.bolts);
    EXPECT_EQ(Amount(ItemCodes::Dia) - diamonds, c.diamonds);
    if (c.exp >= 0) {
      EXPECT_EQ(box.equipLevel.level(), 1u);
      EXPECT_EQ(box.equipLevel.exp(), c.exp);
    } else {
      EXPECT_GT(box.equipLevel.level(), 1u);  // 7999 experience climbs
    }
    EXPECT_EQ(views.calls, c.calls);
  }
}

TEST_F(EquipBoxManagerTest, AFailingScreenDoesNotStopTheSale) {
  // Every call of the interface throws, so each place where the manager reaches the screen has to
  // catch for itself if the rest of the sale is to go on.
  struct BrokenViews : IEquipBoxViews, eng::Lifetime {
    bool IsWeaponBoxDetailShowing() const override { throw std::runtime_error("no screen"); }
    void PlayAnmation(SlideText, const std::string&) override { throw std::runtime_error("no text"); }
    void PlayAnimation(SellAnimation) override { throw std::runtime_error("no animation"); }
  } broken;
  EquipBoxViews::Set(&broken, eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(&broken)));
  Give(ItemCodes::WeaponBox, 1);
  ASSERT_TRUE(box.OpenBoxes(1));
  world->Random().Script({kLowest, kLowest, kLowest});
  box.SellFirstPending();
  EXPECT_EQ(Amount(ItemCodes::Bolt), 1);
  EXPECT_EQ(Amount(ItemCodes::Dia), 1);
  EXPECT_EQ(box.equipLevel.exp(), 3);
  EXPECT_THAT(box.pendingItems(), IsEmpty());
  EXPECT_EQ(world.log().Count("장비상자 화면 표시 실패 : no screen"), 2);  // the opening and the sale
  // A failed question about the detail screen counts as not showing, so the sale takes the town
  // path with its two texts, diamonds and bolts, and one animation. A failing text does not hold
  // back the call after it.
  EXPECT_EQ(world.log().Count("장비상자 화면 표시 실패 : no text"), 2);
  EXPECT_EQ(world.log().Count("장비상자 화면 표시 실패 : no animation"), 1);
  EXPECT_EQ(Sounds("boxOpen"), 0);
}

TEST_F(EquipBoxManagerTest, SellingTheFirstItemPaysAnUpgradeBack) {
  TutorialManager tutorial;
  TutorialLinks::SetTutorial(&tutorial);
  // The refund depends on the upgrade level: 0 gives nothing, 1 gives 110 and 3 gives 1000
  // diamonds. The guide signal depends on the tutorial step instead, and is sent at step 30 but
  // not at step 12.
  const struct {
    int32_t upgrade;
    int32_t step;
    double refund;
    bool signalled;
  } kCases[] = {{3, 30, 1000, true}, {0, 30, 0, true}, {1, 12, 110, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.upgrade);
    tutorial.currentStepId = c.step;
    LoadPending(std::string(kArmour) + "#" + kHelmet);
    // Set on the waiting item itself, since the saved text of this armour carries no upgrade.
    box.GetFirstPending()->upgradeLevel = c.upgrade;
    const double diamonds = Amount(ItemCodes::Dia);
    const double bolts = Amount(ItemCodes::Bolt);
    const int sounds = Sounds("boxOpenFinish");
    world.log().Clear();
    signals.clear();
    pending_changes = 0;
    box.SellFirstPending();
    EXPECT_THAT(PendingTexts(), ElementsAre(kHelmet));
    // The ordinary sale adds its own 1 to 3 diamonds to the refund. With upgrade level 3 the gain
    // is therefore 1001 to 1003, although the notice names the refund alone.
    EXPECT_GE(Amount(ItemCodes::Dia) - diamonds, c.refund + 1);
    EXPECT_LE(Amount(ItemCodes::Dia) - diamonds, c.refund + 3);
    EXPECT_GE(Amount(ItemCodes::Bolt) - bolts, 1);
    EXPECT_EQ(world.log().Count("개를 획득 하였습니다"), c.upgrade > 0 ? 1 : 0);
    if (c.upgrade == 3) {
      EXPECT_EQ(world.log().Count(kSaleNotice), 1);
    }
    EXPECT_EQ(pending_changes, 1);
    EXPECT_EQ(Sounds("boxOpenFinish"), sounds + 1);
    EXPECT_THAT(signals, IsEmpty());  // after the frame
    // The signal is deferred, so it is missing right after the sale and arrives once a frame has
    // run.
    world.RunFrames(1);
    EXPECT_EQ(signals, c.signalled ? std::vector<std::string>{"sell_equip"} : std::vector<std::string>{});
  }
  // Nothing waits: nothing happens.
  LoadPending("");
  box.SellFirstPending();
  EXPECT_EQ(pending_changes, 1);  // only the sale above
}

TEST_F(EquipBoxManagerTest, SellPendingKeepsWhatTheFilterAccepts) {
  const std::string all = std::string(kArmour) + "#" + kHelmet + "#" + kOtherArmour;
  // The filter returns true for an item that stays, and the call returns whether anything is left
  // waiting. An empty filter sells the whole list, and a filter that throws counts as keeping the
  // item, so an error cannot cost the player equipment.
  const struct {
    const char* name;
    EquipBoxManager::KeepFilter keep;
    bool result;
    std::vector<std::string> left;
    int sold;
  } kCases[] = {
      {"everything", [](const EquipItem&) { return true; }, true, {kArmour, kHelmet, kOtherArmour}, 0},
      {"nothing", [](const EquipItem&) { return false; }, false, {}, 3},
      {"no filter", {}, false, {}, 3},
      {"grade B and up", [](const EquipItem& item) { return item.grade >= 2; }, true, {kArmour}, 2},
      {"armour", [](const EquipItem& item) { return item.kind == 3; }, true, {kArmour, kOtherArmour}, 1},
      {"a failing filter keeps",
       [](const EquipItem&) -> bool { throw std::runtime_error("broken"); },
       true,
       {kArmour, kHelmet, kOtherArmour},
       0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    LoadPending(all);
    const double bolts = Amount(ItemCodes::Bolt);
    const int sounds = Sounds("boxOpenFinish");
    pending_changes = 0;
    EXPECT_EQ(box.SellPending(c.keep), c.result);
    EXPECT_EQ(PendingTexts(), c.left);
    // One change is raised for the whole call, even when the filter keeps everything.
    EXPECT_EQ(pending_changes, 1);
    if (c.sold == 0) {
      EXPECT_EQ(Amount(ItemCodes::Bolt), bolts);
    } else {
      EXPECT_GE(Amount(ItemCodes::Bolt) - bolts, c.sold);
      // The sold items are paid as one batch, at most 6n - 1 bolts: three items bring 3 to 17.
      EXPECT_LT(Amount(ItemCodes::Bolt) - bolts, 6 * c.sold);
    }
    // The closing sound marks an emptied list, so a sale that leaves items behind stays silent.
    EXPECT_EQ(Sounds("boxOpenFinish") - sounds, c.left.empty() ? 1 : 0);
  }
  // One message for each of the three items, so the filter is still asked about the next item
  // after it has thrown.
  EXPECT_EQ(world.log().Count("장비 판매 필터 실패 : broken"), 3);
  LoadPending("");
  EXPECT_FALSE(box.SellPending());
}

TEST_F(EquipBoxManagerTest, EquippingTheFirstItemPutsTheOldOneFirstInLine) {
  Wear(kArmour);
  LoadPending(std::string(kOtherArmour) + "#" + kHelmet);
  EXPECT_EQ(box.GetEquippedForFirstPending()->ToSaveText(), kArmour);
  pending_changes = 0;
  // Equipping swaps in place: the armour taken off moves to the front of the line, where the new
  // one was. Calling it again therefore undoes the swap, as the next three lines show.
  box.EquipFirstPending();
  EXPECT_EQ(equipment.GetItem(3)->ToSaveText(), kOtherArmour);
  EXPECT_THAT(PendingTexts(), ElementsAre(kArmour, kHelmet));
  box.EquipFirstPending();
  EXPECT_EQ(equipment.GetItem(3)->ToSaveText(), kArmour);
  EXPECT_THAT(PendingTexts(), ElementsAre(kOtherArmour, kHelmet));
  box.SellFirstPending();
  EXPECT_EQ(box.GetEquippedForFirstPending(), nullptr);  // no helmet worn
  box.EquipFirstPending();                               // into the empty slot: the entry goes
  EXPECT_EQ(equipment.GetItem(2)->ToSaveText(), kHelmet);
  EXPECT_THAT(box.pendingItems(), IsEmpty());
  // Two swaps, one sale and one equip into an empty slot. With nothing waiting, the call below
  // raises no further change.
  EXPECT_EQ(pending_changes, 4);
  box.EquipFirstPending();
  EXPECT_EQ(pending_changes, 4);
}

TEST_F(EquipBoxManagerTest, BoxesBoughtWithCoinsGetDearer) {
  EXPECT_EQ(EquipBoxManager::GetBoxPrice(0), 1000);
  // The price depends on how many boxes were bought before, so two boxes cost price(0) + price(1),
  // not twice the first price. After this purchase the next single box costs price(2).
  const ItemAmount two = box.GetBuyCost(2);
  EXPECT_EQ(two.itemCode, ItemCodes::Coin);
  EXPECT_EQ(two.amount, 1000 + Balance::GetWeaponBoxPrice(1));
  Give(ItemCodes::Coin, two.amount);
  EXPECT_TRUE(box.BuyBoxes(2));
  EXPECT_EQ(box.GetBoxesBought(), 2);
  EXPECT_EQ(Amount(ItemCodes::WeaponBox), 2);
  EXPECT_EQ(Amount(ItemCodes::Coin), 0);
  EXPECT_EQ(box.GetBuyCost(1).amount, Balance::GetWeaponBoxPrice(2));
  // The coins were spent exactly, so this purchase fails and leaves both the bought count and the
  // boxes as they were.
  EXPECT_FALSE(box.BuyBoxes(1));
  EXPECT_EQ(box.GetBoxesBought(), 2);
  EXPECT_EQ(Amount(ItemCodes::WeaponBox), 2);
}

TEST_F(EquipBoxManagerTest, EveryFiftyMetresOfNewRecordGiveBoxes) {
  player.depth.AddMetres(49);
  EXPECT_EQ(Amount(ItemCodes::WeaponBox), 0);
  player.depth.AddMetres(1);
  EXPECT_EQ(Amount(ItemCodes::WeaponBox), 20);  // 15 × floor 1 + 5
  EXPECT_EQ(box.GetLastMilestone(), 50);
  EXPECT_EQ(box.GetNextMilestone(), 100);
  EXPECT_EQ(box.GetMilestoneProgress(), 0);
  player.depth.AddMetres(25);
  // 75 m is 25 of the 50 metres past the last gift at 50 m.
  EXPECT_EQ(box.GetMilestoneProgress(), 0.5f);
  EXPECT_EQ(Amount(ItemCodes::WeaponBox), 20);
  player.depth.AddMetres(175);  // one gift for one record, however far it jumps
  EXPECT_EQ(Amount(ItemCodes::WeaponBox), 40);
  EXPECT_EQ(box.GetNextMilestone(), 300);
  // Setting the floor and the metres makes no record by itself. If it did, the 20,250 m passed on
  // the way would keep the 20,010 m below from counting as a new one.
  player.depth.SetFloor(3);
  player.depth.SetMetres(0);
  player.depth.AddMetres(10);  // a record on floor 3: 20,010 m
  // The gift grows with the floor: 15 × 3 + 5 = 50 on top of the 40 already held.
  EXPECT_EQ(Amount(ItemCodes::WeaponBox), 90);
  // The milestone is the record that earned the gift, not rounded down to a multiple of 50. The
  // next gift is counted from there.
  EXPECT_EQ(box.GetLastMilestone(), 20010);
  EXPECT_EQ(box.GetMilestoneProgress(), 0);
  PlayerLinks::Clear();
  EXPECT_EQ(box.GetMilestoneProgress(), 0);
}

TEST_F(EquipBoxManagerTest, KeysThirtySixToThirtyNineRoundTrip) {
  const std::map<int32_t, std::string> saved = {
      {SaveKeys::EquipBox, "12_350"},
      {SaveKeys::EquipLevel, "4_3.5"},
      {SaveKeys::EquipBoxPending, std::string(kArmour) + "#" + kHelmet + "_2"},
      {SaveKeys::EquipBoxData, "3_10100_2024-03-05-13-22-09"},
  };
  for (const auto& [key, text] : saved) registry.SetText(key, text);
  box.LoadData();
  EXPECT_EQ(box.GetBoxesBought(), 12);
  EXPECT_EQ(box.GetLastMilestone(), 350);
  EXPECT_EQ(box.GetNextMilestone(), 400);
  EXPECT_EQ(box.GetNewEquipLevel(), 4);
  EXPECT_EQ(box.equipLevel.exp(), 3.5);
  EXPECT_THAT(PendingTexts(), ElementsAre(kArmour, std::string(kHelmet) + "_2"));
  EXPECT_EQ(box.boxData.GetLevel(), 3);
  // The texts are blanked first. Otherwise the comparison would pass on the loaded texts even if
  // SaveData wrote nothing.
  for (const auto& [key, text] : saved) registry.SetText(key, "");
  box.SaveData();
  for (const auto& [key, text] : saved) {
    SCOPED_TRACE(key);
    EXPECT_EQ(registry.GetText(key), text);
  }
  // Nothing waiting removes key 37.
  box.SellPending();
  box.SaveData();
  EXPECT_EQ(registry.texts().count(SaveKeys::EquipBoxPending), 0u);
}

TEST_F(EquipBoxManagerTest, KeyThirtySixIsReadTotally) {
  // A missing or unreadable field resets both numbers, whereas a negative one turns to 0 on its
  // own: "-3_100" keeps its 100. A third field is ignored. The next milestone is the last plus 50,
  // held at 2147483647 where the sum would overflow.
  const struct {
    const char* text;
    int32_t bought, last, next;
  } kCases[] = {
      {"12_350", 12, 350, 400}, {"12", 0, 0, 50},         {"", 0, 0, 50},
      {"a_b", 0, 0, 50},        {"5_x", 0, 0, 50},        {"-3_100", 0, 100, 150},
      {"7_-20", 7, 0, 50},      {"5_350_9", 5, 350, 400}, {"1_2147483647", 1, 2147483647, 2147483647},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    registry.SetText(SaveKeys::EquipBox, c.text);
    registry.SetText(SaveKeys::EquipBoxData, kBoxLevel0);
    box.LoadData();
    EXPECT_EQ(box.GetBoxesBought(), c.bought);
    EXPECT_EQ(box.GetLastMilestone(), c.last);
    EXPECT_EQ(box.GetNextMilestone(), c.next);
  }
}

TEST_F(EquipBoxManagerTest, AWaitingItemThatDoesNotReadIsSkipped) {
  // Splitting at # gives four entries: x, the armour, an empty one between the two signs, and
  // 3_1_2. Three of them cannot be read, and the armour survives between them.
  LoadPending(std::string("x#") + kArmour + "##3_1_2");
  EXPECT_THAT(PendingTexts(), ElementsAre(kArmour));
  EXPECT_EQ(world.log().Count("대기 중인 장비를 읽을 수 없습니다"), 3);
}

TEST_F(EquipBoxManagerTest, SetupRegistersOnceAndFollowsTheDepthCounter) {
  const size_t owners = registry.OwnerCount();
  // The fixture has already called Setup once, so this second call must leave the number of owners
  // alone and log a message.
  box.Setup();
  EXPECT_EQ(registry.OwnerCount(), owners);
  EXPECT_EQ(world.log().Count("이미 등록된 ISaveFile입니다 EquipBoxManager"), 1);
  // Without a player Setup follows nothing and fails on nothing.
  PlayerLinks::Clear();
  // Registration goes by object and not by name, so a second manager adds an owner even though the
  // first one is still registered.
  EquipItemManager alone;
  alone.boxManager.Setup();
  EXPECT_EQ(registry.OwnerCount(), owners + 1);
}

// A player's depth counter saved under keys 7 and 8, as the squad's moving controller saves it.
struct DepthSaveFile : ISaveFile {
  MoveAmountController& depth;
  explicit DepthSaveFile(MoveAmountController& d) : depth(d) {}
  void SaveData() override { depth.SaveData(SaveManager::Instance().registry); }
  void LoadData() override { depth.LoadData(SaveManager::Instance().registry); }
};

// A restart with a saved record of 350 m and the last gift at 350 m, the inventory loading before or after
// the depth counter: the record coming back gives nothing, and the next gift is due at 400 m.
TEST(EquipBoxRestartTest, TheSavedRecordGivesNoGiftAndTheNextIsFiftyMetresOn) {
  for (const bool inventory_first : {true, false}) {
    SCOPED_TRACE(inventory_first);
    eng::TestWorld world;
    Player player;
    DepthSaveFile depth_file(player.depth);
    EquipItemManager equipment;
    WeaponEnhanceManager enhancement;
    SaveFileRegistry& registry = SaveManager::Instance().registry;
    auto register_inventory = [&] {
      InventoryManager::Instance();
      world.RunFrames(1);  // the inventory registers after the frame of its first use
    };
    if (inventory_first) register_inventory();
    registry.Register(&depth_file);
    registry.Register(&equipment);
    registry.Register(&enhancement);
    equipment.boxManager.Setup();
    if (!inventory_first) register_inventory();

    auto record = std::make_shared<JSaveFile>();
    // Keys and values alternate. The text under key 38 marks a returning player, so no starter
    // boxes are added, and the inventory under key 1 supplies the 3 boxes expected below.
    record->userData = {"7", "20_350", "8", "1", "36", "12_350", "38", kBoxLevel0, "1", "{4,3}"};
    registry.ApplySaveFile(record);
    world.RunFrames(1);
    InventoryManager& inventory = InventoryManager::Instance();
    EXPECT_EQ(inventory.GetEntry(ItemCodes::WeaponBox)->GetAmount(), 3);
    EXPECT_EQ(equipment.boxManager.GetLastMilestone(), 350);
    EXPECT_EQ(equipment.boxManager.GetNextMilestone(), 400);
    EXPECT_EQ(player.depth.GetBestDepth(), 350);
    // Announced again outside the load (as after a reborn): still no gift.
    player.depth.RaiseDepthEvents();
    EXPECT_EQ(inventory.GetEntry(ItemCodes::WeaponBox)->GetAmount(), 3);
    // The run starts again from 0 and passes the old record. Reaching 400 m on floor 1 brings one
    // gift, 3 + 20 = 23 boxes.
    player.depth.SetMetres(0);
    player.depth.AddMetres(400);
    EXPECT_EQ(inventory.GetEntry(ItemCodes::WeaponBox)->GetAmount(), 23);
    EXPECT_EQ(equipment.boxManager.GetNextMilestone(), 450);
  }
}

// The squad's registration order: the worn equipment, the enhancement, then the box manager. A game
// saved in one run comes back whole in the next.
TEST(EquipBoxRestartTest, ASavedGameComesBackWhole) {
  // Only these two containers leave the inner block. The first world and its managers are
  // destroyed before the second world is built, so whatever comes back must have passed through
  // the saved record.
  std::vector<std::string> user_data;
  std::map<std::string, std::string> want;
  {
    eng::TestWorld world;
    Player player;
    EquipItemManager equipment;
    WeaponEnhanceManager enhancement;
    SaveFileRegistry& registry = SaveManager::Instance().registry;
    InventoryManager::Instance();
    world.RunFrames(1);  // the inventory registers after the frame of its first use, as at boot
    registry.Register(&equipment);
    registry.Register(&enhancement);
    equipment.boxManager.Setup();
    registry.ApplySaveFile(std::make_shared<JSaveFile>());  // a new player
    world.RunFrames(1);
    EquipBoxManager& box = equipment.boxManager;
    // Seven starter boxes less 1 and less the 4 opened below leave the 2 checked at the end of the
    // block.
    ASSERT_TRUE(box.OpenBoxes(1));
    box.EquipFirstPending();
    ASSERT_TRUE(box.OpenBoxes(4));
    // With the weapon worn, the four items belong to empty slots. Equipping one and selling one
    // leaves two waiting to be saved.
    box.EquipFirstPending();
    box.SellFirstPending();
    enhancement.Get(WeaponType::ShotGun)->AddPoints(600);
    enhancement.Get(WeaponType::ShotGun)->TryLevelUp(true);
    box.boxData.UnlockOption(1);
    std::shared_ptr<JSaveFile> record = registry.GetSaveFile();
    ASSERT_NE(record, nullptr);
    user_data = record->userData;
    want["weapon"] = equipment.GetItem(1)->ToSaveText();
    for (const auto& item : box.pendingItems()) want["pending"] += item->ToSaveText() + " ";
    want["level"] = box.equipLevel.ToText();
    want["box"] = box.boxData.ToSaveText();
    want["boxes"] = eng::ToText(InventoryManager::Instance().GetEntry(ItemCodes::WeaponBox)->GetAmount());
    want["shotgun"] = enhancement.Get(WeaponType::ShotGun)->ToSaveText();
    // Of the 600 points the level-up used 500, which leaves level 1 with 100 points.
    EXPECT_EQ(want["shotgun"], "1_100");
    EXPECT_EQ(want["boxes"], "2");
  }
  eng::TestWorld world;
  Player player;
  EquipItemManager equipment;
  WeaponEnhanceManager enhancement;
  SaveFileRegistry& registry = SaveManager::Instance().registry;
  InventoryManager::Instance();
  world.RunFrames(1);
  registry.Register(&equipment);
  registry.Register(&enhancement);
  equipment.boxManager.Setup();
  auto record = std::make_shared<JSaveFile>();
  record->userData = user_data;
  registry.ApplySaveFile(record);
  world.RunFrames(1);
  EquipBoxManager& box = equipment.boxManager;
  std::map<std::string, std::string> got;
  // An empty slot becomes an empty text, so a lost weapon shows up as a difference in the
  // comparison instead of a null access.
  got["weapon"] = equipment.GetItem(1) ? equipment.GetItem(1)->ToSaveText() : "";
  for (const auto& item : box.pendingItems()) got["pending"] += item->ToSaveText() + " ";
  got["level"] = box.equipLevel.ToText();
  got["box"] = box.boxData.ToSaveText();
  got["boxes"] = eng::ToText(InventoryManager::Instance().GetEntry(ItemCodes::WeaponBox)->GetAmount());
  got["shotgun"] = enhancement.Get(WeaponType::ShotGun)->ToSaveText();
  EXPECT_EQ(got, want);
  // The worn weapon's options are the player's equipment bonus again.
  EXPECT_NE(player.abilities.GetAbility(1)->GetSource(EquipItemManager::EquipmentSource), 0);
  // The option unlocked before saving counts again as well, under a source of its own, apart from
  // the equipment bonus.
  EXPECT_EQ(player.abilities.GetAbility(81)->GetSource(WeaponBoxData::WeaponBoxSource), 50);
}

}  // namespace
}  // namespace game
