// The world objects of the mine: the map tile with its 29 ore cubes, pooled under "MapTile", and the
// break effect of the cubes.
#include <string>
#include <string_view>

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

eng::Color OreColor(std::string_view resource_name) {
  // The ore's colour, by its material's name; an unknown ore is earth brown.
  static constexpr struct {
    std::string_view name;
    eng::Color color;
  } kColors[] = {
      {"map_Dirt", {0.47f, 0.33f, 0.22f, 1}},        {"map_Stone", {0.55f, 0.55f, 0.57f, 1}},
      {"map_Coal", {0.2f, 0.2f, 0.22f, 1}},          {"map_Lead", {0.42f, 0.45f, 0.52f, 1}},
      {"map_Quartz", {0.9f, 0.88f, 0.92f, 1}},       {"map_Iron", {0.62f, 0.5f, 0.45f, 1}},
      {"map_Bronze", {0.8f, 0.5f, 0.25f, 1}},        {"map_Mithril", {0.6f, 0.8f, 0.9f, 1}},
      {"map_Amber", {0.95f, 0.65f, 0.15f, 1}},       {"map_Rose", {0.95f, 0.55f, 0.65f, 1}},
      {"map_Jade", {0.3f, 0.7f, 0.45f, 1}},          {"map_Opal", {0.8f, 0.9f, 0.95f, 1}},
      {"map_Silver", {0.78f, 0.8f, 0.84f, 1}},       {"map_Gold", {1.0f, 0.82f, 0.2f, 1}},
      {"map_Platinum", {0.88f, 0.9f, 0.86f, 1}},     {"map_Orihalcon", {0.85f, 0.35f, 0.2f, 1}},
      {"map_Peridot", {0.6f, 0.8f, 0.2f, 1}},        {"map_Ganet", {0.6f, 0.1f, 0.2f, 1}},
      {"map_Topaz", {0.95f, 0.75f, 0.35f, 1}},       {"map_AcuaMarine", {0.45f, 0.85f, 0.85f, 1}},
      {"map_LemonCristal", {0.95f, 0.95f, 0.4f, 1}}, {"map_Bocsite", {0.7f, 0.4f, 0.3f, 1}},
      {"map_Emerald", {0.1f, 0.7f, 0.35f, 1}},       {"map_Sapphier", {0.15f, 0.3f, 0.85f, 1}},
      {"map_Ruby", {0.85f, 0.1f, 0.2f, 1}},          {"map_YellowSapphier", {0.95f, 0.85f, 0.1f, 1}},
      {"map_Diamond", {0.7f, 0.95f, 1.0f, 1}},       {"map_PinkDiamond", {1.0f, 0.6f, 0.85f, 1}},
      {"map_DarkCristal", {0.3f, 0.15f, 0.4f, 1}},
  };
  for (const auto& c : kColors)
    if (c.name == resource_name) return c.color;
  return kColors[0].color;
}

OreCube& AddOreCube(eng::SceneObject& o, eng::BoxCollider& box) {
  eng::SceneObject& model = o.world().CreateObject("Model", &o);
  // The model stands on the cube's floor and grows upwards with its height factor; a little narrower
  // than the cube, so that neighbours stay apart.
  model.transform().SetLocalPosition({box.center().x, box.center().y - box.size().y / 2, box.center().z});
  model.transform().SetLocalScale({0, 0, 0});
  auto& cube = o.AddComponent<OreCube>();
  cube.Team = 1;
  cube.col = &box;
  cube.oreModel = &model;
  auto& renderer = model.AddComponent<eng::SpriteRenderer>();
  renderer.SetModelBox(eng::ModelBox{{0, 0.5f, 0}, {box.size().x * 0.9f, 1, box.size().z * 0.9f}});
  cube.OreRenderer = &renderer;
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
