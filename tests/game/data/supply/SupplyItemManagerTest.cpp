/*
 * Checks the manager that joins the item groups to the rest of the game: the player's abilities,
 * the depth counter, the save registry and the notice text. Equipping goes from the manager to the
 * kind's group, then the effects are written as source-11 shares into the linked player's
 * abilities and onChanged is raised. Kinds share one slot count but fill their slots separately.
 * Init has to come before the items are used, and a player linked beforehand supplies the depth
 * events that open slots.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/content/Content.h"
#include "game/core/JCore_UI.h"
#include "game/data/equipment/UnitAbilitySet.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/supply/SupplyItemManager.h"
#include "game/managers/SaveManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace game {
namespace {

// A standalone player: its abilities and depth counter plugged into the player links.
struct Player : eng::Lifetime {
  MoveAmountController depth;
  PlayerAbilitySet abilities;
  Player() {
    // The links point at this object's own members. A Player built later takes over, which the
    // save test uses to see loaded effects arrive in a fresh set of abilities.
    PlayerLinks::Set(&depth, &abilities, eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(this)));
  }
};

struct SupplyItemManagerTest : testing::Test {
  // Members are built in this order and destroyed in reverse, so the world and the player exist
  // before the manager and outlast it.
  eng::TestWorld world;
  Player player;
  SaveFileRegistry& registry = SaveManager::Instance().registry;
  SupplyItemManager manager;
  int changes = 0;

  SupplyItemManagerTest() {
    content::RegisterCoreTemplates(world.world());
    JCore_UI::Instance();  // the core UI, as the set-up scene places it
    manager.Init();
    // Added after Init, so changes counts only what a test itself causes.
    manager.onChanged.Add([this] { ++changes; });
  }

  // A share is a percentage on top of 1: a share of 360 reads 1 + 360 / 100 = 4.6, and an ability
  // without shares reads 1.
  double Value(int32_t code) { return player.abilities.GetAbility(code)->Value(); }
  std::string NoticeText() {
    JCore_UI* ui = JCore_UI::Instance();
    return ui && ui->UI_Notice && ui->UI_Notice->textMsg ? ui->UI_Notice->textMsg->text() : "";
  }
  std::vector<int32_t> EquippedKeys(int32_t kind) {
    std::vector<int32_t> keys;
    // The group pointer is not tested, so kind must be 1, 2 or 3; GetItemSet returns null for
    // others.
    for (const SupplyItem* item : manager.GetItemSet(kind)->EquippedItems())
      keys.push_back(SupplyItemGroup::KeyOf(*item));
    return keys;
  }
  // Every ability's source-11 share.
  std::vector<std::pair<int32_t, double>> SupplyContributions() {
    // Abilities with a zero share are left out, so an empty result means that supplies add nothing
    // anywhere.
    std::vector<std::pair<int32_t, double>> found;
    for (const auto& [code, ability] : player.abilities.abilities())
      if (ability->GetSource(SupplyItemManager::SupplySource) != 0)
        found.emplace_back(code, ability->GetSource(SupplyItemManager::SupplySource));
    return found;
  }
  SupplyItem* Owned(int32_t kind, int32_t grade, int32_t index, const char* saved = "0_1") {
    SupplyItem* item = manager.GetItem(kind, grade, index);
    // Writes the item's state directly and announces nothing; its effect reaches the abilities
    // with the next toggle. The default 0_1 is level 1 without spare pieces, the least that an
    // unlocked item holds.
    item->LoadSaveText(saved);
    return item;
  }
};

TEST_F(SupplyItemManagerTest, OneGroupPerKindAndOneSlotAtStart) {
  for (int32_t kind : {1, 2, 3}) {
    SCOPED_TRACE(kind);
    ASSERT_NE(manager.GetItemSet(kind), nullptr);
    EXPECT_EQ(manager.GetItemSet(kind)->kind, kind);
    EXPECT_EQ(manager.GetItems(kind).size(), 25u);
    EXPECT_EQ(manager.GetItem(kind, 1, 2)->kind, kind);
  }
  EXPECT_EQ(manager.GetItemSet(4), nullptr);
  EXPECT_THAT(manager.GetItems(4), IsEmpty());
  EXPECT_EQ(manager.GetItem(0, 1, 2), nullptr);
  EXPECT_FALSE(manager.IsEquipped(nullptr));
  EXPECT_EQ(manager.equipSlotCount, 1);
  // The manager signs on with the save registry as one owner, not one per group.
  EXPECT_EQ(registry.OwnerCount(), 1u);
  manager.Init();  // a second call makes nothing twice
  EXPECT_EQ(manager.itemSets.size(), 3u);
  EXPECT_EQ(registry.OwnerCount(), 1u);
}

TEST_F(SupplyItemManagerTest, AnEquippedItemRaisesItsKindsAbilityAndItsOwnedEffectDamage) {
  SupplyItem* item = manager.GetItem(2, 1, 2);
  item->AddCount(3);
  item->AddCount(4);
  // Of 3 + 4 pieces one unlocks the item and five pay for level 2, where the multiplier is 2: 2 *
  // 180 = 360 equipped and 2 * 36 = 72 owned.
  item->LevelUp();
  ASSERT_TRUE(manager.ToggleEquip(item));
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(manager.IsEquipped(item));
  EXPECT_DOUBLE_EQ(Value(86), 4.6);
  // Abilities 11 and 3 rise as well although they hold no supply share of their own, as the list
  // below shows: they follow 86 and 85.
  EXPECT_DOUBLE_EQ(Value(11), 4.6);
  EXPECT_DOUBLE_EQ(Value(85), 1.72);
  EXPECT_DOUBLE_EQ(Value(3), 1.72);
  EXPECT_THAT(SupplyContributions(), testing::UnorderedElementsAre(std::pair<int32_t, double>(86, 360),
                                                                   std::pair<int32_t, double>(85, 72)));
  // Rewritten whole each time, never added up.
  manager.ApplyEffects();
  manager.ApplyEffects();
  EXPECT_DOUBLE_EQ(Value(86), 4.6);
  // Off again: only the owned effect stays.
  ASSERT_TRUE(manager.ToggleEquip(item));
  EXPECT_DOUBLE_EQ(Value(86), 1);
  EXPECT_DOUBLE_EQ(Value(85), 1.72);
}

TEST_F(SupplyItemManagerTest, EachKindsEquipEffectGoesToItsOwnAbility) {
  ASSERT_TRUE(manager.ToggleEquip(Owned(1, 0, 0)));         // 10 x 1
  ASSERT_TRUE(manager.ToggleEquip(Owned(3, 4, 4, "0_3")));  // 10000000 x 6
  // Equip effects stay apart by kind, but ability 85 sums the owned effects across kinds: 2 + 6 *
  // 2000000 = 12000002.
  EXPECT_THAT(
      SupplyContributions(),
      testing::UnorderedElementsAre(std::pair<int32_t, double>(87, 10), std::pair<int32_t, double>(97, 6e7),
                                    std::pair<int32_t, double>(85, 2 + 6 * 2e6)));
}

TEST_F(SupplyItemManagerTest, NothingOwnedLeavesNoContribution) {
  manager.ApplyEffects();
  EXPECT_THAT(SupplyContributions(), IsEmpty());
  manager.LoadData();
  EXPECT_THAT(SupplyContributions(), IsEmpty());
}

TEST_F(SupplyItemManagerTest, RefusalsAreShownAndChangeNothing) {
  SupplyItem* never = manager.GetItem(1, 0, 0);
  // A slot is free, so the refusal is about ownership. That test is the manager's: a group by
  // itself equips items that are not owned.
  EXPECT_FALSE(manager.ToggleEquip(never));
  EXPECT_EQ(NoticeText(), "보유하지 않은 아이템입니다");
  EXPECT_THAT(EquippedKeys(1), IsEmpty());

  ASSERT_TRUE(manager.ToggleEquip(Owned(1, 0, 1)));
  EXPECT_FALSE(manager.ToggleEquip(Owned(1, 3, 3)));
  EXPECT_EQ(NoticeText(), "장착 슬롯이 부족합니다");
  EXPECT_THAT(EquippedKeys(1), ElementsAre(1));
  // Slots are counted per kind.
  EXPECT_TRUE(manager.ToggleEquip(Owned(2, 3, 3)));
  EXPECT_THAT(EquippedKeys(2), ElementsAre(33));
  EXPECT_FALSE(manager.ToggleEquip(nullptr));
  // Two toggles went through; the three refused ones raised no event.
  EXPECT_EQ(changes, 2);
}

TEST_F(SupplyItemManagerTest, BestDepthsOpenOneSlotPerEvent) {
  // The depth needed depends on the slots already open, and one event opens at most one slot. So
  // 20000 gives only the second, 6000 is enough for the third, 10000 is needed for the fourth and
  // 15000 for the fifth, which is the last.
  const struct {
    int32_t depth;
    int32_t slots;
  } kSteps[] = {{1999, 1},  {20000, 2}, {6000, 3},  {6000, 3}, {9999, 3},
                {10000, 4}, {14999, 4}, {15000, 5}, {99999, 5}};
  int want_changes = 0;
  int32_t before = manager.equipSlotCount;
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.depth);
    player.depth.onBestDepthChanged.Invoke(step.depth);
    EXPECT_EQ(manager.equipSlotCount, step.slots);
    // onChanged is expected only when the count really moved, so repeated depths stay silent.
    if (step.slots != before) ++want_changes;
    before = step.slots;
    EXPECT_EQ(changes, want_changes);
  }
}

TEST_F(SupplyItemManagerTest, SavedKeysRoundTrip) {
  ASSERT_TRUE(manager.ToggleEquip(Owned(2, 1, 2, "1_2")));
  manager.SaveData();
  // Items are saved under 150 + kind and equipped lists under 160 + kind; 170 holds the shared
  // slot count.
  const std::string items = registry.GetText(152);
  EXPECT_EQ(items.substr(0, 14), "{0,0_0,1,0_0,2");
  EXPECT_NE(items.find(",12,1_2,"), std::string::npos);
  EXPECT_EQ(items.substr(items.size() - 8), ",44,0_0}");
  // No level starting with 1 appears in kind 1's text, so kind 2's item did not end up under the
  // wrong key.
  EXPECT_EQ(registry.GetText(151).find("_1"), std::string::npos);
  EXPECT_EQ(registry.GetText(162), "{12}");
  EXPECT_EQ(registry.GetText(161), "{}");
  EXPECT_EQ(registry.GetText(163), "{}");
  EXPECT_EQ(registry.GetText(170), "1");

  // A second game reads the same state back and applies it once.
  Player restarted;
  SupplyItemManager loaded;
  loaded.Init();
  int loaded_changes = 0;
  loaded.onChanged.Add([&loaded_changes] { ++loaded_changes; });
  loaded.LoadData();
  // One event for the whole load, after items, equipped lists and slot count, not one for each
  // part.
  EXPECT_EQ(loaded_changes, 1);
  EXPECT_EQ(loaded.GetItem(2, 1, 2)->ToSaveText(), "1_2");
  EXPECT_TRUE(loaded.IsEquipped(loaded.GetItem(2, 1, 2)));
  EXPECT_EQ(loaded.equipSlotCount, 1);
  EXPECT_DOUBLE_EQ(restarted.abilities.GetAbility(86)->Value(), 4.6);
  loaded.SaveData();
  // Saving what was loaded must give back the same text, or a save would drift with each restart.
  EXPECT_EQ(registry.GetText(152), items);
  EXPECT_EQ(registry.GetText(162), "{12}");
}

TEST_F(SupplyItemManagerTest, TheSlotCountIsReadTotally) {
  // Text that is no number quietly gives 1 slot, while a number outside 1 to 5 is moved to the
  // nearer end and logged.
  const struct {
    const char* text;
    int32_t slots;
    bool logged;
  } kCases[] = {{"", 1, false}, {"abc", 1, false}, {"3", 3, false}, {"5", 5, false},
                {"0", 1, true}, {"-2", 1, true},   {"9", 5, true},  {"2147483647", 5, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // Without this the message of an earlier case would still be found.
    world.log().Clear();
    registry.SetText(SaveKeys::SupplySlotCount, c.text);
    manager.LoadData();
    EXPECT_EQ(manager.equipSlotCount, c.slots);
    EXPECT_EQ(world.log().Contains("보급품 장착 슬롯 수가 범위를 벗어났습니다"), c.logged);
  }
}

TEST_F(SupplyItemManagerTest, DamagedSavesLoadWhatTheyCan) {
  // The key x is skipped along with its text, and item 13 is reset because zz cannot be read.
  registry.SetText(152, "{x,5_1,12,1_2,13,zz}");
  registry.SetText(162, "{12,12,99,q}");
  registry.SetText(161, "{0,1,2}");  // more than the slot count: kept
  registry.SetText(151, "{0,0_1,1,0_1,2,0_1}");
  registry.SetText(170, "1");
  manager.LoadData();
  EXPECT_EQ(manager.GetItem(2, 1, 2)->ToSaveText(), "1_2");
  EXPECT_EQ(manager.GetItem(2, 1, 3)->ToSaveText(), "0_0");
  EXPECT_EQ(manager.GetItem(2, 0, 0)->ToSaveText(), "0_0");
  EXPECT_THAT(EquippedKeys(2), ElementsAre(12));
  EXPECT_THAT(EquippedKeys(1), ElementsAre(0, 1, 2));
  EXPECT_DOUBLE_EQ(Value(86), 4.6);  // once, not twice
  // Three level 1 items of kind 1 add 10, 15 and 25 percent, although only one slot is open.
  EXPECT_DOUBLE_EQ(Value(87), 1 + 0.1 + 0.15 + 0.25);
  // Only new equipping tests the slots.
  EXPECT_FALSE(manager.ToggleEquip(Owned(1, 0, 3)));
  // Taking an item off works even above the limit, and two items still stay on with one slot.
  EXPECT_TRUE(manager.ToggleEquip(manager.GetItem(1, 0, 0)));
  EXPECT_THAT(EquippedKeys(1), ElementsAre(1, 2));
}

TEST(SupplyItemManagerAloneTest, WithoutAPlayerNothingIsWrittenAndNoSlotOpens) {
  eng::TestWorld world;
  SupplyItemManager manager;
  manager.Init();
  SupplyItem* item = manager.GetItem(1, 0, 0);
  item->AddCount(1);
  EXPECT_TRUE(manager.ToggleEquip(item));
  // Nothing was saved, so the load takes away the piece added above and the item is unowned again.
  manager.LoadData();
  EXPECT_EQ(manager.equipSlotCount, 1);
  // A squad plugged in later gets the effects at the next change.
  Player player;
  manager.ApplyEffects();
  EXPECT_DOUBLE_EQ(player.abilities.GetAbility(85)->Value(), 1);  // nothing owned after the load
}

}  // namespace
}  // namespace game
