/*
 * Checks three notices: a strip that sums item gains and redraws on a timer, a text notice held by
 * the core UI, and a result list with a fixed number of slots. NoticeFixture registers the
 * templates first; Place then makes a copy of one by its path and returns its component. The tests
 * feed the notice, advance the world's clock where drawing or hiding is delayed, and read the
 * visible slots back through Shown. Expected texts come from X, so they are formatted by the same
 * code as an item amount's slot text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/content/Content.h"
#include "game/content/PresentationContent.h"
#include "game/core/JCore_UI.h"
#include "game/data/items/ItemAmount.h"
#include "game/managers/BackKeyHandler.h"
#include "game/ui/UI_Notice_Item.h"
#include "game/ui/UI_Notice_Result.h"
#include "game/ui/widgets/JDisplay_Bundle.h"

using testing::ElementsAre;

namespace game {
namespace {

struct NoticeFixture : testing::Test {
  eng::TestWorld world;
  eng::UiDriver ui{world};
  NoticeFixture() {
    // Registration has to come before a test body runs, since Place looks templates up by path.
    content::RegisterCoreTemplates(world.world());
    content::RegisterNoticeTemplates(world.world());
  }
  // The copy belongs to the world, so the returned reference is good only while that object lives.
  template <class T>
  T& Place(const std::string& path) {
    eng::SceneObject* proto = world->LoadTemplate(path);
    EXPECT_NE(proto, nullptr);
    eng::SceneObject& copy = world->Instantiate(*proto);
    return *copy.GetComponent<T>();
  }
  // Texts of the shown slots, in order.
  template <class Slots>
  static std::vector<std::string> Shown(const Slots& slots) {
    std::vector<std::string> texts;
    for (const auto& slot : slots)
      if (slot->gameObject().activeSelf()) texts.push_back(slot->textInfo->text());
    return texts;
  }
  // The code is fixed at 0 although the result is compared with slots of other codes, so this
  // relies on the slot text depending on the amount alone.
  static std::string X(double amount) { return ItemAmount(0, amount, false).GetSlotText(); }
};

TEST_F(NoticeFixture, ItemStripSumsGainsOfOneCodeIntoOneSlot) {
  auto& strip = Place<UI_Notice_Item>("Corvane/UI_Notice_Item");
  ASSERT_EQ(strip.slotItems.size(), 10u);
  EXPECT_FALSE(strip.gameObject().activeSelf());
  // The gains come 0.3 s apart, well inside the two seconds the strip stays up, so they add up to
  // 1500 in one showing.
  for (double amount : {100, 200, 300, 400, 500}) {
    strip.AddList(ItemAmount(0, amount, false));
    world.RunFor(0.3);
  }
  EXPECT_TRUE(strip.gameObject().activeSelf());
  EXPECT_THAT(strip.order, ElementsAre(0));
  EXPECT_EQ(strip.totals.at(0).amount, 1500);
  EXPECT_THAT(Shown(strip.slotItems), ElementsAre(X(1500)));
}

TEST_F(NoticeFixture, ItemStripRedrawsATenthOfASecondLaterAlsoWhileHidden) {
  auto& strip = Place<UI_Notice_Item>("Corvane/UI_Notice_Item");
  strip.AddList(ItemAmount(3, 5, false));
  // The strip is still inactive after taking the gain, so its redraw delay must run without its
  // own object being active. It is hidden at 0.05 s and shown by 0.11 s.
  EXPECT_FALSE(strip.gameObject().activeSelf());
  world.RunFor(0.05);
  EXPECT_FALSE(strip.gameObject().activeSelf());
  world.RunFor(0.06);
  EXPECT_TRUE(strip.gameObject().activeSelf());
  EXPECT_THAT(Shown(strip.slotItems), ElementsAre(X(5)));
}

TEST_F(NoticeFixture, AnEleventhCodeDropsTheOldest) {
  auto& strip = Place<UI_Notice_Item>("Corvane/UI_Notice_Item");
  // Codes 0 to 10 are eleven for ten slots, so code 0 goes, together with its total. Code 5 starts
  // at 5 + 1 = 6 and reaches 106 with the gain below.
  for (int code = 0; code <= 10; ++code) strip.AddList(ItemAmount(code, code + 1, false));
  strip.AddList(ItemAmount(5, 100, false));  // known code: adds to its total
  world.RunFor(0.15);
  EXPECT_THAT(strip.order, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
  EXPECT_EQ(strip.totals.count(0), 0u);
  EXPECT_EQ(strip.totals.at(5).amount, 106);
  const std::vector<std::string> shown = Shown(strip.slotItems);
  ASSERT_EQ(shown.size(), 10u);
  EXPECT_EQ(shown.front(), X(2));
  // Order 1, 2, 3, 4, 5 puts code 5 at index 4: a further gain raises its total without moving it
  // to the end.
  EXPECT_EQ(shown[4], X(106));
  EXPECT_EQ(shown.back(), X(11));
}

TEST_F(NoticeFixture, StripHidesTwoSecondsAfterItsLastRedrawAndStartsEmpty) {
  auto& strip = Place<UI_Notice_Item>("Corvane/UI_Notice_Item");
  strip.AddList(ItemAmount(0, 10, false));
  strip.AddList(ItemAmount(1, 20, false));
  world.RunFor(0.1);
  ASSERT_TRUE(strip.gameObject().activeSelf());
  world.RunFor(1.0);
  strip.AddList(ItemAmount(0, 5, false));  // redraw at 1.2 s: shown until 3.2 s
  // The clock stands at 3.1 s after this wait, just before the hiding time, and at 3.25 s after
  // the next one.
  world.RunFor(2.0);
  EXPECT_TRUE(strip.gameObject().activeSelf());
  world.RunFor(0.15);
  EXPECT_FALSE(strip.gameObject().activeSelf());
  EXPECT_TRUE(strip.order.empty());
  EXPECT_TRUE(strip.totals.empty());
  // The remaining time is back at its full two seconds, ready for the next showing.
  EXPECT_FLOAT_EQ(strip.remainTime, 2.0f);
  // A new code after hiding shows alone; codes 0 and 1 must not come back with it.
  strip.AddList(ItemAmount(2, 7, false));
  world.RunFor(0.15);
  EXPECT_THAT(Shown(strip.slotItems), ElementsAre(X(7)));
}

TEST_F(NoticeFixture, TheCoreUiHoldsTheCheckNotice) {
  JCore_UI* core = JCore_UI::Instance();
  ASSERT_NE(core, nullptr);
  ASSERT_TRUE(core->UI_Notice_Check);
  UI_Notice_Check& check = *core->UI_Notice_Check;
  EXPECT_FALSE(check.gameObject().activeSelf());
  ASSERT_TRUE(check.DisplayBundle);
  ASSERT_TRUE(check.textInfo);
  const std::string root = core->gameObject().name() + "/UI_Notice_Check";

  check.Notice("장비 상자가 부족합니다");
  world.RunFrames(1);
  EXPECT_TRUE(ui.IsShown(root));
  EXPECT_EQ(ui.Text(root + "/frame/textInfo"), "장비 상자가 부족합니다");
  EXPECT_FALSE(check.DisplayBundle->gameObject().activeSelf());

  // The caller fills the bundle after the notice; the next notice empties and hides it.
  JDisplay_Bundle& bundle = *check.DisplayBundle;
  // Both objects are made outside the notice; adding them moves them under the bundle's grid,
  // where they are counted as its children.
  bundle.AddObjects(content::BuildSlotDisplay(world.Spawn("loose"), "slot").gameObject());
  bundle.AddObjects(world.Spawn("b"));
  world.RunFrames(1);
  EXPECT_TRUE(ui.IsShown(root + "/frame/trGrid/DisplayBundle"));
  EXPECT_EQ(bundle.trGrid->children().size(), 2u);
  check.Notice("다음");
  world.RunFrames(1);
  EXPECT_FALSE(bundle.gameObject().activeSelf());
  EXPECT_TRUE(bundle.trGrid->children().empty());

  EXPECT_TRUE(ui.Click(root + "/frame/btnCheck"));
  world.RunFrames(1);
  EXPECT_FALSE(check.gameObject().activeSelf());
}

TEST_F(NoticeFixture, TheBackKeyClosesTheCheckNotice) {
  UI_Notice_Check& check = *JCore_UI::Instance()->UI_Notice_Check;
  // The result is not used: the call is there so that the handler exists before the notice opens
  // and the key arrives.
  BackKeyHandler::Instance();
  check.Notice("확인해 주세요");
  ui.PressKey(eng::KeyCode::Escape);
  world.RunFrames(2);
  EXPECT_FALSE(check.gameObject().activeSelf());
}

TEST_F(NoticeFixture, ResultNoticeFillsItsSlotsInOrder) {
  auto& result = Place<UI_Notice_Result>("Corvane/UI_Notice_Result");
  ASSERT_EQ(result.slot_Items.size(), 5u);
  // With nothing to list, the notice does not open at all.
  result.Notice({});
  EXPECT_FALSE(result.gameObject().activeSelf());

  const struct {
    int count;
    int shown;
  } kCases[] = {{3, 3}, {5, 5}, {7, 5}, {1, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.count);
    std::vector<ItemAmount> items;
    for (int i = 0; i < c.count; ++i) items.emplace_back(i, 10 * (i + 1), false);
    result.Notice(items);
    EXPECT_TRUE(result.gameObject().activeSelf());
    const std::vector<std::string> shown = Shown(result.slot_Items);
    ASSERT_EQ(static_cast<int>(shown.size()), c.shown);
    for (int i = 0; i < c.shown; ++i) EXPECT_EQ(shown[i], X(10 * (i + 1)));
  }
}

}  // namespace
}  // namespace game
