/*
 * Checks the queue through which services give their answers. Post holds a callback until a given
 * number of world steps has passed and then runs it in the completions phase, never inside the
 * posting call. Destroying the poster or the world drops what is still waiting. HoldableAnswers
 * adds a gate in front: held answers stay back until released, and even then wait for a step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/services/ServiceAnswers.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ServiceAnswersTest, AnswerArrivesInTheCompletionPhaseOfTheNextStep) {
  TestWorld world;
  ServiceAnswers answers(world.world());
  std::vector<std::string> seen;
  answers.Post([&] { seen.push_back(FramePhaseName(world->Phase())); });
  EXPECT_THAT(seen, IsEmpty());
  EXPECT_EQ(answers.Waiting(), 1);
  world.Step();
  EXPECT_THAT(seen, ElementsAre("completions"));
  EXPECT_EQ(answers.Waiting(), 0);
  world.RunFrames(3);
  EXPECT_THAT(seen, ElementsAre("completions"));
}

TEST(ServiceAnswersTest, DelayCountsSteps) {
  // A delay below one is treated as one: -2 and 0 both arrive at step 1, while 5 arrives at step
  // 5.
  const struct {
    int frames;
    int arrives_at;
  } kCases[] = {{-2, 1}, {0, 1}, {1, 1}, {2, 2}, {5, 5}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "frames=" << c.frames);
    TestWorld world;
    ServiceAnswers answers(world.world());
    int arrived_at = 0;
    int step = 0;
    answers.Post([&] { arrived_at = step; }, c.frames);
    while (step < 8) {
      // Counted before the step runs, so an answer delivered in the first step records 1, and 0
      // means that it never came.
      ++step;
      world.Step();
    }
    EXPECT_EQ(arrived_at, c.arrives_at);
  }
}

TEST(ServiceAnswersTest, AnswersDueTogetherRunInPostingOrder) {
  TestWorld world;
  ServiceAnswers answers(world.world());
  std::vector<std::string> seen;
  // The delay decides the step and posting order only breaks ties: b and d come in step one, then
  // a and c in step two, although a was posted first.
  answers.Post([&] { seen.push_back("a, delay 2"); }, 2);
  answers.Post([&] { seen.push_back("b, delay 1"); });
  answers.Post([&] { seen.push_back("c, delay 2"); }, 2);
  answers.Post([&] { seen.push_back("d, delay 1"); });
  world.Step();
  EXPECT_THAT(seen, ElementsAre("b, delay 1", "d, delay 1"));
  world.Step();
  EXPECT_THAT(seen, ElementsAre("b, delay 1", "d, delay 1", "a, delay 2", "c, delay 2"));
}

TEST(ServiceAnswersTest, AnAnswerPostedWhileAnswersRunWaitsForTheNextStep) {
  TestWorld world;
  ServiceAnswers answers(world.world());
  std::vector<int> steps;
  int step = 1;
  answers.Post([&] {
    steps.push_back(step);
    // Posted while step 1 is delivering, so it must wait for step 2. Running it in the same pass
    // would let an answer that posts another keep one step going without end.
    answers.Post([&] { steps.push_back(step); });
  });
  world.Step();
  ++step;
  world.Step();
  EXPECT_THAT(steps, ElementsAre(1, 2));
}

TEST(ServiceAnswersTest, AnswersOfADestroyedPosterAreDropped) {
  TestWorld world;
  auto answers = std::make_unique<ServiceAnswers>(world.world());
  int calls = 0;
  answers->Post([&] { ++calls; });
  answers->Post([&] { ++calls; }, 3);
  world.Step();
  EXPECT_EQ(calls, 1);
  answers.reset();
  world.RunFrames(4);
  EXPECT_EQ(calls, 1);
}

TEST(ServiceAnswersTest, ShutdownWithAnswersPendingCallsNothing) {
  int calls = 0;
  // An optional declared before the world lets the poster be filled in inside the block and still
  // exist after the world has gone.
  std::optional<ServiceAnswers> outlives_world;
  {
    TestWorld world;
    outlives_world.emplace(world.world());
    outlives_world->Post([&] { ++calls; });
    outlives_world->Post([&] { ++calls; }, 2);
    world.Step();
    EXPECT_EQ(calls, 1);
  }
  // With its world gone the poster refuses new answers and says so by returning false.
  EXPECT_FALSE(outlives_world->Post([&] { ++calls; }));
  EXPECT_EQ(calls, 1);
}

TEST(HoldableAnswersTest, HeldAnswersWaitForTheirReleaseAndKeepTheirOrder) {
  TestWorld world;
  HoldableAnswers answers(world.world());
  std::vector<std::string> seen;
  answers.Answer([&] { seen.push_back("before hold"); });
  answers.SetHold(true);
  answers.Answer([&] { seen.push_back("first held"); });
  answers.Answer([&] { seen.push_back("second held"); });
  world.RunFrames(3);
  EXPECT_THAT(seen, ElementsAre("before hold"));
  EXPECT_EQ(answers.Held(), 2);

  EXPECT_TRUE(answers.ReleaseNext());
  EXPECT_THAT(seen, ElementsAre("before hold"));  // released, still not inside the call
  world.Step();
  EXPECT_THAT(seen, ElementsAre("before hold", "first held"));

  answers.ReleaseAll();
  // Nothing is held any more, although the second answer has yet to be delivered: release and
  // delivery are separate steps.
  EXPECT_FALSE(answers.ReleaseNext());
  world.Step();
  EXPECT_THAT(seen, ElementsAre("before hold", "first held", "second held"));
}

}  // namespace
}  // namespace eng
