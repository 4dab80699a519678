/*
 * Checks JSoundManager by the events the audio system records, with the nearby components that
 * make sounds: clip registration, the currency sound, the screen-open sound and the one-shot
 * trigger. SoundFixture creates the manager and registers a handful of clips under real codes, so
 * a test requests a code and reads back which source played which clip, at what volume. Time
 * matters in many places, since cool-downs, music position and self-removal advance only as frames
 * run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/content/PresentationContent.h"
#include "game/core/JSoundManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/save/SoundCodes.h"
#include "game/managers/SaveManager.h"
#include "game/ui/sound/RegistSound.h"
#include "game/ui/sound/SoundController.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace game {
namespace {

// The code follows this text directly, so a search for it with "0" does not match the messages for
// 61 or 62.
constexpr const char* kNotFound = "사운드 클립을 찾을 수 없습니다 : ";
constexpr const char* kSfx = "JSoundManager/SFX";
constexpr const char* kBgm = "JSoundManager/BGM";

// A world with the manager and a few clips of our own.
struct SoundFixture {
  eng::TestWorld world;
  eng::UiDriver ui{world};
  JSoundManager* sound = nullptr;
  eng::AudioClipPtr cash, box, mine, dungeon, petEnergy;

  SoundFixture() {
    // Has to come before the Clip calls, which register through this pointer.
    sound = JSoundManager::Instance();
    cash = Clip(SoundCodes::Cash, "cash", 0.3f);
    box = Clip(SoundCodes::BoxOpen, "boxOpen", 0.8f);
    mine = Clip(SoundCodes::BgmMine, "bgm_mine", 60);
    dungeon = Clip(SoundCodes::BgmDungeon, "bgm_dungeon", 60);
    petEnergy = Clip(SoundCodes::PetEnergy, "pet_energy", 30);
  }
  // Returns the registered clip, so that tests can compare by identity and not only by name.
  eng::AudioClipPtr Clip(int32_t code, const std::string& name, float seconds) {
    auto clip = eng::AudioClip::Register(world.world(), "Test/" + name, seconds);
    sound->RegistAudio(code, clip);
    return clip;
  }
  eng::AudioSystem& audio() { return world->System<eng::AudioSystem>(); }
  int Plays(const char* clip) { return audio().Count(eng::AudioEventKind::kPlay, clip); }
};

// The fixture is kept apart from testing::Test so that table tests can build a fresh world for
// each row.
struct SoundTest : testing::Test, SoundFixture {};

TEST_F(SoundTest, MakesTwoQuietSourcesAndAListenerThatSurviveLoads) {
  ASSERT_NE(sound, nullptr);
  ASSERT_NE(sound->AudioBGM(), nullptr);
  ASSERT_NE(sound->AudioSFX(), nullptr);
  const struct {
    eng::AudioSource* source;
    const char* name;
    bool loop;
  } kCases[] = {{sound->AudioBGM(), "BGM", true}, {sound->AudioSFX(), "SFX", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.source->gameObject().name(), c.name);
    EXPECT_EQ(c.source->gameObject().parent(), &sound->gameObject());
    EXPECT_EQ(c.source->priority(), 0);
    EXPECT_FALSE(c.source->playOnAwake());
    EXPECT_EQ(c.source->loop(), c.loop);
  }
  EXPECT_NE(sound->gameObject().GetComponent<eng::AudioListener>(), nullptr);
  world->RegisterScene("Town", [](eng::World&, eng::Scene&) {});
  ASSERT_TRUE(world.LoadScene("Town"));
  EXPECT_EQ(JSoundManager::Instance(), sound);
  EXPECT_TRUE(audio().Events().empty());  // nothing plays by itself
}

TEST(SoundCoolTimeTest, BlocksTheCodeForItsCoolTimeOfGameTime) {
  // The second request comes after `wait` seconds of game time.
  const struct {
    double wait;
    float timeScale;
    int want;
  } kCases[] = {
      {0, 1, 1},               // same frame
      {0.05, 1, 1},            // still cooling
      {0.1 + 1.0 / 60, 1, 2},  // released
      {1.0, 0, 1},             // no game time passes at scale 0
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "wait=" << c.wait << " scale=" << c.timeScale);
    // A new world per row: a cool-down or a one-shot left from the row before would change the
    // count.
    SoundFixture f;
    f.sound->PlayOneShotCoolTime(SoundCodes::Cash, 0.1f, 1);
    f.world->SetTimeScale(c.timeScale);
    if (c.wait > 0) f.world.RunFor(c.wait);
    f.sound->PlayOneShotCoolTime(SoundCodes::Cash, 0.1f, 1);
    EXPECT_EQ(f.ui.OneShots("cash"), c.want);
  }
}

TEST_F(SoundTest, CoolTimeOfAMissingClipStillBlocksTheCode) {
  sound->PlayOneShotCoolTime(77, 0.2f, 1);
  sound->PlayOneShotCoolTime(77, 0.2f, 1);
  // Two requests but one message: the cool-down is tested before the clip is looked up, and it
  // starts even when the lookup fails.
  EXPECT_EQ(world.log().Count(std::string(kNotFound) + "77"), 1);
  EXPECT_THAT(sound->coolingCodes, ElementsAre(77));
  world.RunFor(0.25);
  EXPECT_THAT(sound->coolingCodes, IsEmpty());
  sound->PlayOneShotCoolTime(77, 0.2f, 1);
  EXPECT_EQ(world.log().Count(std::string(kNotFound) + "77"), 2);
}

TEST_F(SoundTest, OneShotsPlayOnTheEffectSourceUnlessItsVolumeIsZero) {
  sound->PlayOneShot(SoundCodes::Cash, 0.5f);
  sound->AudioSFX()->SetVolume(0.4f);
  sound->PlayOneShot(SoundCodes::BoxOpen, 1);
  sound->AudioSFX()->SetVolume(0);
  sound->PlayOneShot(SoundCodes::Cash, 1);
  // Each entry reads frame, kind, source, clip, source volume and requested scale. The third
  // request is absent because at volume 0 nothing is sent to the source at all.
  EXPECT_THAT(ui.AudioLog(kSfx), ElementsAre("0 OneShot JSoundManager/SFX cash vol=1 scale=0.5",
                                             "0 OneShot JSoundManager/SFX boxOpen vol=0.4 scale=1"));
}

TEST_F(SoundTest, UnknownCodesAndDuplicatesAreLoggedAndChangeNothing) {
  sound->PlayOneShot(61, 1);
  sound->PlayBGM(62);
  const std::array<int32_t, 0> none{};
  sound->PlayOneShotRandom(none, 1);  // an empty list asks for code 0
  EXPECT_EQ(world.log().Count(std::string(kNotFound) + "61"), 1);
  EXPECT_EQ(world.log().Count(std::string(kNotFound) + "62"), 1);
  EXPECT_EQ(world.log().Count(std::string(kNotFound) + "0"), 1);
  EXPECT_TRUE(audio().Events().empty());

  auto other = eng::AudioClip::Register(world.world(), "Test/other", 1);
  sound->RegistAudio(SoundCodes::Cash, other);
  sound->RegistAudio(SoundCodes::Gem, nullptr);
  EXPECT_EQ(world.log().Count("사운드 클립 중복 등록 시도 : 5"), 1);
  // On a duplicate the first clip stays, and a null clip is not stored.
  EXPECT_EQ(sound->clips.at(SoundCodes::Cash), cash);
  EXPECT_FALSE(sound->HasClip(SoundCodes::Gem));
}

TEST_F(SoundTest, RandomOneShotsDrawFromTheListAtFullVolume) {
  const std::array<int32_t, 2> codes{SoundCodes::Cash, SoundCodes::BoxOpen};
  for (int i = 0; i < 20; ++i) sound->PlayOneShotRandom(codes, 0.3f);
  EXPECT_EQ(ui.OneShots("cash") + ui.OneShots("boxOpen"), 20);
  // With an even draw, 20 tries miss one of the two clips about once in 500,000 runs.
  EXPECT_GT(ui.OneShots("cash"), 0);
  EXPECT_GT(ui.OneShots("boxOpen"), 0);
  // PlayOneShotRandom ignores the 0.3 it is given and plays at scale 1, while the cool-time
  // variant below does use its 0.5.
  for (const auto& e : audio().Events()) EXPECT_EQ(e.scale, 1.0f);
  audio().ClearEvents();
  const std::array<int32_t, 1> one{SoundCodes::BoxOpen};
  sound->PlayOneShotRandomCoolTime(one, 0.2f, 0.5f);
  sound->PlayOneShotRandomCoolTime(one, 0.2f, 0.5f);
  EXPECT_THAT(ui.AudioLog(), ElementsAre("0 OneShot JSoundManager/SFX boxOpen vol=1 scale=0.5"));
}

TEST_F(SoundTest, MusicSwitchesOnlyToAnotherClip) {
  sound->PlayBGM(SoundCodes::BgmMine);
  world.RunFor(1.0);
  sound->PlayBGM(SoundCodes::BgmMine);  // already set: goes on
  EXPECT_EQ(Plays("bgm_mine"), 1);
  // The position shows that the music was not restarted: a new start would put it back near 0.
  EXPECT_GT(sound->AudioBGM()->time(), 0.9f);
  sound->PlayBGM(SoundCodes::BgmDungeon);
  EXPECT_EQ(sound->AudioBGM()->clip(), dungeon);
  EXPECT_TRUE(sound->AudioBGM()->isPlaying());
  // 60 is the frame number after one second of frames.
  EXPECT_THAT(ui.AudioLog(kBgm), ElementsAre("0 Play JSoundManager/BGM bgm_mine vol=1 scale=1",
                                             "60 Play JSoundManager/BGM bgm_dungeon vol=1 scale=1"));
}

TEST_F(SoundTest, PausedMusicOnlyAssignsAndUnPausePlaysIt) {
  sound->PlayBGM(SoundCodes::BgmMine);
  sound->Pause();
  EXPECT_TRUE(sound->isPaused);
  EXPECT_TRUE(sound->AudioBGM()->IsPaused());
  EXPECT_TRUE(sound->AudioBGM()->mute());
  EXPECT_TRUE(sound->AudioSFX()->mute());
  sound->PlayBGM(SoundCodes::PetEnergy);
  EXPECT_EQ(sound->AudioBGM()->clip(), petEnergy);
  // While paused, a new track is only put on the source; the play event comes with UnPause, which
  // is why the count goes from 0 to 1 there.
  EXPECT_FALSE(sound->AudioBGM()->isPlaying());
  EXPECT_EQ(Plays("pet_energy"), 0);
  sound->Pause();  // twice: the same settings
  sound->UnPause();
  EXPECT_FALSE(sound->isPaused);
  EXPECT_TRUE(sound->AudioBGM()->isPlaying());
  EXPECT_FALSE(sound->AudioBGM()->mute());
  EXPECT_FALSE(sound->AudioSFX()->mute());
  EXPECT_EQ(Plays("pet_energy"), 1);
}

// The text holds music and effects volume, joined by an underscore. Numbers outside 0 to 1 are
// clamped without a message, so "2_-1" gives 1 and 0, and Infinity gives 1. Text that cannot be
// read as exactly two numbers sets both to 1 and is logged: "0.5_" does not keep its 0.5. NaN
// counts as unreadable, and empty text gives 1 and 1 silently.
TEST(SoundVolumeTest, LoadDataReadsKey501AndFallsBackOnBadText) {
  const struct {
    const char* text;
    float music, effects;
    bool logged;
  } kCases[] = {
      {"", 1, 1, false},     {"0.5_0", 0.5f, 0, false},        {"0.25_0.75", 0.25f, 0.75f, false},
      {"2_-1", 1, 0, false}, {"Infinity_0.5", 1, 0.5f, false}, {"abc", 1, 1, true},
      {"0.5", 1, 1, true},   {"0.5_0_1", 1, 1, true},          {"_0.5", 1, 1, true},
      {"0.5_", 1, 1, true},  {"NaN_0.2", 1, 1, true},          {"0,5_1", 1, 1, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "text=\"" << c.text << "\"");
    SoundFixture f;
    // Neither a default nor an expected value, so a LoadData that leaves the sources alone is
    // noticed.
    f.sound->AudioBGM()->SetVolume(0.1f);
    f.sound->AudioSFX()->SetVolume(0.1f);
    SaveManager::Instance().registry.SetText(SaveKeys::Sound, c.text);
    f.sound->LoadData();
    EXPECT_FLOAT_EQ(f.sound->AudioBGM()->volume(), c.music);
    EXPECT_FLOAT_EQ(f.sound->AudioSFX()->volume(), c.effects);
    EXPECT_EQ(f.world.log().Count("JSoundManager LoadData"), c.logged ? 1 : 0);
  }
}

TEST_F(SoundTest, SavedSilentEffectsPlayNothingAndTheVolumesGoBackOut) {
  auto& registry = SaveManager::Instance().registry;
  registry.SetText(SaveKeys::Sound, "0.5_0");
  sound->LoadData();
  sound->PlayOneShot(SoundCodes::Cash, 1);
  sound->PlayOneShotCoolTime(SoundCodes::BoxOpen, 0.1f, 1);
  // The cool-time path obeys the zero volume too.
  EXPECT_EQ(audio().Count(eng::AudioEventKind::kOneShot), 0);
  sound->AudioBGM()->SetVolume(0.3f);  // the settings sliders write the sources
  sound->AudioSFX()->SetVolume(0.8f);
  sound->SaveData();
  EXPECT_EQ(registry.GetText(SaveKeys::Sound), "0.3_0.8");
  // Moved away from the saved 0.8, so that the load has something to restore.
  sound->AudioSFX()->SetVolume(1);
  sound->LoadData();
  EXPECT_FLOAT_EQ(sound->AudioBGM()->volume(), 0.3f);
  EXPECT_FLOAT_EQ(sound->AudioSFX()->volume(), 0.8f);
}

TEST(RegistSoundTest, RegistersEveryClipFieldOnceUnderItsCode) {
  eng::TestWorld world;
  content::RegisterSoundContent(world.world());
  eng::SceneObject* proto = world->LoadTemplate("Corvane/RegistSound");
  ASSERT_NE(proto, nullptr);
  world->Instantiate(*proto);
  JSoundManager& sound = *JSoundManager::Instance();
  // The codes that must have a clip. Every other code in SoundCodes::All must have none, and the
  // size check below also catches clips stored under codes outside that list.
  const std::set<int32_t> kWithClip = {4,  5,  7,  8,  9,  11, 12, 13, 14, 15, 16, 20, 21, 22,  23, 25,
                                       26, 27, 28, 31, 60, 61, 62, 63, 64, 65, 66, 92, 95, 101, 102};
  for (int32_t code : SoundCodes::All) {
    SCOPED_TRACE(code);
    EXPECT_EQ(sound.HasClip(code), kWithClip.count(code) == 1);
  }
  EXPECT_EQ(sound.clips.size(), kWithClip.size());
  // Two codes share one clip, so entries are counted by code and not by clip.
  EXPECT_EQ(sound.clips.at(SoundCodes::JewelryParts), sound.clips.at(SoundCodes::JewelryParts2));
  EXPECT_EQ(sound.clips.at(SoundCodes::BgmMine)->name(), "bgm_mine");
  EXPECT_EQ(sound.clips.at(SoundCodes::UiClicked)->name(), "uiClicked");
  // Both the not-found and the duplicate message begin with this text, so neither may have been
  // logged.
  EXPECT_EQ(world.log().Count("사운드 클립"), 0);

  // A second registration (a later scene) logs each code once and keeps the clips.
  const auto before = sound.clips;
  world->Instantiate(*proto);
  EXPECT_EQ(world.log().Count("사운드 클립 중복 등록 시도 : "), static_cast<int>(kWithClip.size()));
  EXPECT_EQ(sound.clips, before);
}

TEST_F(SoundTest, SpendingCurrenciesPlaysTheCashSound) {
  // Never called directly: it only has to be in the world for spending to make a sound.
  auto& controller = world.Spawn("SoundController").AddComponent<SoundController>();
  (void)controller;
  auto& wallet = InventoryManager::Instance();
  wallet.Insert(ItemAmount(0, 100, false));  // gains are silent
  wallet.Insert(ItemAmount(1, 100, false));
  wallet.Insert(ItemAmount(2, 100, false));
  wallet.Insert(ItemAmount(3, 100, false));
  EXPECT_EQ(ui.OneShots("cash"), 0);
  wallet.Use(ItemAmount(0, 1, false));
  wallet.Use(ItemAmount(0, 1, false));  // coins: every time
  EXPECT_EQ(ui.OneShots("cash"), 2);
  wallet.Use(ItemAmount(1, 1, false));
  wallet.Use(ItemAmount(2, 1, false));     // gems and souls share the cash cool-down
  wallet.Use(ItemAmount(3, 1, false));     // diamonds: nothing
  // Only 98 coins are left after the two uses above, so this one fails and stays silent.
  wallet.Use(ItemAmount(0, 1000, false));  // not enough: nothing
  // Two coins and the gem make 3. The soul came within the cool-down the gem had started; after
  // 0.2 s the next soul is heard and makes 4.
  EXPECT_EQ(ui.OneShots("cash"), 3);
  world.RunFor(0.2);
  wallet.Use(ItemAmount(2, 1, false));
  EXPECT_EQ(ui.OneShots("cash"), 4);
}

TEST_F(SoundTest, ScreenOpenSoundWaitsForTheSavedData) {
  auto& screen = world.Spawn("UI_Shop");
  // Switched off first, so that soundCode is set before the component sees its first activation.
  screen.SetActive(false);
  screen.AddComponent<UI_OpenSound>().soundCode = SoundCodes::BoxOpen;
  screen.SetActive(true);
  EXPECT_EQ(ui.OneShots("boxOpen"), 0);
  screen.SetActive(false);
  // The sound is decided at each activation: the earlier one stayed silent and is not made up for,
  // the next one plays.
  GameConfig::Get().dataLoaded = true;
  screen.SetActive(true);
  EXPECT_EQ(ui.OneShots("boxOpen"), 1);
}

TEST_F(SoundTest, AudioTriggerPlaysItsClipAndRemovesItself) {
  auto& withClip = world.Spawn("hit");
  auto& trigger = withClip.AddComponent<AudioTrigger>();
  trigger.onClip = box;
  trigger.time = 0.5f;
  eng::Ref<eng::SceneObject> a = &withClip;
  auto& silent = world.Spawn("silent");
  silent.AddComponent<AudioTrigger>();
  eng::Ref<eng::SceneObject> b = &silent;
  world.RunFrames(1);
  // The clip plays by itself on the first frame; nothing calls the trigger.
  EXPECT_THAT(ui.AudioLog("hit"), ElementsAre("1 Play hit boxOpen vol=1 scale=1"));
  EXPECT_TRUE(ui.AudioLog("silent").empty());
  world.RunFor(0.55);
  // About 0.57 s have passed, beyond the 0.5 s set on this trigger. The silent one keeps its
  // default time, which is longer, and is gone by about 3.07 s.
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_FALSE(b.IsEmpty());
  world.RunFor(2.5);
  EXPECT_TRUE(b.IsEmpty());
}

}  // namespace
}  // namespace game
