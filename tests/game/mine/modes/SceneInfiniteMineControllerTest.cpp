// The infinite mine's scene: its set-up, the clock that kills raise, the score, the elapsed time and
// the end of a run, paid once.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "game/core/JSoundManager.h"
#include "game/data/balance/Balance.h"
#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/MineKind.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/mine/InfiniteMineManager.h"
#include "game/data/play/PlayerLinks.h"
#include "game/mine/MapTile.h"
#include "game/mine/OreCube.h"
#include "game/mine/World_Mine.h"
#include "game/mine/modes/SceneInfiniteMineController.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/modes/UI_Result.h"
#include "tests/game/mine/modes/ModeSceneFixture.h"

namespace game {
namespace {

// Adds the infinite mine's scene, its saved records and a tile count to the shared mode fixture.
struct SceneInfiniteMineControllerTest : testing_mine::ModeSceneFixture {
  SceneInfiniteMineController& Enter() {
    // The base class is named because this class's own Enter hides the template of the same name.
    return ModeSceneFixture::Enter<SceneInfiniteMineController>(content::kInfiniteMineScene);
  }
  InfiniteMineManager& records() { return *manager->InfiniteMineManager; }
  size_t ShownTiles() {
    // Reads each tile's own switch, so a tile that has been cleared and switched off is not
    // counted.
    return static_cast<size_t>(std::count_if(mine().tiles.begin(), mine().tiles.end(),
                                             [](auto& t) { return t->gameObject().activeSelf(); }));
  }
};

TEST_F(SceneInfiniteMineControllerTest, SetsUpTheCorridorTheScreensAndTheCountdown) {
  SceneInfiniteMineController& run = Enter();
  EXPECT_EQ(manager->sceneNow, SceneKind::INFINITEMINE);
  const eng::AudioSource* bgm = JSoundManager::Find()->AudioBGM();
  ASSERT_TRUE(bgm && bgm->clip());
  EXPECT_EQ(bgm->clip()->name(), "bgm_dungeon");
  EXPECT_TRUE(ui->UI_Resource->gameObject().activeSelf());
  EXPECT_TRUE(ui->UI_Controller->gameObject().activeSelf());
  EXPECT_TRUE(ui->UI_Town_Controller->gameObject().activeSelf());
  EXPECT_TRUE(ui->UI_Controller->btn_GoHome->gameObject().activeSelf());
  // Slots of the world list may be empty and are skipped; of the roots that exist, the mine's
  // alone may be switched on.
  for (size_t i = 0; i < manager->Worlds.size(); ++i)
    if (eng::SceneObject* root = manager->Worlds[i].Get()) {
      EXPECT_EQ(root->activeSelf(), i == World_Mine::kIndex) << i;
    }
  EXPECT_EQ(ShownTiles(), 40u);
  // Asks for the concrete type of the definition: the corridor must have been built from the
  // infinite mine, not from another kind of mine.
  EXPECT_EQ(dynamic_cast<const InfiniteMine*>(mine().mineDefinition) != nullptr, true);
  EXPECT_TRUE(camera().gameObject().activeSelf());
  EXPECT_EQ(run.textScore->text(), "0");
  EXPECT_FLOAT_EQ(run.sliderTime->value(), 1);
  EXPECT_TRUE(player->IsStop) << "held through the countdown";

  // The clock stands during the countdown, then falls by physics time.
  Play(1.0);
  EXPECT_EQ(run.timeLeft, 15);
  // Plays the rest of the countdown plus two seconds, so about 13 of the 15 seconds are left; the
  // bounds 12.5 and 15 leave room for steps and for kills.
  Play(kCountdown - 1.0 + 2.0);
  EXPECT_FALSE(player->IsStop);
  EXPECT_LT(run.timeLeft, 15);
  EXPECT_GT(run.timeLeft, 12.5f);
  EXPECT_FLOAT_EQ(run.sliderTime->value(), run.timeLeft / 15);

  // A cleared tile is one metre; the refilled tile stands for metre 40 + metres.
  MapTile* first = mine().currentTile.Get();
  ASSERT_NE(first, nullptr);
  // Taken after the two seconds of play, in which the player may already have cleared tiles, so
  // the check below is relative.
  const int32_t metres = run.metres;
  for (auto& cube : first->oreCubeList)
    if (!cube->HP().isDead()) cube->HP().Damage(cube->HP().max() + 1, false);
  // Damage of max + 1 kills a cube whatever health it has left, and the death of the last one
  // counts the metre within the same call.
  EXPECT_EQ(run.metres, metres + 1);
  EXPECT_FALSE(first->gameObject().activeSelf());
}

TEST_F(SceneInfiniteMineControllerTest, CubesTakeThePlayersFloorWithTheRunsOwnMetres) {
  MoveAmountController* depth = PlayerLinks::Depth();
  ASSERT_NE(depth, nullptr);
  // Floor and metres are set before the scene is entered, since the cubes get their health while
  // it is set up.
  depth->SetFloor(3);
  depth->SetMetres(5000);
  Enter();
  // The front tile stands for the run's metre 0 of floor 3, not for the squad's 5,000 m.
  MapTile* front = mine().currentTile.Get();
  ASSERT_NE(front, nullptr);
  // If both depths gave the same health, the check below could not tell the run's metres from the
  // squad's.
  ASSERT_NE(Balance::GetOreHealth(3, 0), Balance::GetOreHealth(3, 5000));
  int filled = 0;
  for (auto& cube : front->oreCubeList)
    if (cube->col->enabled()) {
      ++filled;
      EXPECT_DOUBLE_EQ(cube->HP().max(), Balance::GetOreHealth(3, 0));
    }
  // Cubes with a disabled collider are passed over, so this keeps the loop from succeeding without
  // having checked one.
  EXPECT_GT(filled, 0);
}

TEST_F(SceneInfiniteMineControllerTest, KillsScoreAndRaiseTheClockUpToFifteen) {
  SceneInfiniteMineController& run = Enter();
  Play(kCountdown);
  // A kill adds 0.1 s, capped at 15: 10 becomes 10.1, 14.95 would be 15.05 and is cut to 15, and a
  // full clock stays full.
  const struct {
    float before;
    float after;
  } cases[] = {{10, 10.1f}, {14.95f, 15}, {15, 15}};
  int32_t score = run.score;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    run.timeLeft = c.before;
    // The death is raised as an event and no frame runs before the checks, so the falling clock
    // cannot blur the values.
    GameEvents::Get().onUnitDied.Invoke(1, nullptr);
    EXPECT_FLOAT_EQ(run.timeLeft, c.after);
    EXPECT_EQ(run.score, ++score);
  }
  // The score text follows one frame later, once for the three kills.
  EXPECT_EQ(run.textScore->text(), "0");
  world.Step(1.0 / 32);
  EXPECT_EQ(run.textScore->text(), std::to_string(score));
}

TEST_F(SceneInfiniteMineControllerTest, CountsElapsedSecondsFromTheCountdownOn) {
  SceneInfiniteMineController& run = Enter();
  Play(1.0);
  EXPECT_EQ(run.elapsedSeconds, 1) << "the second ticks during the countdown";
  EXPECT_EQ(run.textTime->text(), "0:01");
  // The 74 seconds to come are longer than a full clock of 15, so the clock is raised to keep the
  // run from ending first.
  run.timeLeft = 1000;
  Play(74.0);
  // One second of countdown plus 74 make 75, shown as 1:15; the seconds take two digits, as in
  // 0:01.
  EXPECT_EQ(run.elapsedSeconds, 75);
  EXPECT_EQ(run.textTime->text(), "1:15");
}

TEST_F(SceneInfiniteMineControllerTest, EndsOncePayingThePartAboveTheBest) {
  // The reward is the score less the old best, never below zero: 120 against 100 pays 20 and
  // becomes the best, 110 against 120 pays nothing, keeps 120 and shows no advert button.
  const struct {
    int32_t best;
    int32_t score;
    int32_t reward;
    int32_t kept;
    bool offer;
  } cases[] = {{100, 120, 20, 120, true}, {120, 110, 0, 120, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "best " << c.best << " score " << c.score);
    records().bestScore = c.best;
    SceneInfiniteMineController& run = Enter();
    Play(kCountdown);
    // Written after the countdown and right before the press, with no frame between, so the run
    // ends with exactly this score.
    run.score = c.score;
    const double diamonds = Held(ItemCodes::Dia);
    ui->UI_Controller->OnClickGoHome();
    EXPECT_TRUE(run.IsEnded());
    EXPECT_TRUE(player->IsStop);
    EXPECT_FALSE(ui->UI_Controller->btn_GoHome->gameObject().activeSelf());
    // A second press, and the clock running out during the load, change nothing.
    ui->UI_Controller->OnClickGoHome();
    run.timeLeft = 0;
    run.EndRun();
    EXPECT_EQ(records().bestScore, c.kept);
    // The plain reward is already paid here, while the result is still open; closing the result
    // must not pay it again.
    EXPECT_EQ(Held(ItemCodes::Dia), diamonds + c.reward);
    UI_Result& result = *ui->UI_Result;
    EXPECT_TRUE(result.IsOpen());
    EXPECT_EQ(result.textScore->text(), "Score : " + std::to_string(c.score));
    EXPECT_EQ(result.textDia->text(), std::to_string(c.reward));
    EXPECT_EQ(result.textDia_Ads->text(), std::to_string(3 * c.reward));
    EXPECT_EQ(result.btnAds->gameObject().activeSelf(), c.offer);
    ASSERT_TRUE(BackInMine());
    EXPECT_EQ(manager->sceneNow, SceneKind::MINE);
    // The tripled offer pays twice the reward more, once the scene is gone.
    if (c.offer)
      result.OnAdsResult(true);
    else
      result.OnClickGoHome();
    // With a reward of 20 the end paid 20 and the advert pays 40 more, 60 in all; without the
    // offer the total stays at the single reward.
    EXPECT_EQ(Held(ItemCodes::Dia), diamonds + (c.offer ? 3 : 1) * c.reward);
    world.RunFrames(40, 1.0 / 32);
  }
}

TEST_F(SceneInfiniteMineControllerTest, RunsOutOfTimeByPhysicsTime) {
  SceneInfiniteMineController& run = Enter();
  Play(kCountdown);
  // The 0.125 s played next are longer than the 0.1 s left, so the run has to end by the clock,
  // without a press of the button.
  run.timeLeft = 0.1f;
  Play(0.125);
  EXPECT_TRUE(run.IsEnded());
  EXPECT_TRUE(player->IsStop);
  ASSERT_TRUE(BackInMine());
}

}  // namespace
}  // namespace game
