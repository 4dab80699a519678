// The 50 m box quest: begun, it explains the box rule with the game stopped; any weapon box received
// completes it and is announced, the game stopped again until the notice is pressed. Its progress is
// the best metres seen.
#include <gtest/gtest.h>

#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/InventoryManager.h"
#include "game/tutorial/quests/Quest_MoveForBox.h"
#include "tests/game/tutorial/quests/RunEventQuestFixture.h"

namespace game {
namespace {

using MoveForBoxTest = testing_quests::RunEventQuestFixture;

// Exercises a quest fed by two events, the depth's onMetresChanged and the inventory's
// onItemChanged for weapon boxes. Each notice sets the time scale to 0, so tests dismiss the
// opening one with PressNotice before they act on the run. Subscriptions are checked by comparing
// listener counts taken before Start with those taken later, which keeps listeners of other
// objects out of the result. Wallet and events are reached through global accessors, so the quest
// and the test work on the same ones.
const ItemAmount kBoxes(ItemCodes::WeaponBox, 10, false);

// Counts the listeners for the weapon box code alone; it is meaningful only against an earlier
// reading.
size_t BoxListeners() { return GameEvents::Get().onItemChanged.CountFor(ItemCodes::WeaponBox); }

TEST_F(MoveForBoxTest, BegunItExplainsTheRuleWithTheGameStopped) {
  depth().SetMetres(20);
  // Both baselines must be read before Start, because beginning the quest adds one listener to
  // each event.
  const size_t metre_listeners = depth().onMetresChanged.Count();
  const size_t box_listeners = BoxListeners();
  auto& quest = Start<Quest_MoveForBox>(8, {.reward = kBoxes});
  EXPECT_EQ(quest.GetDescription(), "플레이어를 50m 이동하여 상자 획득하기");
  EXPECT_EQ(quest.targetCount, 50);
  EXPECT_EQ(depth().onMetresChanged.Count(), metre_listeners + 1);
  EXPECT_EQ(BoxListeners(), box_listeners + 1);
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(NoticeText(), "광산 최대 깊이가 50m 증가할 때마다\n상자가 1개씩 지급됩니다!");
  EXPECT_FLOAT_EQ(TimeScale(), 0);
  EXPECT_TRUE(Forced());
  ASSERT_TRUE(PressNotice());
  EXPECT_FLOAT_EQ(TimeScale(), 1);
  EXPECT_FALSE(Forced());
  // The 20 m reached before the quest began count as progress.
  EXPECT_EQ(quest.GetProgress(), 20);
}

TEST_F(MoveForBoxTest, AnyWeaponBoxReceivedCompletesItBelow50m) {
  depth().SetMetres(20);
  const size_t metre_listeners = depth().onMetresChanged.Count();
  const size_t box_listeners = BoxListeners();
  auto& quest = Start<Quest_MoveForBox>(8, {.reward = kBoxes});
  ASSERT_TRUE(PressNotice());
  InventoryManager& wallet = InventoryManager::Instance();
  wallet.Insert(ItemAmount(ItemCodes::Dia, 5, false));  // another item: nothing
  // The depth is still 20 m, so completion can come only from this insert. It also provides the
  // stock that the use below needs.
  wallet.Insert(ItemAmount(ItemCodes::WeaponBox, 2, false));
  ASSERT_TRUE(wallet.Use(ItemAmount(ItemCodes::WeaponBox, 1, false)));  // a use: nothing
  wallet.Insert(ItemAmount(ItemCodes::WeaponBox, 1, false));
  // Only the inserts count; each one announces the box (the second replaces the first notice).
  EXPECT_TRUE(quest.IsDone());
  // Progress reads the full 50 although the depth never passed 20 m: receiving a box fills it to
  // the target.
  EXPECT_EQ(quest.GetProgress(), 50);
  EXPECT_EQ(depth().onMetresChanged.Count(), metre_listeners) << "the metres are no longer followed";
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(NoticeText(), "50m 이동하여\n상자를 1개 획득했습니다!");
  EXPECT_FLOAT_EQ(TimeScale(), 0);
  EXPECT_TRUE(Forced());
  ASSERT_TRUE(PressNotice());
  EXPECT_FLOAT_EQ(TimeScale(), 1);
  EXPECT_FALSE(Forced());
  // The box listener outlives completion, since the second insert was still announced; it is back
  // at the baseline once the notice has been pressed.
  EXPECT_EQ(BoxListeners(), box_listeners) << "nor the boxes";
}

// The box's notice stands over the run: the town's sub-screens close and the weapon box screen hides.
TEST_F(MoveForBoxTest, TheBoxNoticeClearsTheTownAndTheWeaponBoxScreen) {
  auto& quest = Start<Quest_MoveForBox>(8, {.reward = kBoxes});
  // The opening notice has to go first, or the NoticeShown check at the end could be met by it
  // instead of the box's notice.
  ASSERT_TRUE(PressNotice());
  UI_Town& town = *manager->UI_Town_Controller;
  town.gameObject().SetActive(true);
  town.OpenPanel("reborn", 0.5f);
  eng::SceneObject& detail = manager->UI_WeaponBox_Detail->gameObject();
  detail.SetActive(true);
  // Makes sure the sub-screen really is open, as the checks for closing would otherwise pass
  // without anything having closed.
  ASSERT_TRUE(town.panelSub->activeSelf());
  InventoryManager::Instance().Insert(ItemAmount(ItemCodes::WeaponBox, 1, false));
  EXPECT_TRUE(quest.IsDone());
  EXPECT_FALSE(town.panelSub->activeSelf());
  EXPECT_EQ(town.CurrentOpenPanelName, "");
  EXPECT_FALSE(detail.activeSelf());
  EXPECT_TRUE(NoticeShown());
}

TEST_F(MoveForBoxTest, AUseOfABoxIsNoInsert) {
  // Inserted before Start, so these boxes give the use below its stock without completing the
  // quest.
  InventoryManager::Instance().Insert(ItemAmount(ItemCodes::WeaponBox, 3, false));
  auto& quest = Start<Quest_MoveForBox>(8, {.reward = kBoxes});
  ASSERT_TRUE(PressNotice());
  ASSERT_TRUE(InventoryManager::Instance().Use(ItemAmount(ItemCodes::WeaponBox, 1, false)));
  EXPECT_FALSE(quest.IsDone());
  EXPECT_FALSE(BoxShown());
  EXPECT_FLOAT_EQ(TimeScale(), 1);
}

// The rows share one quest and depend on their order: 12.7 m is cut to 12, the drop from 35 to 0
// keeps 35, 48 raises it again, and 60 is not capped at the target of 50.
TEST_F(MoveForBoxTest, ProgressNeverFallsOnANewRun) {
  auto& quest = Add<Quest_MoveForBox>(8, {.reward = kBoxes});
  const struct {
    float metres;
    int32_t want;
  } kCases[] = {{12.7f, 12}, {35, 35}, {0, 35}, {48, 48}, {60, 60}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.metres);
    depth().SetMetres(c.metres);
    EXPECT_EQ(quest.GetProgress(), c.want);
  }
}

// A depth of 60 m already exceeds the target of 50, so both listener counts stay at their
// baselines.
TEST_F(MoveForBoxTest, BegunCompleteItListensToNothingYetStillExplainsTheRule) {
  depth().SetMetres(60);
  const size_t metre_listeners = depth().onMetresChanged.Count();
  const size_t box_listeners = BoxListeners();
  auto& quest = Start<Quest_MoveForBox>(8, {.reward = kBoxes});
  EXPECT_TRUE(quest.IsDone());
  EXPECT_EQ(depth().onMetresChanged.Count(), metre_listeners);
  EXPECT_EQ(BoxListeners(), box_listeners);
  EXPECT_EQ(NoticeText(), "광산 최대 깊이가 50m 증가할 때마다\n상자가 1개씩 지급됩니다!");
  EXPECT_FLOAT_EQ(TimeScale(), 0);
  ASSERT_TRUE(PressNotice());
  EXPECT_FLOAT_EQ(TimeScale(), 1);
  // Going back to 0 m must not undo completion, because the best depth stays at 60.
  depth().SetMetres(0);
  EXPECT_TRUE(quest.IsDone());
}

}  // namespace
}  // namespace game
