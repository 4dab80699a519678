// The mine's row of pooled tiles: the layout, recycling of cleared tiles, the bottom of the floor,
// the current tile and its events, and the target search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/CharacterController.h"
#include "game/core/JObjectManager.h"
#include "game/data/balance/Balance.h"
#include "game/data/items/MineKind.h"
#include "game/mine/FeverEffectController.h"
#include "game/mine/MineController.h"
#include "tests/game/mine/MineFixture.h"

namespace game {
namespace {

// Drives a standalone mine with no scene around it. The test owns the depth: clearing a tile adds
// one to offset, and the mine reads offset back as the metre it digs from. The two event callbacks
// write into one list, so their order can be checked as well as their number.
struct MineControllerTest : testing_mine::MineFixture {
  MineControllerTest() {
    eng::SceneObject* proto =
        world->LoadTemplate(std::string(content::kMineFolder) + content::kMapTilePoolName);
    // The tile template is registered under the mine's own pool key before Setup runs; after Setup
    // mine.tiles already holds its 50 tiles, with no Start needed.
    JObjectManager::Instance()->RegistObject(MineController::kPoolKey, *proto, 0);
    mine.mineDefinition = &kind;
    mine.Setup();
    mine.onCurrentTileChanged.Add([this] { events.push_back("tile"); });
    mine.onMineStarted.Add([this] { events.push_back("started"); });
  }

  void Start() {
    mine.StartMine([this] { ++offset; }, [this] { return offset; });
  }
  MapTile& At(size_t i) { return *mine.tiles.at(i); }
  // The metre a tile was filled for, read back from its cubes' health.
  static double Health(MapTile& tile) { return tile.oreCubeList.front()->HP().max(); }
  // Rows count spacing from z = 0, and the first laid tile stands in row 10, so row and metre
  // differ: slot 0 at depth 0 is metre 0 but row 10.
  static float Row(int row) { return static_cast<float>(row) * MineController::kRowSpacing; }

