// The golden temple: its one tile filled at floor 1, metre 0; the regenerations every 3 s; every coin
// insert counted as gold; the record kept only when beaten; and its tile's refills and targeting.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "game/data/balance/Balance.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/mine/GoldenTempleManager.h"
#include "game/data/mine/OrePool.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/stats/AbilitySet.h"
#include "game/mine/OreCube.h"
#include "game/mine/modes/MapTile_GoldenTemple.h"
#include "game/mine/modes/SceneGoldenTempleController.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/modes/UI_Result.h"
#include "tests/game/mine/modes/ModeSceneFixture.h"

namespace game {
namespace {

// Unlike the boss tile, this one is judged by health: a cube is broken when its HP is dead. The
// hit in Break is one point above the full health, so it kills whatever is left.
struct SceneGoldenTempleControllerTest : testing_mine::ModeSceneFixture {
  SceneGoldenTempleController& Enter() {
    return ModeSceneFixture::Enter<SceneGoldenTempleController>(content::kGoldenTempleScene);
  }
  static void Break(OreCube& cube) { cube.HP().Damage(cube.HP().max() + 1, false); }
  static size_t Standing(const MapTile& tile) {
    size_t n = 0;
    for (auto& cube : tile.oreCubeList) n += cube->HP().isDead() ? 0 : 1;
    return n;
  }
};

TEST_F(SceneGoldenTempleControllerTest, FillsTheTempleTileAtFloorOneAndShowsOnlyTheControlBar) {
  SceneGoldenTempleController& run = Enter();
  EXPECT_EQ(manager->sceneNow, SceneKind::GOLDENTEMPLE);
  EXPECT_FALSE(ui->UI_Resource->gameObject().activeSelf());
  EXPECT_FALSE(ui->UI_Town_Controller->gameObject().activeSelf());
  EXPECT_TRUE(ui->UI_Controller->gameObject().activeSelf());
  EXPECT_TRUE(ui->UI_Controller->btn_GoHome->gameObject().activeSelf());
  for (auto& root : manager->Worlds)
    if (root) {
      EXPECT_FALSE(root->activeSelf());
    }
  ASSERT_NE(run.mapTile.Get(), nullptr);
  EXPECT_EQ(mine().currentTile.Get(), run.mapTile.Get());
  // These two checks pin the balance figures for floor 1, metre 0. If the balance changes, they
  // fail next to the cube checks below and show where the difference comes from.
  EXPECT_DOUBLE_EQ(Balance::GetOreHealth(1, 0), 10);
  EXPECT_DOUBLE_EQ(Balance::GetOreReward(1, 0), 3);
  std::set<int32_t> codes;
  for (auto& cube : run.mapTile->oreCubeList) {
    codes.insert(cube->UnitCode);
    EXPECT_DOUBLE_EQ(cube->HP().max(), 10);
    EXPECT_DOUBLE_EQ(cube->reward, 3);
  }
  // The codes were gathered in a set, so each distinct ore is checked once. The range matches the
  // pool's bag of 1 to 4 checked below.
  for (int32_t code : codes) EXPECT_TRUE(code >= 1 && code <= 4) << code;
  EXPECT_EQ(run.textTime->text(), "1:00");
  EXPECT_FLOAT_EQ(run.sliderTime->value(), 1);
  EXPECT_EQ(run.textGold->text(), "0");
  const OrePool* pool = SceneGoldenTempleController::TemplePool();
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->bag, (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST_F(SceneGoldenTempleControllerTest, TheFirstFillTakesOffThePlayersEnemyHealthReduction) {
  AbilitySet* abilities = PlayerLinks::Abilities();
  ASSERT_NE(abilities, nullptr);
  // Set before the scene loads, because the cubes get their health when the tile is first filled.
  abilities->SetStat(StatValue(MapTile::kAbilityEnemyHealthDown, 20), 0);
  // The value is read back instead of being worked out from the 20. A reduction of 0.2, for
  // instance, would leave 10 * (1 - 0.2) = 8 health. The bounds checked next make sure that the
  // reduction is neither nothing nor everything.
  const double reduction = PlayerLinks::GetAbilityValue(MapTile::kAbilityEnemyHealthDown, 0);
  ASSERT_GT(reduction, 0);
  ASSERT_LT(reduction, 1);
  SceneGoldenTempleController& run = Enter();
  for (auto& cube : run.mapTile->oreCubeList) {
    EXPECT_DOUBLE_EQ(cube->HP().max(), 10 * (1 - reduction));
    EXPECT_DOUBLE_EQ(cube->reward, 3) << "the reward is not reduced";
  }
}

TEST_F(SceneGoldenTempleControllerTest, RegeneratesWhenTheClockPassesEachMarkAndAtZeroThenEnds) {
  SceneGoldenTempleController& run = Enter();
  Play(kCountdown);
  // One physics step from each state.
  const struct {
    float left;
    float next;
    float next_after;
    bool ended;
  } cases[] = {{57.0625f, 57, 57, false},
               {57.03125f, 57, 54, false},
               {3.03125f, 3, 0, false},
               {0.03125f, 0, -3, true}};
  // Every step takes 1/32 s off. From 57.0625 the clock only gets to 57.03125, so the mark stays
  // at 57. From 57.03125 it lands exactly on 57 and the mark moves 3 s down to 54. At 0 the mark
  // still moves on, to -3, before the run counts as ended.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    run.timeLeft = c.left;
    run.nextRegenTime = c.next;
    player->IsStop = false;
    // The step is called by hand so that the clock moves once per case. The exact value of
    // timeLeft is checked right after.
    run.FixedUpdate();
    EXPECT_FLOAT_EQ(run.timeLeft, c.left - 1.0f / 32);
    EXPECT_FLOAT_EQ(run.nextRegenTime, c.next_after);
    EXPECT_EQ(run.textTime->text(), SceneGoldenTempleController::TimeText(run.timeLeft));
    EXPECT_EQ(run.IsEnded(), c.ended);
  }
  EXPECT_TRUE(player->IsStop);
  ASSERT_TRUE(BackInMine());
}

TEST_F(SceneGoldenTempleControllerTest, AFullMinuteRegeneratesTwentyTimes) {
  SceneGoldenTempleController& run = Enter();
  // A regeneration is seen from outside as a change of the next mark. The marks run 57, 54 and so
  // on down to 0, which makes 60 / 3 = 20.
  int regenerations = 0;
  float last_next = run.nextRegenTime;
  ASSERT_TRUE(world.RunUntil(
      [&] {
        // Compared before the end is tested, so the regeneration at 0, which falls in the same
        // step as the end, is counted too. Marks lie 96 frames apart, so looking once a frame
        // misses none.
        if (run.nextRegenTime != last_next) ++regenerations;
        last_next = run.nextRegenTime;
        return run.IsEnded();
      },
      70 * 32, 1.0 / 32));
  EXPECT_EQ(regenerations, 20);
  EXPECT_LE(run.timeLeft, 0);
  // The clock may end a little below zero, but by less than one step.
  EXPECT_GT(run.timeLeft, -1.0f / 32);
}

// Gold adds up what is inserted as coins and does not follow the balance: the 700 gems are left
// out, and spending 100 coins takes nothing off the 1,500.
TEST_F(SceneGoldenTempleControllerTest, EveryCoinInsertCountsAsGold) {
  SceneGoldenTempleController& run = Enter();
  InventoryManager& wallet = InventoryManager::Instance();
  wallet.Insert(ItemAmount(ItemCodes::Coin, 1500, false));
  wallet.Insert(ItemAmount(ItemCodes::Gem, 700, false));
  wallet.Use(ItemAmount(ItemCodes::Coin, 100, false));
  EXPECT_DOUBLE_EQ(run.gold, 1500);
  EXPECT_EQ(run.textGold->text(), "1,500");
}

TEST_F(SceneGoldenTempleControllerTest, KeepsTheRecordOnlyWhenBeatenAndEndsOnce) {
  const struct {
    double best;
    double gold;
    double kept;
  } cases[] = {{1000, 500, 1000}, {1000, 2500, 2500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gold);
    // The old record is set before the run starts, and the run's gold is overwritten just before
    // going home, so the outcome does not depend on what the squad digs.
    manager->GoldenTempleManager->bestScore = c.best;
    SceneGoldenTempleController& run = Enter();
    Play(kCountdown);
    player->IsStop = true;
    run.gold = c.gold;
    ui->UI_Controller->OnClickGoHome();
    EXPECT_TRUE(run.IsEnded());
    EXPECT_FALSE(ui->UI_Controller->btn_GoHome->gameObject().activeSelf());
    // A second end with ten times the gold must change nothing. In the first case it would bring
    // 5,000, which beats the record of 1,000, so a repeated save would show. The result screen
    // must also keep the first figure.
    run.gold = c.gold * 10;
    run.EndRun();
    EXPECT_DOUBLE_EQ(manager->GoldenTempleManager->bestScore, c.kept);
    UI_Result& result = *ui->UI_Result;
    EXPECT_TRUE(result.IsOpen());
    EXPECT_EQ(result.textScore->text(), NumberFormat::FormatComma(c.gold));
    EXPECT_EQ(result.textDia->text(), "0");
    EXPECT_FALSE(result.btnAds->gameObject().activeSelf()) << "no diamonds, no offer";
    EXPECT_TRUE(result.btnGoHome->interactable());
    EXPECT_TRUE(result.Slot_Energy->gameObject().activeSelf());
    EXPECT_EQ(result.Slot_Energy->ticket(), &manager->GoldenTempleManager->EnergyData)
        << "the temple's own energy";
    ASSERT_TRUE(BackInMine());
    // The result is closed and its closing waited out, so that it is not still open when the next
    // case starts.
    result.OnClickGoHome();
    world.RunFrames(40, 1.0 / 32);
  }
}

TEST_F(SceneGoldenTempleControllerTest, RegenerationRefillsHalfTheBrokenCubesRoundedDown) {
  SceneGoldenTempleController& run = Enter();
  MapTile_GoldenTemple& tile = *run.mapTile;
  const OrePool& pool = *SceneGoldenTempleController::TemplePool();
  eng::LogCapture log;
  // Half of one, rounded down, is 0, so this cube stays broken and listed. It still counts in the
  // next regeneration.
  Break(*tile.oreCubeList[3]);
  ASSERT_EQ(tile.brokenCubes.size(), 1u);
  tile.ReGenOre(pool);
  EXPECT_EQ(tile.brokenCubes.size(), 1u) << "one broken cube: none back, it stays listed";
  EXPECT_TRUE(tile.oreCubeList[3]->HP().isDead());
  EXPECT_FALSE(log.Contains("황금광산 보상 코인 & armor 지정필요"));

  // Four more join the one left from before. Of five broken cubes 5 / 2 = 2 come back, which
  // leaves 3 listed.
  for (int i : {5, 7, 9, 11}) Break(*tile.oreCubeList[static_cast<size_t>(i)]);
  ASSERT_EQ(tile.brokenCubes.size(), 5u);
  const size_t standing = Standing(tile);
  tile.ReGenOre(pool);
  EXPECT_EQ(tile.brokenCubes.size(), 3u);
  EXPECT_EQ(Standing(tile), standing + 2);
  // The message is logged once for each refilled cube, which is why the first call, with no
  // refill, logged none.
  EXPECT_EQ(log.Count("황금광산 보상 코인 & armor 지정필요"), 2);
  for (auto& cube : tile.oreCubeList) {
    // The list and the cubes' health must agree both ways: every dead cube is listed, and no
    // refilled one stays in the list.
    const bool listed =
        std::find(tile.brokenCubes.begin(), tile.brokenCubes.end(), cube) != tile.brokenCubes.end();
    EXPECT_EQ(cube->HP().isDead(), listed);
    // A maximum of 0 tells the refilled cubes from those of the first fill, which have health.
    // Such a cube is not dead despite its 0, so it counts as standing.
    if (cube->HP().isDead() || cube->HP().max() != 0) continue;
    // A regenerated cube: health 0, armor 100, no coins, an ore of the pool.
    EXPECT_DOUBLE_EQ(cube->reward, 0);
    EXPECT_EQ(cube->Armor(), 100);
    EXPECT_TRUE(cube->UnitCode >= 1 && cube->UnitCode <= 4);
    EXPECT_TRUE(cube->col->enabled());
  }
}

TEST_F(SceneGoldenTempleControllerTest, TheTileTargetsTheNearestCubeStillAliveAndLogsWhenNoneIs) {
  SceneGoldenTempleController& run = Enter();
  MapTile_GoldenTemple& tile = *run.mapTile;
  OreCube& first = *tile.oreCubeList.front();
  // Five units to the left of the first cube, so that this one is the nearest and the second cube
  // follows once it is broken.
  const eng::Vector3 near_first = first.transform().position() + eng::Vector3{-5, 0, 0};
  EXPECT_EQ(tile.GetClosestUnit(near_first), &first);
  Break(first);
  EXPECT_EQ(tile.GetClosestUnit(near_first), tile.oreCubeList[1].Get());
  for (auto& cube : tile.oreCubeList)
    if (!cube->HP().isDead()) Break(*cube);
  // Capturing starts only after the cubes are broken, so the message has to come from the lookup
  // that finds nothing.
  eng::LogCapture log;
  EXPECT_EQ(tile.GetClosestUnit(near_first), nullptr);
  EXPECT_TRUE(log.Contains("못찾음 요청 "));
}

}  // namespace
}  // namespace game
