/*
 * Checks how one kind's supply items are held, equipped, valued and turned into save text. The
 * fixture's group is built from a kind alone and takes one equipped item at a time, while a group
 * given a slot pointer follows that number. Toggling goes through the slot limit, but SetEquipped
 * and LoadEquipped bypass it, so tests use them to set up longer lists. Items are known by key,
 * index + 10 * grade, and by address. The loading tests first put the group in a non-empty state,
 * so leftovers would show.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/data/supply/SupplyItemGroup.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace game {
namespace {

struct SupplyItemGroupTest : testing::Test {
  eng::TestWorld world;
  SupplyItemGroup group{2};

  std::vector<int32_t> EquippedKeys() const {
    std::vector<int32_t> keys;
    // Keys come out in equipped order, not sorted, so the tests can check the order as well as the
    // content.
    for (const SupplyItem* item : group.EquippedItems()) keys.push_back(SupplyItemGroup::KeyOf(*item));
    return keys;
  }
  SupplyItem& Item(int32_t key) { return group.items.at(key); }
  // Every item given some pieces and a level, so that a reset shows.
  void FillAll() {
    // Nine pieces at level 2: both halves differ from the 0_0 of a reset item.
    for (auto& [key, item] : group.items) item.LoadSaveText("9_2");
  }
  static std::vector<int32_t> AllKeys() {
    std::vector<int32_t> keys;
    // Gives 0 to 4, 10 to 14 and so on up to 44; a last digit of 5 to 9 belongs to no item.
    for (int32_t grade = 0; grade < 5; ++grade)
      for (int32_t index = 0; index < 5; ++index) keys.push_back(index + 10 * grade);
    return keys;
  }
};

TEST_F(SupplyItemGroupTest, ANewGroupHoldsTheKindsTwentyFiveItems) {
  const std::vector<SupplyItem*> all = group.AllItems();
  ASSERT_EQ(all.size(), 25u);
  std::vector<int32_t> keys;
  for (const SupplyItem* item : all) {
    SCOPED_TRACE(SupplyItemGroup::KeyOf(*item));
    keys.push_back(SupplyItemGroup::KeyOf(*item));
    EXPECT_EQ(item->kind, 2);
    EXPECT_FALSE(item->IsOwned());
    // Compares addresses: AllItems and GetItem must hand out the same object, or changes made
    // through one would be lost to the other.
    EXPECT_EQ(item, group.GetItem(item->grade, item->index));
  }
  EXPECT_THAT(keys, ElementsAreArray(AllKeys()));
  EXPECT_THAT(group.EquippedItems(), IsEmpty());
  EXPECT_EQ(group.EquippedValue(), 0);
  EXPECT_EQ(group.CollectionValue(), 0);
  EXPECT_TRUE(group.HasFreeSlot());
  // Key and item text alternate, and the item text is pieces_level, so unowned items are written
  // too, as 0_0.
  EXPECT_EQ(
      group.ItemsText(),
      "{0,0_0,1,0_0,2,0_0,3,0_0,4,0_0,10,0_0,11,0_0,12,0_0,13,0_0,14,0_0,20,0_0,21,0_0,22,0_0,23,0_0,24,"
      "0_0,30,0_0,31,0_0,32,0_0,33,0_0,34,0_0,40,0_0,41,0_0,42,0_0,43,0_0,44,0_0}");
  EXPECT_EQ(group.EquippedText(), "{}");
}

TEST_F(SupplyItemGroupTest, AMissingItemIsLogged) {
  const struct {
    int32_t grade, index;
    const char* log;
  } kCases[] = {
      {5, 0, "아이템 못찾음 Grade : 5, Code : 0"},
      {0, 12, "아이템 못찾음 Grade : 0, Code : 12"},  // key 12 is grade 1, index 2
      {-1, 4, "아이템 못찾음 Grade : -1, Code : 4"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.log);
    EXPECT_EQ(group.GetItem(c.grade, c.index), nullptr);
    EXPECT_TRUE(world.log().Contains(c.log));
  }
}

TEST_F(SupplyItemGroupTest, OneSlotTakesOneItem) {
  SupplyItem* first = group.GetItem(0, 1);
  SupplyItem* second = group.GetItem(3, 3);
  EXPECT_TRUE(group.ToggleEquip(first));
  EXPECT_FALSE(group.HasFreeSlot());
  EXPECT_FALSE(group.ToggleEquip(second));
  EXPECT_TRUE(world.log().Contains("장착 슬롯이 부족합니다"));
  EXPECT_THAT(EquippedKeys(), ElementsAre(1));
  EXPECT_TRUE(group.ToggleEquip(first));  // off again
  EXPECT_THAT(EquippedKeys(), IsEmpty());
  EXPECT_TRUE(group.ToggleEquip(second));
  EXPECT_THAT(EquippedKeys(), ElementsAre(33));
  EXPECT_TRUE(group.IsEquipped(second));
  EXPECT_FALSE(group.IsEquipped(first));
  EXPECT_FALSE(group.IsEquipped(nullptr));
}

TEST_F(SupplyItemGroupTest, TheSlotCountIsTheManagers) {
  // The group keeps a pointer to this variable, so it is declared first and outlives the group.
  // Raising it to 3 lets the refused third item in without telling the group.
  int32_t slots = 2;
  SupplyItemGroup shared(1, &slots);
  EXPECT_TRUE(shared.ToggleEquip(shared.GetItem(0, 0)));
  EXPECT_TRUE(shared.ToggleEquip(shared.GetItem(0, 1)));
  EXPECT_FALSE(shared.ToggleEquip(shared.GetItem(0, 2)));
  slots = 3;
  EXPECT_TRUE(shared.ToggleEquip(shared.GetItem(0, 2)));
  EXPECT_EQ(shared.EquippedText(), "{0,1,2}");
}

TEST_F(SupplyItemGroupTest, ItemsOfOtherGroupsAreRefused) {
  SupplyItemGroup other(2);
  // The copy and the other group's item match in kind, grade and index; only their address tells
  // them from the group's own item.
  SupplyItem copy(*group.GetItem(1, 1));
  EXPECT_FALSE(group.ToggleEquip(other.GetItem(1, 1)));
  EXPECT_FALSE(group.ToggleEquip(&copy));
  EXPECT_FALSE(group.ToggleEquip(nullptr));
  // The foreign item and the null are dropped, and the remaining three keep the order given.
  group.SetEquipped(
      {other.GetItem(0, 0), group.GetItem(4, 4), nullptr, group.GetItem(0, 3), group.GetItem(2, 0)});
  EXPECT_THAT(EquippedKeys(), ElementsAre(44, 3, 20));  // no slot test here
}

TEST_F(SupplyItemGroupTest, UnequipByPosition) {
  group.SetEquipped({group.GetItem(0, 0), group.GetItem(1, 1), group.GetItem(2, 2)});
  EXPECT_FALSE(group.UnequipAt(3));
  EXPECT_FALSE(group.UnequipAt(-1));
  // The argument is a place in the equipped list, not a key: place 1 holds item 11, and item 22
  // moves up behind item 0.
  EXPECT_TRUE(group.UnequipAt(1));
  EXPECT_THAT(EquippedKeys(), ElementsAre(0, 22));
  EXPECT_EQ(group.EquippedText(), "{0,22}");
}

TEST_F(SupplyItemGroupTest, ValuesOfEquippedAndOwnedItems) {
  Item(44).LoadSaveText("0_5");
  Item(12).LoadSaveText("1_2");
  Item(0).LoadSaveText("3_0");               // pieces at level 0 still own it
  group.SetEquipped({&Item(44), &Item(3)});  // item 3 is not owned: its table value counts
  // Item 44 at level 5 counts 108 times its table value; item 3 at level 0 has multiplier 1 and
  // adds 35.
  EXPECT_DOUBLE_EQ(group.EquippedValue(), 108.0 * 10000000 + 35);
  // Only owned items count here, equipped or not: item 44, item 12 with 2 * 36, and item 0 with 1
  // * 2. Item 3 is left out.
  EXPECT_DOUBLE_EQ(group.CollectionValue(), 108.0 * 2000000 + 2 * 36 + 2);
}

TEST_F(SupplyItemGroupTest, ItemsTextRoundTrip) {
  Item(0).LoadSaveText("3_2");
  Item(12).LoadSaveText("1_2");
  Item(44).LoadSaveText("7_6");
  const std::string text = group.ItemsText();
  SupplyItemGroup loaded(2);
  loaded.LoadItems(text);
  EXPECT_EQ(loaded.ItemsText(), text);
  EXPECT_EQ(loaded.items.at(12).ToSaveText(), "1_2");
}

TEST_F(SupplyItemGroupTest, LoadingItemsReadsWhatItCanAndResetsTheRest) {
  const struct {
    const char* text;
    std::vector<std::pair<int32_t, const char*>> want;  // the items left non-zero
  } kCases[] = {
      {"{12,3_2}", {{12, "3_2"}}},
      {"", {}},
      {"{}", {}},
      {"{12,x_2,13,4_1}", {{13, "4_1"}}},  // an unreadable item text resets that item
      {"{x,5_1,12,1_2}", {{12, "1_2"}}},   // a key that is no number is skipped with its text
      {"{99,5_1,12,1_2,13}", {{12, "1_2"}}},
      {"{12,1_1,12,2_2}", {{12, "2_2"}}},
      {"{ 12 ,1_1}", {{12, "1_1"}}},
      {"garbage", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    FillAll();
    group.LoadItems(c.text);
    for (auto& [key, item] : group.items) {
      // A key not named in the case must read 0_0, which proves that loading clears items the text
      // leaves out.
      std::string want = "0_0";
      for (const auto& [k, text] : c.want)
        if (k == key) want = text;
      EXPECT_EQ(item.ToSaveText(), want) << "key " << key;
    }
  }
}

TEST_F(SupplyItemGroupTest, LoadingTheEquippedList) {
  const struct {
    const char* text;
    std::vector<int32_t> want;
  } kCases[] = {
      {"{12,3}", {12, 3}},
      {"{}", {}},
      {"", {}},
      {"{x,12,99}", {12}},
      {"{0,1,2,3,4,10}", {0, 1, 2, 3, 4, 10}},  // more than the slots: kept
      {"{12,12}", {12}},
      {"{3,12,3}", {3, 12}},  // a key listed again is put on once
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // Item 44 is in none of the lists, so it would show up if loading added to the old list
    // instead of replacing it.
    group.SetEquipped({group.GetItem(4, 4)});
    group.LoadEquipped(c.text);
    EXPECT_THAT(EquippedKeys(), ElementsAreArray(c.want));
  }
}

TEST_F(SupplyItemGroupTest, ADamagedListDoesNotDoubleAnEquipBonus) {
  Item(12).LoadSaveText("1_2");
  group.LoadEquipped("{12,12}");
  // Item 12 at level 2 gives 2 * 180 = 360; equipped twice it would give 720.
  EXPECT_DOUBLE_EQ(group.EquippedValue(), 360);
}

}  // namespace
}  // namespace game
