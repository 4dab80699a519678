// Every explanation of these quests that stops the game: closed with the pointing box's forced-close
// button instead of being pressed, it gives the time back (scale 1), hides the fever bar's two
// explanations and leaves forced mode, without running the explanation's own step.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/InventoryManager.h"
#include "game/tutorial/quests/Quest_ClickSupplyShip.h"
#include "game/tutorial/quests/Quest_MoveForBox.h"
#include "game/tutorial/quests/Quest_TriggerFever.h"
#include "tests/game/tutorial/quests/RunEventQuestFixture.h"

namespace game {
namespace {

using testing_quests::RunEventQuestFixture;

const ItemAmount kReward(ItemCodes::Dia, 500, false);

struct PauseCase {
  const char* name;
  // Brings the explanation up; returns a check that its own step did not run.
  void (*open)(RunEventQuestFixture&);
  bool (*step_skipped)(RunEventQuestFixture&);
};

const PauseCase kCases[] = {
    {"ship notice", [](RunEventQuestFixture& f) { f.Start<Quest_ClickSupplyShip>(57, {.reward = kReward}); },
     [](RunEventQuestFixture& f) {
       return f.tutorial().GetCounter(Quest_ClickSupplyShip::kValueKey) == Quest_ClickSupplyShip::kRunning;
     }},
    {"gauge explanation",
     [](RunEventQuestFixture& f) { f.Add<Quest_TriggerFever>(50, {.reward = kReward}).ShowGuide(); },
     [](RunEventQuestFixture& f) { return !f.tutorial().GetStep(50)->IsDone(); }},
    {"level explanation",
     [](RunEventQuestFixture& f) {
       f.Start<Quest_TriggerFever>(50, {.reward = kReward});
       f.world.Step();  // the level's notice after the frame
       ASSERT_TRUE(f.Shown(f.fever->TutoFeverMax));
     },
     [](RunEventQuestFixture& f) { return !f.tutorial().GetStep(50)->IsDone(); }},
    {"50 m rule notice", [](RunEventQuestFixture& f) { f.Start<Quest_MoveForBox>(8, {.reward = kReward}); },
     [](RunEventQuestFixture& f) { return !f.tutorial().GetStep(8)->IsDone(); }},
    {"50 m box notice",
     [](RunEventQuestFixture& f) {
       f.Start<Quest_MoveForBox>(8, {.reward = kReward});
       ASSERT_TRUE(f.PressNotice());
       InventoryManager::Instance().Insert(ItemAmount(ItemCodes::WeaponBox, 1, false));
       ASSERT_TRUE(f.NoticeShown());
     },
     // Its step would stop listening to the boxes.
     [](RunEventQuestFixture&) {
       return GameEvents::Get().onItemChanged.CountFor(ItemCodes::WeaponBox) > 0;
     }},
};

struct RunEventQuestPauseTest : RunEventQuestFixture, ::testing::WithParamInterface<PauseCase> {
  RunEventQuestPauseTest() { EnterMine(); }
};

TEST_P(RunEventQuestPauseTest, AForcedCloseGivesTheTimeBackAndHidesTheFeverExplanations) {
  const PauseCase& c = GetParam();
  ASSERT_NE(fever, nullptr);
  c.open(*this);
  ASSERT_FLOAT_EQ(TimeScale(), 0);
  ASSERT_TRUE(Forced());
  ASSERT_TRUE(ForceClose());
  EXPECT_FLOAT_EQ(TimeScale(), 1);
  EXPECT_FALSE(Forced());
  EXPECT_FALSE(BoxShown());
  EXPECT_FALSE(Shown(fever->TutoFever));
  EXPECT_FALSE(Shown(fever->TutoFeverMax));
  EXPECT_TRUE(c.step_skipped(*this));
  world.RunFrames(5);
  EXPECT_FLOAT_EQ(TimeScale(), 1) << "and it stays running";
}

INSTANTIATE_TEST_SUITE_P(Explanations, RunEventQuestPauseTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PauseCase>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

// A later explanation of the quest, asked for on the quest panel, stops the game again and its press
// starts it: nothing of the skipped one is left behind.
TEST_F(RunEventQuestFixture, AfterAForcedCloseTheNextExplanationPausesAndResumesAsBefore) {
  EnterMine();
  auto& quest = Start<Quest_MoveForBox>(8, {.reward = kReward});
  ASSERT_TRUE(ForceClose());
  ASSERT_FLOAT_EQ(TimeScale(), 1);
  quest.ShowGuide();
  EXPECT_FLOAT_EQ(TimeScale(), 0);
  EXPECT_TRUE(Forced());
  ASSERT_TRUE(PressNotice());
  EXPECT_FLOAT_EQ(TimeScale(), 1);
  EXPECT_FALSE(Forced());
}

}  // namespace
}  // namespace game
