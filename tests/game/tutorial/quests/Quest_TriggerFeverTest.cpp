// The fever quest in the running game: begun, it shows the fever bar, fills one level and explains
// the gauge and then the risen level, each with the game stopped; pressing the level's explanation
// completes it. Its progress is the best gauge percentage seen.
#include <gtest/gtest.h>

#include "game/data/core/ItemCodes.h"
#include "game/data/mine/FeverLevel.h"
#include "game/tutorial/quests/Quest_TriggerFever.h"
#include "tests/game/tutorial/quests/RunEventQuestFixture.h"

namespace game {
namespace {

struct TriggerFeverTest : testing_quests::RunEventQuestFixture {
  TriggerFeverTest() { EnterMine(); }
};

const ItemAmount kBoxes(ItemCodes::WeaponBox, 10, false);

TEST_F(TriggerFeverTest, BegunItFillsALevelAndExplainsTheGaugeAndTheLevelWithTheGameStopped) {
  ASSERT_NE(fever, nullptr);
  fever->gameObject().SetActive(false);
  FeverLevel& gauge = *fever->levelFever;
  const size_t gauge_listeners = gauge.onGaugeChanged.Count();
  const size_t level_listeners = gauge.onLevelChanged.Count();
  auto& quest = Start<Quest_TriggerFever>(50, {.reward = kBoxes});
  EXPECT_EQ(quest.GetDescription(), "광물을 파괴해 피버모드 발동하기");
  EXPECT_EQ(quest.targetCount, 100);
  EXPECT_TRUE(fever->gameObject().activeSelf()) << "the bar is shown";
  EXPECT_EQ(gauge.level, 1) << "a full level of the gauge";
  EXPECT_EQ(gauge.onGaugeChanged.Count(), gauge_listeners + 1);
  EXPECT_EQ(gauge.onLevelChanged.Count(), level_listeners + 1);
  // The gauge's explanation first.
  EXPECT_TRUE(Shown(fever->TutoFever));
  EXPECT_EQ(Pointed(), fever->TutoFever.Get());
  EXPECT_FLOAT_EQ(TimeScale(), 0);
  EXPECT_TRUE(Forced());

  // After the frame the level's notice replaces it, the game still stopped.
  world.Step();
  EXPECT_FALSE(Shown(fever->TutoFever));
  EXPECT_TRUE(Shown(fever->TutoFeverMax));
  EXPECT_EQ(Pointed(), fever->TutoFeverMax.Get());
  EXPECT_FLOAT_EQ(TimeScale(), 0);
  EXPECT_TRUE(Forced());
  EXPECT_FALSE(quest.IsDone());

  ASSERT_TRUE(Press(*fever->TutoFeverMax));
  EXPECT_FLOAT_EQ(TimeScale(), 1);
  EXPECT_FALSE(Forced());
  EXPECT_FALSE(Shown(fever->TutoFeverMax));
  EXPECT_EQ(quest.GetProgress(), 100);
  EXPECT_TRUE(quest.IsDone());
  EXPECT_EQ(gauge.onGaugeChanged.Count(), gauge_listeners) << "it stops listening";
  EXPECT_EQ(gauge.onLevelChanged.Count(), level_listeners);
  // A later level says nothing more.
  gauge.gauge = 0;
  gauge.level = 0;
  fever->AddValueRate(100);
  world.Step();
  EXPECT_FALSE(BoxShown());
  EXPECT_FLOAT_EQ(TimeScale(), 1);
}

TEST_F(TriggerFeverTest, ThePanelsGuideExplainsTheGaugeAgainUntilItsPress) {
  auto& quest = Add<Quest_TriggerFever>(50, {.reward = kBoxes});
  quest.ShowGuide();
  EXPECT_TRUE(Shown(fever->TutoFever));
  EXPECT_FLOAT_EQ(TimeScale(), 0);
  ASSERT_TRUE(Press(*fever->TutoFever));
  EXPECT_FLOAT_EQ(TimeScale(), 1);
  EXPECT_FALSE(Shown(fever->TutoFever));
  EXPECT_FALSE(Forced());
  EXPECT_FALSE(quest.IsDone()) << "only the level's explanation completes it";
}

TEST_F(TriggerFeverTest, ProgressIsTheBestFloatPercentageSeen) {
  auto& quest = Add<Quest_TriggerFever>(50, {.reward = kBoxes});
  FeverLevel& gauge = *fever->levelFever;
  const struct {
    int32_t level;
    double value;
    int32_t want;
  } kCases[] = {
      {0, 60, 60},
      {0, 40, 60},  // never falls
      {1, 87, 60},  // 29 % of a 300 cap: below the best
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "level=" << c.level << " value=" << c.value);
    gauge.level = c.level;
    gauge.gauge = c.value;
    EXPECT_EQ(quest.GetProgress(), c.want);
  }
  // 87 of 300 is 0.29f, whose float product with 100 is 29 (28.99... in double).
  auto& fresh = Add<Quest_TriggerFever>(51, {.reward = kBoxes});
  gauge.level = 1;
  gauge.gauge = 87;
  EXPECT_EQ(fresh.GetProgress(), 29);
  gauge.gauge = 0;
  gauge.level = 0;
}

// Outside the mine there is no fever bar: the quest points at nothing, which the box reports, and the
// game neither stops nor stays forced.
using TriggerFeverWithoutBarTest = testing_quests::RunEventQuestFixture;

TEST_F(TriggerFeverWithoutBarTest, WithoutTheFeverBarTheGameGoesOn) {
  ASSERT_EQ(fever, nullptr);
  auto& quest = Start<Quest_TriggerFever>(50, {.reward = kBoxes});
  EXPECT_FALSE(BoxShown());
  EXPECT_FALSE(Forced());
  EXPECT_FLOAT_EQ(TimeScale(), 1);
  EXPECT_EQ(quest.GetProgress(), 0);
  EXPECT_FALSE(world.log().Texts(eng::LogLevel::Error).empty());
}

}  // namespace
}  // namespace game
