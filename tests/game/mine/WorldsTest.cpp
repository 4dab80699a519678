// The world roots under the game manager and the floor segments that leapfrog ahead of the squad.
#include <gtest/gtest.h>

#include "game/combat/MovingController.h"
#include "game/mine/BottomTile.h"
#include "game/mine/World_Mine.h"
#include "tests/game/mine/MineFixture.h"

namespace game {
namespace {

using WorldsTest = testing_mine::GameFixture;

// Both roots are spawned at the top level, so the parent checked below can only come from their
// own start-up during the step. Slot 2 stays null because no third root is spawned.
TEST_F(WorldsTest, EachRootTakesItsSlotUnderTheGameManagerAndHides) {
  eng::SceneObject& town = world.Spawn("World_Town");
  town.AddComponent<World_Town>();
  eng::SceneObject& mine_root = world.Spawn("World_Mine");
  mine_root.AddComponent<World_Mine>();
  world.Step();
  EXPECT_EQ(manager->Worlds[0].Get(), &town);
  EXPECT_EQ(manager->Worlds[1].Get(), &mine_root);
  EXPECT_EQ(manager->Worlds[2].Get(), nullptr);
  for (eng::SceneObject* root : {&town, &mine_root}) {
    EXPECT_EQ(root->parent(), &manager->gameObject());
    EXPECT_FALSE(root->activeSelf());
  }
}

// The map is chosen from sceneNow each time the root is activated. Each case therefore sets the
// scene kind first and hides the root at the end, so the next activation chooses again. The
// repeated MINE case shows that the large map does not stick.
TEST_F(WorldsTest, TheMineWorldShowsTheNormalMapOnlyInTheNormalMine) {
  eng::SceneObject& mine_root = world.Spawn("World_Mine");
  auto& mine_world = mine_root.AddComponent<World_Mine>();
  mine_world.MapNormal = &world.Spawn("MapNormal", &mine_root);
  mine_world.MapLarge = &world.Spawn("MapLarge", &mine_root);
  world.Step();
  const struct {
    SceneKind kind;
    bool normal;
  } cases[] = {{SceneKind::MINE, true}, {SceneKind::INFINITEMINE, false}, {SceneKind::MINE, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    manager->sceneNow = c.kind;
    mine_root.SetActive(true);
    EXPECT_EQ(mine_world.MapNormal->activeSelf(), c.normal);
    EXPECT_EQ(mine_world.MapLarge->activeSelf(), !c.normal);
    mine_root.SetActive(false);
  }
}

TEST_F(WorldsTest, ASegmentLeapsAheadOnceTheSquadIsMoreThanItsLengthPastItAndReturnsOnAMineStart) {
  eng::SceneObject& floor = world.Spawn("BottomTile");
  floor.transform().SetPosition({0, -0.5f, 3});
  floor.AddComponent<BottomTile>();
  world.Step();
  MovingController& moving = *player->MovingController;
  // The segment reacts to the squad's move event, not to the position itself, so the event is
  // raised by hand after the player is placed.
  auto squad_at = [&](float z) {
    player->transform().SetPosition({0, 0, z});
    moving.onMoveCharacter.Invoke();
    return floor.transform().position().z;
  };
  EXPECT_EQ(squad_at(3 + BottomTile::kSegmentLength), 3) << "exactly a length ahead: it stays";
  // A leap is two lengths. With length L the segment goes from 3 to 3 + 2L. On the next line the
  // squad stands 1.5L past that, which brings one more leap, to 3 + 4L.
  EXPECT_FLOAT_EQ(squad_at(3 + BottomTile::kSegmentLength + 0.5f), 3 + 2 * BottomTile::kSegmentLength);
  EXPECT_FLOAT_EQ(squad_at(3 + 3.5f * BottomTile::kSegmentLength), 3 + 4 * BottomTile::kSegmentLength);
  mine().onMineStarted.Invoke();
  EXPECT_EQ(floor.transform().position(), (eng::Vector3{0, -0.5f, 3}));
}

}  // namespace
}  // namespace game
