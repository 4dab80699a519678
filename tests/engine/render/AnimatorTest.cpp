/*
 * Drives an Animator through its setters and checks both the values that read back and the text
 * log of calls it keeps. Each test gets a new world with one Character object whose animator
 * starts in state IDLE with an empty log. Reads add nothing to that log, while setters, triggers,
 * Play and SetSpeed each add one line, so the expected lists are exact and in call order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Animator.h"
#include "engine/testing/TestWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace eng {
namespace {

class AnimatorTest : public testing::Test {
 protected:
  TestWorld world_;
  // world_ has to stay declared above this line, because members are initialised in declaration
  // order and Spawn is called on it here.
  Animator& animator_ = world_.Spawn("Character").AddComponent<Animator>("IDLE");
};

// A name that was never set reads as false, 0.0 or 0, and asking for it must not create the
// parameter, which is why HasParameter comes after the reads.
TEST_F(AnimatorTest, ParametersReadBackWhatWasSet) {
  EXPECT_FALSE(animator_.GetBool("IsRun"));
  EXPECT_EQ(animator_.GetFloat("speed"), 0.0f);
  EXPECT_EQ(animator_.GetInteger("orientation"), 0);
  EXPECT_FALSE(animator_.IsTriggerSet("Attack"));
  EXPECT_FALSE(animator_.HasParameter("IsRun"));

  animator_.SetBool("IsRun", true);
  animator_.SetFloat("speed", 0.25f);
  animator_.SetInteger("orientation", 4);
  // The second set replaces the value, 4 then 6 reading back as 6, yet both calls stay in the log.
  animator_.SetInteger("orientation", 6);
  EXPECT_TRUE(animator_.GetBool("IsRun"));
  EXPECT_EQ(animator_.GetFloat("speed"), 0.25f);
  EXPECT_EQ(animator_.GetInteger("orientation"), 6);
  animator_.SetBool("IsRun", false);
  EXPECT_FALSE(animator_.GetBool("IsRun"));
  EXPECT_THAT(animator_.Calls(),
              ElementsAre("SetBool IsRun true", "SetFloat speed 0.25", "SetInteger orientation 4",
                          "SetInteger orientation 6", "SetBool IsRun false"));
}

TEST_F(AnimatorTest, TriggersStaySetUntilResetAndAreLogged) {
  // The character animation controller's pattern: reset the previous trigger, set the new one.
  animator_.SetTrigger("IDLE");
  animator_.ResetTrigger("IDLE");
  animator_.SetTrigger("Attack");
  // Frames passing do not use up a trigger here; it stays set until ResetTrigger.
  world_.RunFrames(3);
  EXPECT_TRUE(animator_.IsTriggerSet("Attack"));
  EXPECT_FALSE(animator_.IsTriggerSet("IDLE"));
  animator_.ResetTrigger("Attack");
  EXPECT_FALSE(animator_.IsTriggerSet("Attack"));
  animator_.ResetTrigger("DIE");  // never set: stays unset
  EXPECT_FALSE(animator_.IsTriggerSet("DIE"));
  // Resetting DIE, which was never set, still leaves a line in the log.
  EXPECT_THAT(animator_.Calls(), ElementsAre("SetTrigger IDLE", "ResetTrigger IDLE", "SetTrigger Attack",
                                             "ResetTrigger Attack", "ResetTrigger DIE"));
  animator_.ClearCalls();
  EXPECT_THAT(animator_.Calls(), IsEmpty());
}

// The first setter fixes the kind of a name. Later sets of another kind leave the bool as it was,
// and reads of those kinds give their defaults.
TEST_F(AnimatorTest, ANameKeepsItsFirstKind) {
  animator_.SetBool("IsRun", true);
  animator_.SetFloat("IsRun", 2.0f);
  animator_.SetTrigger("IsRun");
  EXPECT_TRUE(animator_.GetBool("IsRun"));
  EXPECT_EQ(animator_.GetFloat("IsRun"), 0.0f);
  EXPECT_FALSE(animator_.IsTriggerSet("IsRun"));
  // Four calls above use the name as another kind, two sets and two reads, but only two messages
  // are expected.
  EXPECT_EQ(world_.log().Count("parameter IsRun is a bool"), 2);
  EXPECT_TRUE(world_.log().Contains("Animator on Character: parameter IsRun is a bool, not a float"));
  // The mismatched sets are logged as calls even though they change no value.
  EXPECT_THAT(animator_.Calls(), ElementsAre("SetBool IsRun true", "SetFloat IsRun 2", "SetTrigger IsRun"));
}

TEST_F(AnimatorTest, PlaysStatesByNameAndKeepsSpeed) {
  EXPECT_EQ(animator_.CurrentState(), "IDLE");
  EXPECT_EQ(animator_.speed(), 1.0f);
  animator_.Play("DIE");
  animator_.SetSpeed(1.5f);
  EXPECT_TRUE(animator_.IsInState("DIE"));
  EXPECT_EQ(animator_.speed(), 1.5f);
  EXPECT_THAT(animator_.Calls(), ElementsAre("Play DIE", "SetSpeed 1.5"));

  animator_.SetBool("IsRun", true);
  // A copy takes over the state, the parameters and the speed, but its call log starts empty.
  SceneObject& copy = world_->Instantiate(animator_.gameObject());
  const Animator& twin = *copy.GetComponent<Animator>();
  EXPECT_EQ(twin.CurrentState(), "DIE");
  EXPECT_TRUE(twin.GetBool("IsRun"));
  EXPECT_EQ(twin.speed(), 1.5f);
  EXPECT_THAT(twin.Calls(), IsEmpty());
}

TEST_F(AnimatorTest, LogKeepsTheLatestCallsInOrder) {
  // Far past the cap: the log keeps at least the cap's worth of the latest calls, oldest first.
  const int total = static_cast<int>(5 * Animator::kKeptCalls + 3);
  for (int i = 0; i < total; ++i) animator_.SetInteger("step", i);
  const std::vector<std::string> calls = animator_.Calls();
  // The length may lie anywhere from one to two caps, so the test does not depend on when old
  // entries are dropped.
  ASSERT_GE(calls.size(), Animator::kKeptCalls);
  ASSERT_LE(calls.size(), 2 * Animator::kKeptCalls);
  // The kept calls must be the last ones made. If the cap were 100, total would be 503, and with
  // 150 calls kept the entries would run from step 353 to step 502.
  const int first = total - static_cast<int>(calls.size());
  for (size_t k = 0; k < calls.size(); ++k)
    ASSERT_EQ(calls[k], "SetInteger step " + std::to_string(first + static_cast<int>(k))) << k;
  EXPECT_EQ(animator_.GetInteger("step"), total - 1);
}

TEST_F(AnimatorTest, LoggedNamesOutliveTheirCallers) {
  // The log keeps its own copies of the names it was given.
  {
    std::string name = "a name longer than any short string";
    animator_.SetBool(name, true);
    // The argument is a temporary that is gone once this statement ends.
    animator_.Play(name + " state");
    // Overwrites the characters in place before the string dies, so a log that had kept only a
    // view could not pass by reading old text.
    name.assign(name.size(), 'x');
  }
  EXPECT_THAT(animator_.Calls(), ElementsAre("SetBool a name longer than any short string true",
                                             "Play a name longer than any short string state"));
}

}  // namespace
}  // namespace eng
