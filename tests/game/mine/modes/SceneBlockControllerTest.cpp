// The block mode: copper blocks of the level's health on every tile, the tiles met in order, the
// timers and the next level for clearing them all, and nothing for a timeout or going home.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "game/core/JSoundManager.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/mine/BlockManager.h"
#include "game/mine/MapTile.h"
#include "game/mine/OreCube.h"
#include "game/mine/modes/SceneBlockController.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/modes/UI_Result.h"
#include "tests/game/mine/modes/ModeSceneFixture.h"

namespace game {
namespace {

// Runs start from the already booted mine by loading the block scene. This Enter hides the base
// template of the same name, so the call inside has to be qualified.
struct SceneBlockControllerTest : testing_mine::ModeSceneFixture {
  SceneBlockController& Enter() {
    return ModeSceneFixture::Enter<SceneBlockController>(content::kBlockScene);
  }
  BlockManager& blocks() { return *manager->BlockManager; }
  // One point more than the full health kills a cube whatever it has left. Dead cubes are skipped,
  // so clearing a tile twice does not hit them again.
  static void Clear(MapTile& tile) {
    for (auto& cube : tile.oreCubeList)
      if (!cube->HP().isDead()) cube->HP().Damage(cube->HP().max() + 1, false);
  }
};

TEST_F(SceneBlockControllerTest, FillsEveryTileWithCopperOfTheLevelsHealth) {
  const struct {
    int32_t level;
    double health;
  } cases[] = {{1, 100}, {5, 1000}, {7, 3200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // The level has to be set before the scene loads, because the tiles take their health from it
    // while the run is set up.
    blocks().level = c.level;
    SceneBlockController& run = Enter();
    EXPECT_EQ(manager->sceneNow, SceneKind::BLOCK);
    ASSERT_GE(run.mapTiles.size(), 2u);
    EXPECT_EQ(mine().currentTile.Get(), run.mapTiles[0].Get());
    for (auto& tile : run.mapTiles)
      for (auto& cube : tile->oreCubeList) {
        EXPECT_EQ(cube->UnitCode, SceneBlockController::kBlockOre);
        EXPECT_DOUBLE_EQ(cube->HP().max(), c.health);
        EXPECT_EQ(cube->Armor(), 0);
        EXPECT_DOUBLE_EQ(cube->reward, 0);
      }
    EXPECT_EQ(run.textTime->text(), "1:00");
    EXPECT_FLOAT_EQ(run.sliderRate->value(), 0);
    EXPECT_FALSE(ui->UI_Resource->gameObject().activeSelf());
    EXPECT_TRUE(ui->UI_Controller->btn_GoHome->gameObject().activeSelf());
    for (auto& root : manager->Worlds)
      if (root) {
        EXPECT_FALSE(root->activeSelf());
      }
    const eng::AudioSource* bgm = JSoundManager::Find()->AudioBGM();
    ASSERT_TRUE(bgm && bgm->clip());
    EXPECT_EQ(bgm->clip()->name(), "bgm_dungeon") << "the mode's music follows the set-up's";
    // Going home works here without waiting for the countdown. It also brings the normal mine
    // back, so that the next level is entered from the same state.
    ui->UI_Controller->OnClickGoHome();
    ASSERT_TRUE(BackInMine());
  }
}

// The run is won by the last tile alone: no clock is touched, and the end, the timers and the
// level are checked straight after the loop.
TEST_F(SceneBlockControllerTest, ClearingEveryTileInTimePaysTimersAndRaisesTheLevel) {
  blocks().level = 7;
  SceneBlockController& run = Enter();
  Play(kCountdown);
  const double timers = Held(ItemCodes::Timer);
  const size_t count = run.mapTiles.size();
  for (size_t i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    // Clearing a tile must make the next one current at once, with no frame between. The slider
    // shows the cleared share: with four tiles, for example, the first would bring it to 0.25.
    EXPECT_EQ(mine().currentTile.Get(), run.mapTiles[i].Get());
    Clear(*run.mapTiles[i]);
    EXPECT_EQ(run.clearedCount, static_cast<int32_t>(i + 1));
    EXPECT_FLOAT_EQ(run.sliderRate->value(), static_cast<float>(i + 1) / static_cast<float>(count));
  }
  EXPECT_TRUE(run.IsEnded());
  EXPECT_TRUE(player->IsStop);
  EXPECT_EQ(Held(ItemCodes::Timer), timers + 12);
  EXPECT_EQ(blocks().level, 8);
  EXPECT_FALSE(ui->UI_Result->IsOpen()) << "the block mode shows no result";
  ASSERT_TRUE(BackInMine());
  // The amount is read again after the scene change, since a second payment on the way back would
  // not show in the check before it.
  EXPECT_EQ(Held(ItemCodes::Timer), timers + 12) << "paid once";
}

// Both ways of losing share one body, and the level is set again for each. The timers are counted
// after the countdown, just before the first tile falls, so a payment for a partly cleared run
// would show.
TEST_F(SceneBlockControllerTest, ATimeoutOrGoingHomePaysNothingAndKeepsTheLevel) {
  for (const bool timeout : {true, false}) {
    SCOPED_TRACE(timeout ? "timeout" : "go home");
    blocks().level = 3;
    SceneBlockController& run = Enter();
    Play(kCountdown);
    const double timers = Held(ItemCodes::Timer);
    Clear(*run.mapTiles[0]);
    if (timeout) {
      // One frame's worth of time is left, so the single frame played next takes the clock from
      // 1/32 to exactly 0 and ends the run.
      run.timeLeft = 1.0f / 32;
      Play(1.0 / 32);
    } else {
      ui->UI_Controller->OnClickGoHome();
    }
    EXPECT_TRUE(run.IsEnded());
    // Clearing the rest during the load pays nothing either.
    for (auto& tile : run.mapTiles) Clear(*tile);
    EXPECT_EQ(Held(ItemCodes::Timer), timers);
    EXPECT_EQ(blocks().level, 3);
    ASSERT_TRUE(BackInMine());
  }
}

}  // namespace
}  // namespace game
