// The supply plane's cycle in the running game's scenes: no plane before guide step 57, a flight 180 to
// 229 game seconds after each reward, the wait standing still while paused and replaced by a new one,
// launches deferred to the mine scene and past the forced tutorial box, the flight, the tap, the
// reward draw and the automatic store in the plane's place.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/core/JSceneManager.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/data/tutorial/TutorialViews.h"
#include "game/mine/BonusController.h"
#include "game/mine/MapTile.h"
#include "game/mine/MineController.h"
#include "game/ui/modes/UI_BonusBox.h"
#include "game/ui/modes/UI_Rewards_AutoBonus.h"
#include "tests/game/data/tutorial/FixtureSteps.h"
#include "tests/game/ui/modes/BonusFakes.h"
#include "tests/game/ui/modes/ModeSetupFixture.h"

namespace game {
namespace {

struct BonusControllerTest : testing_modes::ModeSetupFixture {
  // One fixed step per long frame, and every frame advances game time in full: the waits of minutes
  // stay quick.
  BonusControllerTest() : ModeSetupFixture(eng::World::Options{eng::TestWorld::kSeed, {}, kStep, 2, kStep}) {
    plane = dynamic_cast<BonusController*>(game->BonusController.Get());
    box = manager->UI_BonusBox.As<UI_BonusBox>().Get();
    scenes = &StartSceneManager();
    Enter(content::kMineScene);
    // Only the plane matters here: the squad and the mine world rest, which keeps long waits quick.
    player().gameObject().SetActive(false);
    for (auto& root : game->Worlds)
      if (root) root->SetActive(false);
    for (auto& tile : static_cast<MineController&>(*game->MineController).tiles)
      if (tile) tile->gameObject().SetActive(false);
  }
  TutorialManager& tutorial() { return *game->TutorialManager; }
  PlayerController& player() { return *game->Player; }
  void Enter(const char* scene) {
    scenes->LoadScene(scene);
    ASSERT_TRUE(
        world.RunUntil([this, scene] { return !scenes->isLoading() && scenes->IsSceneNow(scene); }, 600));
    world.Step();
  }
  bool Flying() { return plane->IsShown(); }
  // Game seconds in frames of 1.25 s until the plane flies; -1 when it does not within `limit`.
  double SecondsUntilFlight(double limit) {
    for (double t = kStep; t <= limit; t += kStep) {
      world.Step(kStep);
      if (Flying()) return t;
    }
    return -1;
  }
  void Run(double seconds) { world.RunFor(seconds, kStep); }
  // The guide with steps 56 and 57; the first unclaimed one becomes current.
  void GuideWithPlaneStep(bool plane_step_current) {
    tutorial().AddStep(56, std::make_unique<fakes::FixtureStep>("56", 1, ItemAmount(), "", &journal));
    tutorial().AddStep(57, std::make_unique<fakes::FixtureStep>("57", 1, ItemAmount(), "", &journal));
    if (plane_step_current) tutorial().completedStepIds.push_back(56);
    tutorial().SelectCurrentStep();
  }
  // Flies the plane out in one-second frames; false when it is still shown after a minute.
  bool FlyOut() {
    for (int i = 0; i < 400 && Flying(); ++i) world.Step(kStep);
    return !Flying();
  }
  void Tap(eng::Vector3 world_point) {
    const eng::Camera* camera = eng::Camera::Main(world.world());
    ASSERT_NE(camera, nullptr);
    const eng::Vector3 screen = camera->WorldToScreenPoint(world_point);
    auto& input = world->System<eng::InputSystem>();
    input.QueuePointerDown({screen.x, screen.y});
    world.Step();
    input.QueuePointerUp({screen.x, screen.y});
    world.Step();
  }

