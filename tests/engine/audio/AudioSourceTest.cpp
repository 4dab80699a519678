/*
 * Drives a music source and an effect source through plays, one-shots, pauses, mutes, hiding and
 * clip changes, and checks both their live state and the events the audio system records. The
 * world is stepped by hand at 60 frames a second, so expectations fall on exact frames: a 0.5 s
 * clip lasts 30 of them. A recorded line starts with the frame number and keeps the path, volume,
 * scale and mute state of that moment. A few tests build a world of their own for clip lookup,
 * clamped settings and the choice of listener.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/testing/TestWorld.h"

using testing::ElementsAre;

namespace eng {
namespace {

// A sound manager's layout: a music and an effect source under one object.
class AudioSourceTest : public testing::Test {
 protected:
  // At 60 frames a second these clips last 600, 30 and 15 frames; the frame counts in the tests
  // follow from these lengths.
  AudioSourceTest() {
    music_ = AudioClip::Register(world_.world(), "Sounds/bgm_mine", 10.0f);
    gem_ = AudioClip::Register(world_.world(), "Sounds/gem", 0.5f);
    cash_ = AudioClip::Register(world_.world(), "Sounds/cash", 0.25f);
    SceneObject& root = world_.Spawn("Sound");
    bgm_ = &MakeSource(root, "BGM", true);
    sfx_ = &MakeSource(root, "SFX", false);
  }

  // Play on awake is on by default, so it is turned off here and the recording holds only what a
  // test starts itself.
  AudioSource& MakeSource(SceneObject& parent, const std::string& name, bool loop) {
    auto& source = world_.Spawn(name, &parent).AddComponent<AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetLoop(loop);
    source.SetPriority(0);
    return source;
  }
  AudioSystem& audio() { return world_->System<AudioSystem>(); }

  // Declared first and so destroyed last: the clip handles go while the world still exists. The
  // two source pointers own nothing.
  TestWorld world_;
  AudioClipPtr music_, gem_, cash_;
  AudioSource* bgm_ = nullptr;
  AudioSource* sfx_ = nullptr;
};

TEST_F(AudioSourceTest, RecordsASessionOfMusicOneShotsMuteAndPause) {
  world_.RunFrames(1);
  bgm_->SetClip(music_);
  bgm_->Play();
  world_.RunFrames(1);
  sfx_->PlayOneShot(gem_, 1.0f);
  sfx_->PlayOneShot(cash_, 0.5f);  // overlaps the first
  EXPECT_EQ(sfx_->ActiveOneShotCount(), 2);
  world_.RunFrames(1);
  // Sleep: the music holds, both sources go mute; an effect still plays, muted.
  bgm_->Pause();
  // The mute comes after the pause, so the pause line is recorded without "muted". The mute and
  // volume calls add no event themselves.
  bgm_->SetMute(true);
  sfx_->SetMute(true);
  sfx_->SetVolume(0.8f);
  sfx_->PlayOneShot(gem_, 1.0f);
  world_.RunFrames(1);
  // Both calls come before the mute is lifted, which is why their lines on frame 4 still say
  // "muted".
  bgm_->UnPause();
  bgm_->Play();
  bgm_->SetMute(false);
  sfx_->SetMute(false);

  EXPECT_THAT(
      audio().EventLines(),
      ElementsAre("1 Play Sound/BGM bgm_mine vol=1 scale=1", "2 OneShot Sound/SFX gem vol=1 scale=1",
                  "2 OneShot Sound/SFX cash vol=1 scale=0.5", "3 Pause Sound/BGM bgm_mine vol=1 scale=1",
                  "3 OneShot Sound/SFX gem vol=0.8 scale=1 muted",
                  "4 UnPause Sound/BGM bgm_mine vol=1 scale=1 muted",
                  "4 Play Sound/BGM bgm_mine vol=1 scale=1 muted"));
  EXPECT_THAT(audio().EventLines("Sound/SFX"), testing::SizeIs(3));
  EXPECT_EQ(audio().Count(AudioEventKind::kOneShot, "gem"), 2);
  // With no clip name the plays of all clips count: the one on frame 1 and the one on frame 4.
  EXPECT_EQ(audio().Count(AudioEventKind::kPlay), 2);
  EXPECT_TRUE(bgm_->isPlaying());
  EXPECT_EQ(bgm_->TimeTicks(), 0);  // Play restarts the music
}

TEST_F(AudioSourceTest, OneShotsMixWithoutInterruptingTheClip) {
  bgm_->SetClip(music_);
  bgm_->Play();
  world_.RunFrames(6);
  // Six frames in, so a restart of the music by a one-shot would show as a position of 0.
  const int64_t before = bgm_->TimeTicks();
  bgm_->PlayOneShot(gem_, 0.5f);
  bgm_->PlayOneShot(gem_, 0.5f);
  bgm_->PlayOneShot(cash_, 1.0f);
  EXPECT_TRUE(bgm_->isPlaying());
  EXPECT_EQ(bgm_->clip(), music_);
  EXPECT_EQ(bgm_->TimeTicks(), before);
  EXPECT_EQ(bgm_->ActiveOneShotCount(), 3);

  world_.RunFrames(15);  // 0.25 s: the cash one-shot has ended
  EXPECT_EQ(bgm_->ActiveOneShotCount(), 2);
  // Frame 29 of the 30 that the gem clip lasts: both copies must still sound here and be gone one
  // frame later.
  world_.RunFrames(14);
  EXPECT_EQ(bgm_->ActiveOneShotCount(), 2);
  world_.RunFrames(1);  // 0.5 s
  EXPECT_EQ(bgm_->ActiveOneShotCount(), 0);
  EXPECT_TRUE(bgm_->isPlaying());
  // The 15 + 14 + 1 frames run since the one-shots began, in ticks: the music went on as if they
  // had not been there.
  EXPECT_EQ(bgm_->TimeTicks(), before + 30 * SecondsToTicks(TestWorld::kFrame));
}

// Sound runs on real time, so even at time scale 0 a one-second clip ends after 60 frames. The
// effect source does not loop, so each round leaves it stopped and rewound for the next scale.
TEST_F(AudioSourceTest, ClipEndsOnRealTimeWhateverTheTimeScale) {
  auto one_second = AudioClip::Register(world_.world(), "Sounds/countDown", 1.0f);
  for (float scale : {0.0f, 0.5f, 1.0f, 3.0f}) {
    SCOPED_TRACE(testing::Message() << "time scale " << scale);
    world_->SetTimeScale(scale);
    sfx_->SetClip(one_second);
    sfx_->Play();
    sfx_->PlayOneShot(one_second);
    world_.RunFrames(59);
    EXPECT_TRUE(sfx_->isPlaying());
    EXPECT_NEAR(sfx_->time(), 59.0f / 60.0f, 1e-4f);
    EXPECT_EQ(sfx_->ActiveOneShotCount(), 1);
    world_.RunFrames(1);  // one real second since the play
    EXPECT_FALSE(sfx_->isPlaying());
    EXPECT_EQ(sfx_->time(), 0.0f);
    EXPECT_EQ(sfx_->ActiveOneShotCount(), 0);
  }
  EXPECT_TRUE(audio().SoundingSources().empty());
}

TEST_F(AudioSourceTest, LoopingClipWrapsAround) {
  bgm_->SetClip(music_);
  bgm_->Play();
  // 12 s into a 10 s loop leaves the position at 2 s. With the loop then switched off, the 8 s
  // that follow bring the clip to its end.
  world_.RunFor(12.0);
  EXPECT_TRUE(bgm_->isPlaying());
  EXPECT_NEAR(bgm_->time(), 2.0f, 1e-3f);
  bgm_->SetLoop(false);
  world_.RunFor(8.0);
  EXPECT_FALSE(bgm_->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsEverythingAndStopEndsEverything) {
  bgm_->SetClip(music_);
  bgm_->Play();
  bgm_->PlayOneShot(gem_);
  world_.RunFrames(10);
  bgm_->Pause();
  const int64_t held = bgm_->TimeTicks();
  // Paused frames must not count: the gem clip has only 20 frames left, so 60 running frames would
  // end it.
  world_.RunFrames(60);
  EXPECT_FALSE(bgm_->isPlaying());
  EXPECT_TRUE(bgm_->IsPaused());
  EXPECT_EQ(bgm_->TimeTicks(), held);
  EXPECT_EQ(bgm_->ActiveOneShotCount(), 1);  // a paused one-shot waits too

  bgm_->UnPause();
  world_.RunFrames(1);
  EXPECT_TRUE(bgm_->isPlaying());
  EXPECT_EQ(bgm_->TimeTicks(), held + SecondsToTicks(TestWorld::kFrame));
  world_.RunFrames(19);  // 10 + 20 frames: the half-second one-shot is over
  EXPECT_EQ(bgm_->ActiveOneShotCount(), 0);

  bgm_->PlayOneShot(gem_);
  bgm_->Stop();
  EXPECT_FALSE(bgm_->isPlaying());
  EXPECT_EQ(bgm_->ActiveOneShotCount(), 0);
  EXPECT_EQ(bgm_->time(), 0.0f);
  bgm_->UnPause();  // nothing was paused: recorded, nothing starts
  world_.RunFrames(1);
  EXPECT_FALSE(bgm_->isPlaying());
  // The call after the pause and the one after the stop are both recorded, though only the first
  // had an effect.
  EXPECT_EQ(audio().Count(AudioEventKind::kUnPause), 2);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
  bgm_->SetClip(music_);
  bgm_->Play();
  world_.RunFrames(3);
  bgm_->SetClip(music_);  // the same clip: goes on
  EXPECT_TRUE(bgm_->isPlaying());
  auto other = AudioClip::Register(world_.world(), "Sounds/bgm_dungeon", 10.0f);
  // Another clip stops the source and rewinds it to 0; the new clip is set but does not start by
  // itself.
  bgm_->SetClip(other);
  EXPECT_FALSE(bgm_->isPlaying());
  EXPECT_EQ(bgm_->time(), 0.0f);
  EXPECT_EQ(audio().Count(AudioEventKind::kStop), 0);  // a clip change is no recorded call
}

TEST_F(AudioSourceTest, HidingStopsAndShowingPlaysAgainWhenPlayOnAwake) {
  SceneObject& trigger = world_.Spawn("AudioTrigger");
  auto& source = trigger.AddComponent<AudioSource>(gem_);  // play at creation is on by default
  EXPECT_TRUE(source.isPlaying());
  EXPECT_THAT(audio().EventLines("AudioTrigger"), ElementsAre("0 Play AudioTrigger gem vol=1 scale=1"));
  auto& quiet = world_.Spawn("Quiet", &trigger).AddComponent<AudioSource>();
  quiet.SetPlayOnAwake(false);
  quiet.SetClip(cash_);

  quiet.Play();
  // Hiding the parent also stops the source on its child object.
  trigger.SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FALSE(quiet.isPlaying());
  quiet.Play();  // refused while hidden
  EXPECT_TRUE(world_.log().Contains("AudioTrigger/Quiet is hidden or disabled"));
  world_.RunFrames(2);
  trigger.SetActive(true);
  EXPECT_TRUE(source.isPlaying());
  // Showing does not resume what was cut off: it starts the sources with play on awake, so the
  // child stays silent although it was playing when hidden.
  EXPECT_FALSE(quiet.isPlaying());
  // The refused play left no event, and the restart is recorded as a new play on frame 2.
  EXPECT_THAT(audio().EventLines(), ElementsAre("0 Play AudioTrigger gem vol=1 scale=1",
                                                "0 Play AudioTrigger/Quiet cash vol=1 scale=1",
                                                "2 Play AudioTrigger gem vol=1 scale=1"));

  world_->Destroy(&trigger);  // destroyed while sounding: dropped from the mixer
  world_.RunFrames(2);
  EXPECT_TRUE(audio().SoundingSources().empty());
}

// Two clips may share the name "gem" because lookup goes by the whole path; the bare name finds
// nothing, and an unknown path gives null.
TEST(AudioClipTest, RegisteredByPathNamedByLastSegmentComparedByIdentity) {
  TestWorld world;
  auto gem = AudioClip::Register(world.world(), "Sounds/gem", 0.5f);
  auto twin = AudioClip::Register(world.world(), "Other/gem", 0.5f);
  EXPECT_EQ(gem->name(), "gem");
  EXPECT_EQ(gem->length(), 0.5f);
  EXPECT_EQ(AudioClip::Find(world.world(), "Sounds/gem"), gem);
  EXPECT_EQ(world->LoadAsset<AudioClip>("Other/gem"), twin);
  EXPECT_NE(gem, twin);
  EXPECT_EQ(AudioClip::Find(world.world(), "Sounds/missing"), nullptr);
  EXPECT_EQ(AudioClip::Find(world.world(), "gem"), nullptr);
}

// Volume is held within 0 to 1 and priority within 0 to 256; values outside move to the nearer
// end, so 1.5 becomes 1 and 300 becomes 256.
TEST(AudioSourceSettingsTest, VolumeAndPriorityAreClamped) {
  TestWorld world;
  auto& source = world.Spawn("S").AddComponent<AudioSource>();
  const struct { float set, want; } kVolumes[] = {{-0.5f, 0.0f}, {0.25f, 0.25f}, {1.5f, 1.0f}};
  for (const auto& c : kVolumes) {
    SCOPED_TRACE(c.set);
    source.SetVolume(c.set);
    EXPECT_EQ(source.volume(), c.want);
  }
  source.SetPriority(-3);
  EXPECT_EQ(source.priority(), 0);
  source.SetPriority(300);
  EXPECT_EQ(source.priority(), 256);
}

// With two listeners the first one made is heard. A hidden object or a disabled component takes
// its listener out of the choice, and with none left the result is null.
TEST(AudioListenerTest, FirstActiveListenerHears) {
  TestWorld world;
  auto& a = world.Spawn("A").AddComponent<AudioListener>();
  auto& b = world.Spawn("B").AddComponent<AudioListener>();
  AudioSystem& audio = world->System<AudioSystem>();
  EXPECT_EQ(audio.Listener(), &a);
  a.gameObject().SetActive(false);
  EXPECT_EQ(audio.Listener(), &b);
  b.SetEnabled(false);
  EXPECT_EQ(audio.Listener(), nullptr);
}

TEST_F(AudioSourceTest, EachPlayNamesThePathItsSourceHasThen) {
  // The recording keeps one copy of each text it names: a source moved or renamed between plays is
  // recorded under its new path, and earlier events keep the old one.
  world_.RunFrames(1);
  sfx_->PlayOneShot(gem_, 1.0f);
  sfx_->gameObject().SetName("SFX2");
  sfx_->PlayOneShot(gem_, 1.0f);
  SceneObject& other = world_.Spawn("Other");
  sfx_->gameObject().SetParent(&other);
  sfx_->PlayOneShot(cash_, 1.0f);
  sfx_->gameObject().SetName("SFX");
  // Back under the music source's parent, the path reads "Sound/SFX" again, as in the first event.
  sfx_->gameObject().SetParent(bgm_->gameObject().parent());
  sfx_->PlayOneShot(gem_, 1.0f);
  EXPECT_THAT(audio().EventLines(),
              ElementsAre("1 OneShot Sound/SFX gem vol=1 scale=1", "1 OneShot Sound/SFX2 gem vol=1 scale=1",
                          "1 OneShot Other/SFX2 cash vol=1 scale=1", "1 OneShot Sound/SFX gem vol=1 scale=1"));
  // Compares addresses, not characters: the first and last events must share one stored copy of
  // the path.
  EXPECT_EQ(audio().Events().front().source.data(), audio().Events().back().source.data());
  EXPECT_THAT(audio().EventLines("Other/SFX2"), testing::SizeIs(1));
}

}  // namespace
}  // namespace eng
