// The side modes' scenes: the infinite mine, the golden temple, the block mode and the boss mode.
// Each holds its mode's run screen (time, score or progress bars) on its own canvas and its
// controller; the squad, the camera, the mine and its pooled tiles come from the set-up scene. The
// temple, block and boss tiles belong to their scenes, one row ahead of the squad.
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Slider.h"
#include "game/content/Content.h"
#include "game/content/ModeScreensContent.h"
#include "game/content/UiBuild.h"
#include "game/mine/MapTile.h"
#include "game/mine/MineController.h"
#include "game/mine/OreCube.h"
#include "game/mine/modes/MapTile_Boss.h"
#include "game/mine/modes/MapTile_GoldenTemple.h"
#include "game/mine/modes/SceneBlockController.h"
#include "game/mine/modes/SceneBossController.h"
#include "game/mine/modes/SceneGoldenTempleController.h"
#include "game/mine/modes/SceneInfiniteMineController.h"
#include "game/ui/HPBar.h"
#include "game/ui/town/HudBehindTown.h"

namespace game::content {

namespace {

constexpr float kCubeSpacing = 0.6f;
constexpr int kTempleCubes = 29;
constexpr int kBlockTiles = 5;
constexpr int kBlockCubes = 29;
constexpr int kBossPositions = 10;
// The boss stands this far behind its guards.
constexpr float kBossDepth = 2.0f;

// The z of the tile row the squad meets first.
float RowZ(int row) {
  return static_cast<float>(MineController::kFirstRow + row) * MineController::kRowSpacing;
}

OreCube& AddCube(eng::SceneObject& parent, const std::string& name, eng::Vector3 position, float width) {
  eng::World& w = parent.world();
  eng::SceneObject& o = w.CreateObject(name, &parent);
  o.transform().SetLocalPosition(position);
  if (const int enemy = EnemyLayer(w); enemy >= 0) o.SetLayer(enemy);
  auto& box = o.AddComponent<eng::BoxCollider>();
  box.SetSize({width, 1, 1});
  return AddOreCube(o, box);
}

// A row of cubes across the mine, centred on x = 0, under the tile's "OreList"; the tile object is
// left inactive so that its component is made once the list is complete.
template <class Tile>
Tile& BuildTile(eng::World& w, const std::string& name, int row, int cubes) {
  eng::SceneObject& root = w.CreateObject(name);
  root.SetActive(false);
  root.transform().SetPosition({0, 0, RowZ(row)});
  auto& tile = root.AddComponent<Tile>();
  eng::SceneObject& list = w.CreateObject("OreList", &root);
  tile.trOreList = &list;
  for (int i = 0; i < cubes; ++i)
    tile.oreCubeList.push_back(&AddCube(list, "OreCube_" + std::to_string(i),
                                        {(static_cast<float>(i) - (cubes - 1) / 2.0f) * kCubeSpacing, 0, 0},
                                        kCubeSpacing));
  return tile;
}

// The mode's canvas with the time text and bar.
struct RunScreen {
  eng::SceneObject* canvas = nullptr;
  eng::TextBase* textTime = nullptr;
  eng::Slider* sliderTime = nullptr;
};

eng::Slider& Bar(eng::SceneObject& parent, const std::string& name, eng::Vector2 position) {
  eng::SceneObject& o = Box(parent, name, {600, 30}, position);
  auto& slider = o.AddComponent<eng::Slider>();
  slider.SetInteractable(false);
  Picture(o, "Fill", {600, 30}).SetRaycastTarget(false);
  return slider;
}

RunScreen BuildRunScreen(eng::World& w, const std::string& time_text, float time_fill) {
  RunScreen screen;
  screen.canvas = &w.CreateObject("Canvas");
  MakeCanvas(*screen.canvas, 10);
  screen.textTime = &Label(*screen.canvas, "textTime", time_text, {300, 80}, {0, 820});
  screen.sliderTime = &Bar(*screen.canvas, "sliderTime", {0, 760});
  screen.sliderTime->SetValue(time_fill);
  return screen;
}

// The controller's object stays inactive while its references are set; its creation sets the run up.
template <class Controller>
Controller& MakeController(eng::World& w, eng::SceneObject*& holder) {
  holder = &w.CreateObject(std::string(Controller::StaticTypeName()));
  holder->SetActive(false);
  return holder->AddComponent<Controller>();
}

void BuildInfiniteMine(eng::World& w, eng::Scene&) {
  RunScreen screen = BuildRunScreen(w, "0:00", 1);
  eng::SceneObject* holder = nullptr;
  auto& controller = MakeController<SceneInfiniteMineController>(w, holder);
  controller.textTime = screen.textTime;
  controller.sliderTime = screen.sliderTime;
  controller.textScore = &Label(*screen.canvas, "textScore", "0", {400, 80}, {0, 700});
  // Drawn above the UI manager's canvas: an open town panel hides it.
  eng::SceneObject& score = controller.textScore->gameObject();
  score.AddComponent<HudBehindTown>().group = &score.AddComponent<eng::CanvasGroup>();
  holder->SetActive(true);
}

void BuildGoldenTemple(eng::World& w, eng::Scene&) {
  RunScreen screen = BuildRunScreen(w, "1:00", 1);
  auto& tile = BuildTile<MapTile_GoldenTemple>(w, "MapTile_GoldenTemple", 0, kTempleCubes);
  tile.gameObject().SetActive(true);
  eng::SceneObject* holder = nullptr;
  auto& controller = MakeController<SceneGoldenTempleController>(w, holder);
  controller.textTime = screen.textTime;
  controller.sliderTime = screen.sliderTime;
  controller.textGold = &Label(*screen.canvas, "textGold", "0", {400, 80}, {0, 700});
  controller.mapTile = &tile;
  holder->SetActive(true);
}

void BuildBlock(eng::World& w, eng::Scene&) {
  RunScreen screen = BuildRunScreen(w, "1:00", 1);
  eng::SceneObject* holder = nullptr;
  auto& controller = MakeController<SceneBlockController>(w, holder);
  controller.textTime = screen.textTime;
  controller.sliderTime = screen.sliderTime;
  controller.sliderRate = &Bar(*screen.canvas, "sliderRate", {0, 700});
  for (int i = 0; i < kBlockTiles; ++i) {
    auto& tile = BuildTile<MapTile>(w, "MapTile_Block_" + std::to_string(i), i, kBlockCubes);
    tile.gameObject().SetActive(true);
    controller.mapTiles.push_back(&tile);
  }
  holder->SetActive(true);
}

void BuildBoss(eng::World& w, eng::Scene&) {
  RunScreen screen = BuildRunScreen(w, "0:30", 1);
  auto& tile = BuildTile<MapTile_Boss>(w, "MapTile_Boss", 0, kBossPositions);
  // The boss: one wide cube behind the guards, its damage shown on an HP bar.
  OreCube& boss = AddCube(tile.gameObject(), "Boss", {0, 0, kBossDepth}, kCubeSpacing * kBossPositions);
  eng::SceneObject& bar_object = w.CreateObject("HPBar", &boss.gameObject());
  auto& bar = bar_object.AddComponent<HPBar>();
  bar.slider = &bar_object.AddComponent<eng::Slider>();
  boss.HPBar = &bar;
  tile.boss = &boss;
  tile.gameObject().SetActive(true);
  eng::SceneObject* holder = nullptr;
  auto& controller = MakeController<SceneBossController>(w, holder);
  controller.textTime = screen.textTime;
  controller.sliderTime = screen.sliderTime;
  controller.sliderHP = &Bar(*screen.canvas, "sliderHP", {0, 700});
  controller.mapTile = &tile;
  holder->SetActive(true);
}

}  // namespace

void RegisterModeScenes(eng::World& world) {
  world.RegisterScene(kInfiniteMineScene, BuildInfiniteMine);
  world.RegisterScene(kGoldenTempleScene, BuildGoldenTemple);
  world.RegisterScene(kBlockScene, BuildBlock);
  world.RegisterScene(kBossScene, BuildBoss);
}

}  // namespace game::content
