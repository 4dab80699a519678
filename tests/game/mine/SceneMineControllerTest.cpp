// The normal mine's scene: the screens, the world, the tiles from the squad's depth, the camera, the
// fever bar, the records and the squad released at once; and each cleared tile digging on.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/combat/MovingController.h"
#include "game/core/JSoundManager.h"
#include "game/data/balance/Balance.h"
#include "game/data/mine/RecordManager.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/data/units/DamageData.h"
#include "game/mine/FeverController.h"
#include "game/mine/MapTile.h"
#include "game/mine/OreCube.h"
#include "game/mine/SceneMineController.h"
#include "game/mine/World_Mine.h"
#include "tests/game/data/tutorial/FixtureSteps.h"
#include "tests/game/mine/SetupSceneFixture.h"

namespace game {
namespace {

// Loads real scenes around the shared manager and squad. Tests set the depth, the extra speed and
// the tutorial progress first, then call Enter, because the scene's set-up reads them while it
// lays the tiles and decides on the fever bar.
struct SceneMineControllerTest : testing_mine::SetupSceneFixture {
  SceneMineControllerTest() {
    // The fever lesson is registered but not finished; a test that wants the bar shown adds the id
    // to the completed steps itself.
    manager->TutorialManager->AddStep(
        SceneMineController::kFeverStep,
        std::make_unique<fakes::FixtureStep>("50", 1, ItemAmount(), "", &journal));
  }
  MovingController& moving() { return *player->MovingController; }
  void Enter(const char* scene = content::kMineScene) {
    // A failed assertion here leaves Enter but not the calling test, which would go on with the
    // scene not loaded.
    ASSERT_TRUE(world.LoadScene(scene));
    world.Step();
  }
  // The shown tiles, nearest first.
  std::vector<MapTile*> ShownTiles() {
    std::vector<MapTile*> shown;
    for (auto& tile : mine().tiles)
      if (tile->gameObject().activeSelf()) shown.push_back(tile.Get());
    // Sorted by z because slot order need not be digging order once tiles are recycled. The
    // pointers are borrowed from the mine's own list.
    std::sort(shown.begin(), shown.end(), [](MapTile* a, MapTile* b) {
      return a->transform().position().z < b->transform().position().z;
    });
    return shown;
  }
  // Gives null when the manager has no fever bar or one of another type, so callers assert on it
  // before use.
  FeverController* Fever() { return dynamic_cast<FeverController*>(manager->FeverController.Get()); }

  std::vector<std::string> journal;
};

TEST_F(SceneMineControllerTest, SetsUpTheScreensTheWorldTheMineAndReleasesTheSquad) {
  const int32_t depth = 120;
  moving().MoveAmountController.metres = depth;
  moving().extraSpeed = 3;
  manager->TutorialManager->completedStepIds.push_back(SceneMineController::kFeverStep);
  // Starts the squad off as held, so that the check for false further down proves the scene
  // released it.
  player->IsStop = true;
  Enter();

  EXPECT_EQ(manager->sceneNow, SceneKind::MINE);
  const eng::AudioSource* bgm = JSoundManager::Find()->AudioBGM();
  ASSERT_TRUE(bgm && bgm->clip());
  EXPECT_EQ(bgm->clip()->name(), "bgm_mine");
  EXPECT_TRUE(ui->UI_Resource->gameObject().activeSelf());
  EXPECT_TRUE(ui->UI_Controller->gameObject().activeSelf());
  EXPECT_TRUE(ui->UI_Town_Controller->gameObject().activeSelf());
  EXPECT_FALSE(ui->UI_Controller->btn_GoHome->gameObject().activeSelf()) << "no way home";
  for (size_t i = 0; i < manager->Worlds.size(); ++i)
    if (eng::SceneObject* root = manager->Worlds[i].Get()) {
      // Empty world slots are skipped; of those filled, the one at index 1 must be the one shown.
      EXPECT_EQ(root->activeSelf(), i == 1) << i;
    }
  auto* mine_world = manager->Worlds[1]->GetComponent<World_Mine>();
  ASSERT_NE(mine_world, nullptr);
  EXPECT_TRUE(mine_world->MapNormal->activeSelf());
  EXPECT_FALSE(mine_world->MapLarge->activeSelf());

  const std::vector<MapTile*> tiles = ShownTiles();
  ASSERT_EQ(tiles.size(), 40u);
  const int32_t floor = moving().MoveAmountController.floor;
  // Health rises from the squad's depth and not from metre 0: tile 0 is filled for metre 120 and
  // tile 39 for metre 159.
  for (size_t k = 0; k < tiles.size(); ++k)
    EXPECT_DOUBLE_EQ(tiles[k]->oreCubeList[0]->HP().max(),
                     Balance::GetOreHealth(floor, depth + static_cast<int32_t>(k)))
        << "tile " << k;

  EXPECT_TRUE(camera().gameObject().activeSelf());
  EXPECT_EQ(camera().camera->orthographicSize(), GameConfig::Get().cameraSize);
  ASSERT_NE(Fever(), nullptr);
  EXPECT_TRUE(Fever()->gameObject().activeSelf());
  EXPECT_EQ(Fever()->levelFever->level, 0);
  EXPECT_TRUE(player->Record->isCounting);
  EXPECT_FALSE(player->IsStop);
  EXPECT_FALSE(moving().IsStop);

  // A cleared tile digs the squad on by its extra speed.
  for (auto& cube : tiles[0]->oreCubeList)
    cube->OnHitDamage(DamageData(nullptr, "test", cube->HP().max() + 1, 0));
  // Breaking the cubes of one tile counts as a single clear, and that clear is worth the extra
  // speed of 3: 120 becomes 123, however many cubes the tile had.
  EXPECT_EQ(moving().MoveAmountController.GetMetres(), depth + 3);
}

TEST_F(SceneMineControllerTest, AtTheFloorsBottomNoTileIsLaidAndTheFeverWaitsForItsLesson) {
  // Both scenes run the normal mine and report the same kind. A squad already at 10000 gets no
  // tiles at all, while depth 0 gets the full 40; since the cases share one manager, the last one
  // also shows that tiles return after two empty layouts.
  const struct {
    const char* scene;
    int32_t depth;
    size_t tiles;
  } cases[] = {
      {content::kMineScene, 10000, 0}, {content::kTownScene, 10000, 0}, {content::kTownScene, 0, 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.scene << " at " << c.depth);
    // Written before the load, as the tiles are laid from this depth during the scene's set-up.
    moving().MoveAmountController.metres = c.depth;
    Enter(c.scene);
    EXPECT_EQ(manager->sceneNow, SceneKind::MINE);
    EXPECT_EQ(ShownTiles().size(), c.tiles);
    EXPECT_FALSE(player->IsStop);
    ASSERT_NE(Fever(), nullptr);
    // The bar must exist but stay hidden: the fever step was registered by the fixture and is not
    // among the completed ones here.
    EXPECT_FALSE(Fever()->gameObject().activeSelf()) << "the fever is not taught yet";
  }
}

}  // namespace
}  // namespace game
