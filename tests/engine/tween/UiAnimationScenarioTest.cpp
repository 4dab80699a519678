// The screens' slide and sequential-open animations, with plain getter/setter values standing in for
// rect transforms (canvas units are screen pixels).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "tests/engine/tween/TweenTestSupport.h"

using testing::ElementsAre;

namespace eng {
namespace {

class UiAnimationScenarioTest : public TweenFixture {
 protected:
  float ScreenHeight() { return static_cast<float>(world_->Screen().height); }
};

TEST_F(UiAnimationScenarioTest, SlideFromTheBottomOfA1920PixelScreenWhileTheGameIsPaused) {
  ASSERT_EQ(world_->Screen().height, 1920);
  holder_.anchoredPosition = {30, 100};  // the panel's resting place
  const float rest_y = holder_.anchoredPosition.y;
  world_->SetTimeScale(0);

  holder_.anchoredPosition.y = -ScreenHeight();
  holder_.TweenAnchorY(rest_y, 0.5f).SetEase(Ease::kOutExpo).SetUnscaled().OnComplete(Note("in"));
  Frames(1);
  EXPECT_FLOAT_EQ(holder_.anchoredPosition.y, -1920 + 2020 * 0.75f);  // out-expo at 0.2 is 1 - 2^-2
  Frames(4);
  EXPECT_EQ(holder_.anchoredPosition, (Vector2{30, 100}));
  EXPECT_THAT(journal(), ElementsAre("in@5"));

  // And out again, ending exactly off-screen.
  holder_.TweenAnchorY(-ScreenHeight(), 0.5f).SetEase(Ease::kOutExpo).SetUnscaled().OnComplete(Note("out"));
  Frames(5);
  EXPECT_EQ(holder_.anchoredPosition, (Vector2{30, -1920}));
  EXPECT_THAT(journal(), ElementsAre("in@5", "out@10"));
}

TEST_F(UiAnimationScenarioTest, ASlideCutShortStaysWhereItStoodUntilTheNextOne) {
  holder_.anchoredPosition = {0, -1920};
  Tween slide = holder_.TweenAnchorY(0, 0.5f).SetEase(Ease::kLinear).SetUnscaled();
  Frames(2);
  slide.Kill();  // without jumping to the end
  EXPECT_FLOAT_EQ(holder_.anchoredPosition.y, -1920 * 0.6f);
  holder_.anchoredPosition.y = -1920;
  holder_.TweenAnchorY(0, 0.5f).SetEase(Ease::kLinear).SetUnscaled();
  Frames(5);
  EXPECT_EQ(holder_.anchoredPosition.y, 0.0f);
}

TEST_F(UiAnimationScenarioTest, ThreeTargetSequentialOpenLasts075SecondsAndReplaysByRewinding) {
  std::array<ValueHolder*, 3> targets{};
  for (size_t i = 0; i < targets.size(); ++i)
    targets[i] = &world_.Spawn("Slot" + std::to_string(i)).AddComponent<ValueHolder>();
  world_->SetTimeScale(0.5f);  // unscaled: the game's speed does not matter

  Sequence open = tweens_.NewSequence();
  for (ValueHolder* t : targets) {
    open.Append(t->TweenScale(Vector3::One(), 0.25f).SetEase(Ease::kOutBack));
    t->scale = Vector3::Zero();
  }
  open.SetAutoKill(false).SetUnscaled().OnComplete(Note("open"));
  EXPECT_FLOAT_EQ(open.Duration(), 0.75f);

  auto scales = [&] {
    std::vector<float> out;
    for (ValueHolder* t : targets) out.push_back(t->scale.x);
    return out;
  };
  Frames(5, 0.05);
  EXPECT_THAT(scales(), ElementsAre(1, 0, 0));  // one pop after another
  Frames(1, 0.05);
  EXPECT_GT(scales()[1], 0.0f);
  EXPECT_EQ(scales()[2], 0.0f);
  Frames(9, 0.05);
  EXPECT_THAT(scales(), ElementsAre(1, 1, 1));
  EXPECT_THAT(journal(), ElementsAre("open@15"));

  // Replay: the same sequence, rewound to its start and played again.
  open.Rewind();
  EXPECT_THAT(scales(), ElementsAre(0, 0, 0));
  open.Play();
  Frames(14, 0.05);
  EXPECT_THAT(journal(), ElementsAre("open@15"));
  Frames(1, 0.05);
  EXPECT_THAT(scales(), ElementsAre(1, 1, 1));
  EXPECT_THAT(journal(), ElementsAre("open@15", "open@30"));

  // Replayed in the middle: rewinding cuts it short and it takes its full time again.
  open.Rewind();
  open.Play();
  Frames(8, 0.05);
  open.Rewind();
  EXPECT_THAT(scales(), ElementsAre(0, 0, 0));
  open.Play();
  Frames(15, 0.05);
  EXPECT_THAT(journal(), ElementsAre("open@15", "open@30", "open@53"));
  EXPECT_TRUE(open.IsActive());
}

}  // namespace
}  // namespace eng
