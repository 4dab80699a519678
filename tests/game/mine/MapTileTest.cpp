// Map tiles and their ore cubes: filling for a metre, the target search, clearing, the shrinking
// model and the break effect.
#include <gtest/gtest.h>

#include "game/core/ComponentPool.h"
#include "game/core/JEffect.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/OreTable.h"
#include "game/data/core/ResourceNames.h"
#include "game/data/mine/OrePool.h"
#include "tests/game/mine/MineFixture.h"

namespace game {
namespace {

using MapTileTest = testing_mine::MineFixture;

// Fills a tile with GenOre, strikes its cubes with blows and checks what the tile and cubes report
// back. Each fill restores the cubes and zeroes the broken count, so a test can refill the same
// tile between cases. Broken cubes feed three things followed here: the tile's target search, the
// owner's callback once the whole tile is cleared, and the pooled break effects. The ability
// source and GameConfig flag keep their values between steps of a test, so the order of the steps
// matters.
TEST_F(MapTileTest, FillsEveryCubeForTheMetre) {
  MapTile& tile = Tile();
  OrePool pool;
  pool.Add(OreTable::Coal, 1);
  struct Case {
    double reduction;
    double health;
  };
  for (Case c : {Case{0, 10}, Case{0.25, 7.5}}) {
    SCOPED_TRACE(c.reduction);
    abilities.GetAbility(80)->SetSource(0, c.reduction);
    tile.brokenCount = 5;
    tile.GenOre(pool, 1, 0);
    EXPECT_EQ(tile.brokenCount, 0);
    for (auto& ref : tile.oreCubeList) {
      OreCube& cube = *ref;
      EXPECT_DOUBLE_EQ(cube.HP().max(), c.health);
      EXPECT_DOUBLE_EQ(cube.HP().value(), c.health);
      EXPECT_DOUBLE_EQ(cube.reward, 3);
      EXPECT_EQ(cube.UnitCode, OreTable::Coal);
      EXPECT_TRUE(cube.col->enabled());
      EXPECT_GE(cube.modelScale, OreCube::kMinModelScale);
      EXPECT_LE(cube.modelScale, OreCube::kMaxModelScale);
      EXPECT_FLOAT_EQ(cube.oreModel->transform().localScale().y, 1.1f * cube.modelScale);
    }
  }
  // The block mode's fill: one kind, the given health and armor, no reward.
  tile.GenOre(OreTable::Iron, 40, 3);
  EXPECT_EQ(Cube(tile, 0).UnitCode, OreTable::Iron);
  EXPECT_EQ(Cube(tile, 0).Armor(), 3);
  // The 0.25 reduction from the last case is still set, yet health is the full 40: this fill takes
  // its health as given.
  EXPECT_DOUBLE_EQ(Cube(tile, 28).HP().max(), 40);
  EXPECT_DOUBLE_EQ(Cube(tile, 28).reward, 0);
}

TEST_F(MapTileTest, SearchOrderOfATwentyNineCubeTile) {
  MapTile& tile = Tile();
  tile.GenOre(OreTable::Dirt, 10, 0);
  struct Case {
    float x;
    size_t want;
  };
  // The stretch from -1 to 1, both ends included, starts its search at cube 14; further left it
  // starts at 4, further right at 20.
  for (Case c : {Case{-1.0f, 14}, Case{-1.01f, 4}, Case{1.0f, 14}, Case{1.01f, 20}}) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(tile.GetClosestUnit({c.x, 0, 0}), &Cube(tile, c.want));
  }
  Cube(tile, 14).OnHitDamage(Blow(100));
  EXPECT_EQ(tile.GetClosestUnit({0, 0, 0}), &Cube(tile, 13)) << "a dead cube is passed over";
  // With 29 cubes the search still returns a cube when all are dead, so a result here does not
  // mean a living target.
  BreakAll(tile);
  EXPECT_EQ(tile.GetClosestUnit({0, 0, 0}), &Cube(tile, 28)) << "all dead: the last of the order";
  EXPECT_EQ(tile.GetClosestUnit({-5, 0, 0}), &Cube(tile, 28));
  EXPECT_EQ(tile.GetClosestUnit({5, 0, 0}), &Cube(tile, 0));
}

TEST_F(MapTileTest, OtherTilesAimAtTheNearestLivingCube) {
  MapTile& tile = Tile();
  tile.GenOre(OreTable::Dirt, 10, 0);
  // Three cubes no longer match the fixed 29-cube order, so the search goes by distance and gives
  // null once none is alive.
  tile.oreCubeList.resize(3);  // cubes 0, 1, 2 at x = -8.4, -7.8, -7.2
  EXPECT_EQ(tile.GetClosestUnit({-7.8f, 0, 0}), &Cube(tile, 1));
  EXPECT_EQ(tile.GetClosestUnit({-8.1f, 0, 0}), &Cube(tile, 0)) << "a tie goes to the earlier cube";
  Cube(tile, 1).OnHitDamage(Blow(100));
  EXPECT_EQ(tile.GetClosestUnit({-7.7f, 0, 0}), &Cube(tile, 2));
  Cube(tile, 0).OnHitDamage(Blow(100));
  Cube(tile, 2).OnHitDamage(Blow(100));
  EXPECT_EQ(tile.GetClosestUnit({0, 0, 0}), nullptr);
}

TEST_F(MapTileTest, CallsItsOwnerOnceAllCubesAreBroken) {
  MapTile& tile = Tile();
  std::vector<MapTile*> cleared;
  tile.Init([&](MapTile* t) { cleared.push_back(t); });
  tile.GenOre(OreTable::Dirt, 10, 0);
  for (size_t i = 0; i + 1 < tile.oreCubeList.size(); ++i) Cube(tile, i).OnHitDamage(Blow(100));
  EXPECT_TRUE(cleared.empty());
  // A refill starts the count again, even with a cube still whole.
  tile.GenOre(OreTable::Dirt, 10, 0);
  // The 28 cubes broken before the refill must not count, or this blow would make 29 and report
  // the tile as cleared.
  Cube(tile, 28).OnHitDamage(Blow(100));
  EXPECT_EQ(tile.brokenCount, 1);
  BreakAll(tile);
  EXPECT_EQ(cleared, (std::vector<MapTile*>{&tile}));
  EXPECT_FALSE(Cube(tile, 3).col->enabled());
  EXPECT_EQ(Cube(tile, 3).oreModel->transform().localScale(), (eng::Vector3{0, 0, 0}));
}

TEST_F(MapTileTest, ModelShrinksInStepsOfFifteenPercent) {
  MapTile& tile = Tile();
  tile.GenOre(OreTable::Dirt, 100, 0);
  struct Case {
    double health;    // left after the blow, from full
    float wantRatio;  // lastHealthRatio afterwards
  };
  // The model follows only when health has dropped by more than 0.15 since the last ratio: 90 and
  // exactly 85 keep 1.0, while 80 sets 0.8 and a height of 0.9 × modelScale.
  for (Case c : {Case{90, 1.0f}, Case{80, 0.8f}, Case{85, 1.0f}}) {
    SCOPED_TRACE(c.health);
    OreCube& cube = Cube(tile, 0);
    // Refilling puts the last ratio back to 1 but may draw a new modelScale, so the expected
    // height reads it from the cube.
    tile.GenOre(OreTable::Dirt, 100, 0);
    cube.OnHitDamage(Blow(100 - c.health));
    EXPECT_FLOAT_EQ(cube.lastHealthRatio, c.wantRatio);
    EXPECT_FLOAT_EQ(cube.oreModel->transform().localScale().y, (c.wantRatio + 0.1f) * cube.modelScale);
  }
}

TEST_F(MapTileTest, BreakEffectsKeepTheirDistanceForASecond) {
  auto& effects = ComponentPool<JEffect>::Instance();
  // The sample bears the resource name under which the rental list is looked up below.
  eng::SceneObject& sample = world.Spawn(std::string(ResourceNames::JEffect_CrashRock));
  effects.RegistObject(sample.AddComponent<JEffect>());
  auto shown = [&] {
    const auto* list = effects.GetRentalList(std::string(ResourceNames::JEffect_CrashRock));
    return list ? list->size() : 0u;
  };
  MapTile& tile = Tile();
  tile.GenOre(OreTable::Dirt, 10, 0);
  Cube(tile, 0).transform().SetPosition({0, 0, 0});
  Cube(tile, 1).transform().SetPosition({1.5f, 0, 0});
  // Same place as cube 1, which is dead after its blow; this one repeats the blow there once the
  // second has passed.
  Cube(tile, 2).transform().SetPosition({1.5f, 0, 0});
  Cube(tile, 3).transform().SetPosition({2, 0, 0});

  Cube(tile, 0).OnHitDamage(Blow(10));
  ASSERT_EQ(shown(), 1u);
  const auto* list = effects.GetRentalList(std::string(ResourceNames::JEffect_CrashRock));
  EXPECT_EQ(list->front()->transform().position(), (eng::Vector3{0, 1.5f, 0}));
  Cube(tile, 1).OnHitDamage(Blow(10));
  EXPECT_EQ(shown(), 1u) << "1.5 away within the second";
  Cube(tile, 3).OnHitDamage(Blow(10));
  EXPECT_EQ(shown(), 2u) << "exactly 2 away is far enough";
  world.RunFor(1.05);
  EXPECT_EQ(shown(), 0u) << "each effect is back in its pool after its second";
  Cube(tile, 2).OnHitDamage(Blow(10));
  EXPECT_EQ(shown(), 1u) << "the second is over";

  GameConfig::Get().tutorialOreRule = false;
  // 7.5 away from the effect still shown, so distance cannot be what holds this one back.
  Cube(tile, 5).transform().SetPosition({9, 0, 0});
  Cube(tile, 5).OnHitDamage(Blow(10));
  EXPECT_EQ(shown(), 1u) << "no break effects once the flag is cleared";
}

}  // namespace
}  // namespace game
