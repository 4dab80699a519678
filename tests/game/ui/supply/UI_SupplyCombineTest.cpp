// The supply combine panel and its static combine on a loaded new player: the next item, the chosen
// count with its buttons and texts, a chosen combine and the combine along a grade.
#include <gtest/gtest.h>

#include <string>

#include "game/content/SupplyViewsContent.h"
#include "game/data/supply/SupplyItem.h"
#include "game/data/supply/SupplyItemManager.h"
#include "game/ui/supply/UI_SupplyCombine.h"
#include "tests/game/ui/units/UnitScreenFixture.h"

namespace game {
namespace {

// Checks combining supply items of one kind, through the static functions and through the panel's
// buttons. Own sets up the source pieces, OpenPanel works out the largest possible count, the
// buttons adjust it, and a combine moves the pieces and closes the panel. Five pieces make one of
// the next item, and an item's first piece goes into raising it to level 1, so the resulting
// counts are one lower than the number made. Two listeners track the manager's changes and the
// pieces produced.
constexpr int32_t kKind = 1;

struct SupplyCombineTest : UnitScreenFixture {
  UI_SupplyCombine* panel = nullptr;
  int changes = 0;
  // A sum of the pieces reported by the combine event, not the number of events.
  int made = 0;

  // The root is inactive while the panel is built under it, so nothing in it starts half finished.
  // The base SetUp has to run first, because it supplies the manager and the game used here.
  void SetUp() override {
    UnitScreenFixture::SetUp();
    eng::SceneObject& root = world.Spawn("Root", &manager->gameObject());
    root.SetActive(false);
    panel = &content::BuildSupplyCombine(root);
    root.SetActive(true);
    Supplies().onChanged.Add(eng::Action(eng::CallbackKey{this, &changes}, [this] { ++changes; }));
    UI_SupplyCombine::onCombine().AddListener(
        eng::Callback<int32_t>(eng::CallbackKey{this, &made}, [this](int32_t n) { made += n; }));
  }
  // The combine event is static and outlives the fixture, so a listener left behind would write
  // into a destroyed test. The key alone identifies the listener, so an empty function is enough.
  void TearDown() override {
    UI_SupplyCombine::onCombine().RemoveListener(eng::Callback<int32_t>(eng::CallbackKey{this, &made}, nullptr));
  }
  SupplyItemManager& Supplies() { return *game->SupplyItemManager; }
  SupplyItem& Item(int32_t grade, int32_t index) { return *Supplies().GetItem(kKind, grade, index); }
  // Level 1 and `spare` spare pieces.
  SupplyItem& Own(int32_t grade, int32_t index, int32_t spare) {
    SupplyItem& item = Item(grade, index);
    item.AddCount(spare + 1);
    return item;
  }
  bool Interactable(const eng::Ref<eng::Button>& button) const { return button->interactable(); }
};

TEST_F(SupplyCombineTest, TheNextItemRunsThroughTheIndexesThenTheGrades) {
  EXPECT_EQ(UI_SupplyCombine::GetNextItem(&Item(0, 0)), &Item(0, 1));
  // Index 4 is the last of a grade and leads on to index 0 of the next one. The last index of the
  // last grade has no successor.
  EXPECT_EQ(UI_SupplyCombine::GetNextItem(&Item(0, 4)), &Item(1, 0));
  EXPECT_EQ(UI_SupplyCombine::GetNextItem(&Item(4, 4)), nullptr);
  EXPECT_EQ(UI_SupplyCombine::GetNextItem(nullptr), nullptr);
}

TEST_F(SupplyCombineTest, ACombineTakesFivePiecesPerPieceOnlyWhenTheyAreHeld) {
  SupplyItem& source = Own(0, 0, 12);
  SupplyItem& next = Item(0, 1);
  // Three pieces would need 15 and only 12 are held. The request is refused whole, not cut down to
  // two.
  EXPECT_FALSE(UI_SupplyCombine::Combine(&source, 3));
  EXPECT_FALSE(UI_SupplyCombine::Combine(&source, 0));
  EXPECT_FALSE(UI_SupplyCombine::Combine(nullptr, 1));
  EXPECT_EQ(source.GetCount(), 12);
  EXPECT_EQ(made, 0);
  // Takes 2 * 5 = 10 of the 12. Of the two pieces made, one becomes level 1 and one stays as the
  // count.
  ASSERT_TRUE(UI_SupplyCombine::Combine(&source, 2));
  EXPECT_EQ(source.GetCount(), 2);
  // The first piece of a new item raises it to level 1.
  EXPECT_EQ(next.GetLevel(), 1);
  EXPECT_EQ(next.GetCount(), 1);
  EXPECT_EQ(made, 2);
  EXPECT_FALSE(UI_SupplyCombine::Combine(&Own(4, 4, 10), 1)) << "nothing after grade S index 4";
}

TEST_F(SupplyCombineTest, TheLastItemDoesNotOpen) {
  panel->OpenPanel(&Own(4, 4, 10));
  EXPECT_EQ(Notice(), UI_SupplyCombine::kCannotCombine);
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(SupplyCombineTest, TheTextsAndButtonsFollowTheChosenCount) {
  struct Case {
    int32_t spare;
    int32_t max;
    std::string source_text;
    std::string next_text;
  };
  // 4 / 5 rounds down to no combine and plain amounts. 12 / 5 gives two, so the source shows -10
  // and the target +2.
  const Case cases[] = {{4, 0, "4", "0"},
                        {12, 2, "<color=#CC4C4C>12 (-10)</color>", "<color=#27D22C>3 (+2)</color>"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spare);
    // Clears what the previous case left, since Own adds to the existing progress.
    Item(0, 0).ResetProgress();
    Item(0, 1).ResetProgress();
    Own(0, 0, c.spare);
    if (c.max > 0) Own(0, 1, 3);
    panel->OpenPanel(&Item(0, 0));
    ASSERT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(panel->combineCount, c.max);
    EXPECT_EQ(panel->textMaxAmount->text(), "최대 합성 가능 수 : " + std::to_string(c.max) + "개 ");
    EXPECT_EQ(panel->slot_Item->textAmount->text(), c.source_text);
    EXPECT_EQ(panel->slot_ItemNext->textAmount->text(), c.next_text);
    EXPECT_EQ(Interactable(panel->btnCombine), c.max > 0);
    EXPECT_EQ(Interactable(panel->btnMin), c.max > 1);
    // The panel opens at the largest count, so there is nothing left to add in either case.
    EXPECT_FALSE(Interactable(panel->btnAdd));
    EXPECT_FALSE(Interactable(panel->btnMax));
  }
  // Down to one, then back up.
  panel->btnSub->Click();
  EXPECT_EQ(panel->combineCount, 1);
  EXPECT_FALSE(Interactable(panel->btnSub));
  EXPECT_TRUE(Interactable(panel->btnAdd));
  panel->btnMax->Click();
  EXPECT_EQ(panel->combineCount, 2);
  panel->btnMin->Click();
  EXPECT_EQ(panel->combineCount, 1);
  panel->btnAdd->Click();
  EXPECT_EQ(panel->combineCount, 2);
}

TEST_F(SupplyCombineTest, AChosenCombineClosesWithTheSoundAndTheChangeEvent) {
  Own(0, 0, 12);
  panel->OpenPanel(&Item(0, 0));
  // Lowers the count from 2 to 1, so 5 of the 12 pieces are used and 7 remain.
  panel->btnSub->Click();
  panel->btnCombine->Click();
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_EQ(Item(0, 0).GetCount(), 7);
  EXPECT_EQ(Item(0, 1).GetLevel(), 1);
  EXPECT_EQ(CombineSounds(), 1);
  EXPECT_EQ(changes, 1);
}

TEST_F(SupplyCombineTest, CombiningAlongTheGradeCarriesThePiecesOn) {
  Own(0, 2, 25);
  panel->OpenPanel(&Item(0, 2));
  // 25 pieces make five of index 3: one gives level 1 and four remain. Four are under the five
  // needed, so the chain stops and index 4 stays unowned.
  panel->btnCombine_All->Click();
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_EQ(Item(0, 2).GetCount(), 0);
  EXPECT_EQ(Item(0, 3).GetLevel(), 1);
  EXPECT_EQ(Item(0, 3).GetCount(), 4);
  EXPECT_EQ(Item(0, 4).GetLevel(), 0);
  EXPECT_EQ(CombineSounds(), 1);
  EXPECT_EQ(changes, 1);
  // Nothing left to combine: the notice, and the panel closes.
  panel->OpenPanel(&Item(0, 2));
  panel->btnCombine_All->Click();
  EXPECT_EQ(Notice(), UI_SupplyCombine::kNothingToCombine);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  // The empty attempt adds no sound to the one already counted.
  EXPECT_EQ(CombineSounds(), 1);
}

}  // namespace
}  // namespace game
