/*
 * Plays one clip twice and reads it back through the UI driver, counted by clip name and listed by
 * source path; a path that played nothing gives an empty list.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"

namespace eng {
namespace {

TEST(DriverAudioLogTest, TestsReadWhatWasHeardThroughTheDriver) {
  TestWorld world;
  UiDriver ui(world);
  auto gem = AudioClip::Register(world.world(), "Sounds/gem", 0.5f);
  auto& sfx = world.Spawn("SFX").AddComponent<AudioSource>();
  sfx.PlayOneShot(gem, 0.5f);
  sfx.PlayOneShot(gem, 1.0f);
  world.RunFrames(1);
  EXPECT_EQ(ui.OneShots("gem"), 2);
  EXPECT_EQ(ui.AudioLog("SFX").size(), 2u);
  EXPECT_TRUE(ui.AudioLog("Other").empty());
}

}  // namespace
}  // namespace eng
