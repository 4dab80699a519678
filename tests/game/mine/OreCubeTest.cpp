// What a broken ore cube pays: coins through the game manager (scaled by the squad's extra speed,
// granted on the next frame) and fever points while the fever bar is shown, more for a one-blow kill.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/combat/MovingController.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/OreTable.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/mine/OrePool.h"
#include "tests/game/mine/MineFixture.h"

namespace game {
namespace {

struct OreCubeTest : testing_mine::GameFixture {
  OreCubeTest() {
    pool.Add(OreTable::Stone, 1);
    tile = &PooledTile();
    tile->gameObject().SetActive(true);
    tile->GenOre(pool, 1, 0);
  }
  double Coins() { return InventoryManager::Instance().GetEntry(ItemCodes::Coin)->GetAmount(); }
  double CoinGain() { return player->Ability().GetValueOr(GameManager::kCoinGainCode, 0); }

  OrePool pool;
  MapTile* tile = nullptr;
};

TEST_F(OreCubeTest, ABreakPaysItsRewardTimesTheExtraSpeedOnTheNextFrame) {
  fever->gameObject().SetActive(true);
  player->MovingController->extraSpeed = 2;
  OreCube& cube = Cube(*tile, 0);
  ASSERT_DOUBLE_EQ(cube.reward, 3);
  const double before = Coins();
  cube.OnHitDamage(Blow(1));
  cube.OnHitDamage(Blow(100));
  EXPECT_DOUBLE_EQ(manager->pendingCoins, 6);
  EXPECT_DOUBLE_EQ(fever->levelFever->gauge, 1) << "not a one-blow kill";
  world.Step();
  EXPECT_DOUBLE_EQ(Coins() - before, 6 * CoinGain());
  EXPECT_DOUBLE_EQ(manager->pendingCoins, 0);

  // A factor below 1 pays the plain reward.
  player->MovingController->extraSpeed = 0.5f;
  Cube(*tile, 1).OnHitDamage(Blow(1));
  Cube(*tile, 1).OnHitDamage(Blow(100));
  EXPECT_DOUBLE_EQ(manager->pendingCoins, 3);
}

TEST_F(OreCubeTest, FeverPointsOfABreak) {
  struct Case {
    const char* what;
    bool barShown;
    double reward;
    double firstBlow;  // 0: none
    double killingBlow;
    double points;
    double coins;  // before the extra speed, which the level-10 bonus raises
    bool healthZero;  // filled with health 0, as when the enemy-health reduction reaches 100 %
  };
  const Case kCases[] = {
      {"one blow at 5 x the maximum", true, 3, 0, 50, 1 + 5 + 1, 3, false},
      {"a one-blow share is capped at 1500", true, 3, 0, 10 * 2000, 1 + 1500 + 1, 3, false},
      {"two blows", true, 3, 5, 50, 1, 3, false},
      {"a reward of 0 still feeds the fever", true, 0, 0, 10, 1 + 1 + 1, 0, false},
      {"the bar hidden: coins, no points", false, 3, 0, 50, 0, 3, false},
      {"health 0: an endless share, capped", true, 3, 0, 1, 1 + 1500 + 1, 3, true},
  };
  size_t next = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    fever->gameObject().SetActive(c.barShown);
    fever->levelFever->level = FeverLevel::kMaxLevel;  // no level-up swallows the points
    fever->levelFever->gauge = 0;
    manager->pendingCoins = 0;
    OreCube& cube = Cube(*tile, next++);
    if (c.healthZero) cube.SetOre(OreTable::Instance().GetOre(OreTable::Stone), 0, 0, c.reward);
    cube.reward = c.reward;
    if (c.firstBlow > 0) cube.OnHitDamage(Blow(c.firstBlow));
    cube.OnHitDamage(Blow(c.killingBlow));
    EXPECT_DOUBLE_EQ(fever->levelFever->gauge, c.points);
    const double extra = std::max(1.0f, player->MovingController->extraSpeed);
    EXPECT_DOUBLE_EQ(manager->pendingCoins, c.coins * extra);
  }
}

}  // namespace
}  // namespace game
