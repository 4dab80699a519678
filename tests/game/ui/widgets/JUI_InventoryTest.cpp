/*
 * Checks how a pooled list view grows, hides and hands out its slots. The fixture ties a concrete
 * list to a hidden template and to a callback that numbers each new slot; a test then calls
 * SetSlotCount and compares the pool size, the active flags and those numbers. Slots past the
 * requested count stay in the pool switched off, so pool size and number shown are checked as
 * separate facts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/ui/widgets/JUI_Inventory.h"

using testing::ElementsAre;

namespace game {
namespace {

class CellSlot : public eng::Component {
  ENG_COMPONENT(CellSlot)

 public:
  int bound = -1;
};

class CellList : public JUI_Inventory<CellSlot> {
  ENG_COMPONENT(CellList)
};

// A list view with its template kept hidden outside it; every new slot is counted and numbered.
struct InventoryFixture : testing::Test {
  eng::TestWorld world;
  CellList* list = nullptr;
  CellSlot* sample = nullptr;
  int inits = 0;

  InventoryFixture() {
    eng::SceneObject& templ = world.Spawn("Template");
    templ.SetActive(false);
    sample = &templ.AddComponent<CellSlot>();
    list = &world.Spawn("List").AddComponent<CellList>();
    list->sample = sample;
    // The number is taken before the increment: the first slot gets 0, and inits ends as the count
    // of slots made.
    list->onInitSlot = [this](CellSlot* slot) { slot->bound = inits++; };
  }
  std::vector<bool> Shown() const {
    std::vector<bool> out;
    for (const auto& slot : list->slots) out.push_back(slot->gameObject().activeSelf());
    return out;
  }
};

TEST_F(InventoryFixture, PoolGrowsOnlyByTheMissingSlots) {
  // The cases run on one list, so each starts from the pool the last one left. After five slots, a
  // count of 2 keeps all 5 and hides slots 2 to 4; a count of 7 then makes just two more.
  const struct {
    int count;
    size_t slots;
    int inits;
    int shown;
  } kCases[] = {{5, 5, 5, 5}, {2, 5, 5, 2}, {7, 7, 7, 7}, {0, 7, 7, 0}, {3, 7, 7, 3}, {7, 7, 7, 7}};
  std::vector<CellSlot*> made;
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "count=" << c.count);
    list->SetSlotCount(c.count);
    EXPECT_EQ(list->slots.size(), c.slots);
    EXPECT_EQ(inits, c.inits);
    const std::vector<bool> shown = Shown();
    for (size_t i = 0; i < shown.size(); ++i)
      EXPECT_EQ(shown[i], static_cast<int>(i) < c.shown) << "slot " << i;
    // made holds the previous round's pointers, so a pool that rebuilt its slots would fail here
    // even with the right size.
    for (size_t i = 0; i < made.size(); ++i) EXPECT_EQ(list->slots[i].Get(), made[i]) << "slots are kept";
    made.clear();
    for (const auto& slot : list->slots) made.push_back(slot.Get());
  }
  EXPECT_FALSE(world.log().Contains("Num is over ListCount"));
}

TEST_F(InventoryFixture, SlotsAreTheViewsChildrenInCreationOrder) {
  list->SetSlotCount(3);
  ASSERT_EQ(list->gameObject().children().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    CellSlot* slot = list->slots[i].Get();
    EXPECT_EQ(&slot->gameObject(), list->gameObject().children()[i]);
    EXPECT_EQ(slot->bound, static_cast<int>(i)) << "onInitSlot ran before the slot was listed";
    EXPECT_EQ(slot->transform().localScale(), (eng::Vector3{1, 1, 1}));
  }
  EXPECT_FALSE(sample->gameObject().activeSelf()) << "the template is left alone";
}

TEST_F(InventoryFixture, InitCallbackRunsOnlyAtCreation) {
  list->SetSlotCount(5);
  list->SetSlotCount(3);
  EXPECT_EQ(inits, 5);
  int replaced = 0;
  list->InitOnCreateSlot([&](CellSlot*) { ++replaced; });
  // Five slots exist although two are hidden, so growing to 7 calls the new callback twice.
  list->SetSlotCount(7);
  EXPECT_EQ(inits, 5);
  EXPECT_EQ(replaced, 2);
}

TEST_F(InventoryFixture, ActionSlotVisitsHiddenSlotsInOrder) {
  list->SetSlotCount(4);
  list->SetSlotCount(1);
  std::vector<int> seen;
  list->ActionSlot([&](CellSlot* slot) { seen.push_back(slot->bound); });
  EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3));
}

TEST_F(InventoryFixture, GetSlotOutsideThePoolGivesNone) {
  list->SetSlotCount(7);
  EXPECT_EQ(list->GetSlot(6), list->slots[6].Get());
  for (int index : {7, -1}) {
    SCOPED_TRACE(index);
    // Cleared so that the message must come from this index.
    world.log().Clear();
    EXPECT_EQ(list->GetSlot(index), nullptr);
    EXPECT_TRUE(world.log().Contains("슬롯이 존재하지 않습니다 index : " + std::to_string(index)));
  }
}

TEST_F(InventoryFixture, WithoutATemplateNothingIsMadeAndAllSlotsShow) {
  list->SetSlotCount(2);
  list->SetSlotCount(0);
  list->sample = nullptr;
  world.log().Clear();
  // Both slots were hidden before this call. They lie below the requested 4, so they end up active
  // although nothing could be added.
  list->SetSlotCount(4);
  EXPECT_THAT(world.log().Texts(eng::LogLevel::Error),
              ElementsAre(testing::HasSubstr("Slot Sample 등록 필요 : T"),
                          testing::HasSubstr("Num is over ListCount")));
  EXPECT_EQ(list->slots.size(), 2u);
  EXPECT_THAT(Shown(), ElementsAre(true, true));
}

}  // namespace
}  // namespace game