  NormalMine kind;
  MineController mine;
  int offset = 0;
  std::vector<std::string> events;
};

TEST_F(MineControllerTest, LaysOutFortyTilesAndQueuesTheRest) {
  ASSERT_EQ(mine.tiles.size(), 50u);
  EXPECT_EQ(mine.activeCount, 40);
  Start();
  for (size_t i = 0; i < 50; ++i) {
    SCOPED_TRACE(i);
    MapTile& tile = At(i);
    EXPECT_EQ(tile.gameObject().activeSelf(), i < 40);
    // Slots 40 to 49 are hidden spares. They have no row or metre yet, so their position and
    // health are not checked.
    if (i >= 40) continue;
    EXPECT_FLOAT_EQ(tile.transform().position().z, Row(10 + static_cast<int>(i)));
    EXPECT_DOUBLE_EQ(Health(tile), Balance::GetOreHealth(1, static_cast<int>(i)));
  }
  ASSERT_EQ(mine.idleTiles.size(), 10u);
  // The spares queue in slot order, which decides who is laid next: slot 40 first, then 41.
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(mine.idleTiles[i].Get(), &At(40 + i));
  EXPECT_EQ(mine.currentTile.Get(), &At(0));
  // The next free row is the starting row plus the laid tiles, 10 + 40 = 50.
  EXPECT_EQ(mine.nextRow, 50);
  EXPECT_FLOAT_EQ(mine.GetDistanceAhead(5), Row(10) - 5);
}

TEST_F(MineControllerTest, ResetIsSilentAndStartRaisesTileThenStarted) {
  Start();
  // The first Start has already logged its events; without this clear they would hide whether
  // Reset raises one.
  events.clear();
  mine.Reset();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(mine.currentTile.Get(), nullptr);
  EXPECT_EQ(mine.GetDistanceAhead(3), 0);
  EXPECT_TRUE(mine.idleTiles.empty());
  for (auto& tile : mine.tiles) EXPECT_FALSE(tile->gameObject().activeSelf());
  Start();
  // Comparing the whole list proves both the order and that neither event is raised twice. A
  // listener to the start can therefore rely on the current tile being set.
  EXPECT_EQ(events, (std::vector<std::string>{"tile", "started"}));
  EXPECT_FLOAT_EQ(At(0).transform().position().z, Row(10)) << "rows start again at 10";
}

TEST_F(MineControllerTest, AClearedTileIsReplacedAtTheFarEndBeforeTheMineMovesOn) {
  Start();
  events.clear();
  // One clear, traced: slot 40 leaves the front of the idle queue for row 50, slot 0 is hidden and
  // joins the back, offset goes from 0 to 1, and slot 1 becomes current.
  BreakAll(At(0));
  EXPECT_EQ(offset, 1);
  EXPECT_FALSE(At(0).gameObject().activeSelf());
  MapTile& placed = At(40);
  EXPECT_TRUE(placed.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(placed.transform().position().z, Row(50));
  // The new tile takes its metre from the depth before the clear is counted. Reading the depth
  // after the increment would give metre 41 and leave a gap after metre 39.
  EXPECT_DOUBLE_EQ(Health(placed), Balance::GetOreHealth(1, 40)) << "metre 40 + the offset before the clear";
  EXPECT_EQ(mine.idleTiles.back().Get(), &At(0));
  EXPECT_EQ(mine.currentTile.Get(), &At(1));
  EXPECT_EQ(events, (std::vector<std::string>{"tile"}));

  // A second call from the hidden tile changes nothing.
  mine.HandleTileCleared(&At(0));
  EXPECT_EQ(offset, 1);
  // The one real clear moved the next row from 50 to 51. Had the repeated call been handled, this
  // would be 52 and the hidden tile would be queued twice.
  EXPECT_EQ(mine.nextRow, 51);
  EXPECT_EQ(mine.idleTiles.size(), 10u);

  // A tile behind the current one: no new current tile.
  events.clear();
  BreakAll(At(5));
  EXPECT_EQ(offset, 2);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(mine.currentTile.Get(), &At(1));
  // Breaking a tile further back still counts as a metre dug and still lays the next spare, slot
  // 41, in the next row.
  EXPECT_FLOAT_EQ(At(41).transform().position().z, Row(51));
}

TEST_F(MineControllerTest, TilesPastTheBottomStayHiddenAndOutOfTheQueue) {
  // With 40 tiles ahead, the first clear asks for metre 9960 + 40 = 10000 and the second, at depth
  // 9961, for 10001, so the two clears fall on either side of the floor's last metre.
  offset = 9960;
  Start();
  BreakAll(At(0));
  EXPECT_TRUE(At(40).gameObject().activeSelf()) << "metre 10000 is still laid";
  EXPECT_DOUBLE_EQ(Health(At(40)), Balance::GetOreHealth(1, 10000));
  BreakAll(At(1));
  EXPECT_FALSE(At(41).gameObject().activeSelf()) << "metre 10001";
  // The size stays at 10 because the cleared slots 0 and 1 came in while 40 and 41 went out. Slot
  // 41 is neither shown nor put back.
  EXPECT_EQ(mine.idleTiles.size(), 10u);
  for (auto& idle : mine.idleTiles) EXPECT_NE(idle.Get(), &At(41));
}

TEST_F(MineControllerTest, ANegativeDepthFillsTilesFromMetreZero) {
  offset = -5;
  Start();
  // Slot 3 shows that the starting depth is raised to 0 before the slot is added. Limiting the sum
  // instead would give -5 + 3 = -2, hence metre 0 for slot 3 rather than metre 3.
  for (int slot : {0, 3}) {
    SCOPED_TRACE(slot);
    EXPECT_DOUBLE_EQ(Health(At(static_cast<size_t>(slot))), Balance::GetOreHealth(1, slot));
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Uses the mine held by the game manager, not one built by the test, so the tile counts below show
// that the manager's own start has set it up.
struct MineInGameTest : testing_mine::GameFixture {
  NormalMine kind;
};

TEST_F(MineInGameTest, TheGameManagerSetsTheMineUpAtItsStart) {
  ASSERT_NE(manager->MineController, nullptr);
  EXPECT_EQ(mine().tiles.size(), 50u);
  EXPECT_EQ(mine().activeCount, 40);
}

TEST_F(MineInGameTest, FindTargetReachesTwentyThreeAheadOfTheSquad) {
  mine().mineDefinition = &kind;
  mine().StartMine([] {}, [] { return 0; });
  MapTile& front = *mine().currentTile;
  const float tile_z = front.transform().position().z;
  const eng::Vector3 from{0, 0, 0};
  struct Case {
    float ahead;
    bool found;
  };
  for (Case c : {Case{23, true}, Case{23.01f, false}, Case{5, true}}) {
    SCOPED_TRACE(c.ahead);
    // The squad moves while the search point stays at the origin, so the reach is measured from
    // the squad to the front tile. The point passed in just picks the closest cube of that tile.
    // The limit is inclusive: 23 finds a target, 23.01 does not.
    player->transform().SetPosition({0, 0, tile_z - c.ahead});
    EXPECT_EQ(mine().FindTarget(from), c.found ? front.GetClosestUnit(from) : nullptr);
  }
  mine().Reset();
  EXPECT_EQ(mine().FindTarget(from), nullptr) << "no current tile";
}

TEST_F(MineInGameTest, TheSquadsAurasFollowTheFeverLevel) {
  CharacterController& member = *player->trCharacters.front();
  member.gameObject().SetActive(true);
  world.Step();
  // A cast to a reference throws if the effect is of another type, so a wrong component fails here
  // instead of being read as a null pointer later.
  auto& aura = dynamic_cast<FeverEffectController&>(*member.Effect_Fever);
  fever->gameObject().SetActive(true);
  fever->AddValueRate(100);
  fever->AddValueRate(100);
  fever->AddValueRate(100);
  world.Step(0.01);
  ASSERT_EQ(fever->levelFever->level, 3);
  EXPECT_TRUE(aura.gameObject().activeSelf());
  // At level 3 the effect at index 1 is lit, so the index is a grade and not the level itself.
  EXPECT_TRUE(aura.effectsGrade[1]->activeSelf());
  fever->gameObject().SetActive(false);
  EXPECT_FALSE(aura.gameObject().activeSelf()) << "hiding the bar puts the auras out";
}

}  // namespace
}  // namespace game
