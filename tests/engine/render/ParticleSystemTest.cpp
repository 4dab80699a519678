/*
 * Checks how a ParticleSystem's playback follows the world's frames: when it starts, ends, loops
 * and restarts, and what a copy takes over. RunFrames moves time on, and sixty frames make one
 * second at time scale 1. The render system's list of playing effects is checked too, since an
 * effect that has ended or been destroyed must leave it. The last test covers the clear count and
 * emitting flag of a trail.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

// Settings for an effect that lasts one second, so 60 frames play it once. The rest keep their
// defaults, and the tests rely on playing at creation being one of them.
ParticleMain OneSecond(bool loop = false) {
  ParticleMain main;
  main.duration = 1.0f;
  main.loop = loop;
  return main;
}

TEST(ParticleSystemTest, PlaysFromCreationAndEndsAfterItsDuration) {
  TestWorld world;
  auto& fx = world.Spawn("Hit").AddComponent<ParticleSystem>(OneSecond());
  EXPECT_TRUE(fx.isPlaying());
  EXPECT_EQ(fx.PlayCount(), 1);
  // After 59 frames the time is about 0.983, just short of the duration; the 60th frame ends the
  // effect, which also sets its time back to 0.
  world.RunFrames(59);
  EXPECT_TRUE(fx.isPlaying());
  EXPECT_NEAR(fx.time(), 59.0f / 60.0f, 1e-4f);
  world.RunFrames(1);
  EXPECT_FALSE(fx.isPlaying());
  EXPECT_EQ(fx.time(), 0.0f);
  EXPECT_TRUE(world->System<RenderSystem>().PlayingParticles().empty());

  fx.Play();  // again from the start
  world.RunFrames(30);
  EXPECT_TRUE(fx.isPlaying());
  EXPECT_NEAR(fx.time(), 0.5f, 1e-4f);
  // Creation was the first play and the call on the stopped effect the second.
  EXPECT_EQ(fx.PlayCount(), 2);
}

TEST(ParticleSystemTest, FollowsScaledTimeUnlessUnscaled) {
  // On scaled time the frames needed are 60 divided by the scale: 30 at scale 2, 120 at 0.5. On
  // unscaled time the scale does not matter, so it is 60 even at scale 0.
  const struct {
    float time_scale;
    bool unscaled;
    int frames_to_end;
  } kCases[] = {{1.0f, false, 60}, {2.0f, false, 30}, {0.5f, false, 120}, {0.0f, true, 60}, {4.0f, true, 60}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.time_scale << (c.unscaled ? " unscaled" : ""));
    TestWorld world;
    world->SetTimeScale(c.time_scale);
    ParticleMain main = OneSecond();
    main.useUnscaledTime = c.unscaled;
    auto& fx = world.Spawn("Fx").AddComponent<ParticleSystem>(main);
    // Tests both sides of the end: still playing one frame before it, stopped on it.
    world.RunFrames(c.frames_to_end - 1);
    EXPECT_TRUE(fx.isPlaying());
    world.RunFrames(1);
    EXPECT_FALSE(fx.isPlaying());
  }
  // A scale of 0 without unscaled time freezes the effect: 600 frames neither end it nor move its
  // time.
  TestWorld frozen;
  frozen->SetTimeScale(0);
  auto& fx = frozen.Spawn("Fx").AddComponent<ParticleSystem>(OneSecond());
  frozen.RunFrames(600);
  EXPECT_TRUE(fx.isPlaying());
  EXPECT_EQ(fx.time(), 0.0f);
}

TEST(ParticleSystemTest, LoopingPlaysUntilStopped) {
  TestWorld world;
  auto& fx = world.Spawn("Aura").AddComponent<ParticleSystem>(OneSecond(true));
  world.RunFrames(150);
  EXPECT_TRUE(fx.isPlaying());
  // 150 frames are 2.5 seconds, so two loops are over and the time is 0.5 into the third; it wraps
  // at the duration instead of growing.
  EXPECT_NEAR(fx.time(), 0.5f, 1e-3f);
  fx.Play();  // already playing: goes on
  EXPECT_NEAR(fx.time(), 0.5f, 1e-3f);
  // Play on an effect that is already playing is not counted as a new play.
  EXPECT_EQ(fx.PlayCount(), 1);
  fx.Stop();
  EXPECT_FALSE(fx.isPlaying());
  world.RunFrames(1);
  EXPECT_FALSE(fx.isPlaying());
}

// Hiding an object or its parent stops the effect in either case, but showing it again starts only
// an effect that has playOnAwake set.
TEST(ParticleSystemTest, HideThenShowRestartsWhenSetToPlayAtCreation) {
  TestWorld world;
  auto& slot = world.Spawn("Slot");
  auto& highlight = world.Spawn("effectSelected", &slot).AddComponent<ParticleSystem>(OneSecond(true));
  ParticleMain manual = OneSecond();
  manual.playOnAwake = false;
  auto& burst = world.Spawn("burst", &slot).AddComponent<ParticleSystem>(manual);
  EXPECT_FALSE(burst.isPlaying());
  burst.Play();
  // Brings the highlight to about 0.5, so a time of 0 after the next show means a restart and not
  // a resume.
  world.RunFrames(30);

  highlight.gameObject().SetActive(false);
  EXPECT_FALSE(highlight.isPlaying());
  highlight.main.startColor = Color::Red();  // set while hidden, seen on the next show
  highlight.gameObject().SetActive(true);
  EXPECT_TRUE(highlight.isPlaying());
  EXPECT_EQ(highlight.time(), 0.0f);
  EXPECT_EQ(highlight.PlayCount(), 2);
  EXPECT_EQ(highlight.main.startColor, Color::Red());

  slot.SetActive(false);  // hiding a parent hides both
  EXPECT_FALSE(highlight.isPlaying());
  EXPECT_FALSE(burst.isPlaying());
  slot.SetActive(true);
  EXPECT_TRUE(highlight.isPlaying());
  EXPECT_FALSE(burst.isPlaying());  // not set to play at creation: stays stopped
  // The one play counted is the call made by hand above.
  EXPECT_EQ(burst.PlayCount(), 1);
}

TEST(ParticleSystemTest, ClearIsCountedAndDoesNotStop) {
  TestWorld world;
  auto& fx = world.Spawn("Fx").AddComponent<ParticleSystem>();
  fx.Clear();
  fx.Clear();
  EXPECT_EQ(fx.ClearCount(), 2);
  EXPECT_TRUE(fx.isPlaying());
}

TEST(ParticleSystemTest, DestroyedWhilePlayingIsDropped) {
  TestWorld world;
  auto& obj = world.Spawn("Fx");
  // A looping effect does not end by itself, so the empty list below can only come from its
  // destruction.
  obj.AddComponent<ParticleSystem>(OneSecond(true));
  world.RunFrames(2);
  world->Destroy(&obj);
  world.RunFrames(2);
  EXPECT_TRUE(world->System<RenderSystem>().PlayingParticles().empty());
}

TEST(ParticleSystemTest, CopyTakesSettingsAndPlaysAnew) {
  TestWorld world;
  auto& original = world.Spawn("Muzzle").AddComponent<ParticleSystem>(OneSecond());
  world.RunFrames(30);
  // Gives the original a clear count of 1, so the 0 expected on the copy shows that the count is
  // not copied.
  original.Clear();
  SceneObject& copy = world->Instantiate(original.gameObject());
  auto* fx = copy.GetComponent<ParticleSystem>();
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->main.duration, 1.0f);
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_EQ(fx->time(), 0.0f);
  EXPECT_EQ(fx->ClearCount(), 0);
  // The original has now run 60 frames and ends, while the copy started from 0 half a second later
  // and is only half-way.
  world.RunFrames(30);
  EXPECT_FALSE(original.isPlaying());
  EXPECT_TRUE(fx->isPlaying());
}

TEST(TrailRendererTest, ClearIsCountedAndEmittingIsAFlag) {
  TestWorld world;
  auto& trail = world.Spawn("Bullet").AddComponent<TrailRenderer>();
  EXPECT_TRUE(trail.emitting());
  trail.SetEmitting(false);
  EXPECT_FALSE(trail.emitting());
  trail.Clear();
  EXPECT_EQ(trail.ClearCount(), 1);
}

}  // namespace
}  // namespace eng
