// The sleep screen and the framework's hold-to-wake screen.
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/combat/PlayerController.h"
#include "game/content/Content.h"
#include "game/content/ShellContent.h"
#include "game/content/UiBuild.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JSoundManager.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/managers/GameManager.h"
#include "game/mine/FollowCam.h"
#include "game/ui/JInputManager.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/autobox/Panel_AutoBox.h"
#include "game/ui/settings/JCore_UI_Sleep.h"
#include "game/ui/settings/UI_Sleep.h"

namespace game {
namespace {

// Builds a small game of manager, camera, squad and sleep screens, and lets the clock or a touch
// move it between awake and asleep. Showing the sleep screen is what puts the game to sleep: the
// main canvas and the camera go off and the sound pauses, and hiding it undoes all of that. A
// release restarts the 180-second count, and a full slide wakes the game. The last test drives the
// separate hold-to-wake screen in fixed steps.
constexpr const char* kSlider = "SleepCanvas/UI_Sleep/slider";

// Provides the depth counter that the sleep screen's texts read. It is reset before it is
// published, and the link is registered under this object's lifetime.
struct Depth : eng::Lifetime {
  MoveAmountController counter;
  Depth() {
    counter.ResetAll();
    PlayerLinks::Set(&counter, nullptr, eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(this)));
  }
};

struct SleepFixture : testing::Test {
  eng::TestWorld world;
  eng::UiDriver ui{world};
  // As a member it is constructed before the constructor's body runs, so the depth link is in
  // place when the screens are built.
  Depth depth;
  GameManager* game = nullptr;
  FollowCam* camera = nullptr;
  eng::SceneObject* squad = nullptr;
  UI_Manager* manager = nullptr;
  UI_Sleep* sleep = nullptr;
  JSoundManager* sound = nullptr;

