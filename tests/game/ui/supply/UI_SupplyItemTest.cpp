// The supply item screen on a loaded new player's town: auto-equip, level-up-all and combine-all on
// one kind, the two guide questions and the level-up effect of a grid slot.
#include <gtest/gtest.h>

#include <string>

#include "game/data/supply/SupplyItem.h"
#include "game/data/supply/SupplyItemGroup.h"
#include "game/data/supply/SupplyItemManager.h"
#include "game/ui/supply/UI_SupplyItem.h"
#include "tests/game/ui/units/UnitScreenFixture.h"

namespace game {
namespace {

constexpr int32_t kKind = 1;

struct SupplyScreenTest : UnitScreenFixture {
  UI_SupplyItem* supply = nullptr;
  int changes = 0;

  // The base set-up has to run first, since it provides the manager and the game used here. The
  // loaded player may already own or wear items of the kind, so their progress and the equipped
  // set are cleared to give each test an empty start.
  void SetUp() override {
    UnitScreenFixture::SetUp();
    supply = dynamic_cast<UI_SupplyItem*>(manager->UI_SupplyItem.Get());
    ASSERT_NE(supply, nullptr);
    for (SupplyItem* item : Supplies().GetItems(kKind)) item->ResetProgress();
    Supplies().GetItemSet(kKind)->SetEquipped({});
    // Added after the clearing above, so whatever that raises is not counted and changes starts
    // each test at 0.
    Supplies().onChanged.Add(eng::Action(eng::CallbackKey{this, &changes}, [this] { ++changes; }));
  }
  SupplyItemManager& Supplies() { return *game->SupplyItemManager; }
  SupplyItem& Item(int32_t grade, int32_t index) { return *Supplies().GetItem(kKind, grade, index); }
};

TEST_F(SupplyScreenTest, NothingToDoShowsItsNoticeAndChangesNothing) {
  struct Case {
    void (*press)(UI_SupplyItem&);
    const char* notice;
    bool nothingOwned;
  };
  const Case cases[] = {
      {[](UI_SupplyItem& screen) { screen.AutoEquip(); }, UI_SupplyItem::kNothingToEquip, true},
      {[](UI_SupplyItem& screen) { screen.LevelUpAll(); }, UI_SupplyItem::kNothingToLevelUp, false},
      {[](UI_SupplyItem& screen) { screen.CombineAll(); }, UI_SupplyItem::kNothingToCombine, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice);
    // Undoes what the previous round gave the item, so AddCount starts from an unowned item again
    // and the rounds do not add up.
    Item(0, 0).ResetProgress();
    if (!c.nothingOwned) {
      Item(0, 0).AddCount(5);  // level 1 and 4 spare: too few for a combine or a level
      Item(0, 0).UseCount(4);
    }
    c.press(*supply);
    EXPECT_EQ(Notice(), c.notice);
    EXPECT_EQ(changes, 0);
  }
  // The last round leaves one item owned but not worn. That is enough for auto-equip to have
  // something to offer, while no level can be bought.
  EXPECT_FALSE(supply->IsCanLevelUP(kKind));
  EXPECT_TRUE(supply->IsCanEquip(kKind));
}

TEST_F(SupplyScreenTest, CombineAllCascadesUpTheKindWithOneSound) {
  // Five pieces make one of the next item. The 30 spare become 6 of index 1: one opens it at level
  // 1 and the other 5 become a single piece of index 2, which opens that at level 1. Nothing is
  // left over on the way.
  Item(0, 0).AddCount(31);  // level 1 and 30 spare
  supply->CombineAll();
  EXPECT_EQ(Item(0, 0).GetCount(), 0);
  EXPECT_EQ(Item(0, 1).GetLevel(), 1);
  EXPECT_EQ(Item(0, 1).GetCount(), 0);
  EXPECT_EQ(Item(0, 2).GetLevel(), 1);
  EXPECT_EQ(Item(0, 2).GetCount(), 0);
  // The cascade runs over two items but is one press, so it plays one sound and raises onChanged
  // once.
  EXPECT_EQ(CombineSounds(), 1);
  EXPECT_EQ(changes, 1);
}

TEST_F(SupplyScreenTest, LevelUpAllRaisesAnItemAsFarAsItsPiecesGo) {
  Item(0, 0).AddCount(36);  // level 1 and 35 spare: 5 to level 2, 30 to level 3
  EXPECT_TRUE(supply->IsCanLevelUP(kKind));
  supply->LevelUpAll();
  EXPECT_EQ(Item(0, 0).GetLevel(), 3);
  EXPECT_EQ(Item(0, 0).GetCount(), 0);
  EXPECT_EQ(CombineSounds(), 1);
  EXPECT_EQ(changes, 1);
}

// Item (1, 2) wins over (0, 4), so a higher grade outweighs a higher index within a lower grade.
// Exactly one item of the kind ends up worn, and once the best one is on, IsCanEquip turns false.
TEST_F(SupplyScreenTest, AutoEquipPutsOnTheOwnedItemOfTheHighestValue) {
  Item(0, 0).AddCount(1);
  Item(1, 2).AddCount(1);
  Item(0, 4).AddCount(1);
  supply->AutoEquip();
  const std::vector<SupplyItem*> worn = Supplies().GetItemSet(kKind)->EquippedItems();
  ASSERT_EQ(worn.size(), 1u);
  EXPECT_EQ(worn[0], &Item(1, 2));
  EXPECT_EQ(EquipSounds(), 1);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(supply->IsCanEquip(kKind));
}

TEST_F(SupplyScreenTest, TheKindTabsPickTheKindTheButtonsActOn) {
  ASSERT_NE(supply->tap_Controller, nullptr);
  EXPECT_EQ(supply->GetSelectedKind(), 1);
  constexpr int32_t kSecondKind = 2;
  // SetUp clears only the first kind, so the second gets the same empty start here before its
  // single item is given.
  for (SupplyItem* item : Supplies().GetItems(kSecondKind)) item->ResetProgress();
  Supplies().GetItemSet(kSecondKind)->SetEquipped({});
  Supplies().GetItem(kSecondKind, 0, 3)->AddCount(1);
  // Tab indices count from 0 while kinds count from 1, so index 1 selects kind 2.
  supply->tap_Controller->SetSelectedIndex(1);
  world.Step();
  EXPECT_EQ(supply->GetSelectedKind(), kSecondKind);
  supply->AutoEquip();
  const std::vector<SupplyItem*> worn = Supplies().GetItemSet(kSecondKind)->EquippedItems();
  ASSERT_EQ(worn.size(), 1u);
  EXPECT_EQ(worn[0], Supplies().GetItem(kSecondKind, 0, 3));
  EXPECT_TRUE(Supplies().GetItemSet(kKind)->EquippedItems().empty()) << "the first kind is left alone";
}

TEST_F(SupplyScreenTest, ASlotEffectOffTheGridIsSkipped) {
  supply->gameObject().SetActive(true);
  // The loop holds no expectation of its own: the test passes when every call returns normally,
  // including those for the negative and the large code.
  for (int32_t code : {0, 44, 5, 99, -1}) {
    SCOPED_TRACE(code);
    supply->OnSupplyItemChanged(code);
  }
}

}  // namespace
}  // namespace game
