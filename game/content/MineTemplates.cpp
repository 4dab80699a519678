// The world objects of the mine: the map tile with its 29 ore cubes, pooled under "MapTile", and the
// break effect of the cubes.
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Renderer.h"
#include "game/content/Content.h"
#include "game/core/JEffect.h"
#include "game/data/core/ResourceNames.h"
#include "game/mine/MapTile.h"
#include "game/mine/OreCube.h"

namespace game::content {

namespace {

// The cubes stand in one row across the mine, centred on x = 0.
constexpr float kCubeSpacing = 0.6f;

void BuildMapTile(eng::SceneObject& root) {
  eng::World& w = root.world();
  root.SetName(kMapTilePoolName);
  auto& tile = root.AddComponent<MapTile>();
  eng::SceneObject& list = w.CreateObject("OreList", &root);
  tile.trOreList = &list;
  const int enemy = EnemyLayer(w);
  const int count = static_cast<int>(MapTile::kOrderedCount);
  for (int i = 0; i < count; ++i) {
    eng::SceneObject& o = w.CreateObject("OreCube_" + std::to_string(i), &list);
    o.transform().SetLocalPosition({(static_cast<float>(i) - (count - 1) / 2.0f) * kCubeSpacing, 0, 0});
    if (enemy >= 0) o.SetLayer(enemy);
    auto& box = o.AddComponent<eng::BoxCollider>();
    // As tall as the tallest ore model, from the floor up, so shots at the squad's gun height strike it.
    box.SetSize({kCubeSpacing, OreCube::kMaxModelScale, 1});
    box.SetCenter({0, OreCube::kMaxModelScale / 2 - 0.5f, 0});
    tile.oreCubeList.push_back(&AddOreCube(o, box));
  }
}

}  // namespace

OreCube& AddOreCube(eng::SceneObject& o, eng::BoxCollider& box) {
  eng::SceneObject& model = o.world().CreateObject("Model", &o);
  model.transform().SetLocalScale({0, 0, 0});
  auto& cube = o.AddComponent<OreCube>();
  cube.Team = 1;
  cube.col = &box;
  cube.oreModel = &model;
  cube.OreRenderer = &model.AddComponent<eng::SpriteRenderer>();
  box.SetEnabled(false);
  return cube;
}

int EnemyLayer(eng::World& world) {
  eng::PhysicsLayers& layers = eng::PhysicsSystem::Of(world).layers();
  int layer = layers.NameToLayer(kEnemyLayerName);
  if (layer < 0) {
    layer = kEnemyLayer;
    layers.SetName(layer, kEnemyLayerName);
  }
  return layer;
}

void RegisterMineTemplates(eng::World& world) {
  // Named before any weapon reads its mask.
  EnemyLayer(world);
  world.RegisterTemplate(std::string(kMineFolder) + kMapTilePoolName, BuildMapTile);
  // The dust of a broken cube.
  world.RegisterTemplate(std::string(kMineFolder) + std::string(ResourceNames::JEffect_CrashRock),
                         [](eng::SceneObject& root) {
                           root.SetName(std::string(ResourceNames::JEffect_CrashRock));
                           root.AddComponent<JEffect>();
                         });
}

}  // namespace game::content
