/*
 * Drives the money ticker on a bare canvas: messages go in through ShowMsg or the item-change
 * handler, and Lines reads the texts back from top to bottom. World time moves the ticks that
 * clear them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/content/EventScreensContent.h"
#include "game/content/UiBuild.h"
#include "game/data/core/ItemCodes.h"
#include "game/ui/JTemplateLoader.h"
#include "game/ui/events/MoneyAlert.h"

namespace game {
namespace {

using testing::ElementsAre;

struct MoneyAlertTest : testing::Test {
  eng::TestWorld world;
  MoneyAlert* alert = nullptr;
  void SetUp() override {
    eng::SceneObject& canvas = world.Spawn("Canvas");
    content::MakeCanvas(canvas, 0);
    alert = &content::BuildMoneyAlert(canvas, {0, 0});
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (const auto& t : alert->texts) out.push_back(t->text());
    return out;
  }
};

TEST_F(MoneyAlertTest, NewMessagesEnterOnTopAndPushTheOthersDown) {
  for (const char* m : {"a", "b", "c", "d", "e"}) alert->ShowMsg(m);
  // There are four lines, so the fifth message pushes "a" off the bottom.
  EXPECT_THAT(Lines(), ElementsAre("e", "d", "c", "b"));
  alert->ShowMsg("x");
  // An equal message is not merged; it takes a line of its own.
  alert->ShowMsg("x");
  EXPECT_THAT(Lines(), ElementsAre("x", "x", "e", "d"));
}

TEST_F(MoneyAlertTest, LinesClearOnTheThirdTickAfterTheLastMessage) {
  const struct {
    std::vector<double> messages;  // seconds after the ticker is shown
    double shownUntil, clearedBy;
  } kCases[] = {{{0.5}, 2.9, 3.1}, {{0.5, 2.5}, 4.9, 5.1}};
  // With a tick each second, a message at 0.5 sees ticks at 1, 2 and 3 and is gone at 3. A second
  // one at 2.5 starts the count again, so both last through 3 and 4 and go at 5.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.shownUntil);
    alert->gameObject().SetActive(false);
    for (auto& t : alert->texts) t->SetText("");
    alert->gameObject().SetActive(true);  // the ticks start again from here
    double now = 0;
    for (double at : c.messages) {
      world.RunFor(at - now);
      now = at;
      alert->ShowMsg("m" + std::to_string(static_cast<int>(at * 10)));
    }
    world.RunFor(c.shownUntil - now);
    EXPECT_NE(Lines()[0], "");
    world.RunFor(c.clearedBy - c.shownUntil);
    EXPECT_THAT(Lines(), ElementsAre("", "", "", ""));
  }
}

TEST_F(MoneyAlertTest, TheWalletHandlerShowsGainsOnly) {
  world.Spawn("RegistItem").AddComponent<RegistItem>();
  // Spending and a refused spending leave the first line empty; an insertion is written with a
  // sign and a thousands separator.
  alert->OnItemChanged(ItemChange(nullptr, ItemAmount(ItemCodes::Dia, 15000, false), ItemChangeResult::USE));
  alert->OnItemChanged(ItemChange(nullptr, ItemAmount(ItemCodes::Dia, 15000, false), ItemChangeResult::NOT_ENOUGH));
  EXPECT_EQ(Lines()[0], "");
  alert->OnItemChanged(ItemChange(nullptr, ItemAmount(ItemCodes::Dia, 15000, false), ItemChangeResult::INSERT));
  EXPECT_EQ(Lines()[0], "다이아 +15,000");
}

}  // namespace
}  // namespace game