  explicit SleepFixture(bool auto_sleep = true) {
    content::RegisterContent(world.world());
    JCoroutineManager::Instance();
    JInputManager::Instance();
    sound = JSoundManager::Instance();
    game = &content::BuildGameManager(world.world());
    camera = &content::BuildFollowCam(world.world(), *game);
    squad = &world.Spawn("Squad");
    camera->SetPlayer(squad);
    camera->gameObject().SetActive(true);
    eng::SceneObject& root = world.Spawn("UI_Manager");
    manager = &root.AddComponent<UI_Manager>();
    manager->canvas = &content::MakeCanvas(root, 10);
    sleep = &content::BuildSleepScreens(world.world(), auto_sleep);
    // Has to be set before the step below, because the manager's start reaches the sleep screen
    // through this field.
    manager->UI_Sleep = sleep;
    world.Step();  // the manager's start runs the sleep screen's Init, then hides it
  }
  bool Asleep() const { return sleep->gameObject().activeSelf(); }
  // Sleeping and waking switch four things together, so the tests check all four and notice a
  // partial change.
  void ExpectAwake() {
    EXPECT_FALSE(Asleep());
    EXPECT_TRUE(manager->canvas->enabled());
    EXPECT_TRUE(camera->gameObject().activeSelf());
    EXPECT_FALSE(sound->isPaused);
  }
  void ExpectAsleep() {
    EXPECT_TRUE(Asleep());
    EXPECT_FALSE(manager->canvas->enabled());
    EXPECT_FALSE(camera->gameObject().activeSelf());
    EXPECT_TRUE(sound->isPaused);
  }
  // A full tap, so it ends in a release; the step lets the game see it and restart the count.
  void Release() {
    ui.Tap({540, 960});
    world.Step();
  }
  // Coarse frames for the long waits.
  void Wait(double seconds) { world.RunFor(seconds, 0.25); }
};

TEST_F(SleepFixture, TheScreenStartsHiddenAndTheGameAwake) {
  ExpectAwake();
  EXPECT_FALSE(sleep->IsSleeping());
}

TEST_F(SleepFixture, FallsAsleep180SecondsAfterTheLastReleaseAndShowsTheDepth) {
  // The text cuts the fraction off and does not round: 1,234.9 shows as 1,234, and 10 metres more
  // as 1,244.
  depth.counter.SetMetres(1234.9f);
  depth.counter.SetBestDepth(5000);
  Wait(179);
  ExpectAwake();
  Release();  // at 179 s: the count starts again
  // 180.5 s after the start, past the first deadline, so the release must have moved it. The next
  // waits reach 178.5 s and 180.5 s after the release, on either side of the new deadline.
  Wait(1.5);
  ExpectAwake();
  Wait(177);
  ExpectAwake();
  Wait(2);
  ExpectAsleep();
  EXPECT_EQ(sleep->TextMoveAmount->text(), "광산 깊이 1,234m");
  EXPECT_EQ(sleep->TextMaxMoveAmount->text(), "최대 달성 거리 5,000m");
  EXPECT_FALSE(sleep->effectBox->activeSelf());
  // While asleep the texts follow the depth events.
  depth.counter.AddMetres(10);
  EXPECT_EQ(sleep->TextMoveAmount->text(), "광산 깊이 1,244m");
  depth.counter.SetBestDepth(7777);
  depth.counter.RaiseDepthEvents();
  EXPECT_EQ(sleep->TextMaxMoveAmount->text(), "최대 달성 거리 7,777m");
}

TEST_F(SleepFixture, OnlyAFullSlideInOneStrokeWakesTheGame) {
  // Activating the object is all it takes to fall asleep; no timer is involved.
  sleep->gameObject().SetActive(true);
  ExpectAsleep();
  squad->transform().SetPosition({3, -40, 12});
  // Just under the wake value of 0.95. The release puts the slider back to 0, so several short
  // strokes cannot add up to a full one.
  ASSERT_TRUE(ui.SetSlider(kSlider, 0.94f));
  world.Step();
  EXPECT_FLOAT_EQ(sleep->slider->value(), 0) << "the release snaps it back";
  ExpectAsleep();
  ASSERT_TRUE(ui.SetSlider(kSlider, 0.95f));
  world.Step();
  ExpectAwake();
  // The squad moved to (3, -40, 12) while the camera was off. The camera lands 8 above and 20
  // behind it in the waking frame and does not glide there from its old place.
  EXPECT_EQ(camera->transform().position(), (eng::Vector3{3, -32, -8})) << "moved to the squad at once";
  // Awake, the texts no longer follow.
  const std::string shown = sleep->TextMoveAmount->text();
  depth.counter.AddMetres(100);
  EXPECT_EQ(sleep->TextMoveAmount->text(), shown);
}

TEST_F(SleepFixture, TouchesWhileAsleepRestartTheCount) {
  sleep->gameObject().SetActive(true);
  Wait(100);
  Release();                             // the count now ends at about 280 s
  sleep->OnSlide(UI_Sleep::kWakeValue);  // woken without a release
  ExpectAwake();
  // 181 s in all, past the 180 s that would count if the touch while asleep had been ignored.
  Wait(81);
  ExpectAwake();
  // 280.5 s in all, just past 100 + 180. Waking through OnSlide involved no release, so it did not
  // move the deadline.
  Wait(99.5);
  ExpectAsleep();
}

TEST_F(SleepFixture, APauseOfTheBoxOpeningShowsTheBoxNoticeOnlyAsleepWithAWeaponWaiting) {
  PlayerController& player = content::BuildPlayer(world.world());
  game->Player = &player;
  world.Step();
  auto& boxes = player.EquipItemManager->boxManager;
  // The notice needs all three conditions at once; each further row breaks one of them.
  const struct {
    bool asleep;
    bool waiting;
    AutoBoxMode mode;
    bool shown;
  } kCases[] = {
      {true, true, AutoBoxMode::PAUSE, true},    {true, false, AutoBoxMode::PAUSE, false},
      {false, true, AutoBoxMode::PAUSE, false},  {true, true, AutoBoxMode::STOP, false},
      {true, true, AutoBoxMode::PLAYING, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.asleep << c.waiting << static_cast<int>(c.mode));
    sleep->gameObject().SetActive(c.asleep);
    // Gets rid of a weapon left waiting by the previous case, so that waiting depends on this row
    // alone.
    boxes.SellPending();
    if (c.waiting) {
      // Opening needs a box in the inventory; the opened one leaves a weapon pending.
      InventoryManager::Instance().Insert(ItemAmount(ItemCodes::WeaponBox, 1, false));
      ASSERT_TRUE(boxes.OpenBoxes(1));
      ASSERT_NE(boxes.GetFirstPending(), nullptr);
    }
    Panel_AutoBox::Mode().SetValue(c.mode);  // heard through the subscription of Init
    EXPECT_EQ(sleep->effectBox->activeSelf(), c.shown);
    // Wakes the game after each case, so the next asleep case begins with a fresh showing.
    sleep->gameObject().SetActive(false);
  }
}

// The same game with automatic sleep switched off when the screens are built.
struct SleepOffTest : SleepFixture {
  SleepOffTest() : SleepFixture(false) {}
};

TEST_F(SleepOffTest, WithoutAutoSleepNoTimerEverRuns) {
  // Longer than 180 s both before and after a release, because a release is what would start a
  // count.
  Wait(200);
  Release();
  Wait(200);
  ExpectAwake();
  sleep->gameObject().SetActive(true);  // the settings button still works
  ExpectAsleep();
}

// ---------------------------------------------------------------- hold to wake

TEST_F(SleepFixture, HoldingTheCoreSleepScreenHidesItOnThe48thFixedStep) {
  // 1/32 is exact in binary, so 48 steps add up to exactly 1.5 s and the final step can be named
  // without a tolerance.
  world->MutableClock().SetFixedDeltaTime(1.0 / 32);
  auto* hold = world->Find("SleepCanvas")->transform().Find("JCore_UI_Sleep");
  ASSERT_NE(hold, nullptr);
  auto* screen = hold->gameObject().GetComponent<JCore_UI_Sleep>();
  // A frame as long as the fixed step, so one frame runs one fixed step.
  const auto step = [&](int frames) { world.RunFrames(frames, 1.0 / 32); };
  hold->gameObject().SetActive(true);
  EXPECT_TRUE(sound->isPaused);
  EXPECT_FLOAT_EQ(screen->bar->fillAmount(), 0);
  // Held 1.4 s and let go: back to nothing.
  ASSERT_TRUE(ui.Press("SleepCanvas/JCore_UI_Sleep"));
  step(45);
  EXPECT_TRUE(screen->isHeld);
  EXPECT_FLOAT_EQ(screen->holdTime, 45.0f / 32);
  // The bar shows the share of the full hold: 45 of 48 steps.
  EXPECT_FLOAT_EQ(screen->bar->fillAmount(), 45.0f / 48);
  ui.Release();
  // Letting go resets the time and the bar on the next step; a broken hold leaves nothing over for
  // the next one.
  step(1);
  EXPECT_FALSE(screen->isHeld);
  EXPECT_FLOAT_EQ(screen->holdTime, 0);
  EXPECT_FLOAT_EQ(screen->bar->fillAmount(), 0);
  // A new hold starts from 0 and ends on its 48th step.
  ASSERT_TRUE(ui.Press("SleepCanvas/JCore_UI_Sleep"));
  step(47);
  EXPECT_TRUE(hold->gameObject().activeSelf());
  step(1);
  EXPECT_FALSE(hold->gameObject().activeSelf());
  EXPECT_FALSE(sound->isPaused);
  ui.Release();
  step(1);
}

}  // namespace
}  // namespace game
