/*
 * Checks the seven equipment slots: loading them from the save registry, saving them back,
 * swapping an item in and turning worn items into bonuses on the player's abilities. The fixture's
 * Load writes the slot texts and lets the manager read them, after which the tests look at the
 * slots, the change count and the amounts held under the equipment source. Bonuses need a linked
 * player, and the last test shows what loading does without one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/testing/TestWorld.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/data/equipment/UnitAbilitySet.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/save/SaveKeys.h"
#include "game/managers/SaveManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace game {
namespace {

constexpr const char* kArmour = "3_7_4_2_013020113";  // "공격력", "공격력 증가", "코인획득 증가"
constexpr const char* kOtherArmour = "3_2_1_5_019020111";
constexpr const char* kHelmet = "2_5_1_1_010020110";
constexpr const char* kWeapon = "11_3_1_1_015605615";

struct Player : eng::Lifetime {
  PlayerAbilitySet abilities;
  Player() {
    PlayerLinks::Set(nullptr, &abilities, eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(this)));
  }
  // Every contribution under the equipment source, by code.
  std::map<int32_t, double> Equipment() {
    std::map<int32_t, double> values;
    for (const auto& [code, ability] : abilities.abilities())
      for (const auto& [source, amount] : ability->contributions())
        if (source == EquipItemManager::EquipmentSource) values[code] = amount;
    return values;
  }
};

struct EquipItemManagerTest : testing::Test {
  eng::TestWorld world;
  Player player;
  EquipItemManager manager;
  SaveFileRegistry& registry = SaveManager::Instance().registry;
  int changes = 0;

  EquipItemManagerTest() {
    manager.onChanged.Add([this] { ++changes; });
  }
  // The map is taken by value because indexing it adds an empty text for each slot not given. All
  // seven keys are thus rewritten on every call, and nothing from an earlier case remains.
  void Load(std::map<int32_t, std::string> texts) {
    for (int32_t slot = 1; slot <= 7; ++slot) registry.SetText(SaveKeys::EquipItemBase + slot, texts[slot]);
    manager.LoadData();
  }
  std::vector<int32_t> FilledSlots() {
    std::vector<int32_t> filled;
    for (int32_t slot : manager.GetSlots())
      if (manager.GetItem(slot)) filled.push_back(slot);
    return filled;
  }
};

TEST_F(EquipItemManagerTest, ANewGameHasSevenEmptySlotsAndNoBonus) {
  Load({});
  EXPECT_THAT(manager.GetSlots(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
  EXPECT_THAT(FilledSlots(), IsEmpty());
  // Loading raises one change, not one per slot, and does so even when nothing is worn.
  EXPECT_EQ(changes, 1);
  EXPECT_THAT(player.Equipment(), IsEmpty());
  EXPECT_THAT(EquipItemManager::CollectOptions(manager.GetItems()), IsEmpty());
  EXPECT_EQ(manager.GetItem(0), nullptr);
  EXPECT_EQ(manager.GetItem(8), nullptr);
  EXPECT_TRUE(world.log().Texts(eng::LogLevel::Error).empty());
}

TEST_F(EquipItemManagerTest, SavingWritesFilledSlotsAndRemovesEmptyOnes) {
  // The stale texts prove that saving removes the key of an empty slot. Left in place, they would
  // be read as items at the next load.
  for (int32_t slot = 2; slot <= 7; ++slot) registry.SetText(SaveKeys::EquipItemBase + slot, "stale");
  manager.Equip(EquipItem::FromSaveText(kWeapon));
  manager.SaveData();
  EXPECT_EQ(registry.GetText(201), kWeapon);
  for (int32_t key = 202; key <= 207; ++key) {
    SCOPED_TRACE(key);
    EXPECT_EQ(registry.texts().count(key), 0u);
  }

  // A fresh manager reads the same registry, so the weapon it finds can come from the saved text
  // alone.
  EquipItemManager again;
  again.LoadData();
  EXPECT_THAT(again.GetSlots(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
  ASSERT_NE(again.GetItem(1), nullptr);
  EXPECT_EQ(again.GetItem(1)->ToSaveText(), kWeapon);
}

TEST_F(EquipItemManagerTest, EquipReplacesTheItemAndRebuildsTheBonuses) {
  Load({{3, kArmour}, {2, kHelmet}});
  changes = 0;
  auto next = EquipItem::FromSaveText(kOtherArmour);
  // Taken before the move, which empties next. It lets the test check that the manager keeps this
  // very object and not a copy.
  const EquipItem* worn = next.get();
  std::unique_ptr<EquipItem> old = manager.Equip(std::move(next));
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->ToSaveText(), kArmour);
  EXPECT_EQ(manager.GetItem(3), worn);
  EXPECT_EQ(changes, 1);

  // Source 2 holds the helmet and the new armour only.
  std::map<int32_t, double> want;
  // Amounts are added up because two items can carry the same option code, and the player holds
  // one total per code for this source. A leftover from the old armour would make the maps differ.
  for (const EquipItem* item : {static_cast<const EquipItem*>(manager.GetItem(2)), worn})
    for (const StatValue& stat : item->GetOptionStats()) want[stat.optionCode] += stat.value;
  EXPECT_EQ(player.Equipment(), want);
  EXPECT_GT(want.size(), 0u);

  // Nothing to equip, or an item of no slot, changes nothing.
  EXPECT_EQ(manager.Equip(nullptr), nullptr);
  // Kind 9 lies outside slots 1 to 7. The item is not handed back either: the call returns null,
  // as it does for an empty slot.
  auto stray = std::make_unique<EquipItem>(9, 1, 0, 1);
  EXPECT_EQ(manager.Equip(std::move(stray)), nullptr);
  EXPECT_EQ(changes, 1);
}

TEST_F(EquipItemManagerTest, ATextOfAnotherKindLeavesItsSlotEmpty) {
  // A text can be read correctly and still be refused when its kind does not match the slot of its
  // key. The weapon text begins with 11 and yet belongs to slot 1. The last case cannot be read at
  // all and is logged differently.
  const struct {
    int32_t slot;
    const char* text;
    bool worn;
    const char* logged;
  } kCases[] = {
      {3, kArmour, true, nullptr},
      {3, kHelmet, false, "다른 슬롯의 장비입니다 (슬롯 3)"},
      {1, kArmour, false, "다른 슬롯의 장비입니다 (슬롯 1)"},
      {2, kWeapon, false, "다른 슬롯의 장비입니다 (슬롯 2)"},
      {1, kWeapon, true, nullptr},
      {5, "5_1_2", false, "장비 데이터를 읽을 수 없습니다 : 5_1_2"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    world.log().Clear();
    Load({{c.slot, c.text}});
    EXPECT_EQ(manager.GetItem(c.slot) != nullptr, c.worn);
    if (c.worn) {
      EXPECT_EQ(manager.GetItem(c.slot)->kind, c.slot);
    }
    EXPECT_EQ(FilledSlots().size(), c.worn ? 1u : 0u);
    if (c.logged) {
      EXPECT_EQ(world.log().Count(c.logged), 1);
    }
  }
}

TEST_F(EquipItemManagerTest, CollectOptionsWalksTheMapInSlotOrder) {
  Load({{3, kArmour}, {1, kWeapon}});
  std::map<int32_t, const EquipItem*> items = manager.GetItems();
  auto candidate = EquipItem::FromSaveText(kHelmet);
  // The map is a copy whose pointers do not own the items, so candidate has to stay alive while it
  // is used.
  items[2] = candidate.get();  // what the comparison screens do
  std::vector<int32_t> codes;
  for (const StatValue& stat : EquipItemManager::CollectOptions(items)) codes.push_back(stat.optionCode);
  // Weapon, helmet, armour: three codes each, in slot order although the helmet was added last.
  // Repeated codes such as 1 stay separate here and are not summed.
  EXPECT_THAT(codes, ElementsAre(1, 60, 61, 1, 2, 11, 1, 2, 11));
  EXPECT_EQ(manager.GetItem(2), nullptr);  // the copy changed, the manager did not
}

TEST_F(EquipItemManagerTest, ThePlayerLinksReadTheWornItems) {
  PlayerLinks::SetEquipment(&manager, eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(&manager)));
  EXPECT_EQ(PlayerLinks::GetEquippedWeapon(), nullptr);
  // The link was set before this load, so it reads the manager's present state and not a snapshot.
  Load({{1, kWeapon}, {6, "6_4_0_1_010020110"}});
  EXPECT_EQ(PlayerLinks::GetEquippedWeapon(), manager.GetItem(1));
  EXPECT_EQ(PlayerLinks::GetEquippedItem(6), manager.GetItem(6));
  EXPECT_EQ(PlayerLinks::GetEquippedItem(7), nullptr);
}

TEST_F(EquipItemManagerTest, WithoutAPlayerNothingIsWritten) {
  PlayerLinks::Clear();
  Load({{3, kArmour}});
  EXPECT_NE(manager.GetItem(3), nullptr);
  // The items are worn and the change is raised as usual. Only the bonuses have nowhere to go.
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace game