  static constexpr double kStep = 1.25;
  BonusController* plane = nullptr;
  UI_BonusBox* box = nullptr;
  JSceneManager* scenes = nullptr;
  std::vector<std::string> journal;
};

TEST_F(BonusControllerTest, NoPlaneComesBeforeGuideStep57IsReached) {
  ASSERT_NE(plane, nullptr);
  plane->Init();
  GuideWithPlaneStep(false);
  EXPECT_EQ(SecondsUntilFlight(400), -1);
  // Reaching step 57 starts the cycle at the next guide progress.
  tutorial().completedStepIds.push_back(56);
  tutorial().SelectCurrentStep();
  const double first = SecondsUntilFlight(300);
  EXPECT_GE(first, BonusController::kMinWaitSeconds);
  EXPECT_LT(first, BonusController::kMaxWaitSeconds + kStep);
}

TEST_F(BonusControllerTest, EachTakeStartsAWaitOf180To229GameSeconds) {
  plane->Init();  // the game manager's start already did it; a second listener is refused
  tutorial().SelectCurrentStep();
  std::map<double, int> seen;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    const double wait = SecondsUntilFlight(300);
    ASSERT_GE(wait, BonusController::kMinWaitSeconds);
    ASSERT_LT(wait, BonusController::kMaxWaitSeconds + kStep);  // the draw is below 230: at most 229
    ++seen[wait];
    plane->OpenReward();
    ASSERT_TRUE(box->HasOffer());
    box->TakeReward(1);
  }
  EXPECT_GT(seen.size(), 1u);  // drawn, not fixed
}

TEST_F(BonusControllerTest, TheWaitStandsStillWhilePausedAndANewStartReplacesIt) {
  plane->ScheduleNext();
  world->SetTimeScale(0);
  world.RunFor(400, kStep);
  EXPECT_FALSE(Flying());
  world->SetTimeScale(1);
  Run(100);
  plane->ScheduleNext();  // the pending wait starts over
  EXPECT_EQ(SecondsUntilFlight(BonusController::kMinWaitSeconds - 1), -1);
  const double rest = SecondsUntilFlight(60);
  EXPECT_GT(rest, 0);
  // One launch only: after it flies out the next one is a full wait away.
  ASSERT_TRUE(FlyOut());
  EXPECT_EQ(SecondsUntilFlight(BonusController::kMinWaitSeconds - 1), -1);
}

TEST_F(BonusControllerTest, TheFlightStartsAtMinusTenBobsAndEndsAtTwenty) {
  plane->ActiveBonus();
  ASSERT_TRUE(Flying());
  EXPECT_EQ(plane->transform().localPosition(), (eng::Vector3{-10, 8, -50}));
  EXPECT_FLOAT_EQ(plane->speedX, 1);
  EXPECT_FLOAT_EQ(plane->speedY, 0);
  EXPECT_TRUE(plane->isRising);
  EXPECT_GE(plane->speedYLimit, BonusController::kMinBob);
  EXPECT_LE(plane->speedYLimit, BonusController::kMaxBob);
  plane->ActiveBonus();  // a second launch while it flies is ignored
  const float start_y = plane->transform().position().y;
  float highest = start_y, lowest = start_y, last_x = plane->transform().position().x;
  while (Flying()) {
    last_x = plane->transform().position().x;
    world.Step(0.25);
    highest = std::max(highest, plane->transform().position().y);
    lowest = std::min(lowest, plane->transform().position().y);
  }
  EXPECT_LT(std::fabs(last_x), BonusController::kLeaveX);
  EXPECT_GE(std::fabs(plane->transform().position().x), BonusController::kLeaveX);
  EXPECT_NEAR(plane->transform().position().x - last_x, 0.25, 1e-3);
  EXPECT_GT(highest, start_y + 1);  // it bobs up and down
  EXPECT_LT(lowest, highest - 1);
  // Flown out: the next wait runs.
  EXPECT_GE(SecondsUntilFlight(300), BonusController::kMinWaitSeconds);
}

TEST_F(BonusControllerTest, APlaneTheGuideHasNotReachedStartsFurtherLeft) {
  GuideWithPlaneStep(false);
  plane->ActiveBonus();
  EXPECT_EQ(plane->transform().localPosition(), (eng::Vector3{-19, 8, -50}));
}

TEST_F(BonusControllerTest, ATapOnThePlaneOpensTheBonusBoxWithoutANewWait) {
  plane->ActiveBonus();
  world.Step();
  // A tap beside it does nothing.
  Tap(plane->transform().position() + eng::Vector3{6, 0, 0});
  EXPECT_TRUE(Flying());
  EXPECT_FALSE(box->gameObject().activeSelf());
  Tap(plane->transform().position());
  EXPECT_FALSE(Flying());
  ASSERT_TRUE(box->gameObject().activeSelf());
  EXPECT_TRUE(box->HasOffer());
  // While the offer is open no plane comes; the take starts the wait.
  EXPECT_EQ(SecondsUntilFlight(400), -1);
  box->TakeReward(1);
  EXPECT_GE(SecondsUntilFlight(300), BonusController::kMinWaitSeconds);
}

TEST_F(BonusControllerTest, TheTapRaySeesOnlyThePlanesLayer) {
  const int plane_layer = plane->gameObject().layer();
  const struct {
    const char* name;
    int blocker_layer;
    bool opens;
  } kCases[] = {{"another layer in front", 0, true}, {"the plane's layer in front", plane_layer, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    plane->ActiveBonus();
    world.Step();
    ASSERT_TRUE(Flying());
    // A wide block halfway between the lens and the plane.
    const eng::Camera* camera = eng::Camera::Main(world.world());
    const eng::Vector3 at = plane->transform().position();
    eng::SceneObject& blocker = world.Spawn("Blocker");
    blocker.transform().SetPosition((at + camera->transform().position()) * 0.5f);
    blocker.transform().SetRotation(camera->transform().rotation());
    blocker.SetLayer(c.blocker_layer);
    blocker.AddComponent<eng::BoxCollider>().SetSize({10, 10, 1});
    Tap(at);
    EXPECT_EQ(box->gameObject().activeSelf(), c.opens);
    EXPECT_EQ(Flying(), !c.opens);
    world->Destroy(&blocker);
    plane->gameObject().SetActive(false);
    box->gameObject().SetActive(false);
    world.Step();
  }
}

TEST_F(BonusControllerTest, TheRewardIsDiamondsTimersOrWeaponBoxesByChance) {
  std::map<int32_t, int> counts;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) {
    plane->OpenReward();
    ++counts[box->itemCode];
    const std::map<int32_t, int32_t> kAmounts = {{3, 1000}, {8, 3}, {4, 50}};
    ASSERT_EQ(box->amount, kAmounts.at(box->itemCode));
  }
  EXPECT_NEAR(counts[ItemCodes::Dia] / double(kDraws), 0.10, 0.02);
  EXPECT_NEAR(counts[ItemCodes::Timer] / double(kDraws), 0.27, 0.02);
  EXPECT_NEAR(counts[ItemCodes::WeaponBox] / double(kDraws), 0.63, 0.02);
  // While guide step 57 runs, always the diamonds.
  tutorial().SetCounter(BonusController::kGuideStep, BonusController::kGuideRunning);
  for (int i = 0; i < 200; ++i) {
    plane->OpenReward();
    ASSERT_EQ(box->itemCode, ItemCodes::Dia);
  }
}

TEST_F(BonusControllerTest, APlaneThatFliesOutDuringStep57ComesBackTheNextFrame) {
  GuideWithPlaneStep(true);
  ASSERT_TRUE(tutorial().IsCurrentStep(57));
  plane->ActiveBonus();
  // The frame in which it leaves ends with it back at the start.
  float x = plane->transform().localPosition().x;
  bool relaunched = false;
  for (int i = 0; i < 400 && !relaunched; ++i) {
    world.Step(kStep);
    ASSERT_TRUE(Flying());
    relaunched = plane->transform().localPosition().x < x;
    x = plane->transform().localPosition().x;
  }
  ASSERT_TRUE(relaunched);
  EXPECT_EQ(x, BonusController::kStartX);
}

TEST_F(BonusControllerTest, ALaunchOutsideTheMineWaitsForTheMineScene) {
  Enter(content::kTownScene);
  plane->ActiveBonus();
  Run(5);
  EXPECT_FALSE(Flying());
  Enter(content::kMineScene);
  EXPECT_TRUE(Flying());
}

TEST_F(BonusControllerTest, ALaunchUnderTheForcedTutorialBoxWaitsForTheNextGuideProgress) {
  ITutorialBox* tutorial_box = TutorialViews::Box();
  ASSERT_NE(tutorial_box, nullptr);
  tutorial_box->SetForced(true);
  plane->ActiveBonus();
  EXPECT_FALSE(Flying());
  tutorial().onChanged.Invoke();  // still forced
  EXPECT_FALSE(Flying());
  tutorial_box->SetForced(false);
  Run(5);
  EXPECT_FALSE(Flying());
  tutorial().onChanged.Invoke();
  EXPECT_TRUE(Flying());
  world.Step();
  ASSERT_TRUE(FlyOut());
  tutorial().onChanged.Invoke();  // the retry was dropped after its launch
  EXPECT_FALSE(Flying());
}

TEST_F(BonusControllerTest, WithTheAutomaticBonusNoPlaneFliesAndTheStoreFillsEveryWait) {
  game->ShopDataManager = std::make_unique<fakes::BonusShop>(true);
  UI_Rewards_AutoBonus* store = box->UI_Rewards_AutoBonus.Get();
  plane->ActiveBonus();
  EXPECT_FALSE(Flying());
  EXPECT_FALSE(box->gameObject().activeSelf());
  ASSERT_EQ(store->amounts.size(), 1u);
  for (int round = 0; round < 3; ++round) {
    Run(BonusController::kMaxWaitSeconds);
    EXPECT_FALSE(Flying());
  }
  // Four rewards stored: one at once, one for each full wait.
  const int32_t rewards = store->GetAmount(3) / 1000 + store->GetAmount(8) / 3 + store->GetAmount(4) / 50;
  EXPECT_EQ(rewards, 4);
}

}  // namespace
}  // namespace game
