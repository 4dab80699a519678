/*
 * Builds sprite sets and registers them in the world's assets. Each set keeps its sprites in a
 * vector, for order, and a map from name to position, for lookup; Add is where both grow, and they
 * must stay in step. The static functions create or find whole sets by path.
 */
#include "engine/render/SpriteSet.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
std::string LastSegment(const std::string& path) {
  // "UI/Icons" gives "Icons"; a path without a slash is returned whole.
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

SpritePtr SpriteSet::Add(std::string sprite_name, Vector2 size, float pixels_per_unit) {
  if (auto it = index_.find(sprite_name); it != index_.end()) {
    Log::Warning("SpriteSet " + name_ + ": sprite " + sprite_name + " added twice; the first is kept");
    return sprites_[it->second];
  }
  auto sprite = std::make_shared<const Sprite>(Sprite{sprite_name, name_, size, pixels_per_unit});
  // The size before push_back is the new sprite's position, so the index entry comes first.
  index_.emplace(std::move(sprite_name), sprites_.size());
  sprites_.push_back(sprite);
  return sprite;
}

SpritePtr SpriteSet::GetSprite(std::string_view sprite_name) const {
  auto it = index_.find(sprite_name);
  return it == index_.end() ? nullptr : sprites_[it->second];
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Register(World& world, std::string path) {
  auto atlas = std::make_shared<SpriteAtlas>(LastSegment(path));
  world.RegisterAsset<SpriteAtlas>(std::move(path), atlas);
  return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Find(const World& world, std::string_view path) {
  return world.LoadAsset<SpriteAtlas>(path);
}

std::shared_ptr<SpriteSheet> SpriteSheet::Register(World& world, std::string path, std::string name) {
  auto sheet = std::make_shared<SpriteSheet>(std::move(name));
  world.RegisterAsset<SpriteSheet>(std::move(path), sheet);
  return sheet;
}

std::shared_ptr<SpriteSheet> SpriteSheet::Find(const World& world, std::string_view path) {
  return world.LoadAsset<SpriteSheet>(path);
}

std::vector<SpritePtr> SpriteSheet::LoadAll(const World& world, std::string_view path) {
  auto sheet = Find(world, path);
  // Returns a copy of the list, so later additions to the sheet don't show in it.
  return sheet ? sheet->sprites() : std::vector<SpritePtr>{};
}

}  // namespace eng
