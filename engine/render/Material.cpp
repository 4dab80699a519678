/*
 * Creates materials in the world's asset registry and looks them up by path.
 */
#include "engine/render/Material.h"

#include "engine/scene/World.h"

namespace eng {

std::shared_ptr<Material> Material::Register(World& world, std::string path, Color color) {
  const size_t slash = path.rfind('/');
  auto material =
      std::make_shared<Material>(slash == std::string::npos ? path : path.substr(slash + 1), color);
  // The path is moved only here, after the name was cut from it: "Props/Gold" gives "Gold".
  world.RegisterAsset<Material>(std::move(path), material);
  return material;
}

std::shared_ptr<Material> Material::Find(const World& world, std::string_view path) {
  return world.LoadAsset<Material>(path);
}

}  // namespace eng
