// The boss mode: the stage's boss behind six guards, the guards drawn again at 20, 10 and 0 s, the
// shield the guards give the boss, the go-home button only after the countdown, and the refund of a
// lost fight once the normal mine is current.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "game/core/JCore_UI.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/mine/BossManager.h"
#include "game/mine/OreCube.h"
#include "game/mine/modes/MapTile_Boss.h"
#include "game/mine/modes/SceneBossController.h"
#include "game/ui/CorePopups.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/modes/UI_Result.h"
#include "tests/game/mine/modes/ModeSceneFixture.h"

namespace game {
namespace {

// Guards and boss are handled apart: the guards are the cubes of the tile's oreCubeList, while the
// boss is held in its own field. A helper that walks the list therefore never touches the boss.
struct SceneBossControllerTest : testing_mine::ModeSceneFixture {
  SceneBossController& Enter() { return ModeSceneFixture::Enter<SceneBossController>(content::kBossScene); }
  BossManager& bosses() { return *manager->BossManager; }
  // A guard counts as standing while its collider is enabled. Health would not do as the test,
  // because the list also holds positions that were not drawn and have their collider off.
  static int Standing(const MapTile_Boss& tile) {
    int n = 0;
    for (auto& cube : tile.oreCubeList) n += cube->col->enabled() ? 1 : 0;
    return n;
  }
  static void Break(OreCube& cube) { cube.HP().Damage(cube.HP().max() + 1, false); }
  // Only enabled cubes are hit, so positions without a guard are left alone. Afterwards the boss
  // can be targeted.
  static void BreakGuards(MapTile_Boss& tile) {
    for (auto& cube : tile.oreCubeList)
      if (cube->col->enabled()) Break(*cube);
  }
  // Gives an empty string while there is no notice or it has no text, so a missing notice fails
  // the comparison instead of crashing the test.
  static std::string Notice() {
    JCore_UI* core = JCore_UI::Instance();
    return core->UI_Notice && core->UI_Notice->textMsg ? core->UI_Notice->textMsg->text() : "";
  }
};

TEST_F(SceneBossControllerTest, SetsUpTheStagesBossBehindSixGuards) {
  SceneBossController& run = Enter();
  EXPECT_EQ(manager->sceneNow, SceneKind::BOSS);
  MapTile_Boss& tile = *run.mapTile;
  ASSERT_NE(tile.boss.Get(), nullptr);
  EXPECT_EQ(mine().currentTile.Get(), &tile);
  // One guard's health is the base for the whole fight: the boss has 30 times as much, 30 *
  // 4.1855e10 = 1.2557e12. The large values are divided by the expected ones, which makes the
  // tolerance of 1e-4 a relative one.
  const double h = bosses().GetHp();
  EXPECT_NEAR(h / 4.1855e10, 1, 1e-4);
  EXPECT_NEAR(bosses().GetShownHp() / 8.371e10, 1, 1e-4);
  EXPECT_DOUBLE_EQ(tile.boss->HP().max(), 30 * h);
  EXPECT_NEAR(tile.boss->HP().max() / 1.2557e12, 1, 1e-4);
  EXPECT_EQ(tile.boss->UnitCode, MapTile_Boss::kOreCode);
  EXPECT_EQ(Standing(tile), SceneBossController::kGuards);
  for (auto& cube : tile.oreCubeList)
    if (cube->col->enabled()) {
      EXPECT_DOUBLE_EQ(cube->HP().max(), h);
      EXPECT_EQ(cube->UnitCode, MapTile_Boss::kOreCode);
      EXPECT_DOUBLE_EQ(cube->reward, 0);
    }
  EXPECT_FLOAT_EQ(run.sliderHP->value(), 1);
  EXPECT_EQ(run.textTime->text(), "0:30");
  EXPECT_EQ(ui->UI_Controller->TextMoveAmount->text(), "특수 광산 Stage 1");
  EXPECT_EQ(ui->UI_Controller->TextMaxMoveAmount->text(), "");
  for (auto& root : manager->Worlds)
    if (root) {
      EXPECT_FALSE(root->activeSelf());
    }

  // No way home during the countdown; giving up is offered once it is over.
  EXPECT_FALSE(ui->UI_Controller->btn_GoHome->gameObject().activeSelf());
  Play(kCountdown);
  EXPECT_TRUE(ui->UI_Controller->btn_GoHome->gameObject().activeSelf());

  // The health bar follows the boss.
  tile.boss->HP().Damage(tile.boss->HP().max() / 4, false);
  // A quarter of the full health is gone, so 0.75 of the bar is left.
  EXPECT_NEAR(run.sliderHP->value(), 0.75f, 1e-5);
}

// Targeting is asked for from the boss's own position, where plain distance would pick the boss.
// It becomes the target only when no guard stands, and with the boss broken too the answer is
// null.
TEST_F(SceneBossControllerTest, GuardsShieldTheBoss) {
  SceneBossController& run = Enter();
  MapTile_Boss& tile = *run.mapTile;
  OreCube& boss = *tile.boss;
  // Right at the boss, a guard still standing is the target.
  const eng::Vector3 at_boss = boss.transform().position();
  OreCube* target = tile.GetClosestUnit(at_boss);
  ASSERT_NE(target, nullptr);
  EXPECT_NE(target, &boss);
  EXPECT_TRUE(target->col->enabled());
  BreakGuards(tile);
  EXPECT_EQ(tile.GetClosestUnit(at_boss), &boss);
  Break(boss);
  EXPECT_EQ(tile.GetClosestUnit(at_boss), nullptr);
}

TEST_F(SceneBossControllerTest, RegeneratesTwoDrawnPositionsAtTwentyTenAndZero) {
  SceneBossController& run = Enter();
  Play(kCountdown);
  MapTile_Boss& tile = *run.mapTile;
  const struct {
    float left;
    float next;
    float next_after;
  } cases[] = {{20.0625f, 20, 20}, {20.03125f, 20, 10}, {10.03125f, 10, 0}, {0.03125f, 0, -10}};
  // Each case takes one step of 1/32 s. From 20.0625 the clock falls to 20.03125, still above the
  // mark, so no guard returns. From 20.03125 it falls to exactly 20, two guards return and the
  // next mark is 10. The last case reaches 0, where the guards are still drawn although the same
  // step ends the run.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    // With the guards broken first, the count after the step is just what that step brought back.
    BreakGuards(tile);
    run.timeLeft = c.left;
    run.nextRegenTime = c.next;
    player->IsStop = false;
    // Called directly so that exactly one step runs from the state set above, with no other frame
    // moving the clock in between.
    run.FixedUpdate();
    EXPECT_FLOAT_EQ(run.nextRegenTime, c.next_after);
    EXPECT_EQ(Standing(tile), c.next_after == c.next ? 0 : SceneBossController::kRegenGuards);
  }
  EXPECT_TRUE(run.IsEnded()) << "the clock ran out: a lost fight";
  ASSERT_TRUE(BackInMine());
}

TEST_F(SceneBossControllerTest, ARegenerationLeavesStandingGuardsAsTheyAre) {
  SceneBossController& run = Enter();
  MapTile_Boss& tile = *run.mapTile;
  // Every position standing: the draw refills none and the guards keep their damage.
  tile.ReGenOre(bosses().GetHp(), 0, static_cast<int32_t>(tile.oreCubeList.size()));
  for (auto& cube : tile.oreCubeList) cube->HP().Damage(1, false);
  // Whichever two positions are drawn, both are standing. A refill would put a guard back to full
  // health, so finding every cube at one point below full shows that none was touched. A double
  // still tells these values apart at about 4e10.
  tile.ReGenOre(bosses().GetHp(), 0, 2);
  for (auto& cube : tile.oreCubeList) EXPECT_DOUBLE_EQ(cube->HP().value(), bosses().GetHp() - 1);
}

TEST_F(SceneBossControllerTest, MoreGuardsAskedForThanPositionsFillEveryPositionAndTheFightGoesOn) {
  SceneBossController& run = Enter();
  MapTile_Boss& tile = *run.mapTile;
  const int positions = static_cast<int>(tile.oreCubeList.size());
  const double h = bosses().GetHp();
  // The capture begins after the scene is set up, so only the two oversized requests below are
  // counted.
  eng::LogCapture log;
  tile.GenOre(h, 0, positions + 2);
  EXPECT_EQ(Standing(tile), positions);
  EXPECT_DOUBLE_EQ(tile.boss->HP().max(), 30 * h);
  EXPECT_EQ(log.Count("뽑으려는 수가 컬렉션의 크기보다 큽니다."), 1);
  // All positions have to be empty again before the second request, otherwise a full tile would
  // prove nothing. The log count is cumulative and so goes from 1 to 2.
  BreakGuards(tile);
  tile.ReGenOre(h, 0, positions + 1);
  EXPECT_EQ(Standing(tile), positions);
  EXPECT_EQ(log.Count("뽑으려는 수가 컬렉션의 크기보다 큽니다."), 2);
  Play(kCountdown);
  EXPECT_FALSE(run.IsEnded());
}

TEST_F(SceneBossControllerTest, GivingUpRefundsOneEnergyOnceTheMineIsCurrent) {
  SceneBossController& run = Enter();
  Play(kCountdown);
  // The scene was loaded directly, without the enter button, so no energy was spent on this run.
  // The refund shows as one more than this amount.
  const double energy = Held(ItemCodes::Energy);
  ui->UI_Controller->OnClickGoHome();
  EXPECT_TRUE(run.IsEnded());
  EXPECT_FALSE(ui->UI_Controller->btn_GoHome->gameObject().activeSelf());
  // The run has already ended, so neither call may change its outcome. A second failure would
  // refund twice, and a late kill would turn the loss into a win.
  run.FailRun();
  run.OnBossKilled();
  EXPECT_EQ(Held(ItemCodes::Energy), energy) << "not before the mine";
  ASSERT_TRUE(BackInMine());
  world.Step(1.0 / 32);
  EXPECT_EQ(Held(ItemCodes::Energy), energy + 1);
  EXPECT_EQ(Notice(), "보스 도전에 실패하여 에너지 1개를 돌려받았습니다");
  EXPECT_EQ(bosses().GetLevel(), 1);
}

TEST_F(SceneBossControllerTest, AWinShowsTheStageAndItsClaimAndAGoHomeDuringTheLoadRefundsNothing) {
  SceneBossController& run = Enter();
  Play(kCountdown);
  // The next attempt started at the end of this test costs one energy, so some must be in stock
  // before the amount is noted.
  InventoryManager::Instance().Insert(ItemAmount(ItemCodes::Energy, 2, false));
  const double energy = Held(ItemCodes::Energy);
  const double diamonds = Held(ItemCodes::Dia);
  // Counts how often the normal mine is loaded from here on. A second way out taken during the
  // load would show as 2.
  int mine_loads = 0;
  eng::Connection loads = world->SceneLoaded().Connect([&mine_loads](eng::Scene& scene, eng::LoadSceneMode) {
    if (scene.name == content::kMineScene) ++mine_loads;
  });
  // Of the 30 s, 30 - 12.6 = 17.4 have been used, which is reported as 17 whole seconds.
  run.timeLeft = 12.6f;
  BreakGuards(*run.mapTile);
  Break(*run.mapTile->boss);
  EXPECT_TRUE(run.IsEnded());
  EXPECT_EQ(run.UsedSeconds(), 17);
  EXPECT_TRUE(player->IsStop);
  EXPECT_FALSE(ui->UI_Controller->btn_GoHome->gameObject().activeSelf());
  UI_Result& result = *ui->UI_Result;
  EXPECT_TRUE(result.IsOpen());
  EXPECT_EQ(result.textScore->text(), "Stage : 1");
  EXPECT_EQ(result.textDia->text(), "1,000");
  EXPECT_EQ(result.textDia_Ads->text(), "3,000");
  EXPECT_TRUE(result.Slot_Energy->gameObject().activeSelf());
  EXPECT_EQ(result.Slot_Energy->ticket(), &bosses().EnergyData) << "the boss's own energy";
  // Stands for a go-home press while the mine is loading. After a win it must neither refund nor
  // load the mine again.
  run.FailRun();
  ASSERT_TRUE(BackInMine());
  // The refund of a lost fight comes only after the mine is current, so some frames pass before
  // its absence is checked.
  world.RunFrames(20, 1.0 / 32);
  EXPECT_EQ(Held(ItemCodes::Energy), energy) << "a win refunds nothing";
  EXPECT_EQ(mine_loads, 1) << "the mine is loaded once";

  // A watched advertisement claims three times the stage's diamonds; the next attempt starts.
  result.togglePlayNext->SetIsOn(true);
  // The notice below is expected with the plain number 3,000, so Korean units are turned off
  // before it is written.
  GameConfig::Get().useKoreanUnits = false;
  // The advertisement's outcome is passed in directly. This one call pays 3 * 1,000 diamonds,
  // raises the level and, because the toggle was set before it, spends an energy and loads the
  // boss scene again.
  result.OnAdsResult(true);
  EXPECT_EQ(Held(ItemCodes::Dia), diamonds + 3000);
  EXPECT_EQ(Notice(), "다이아 3,000개를 획득하였습니다");
  EXPECT_EQ(bosses().GetLevel(), 2);
  EXPECT_EQ(Held(ItemCodes::Energy), energy - 1) << "the boss panel's enter spends one energy";
  EXPECT_TRUE(world.RunUntil([&] { return world->ActiveSceneName() == content::kBossScene; }, 200));
}

}  // namespace
}  // namespace game
