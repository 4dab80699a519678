// The squad scene's start of the normal mine: tiles from the squad's depth, the walk on towards the
// front tile, the fever bar shown at level 0, and each cleared tile digging the squad on.
#include <gtest/gtest.h>

#include "game/combat/MovingController.h"
#include "game/data/balance/Balance.h"
#include "game/mine/SquadMineRun.h"
#include "tests/game/mine/MineFixture.h"

namespace game {
namespace {

using SquadMineRunTest = testing_mine::GameFixture;

TEST_F(SquadMineRunTest, StartsTheNormalMineFromTheSquadsDepth) {
  MovingController& moving = *player->MovingController;
  moving.MoveAmountController.metres = 120;
  fever->levelFever->level = 3;
  std::vector<std::string> events;
  mine().onCurrentTileChanged.Add([&] { events.push_back("tile"); });
  mine().onMineStarted.Add([&] { events.push_back("started"); });
  world.Spawn("SquadMineRun").AddComponent<SquadMineRun>();
  world.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"tile", "started"}));
  ASSERT_NE(mine().currentTile.Get(), nullptr);
  EXPECT_DOUBLE_EQ(mine().tiles[0]->oreCubeList[0]->HP().max(), Balance::GetOreHealth(1, 120));
  EXPECT_FALSE(moving.IsStop) << "the front tile stands 18.3 ahead";
  EXPECT_TRUE(fever->gameObject().activeSelf());
  world.Step(0.01);
  EXPECT_EQ(fever->levelFever->level, 0);

  // A cleared tile digs the squad one metre on (its extra speed).
  BreakAll(*mine().tiles[0]);
  EXPECT_EQ(moving.MoveAmountController.GetMetres(), 121);
  mine().onCurrentTileChanged.Clear();
  mine().onMineStarted.Clear();
}

TEST_F(SquadMineRunTest, AtTheFloorsBottomNoTileIsLaid) {
  player->MovingController->MoveAmountController.metres = 10000;
  world.Spawn("SquadMineRun").AddComponent<SquadMineRun>();
  world.Step();
  EXPECT_EQ(mine().currentTile.Get(), nullptr);
  for (auto& tile : mine().tiles) EXPECT_FALSE(tile->gameObject().activeSelf());
}

}  // namespace
}  // namespace game
