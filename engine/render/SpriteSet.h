#pragma once
// Named, ordered sets of sprites kept in the world's asset registry:
//   SpriteAtlas  a packed atlas; screens ask it for a sprite by name (a miss gives null).
//   SpriteSheet  the sprites cut from one sheet, loaded as a whole folder in the sheet's own order
//                (the order they were added), e.g. under "Characters/" + sheet + "/spritesheet".
// Sprite names are unique within a set: adding a name again keeps the first sprite, with a warning.
// Lookups hand out the very sprite that was added, so two lookups compare equal.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace eng {

class World;

class SpriteSet {
 public:
  explicit SpriteSet(std::string name) : name_(std::move(name)) {}
  virtual ~SpriteSet() = default;
  SpriteSet(const SpriteSet&) = delete;
  SpriteSet& operator=(const SpriteSet&) = delete;

  const std::string& name() const { return name_; }
  // Adds a sprite owned by this set; returns it (or the earlier one of that name).
  SpritePtr Add(std::string sprite_name, Vector2 size, float pixels_per_unit = 100);
  // The sprite of that name, or null.
  SpritePtr GetSprite(std::string_view sprite_name) const;
  int spriteCount() const { return static_cast<int>(sprites_.size()); }
  // In the order added.
  const std::vector<SpritePtr>& sprites() const { return sprites_; }

 private:
  std::string name_;
  std::vector<SpritePtr> sprites_;
  std::map<std::string, size_t, std::less<>> index_;
};

class SpriteAtlas : public SpriteSet {
 public:
  using SpriteSet::SpriteSet;
  // A new empty atlas registered under path (a SpriteAtlas asset), named after the last segment.
  static std::shared_ptr<SpriteAtlas> Register(World& world, std::string path);
  static std::shared_ptr<SpriteAtlas> Find(const World& world, std::string_view path);
};

class SpriteSheet : public SpriteSet {
 public:
  using SpriteSet::SpriteSet;
  // A new empty sheet registered under path (a SpriteSheet asset); name is what its sprites report
  // as their owner.
  static std::shared_ptr<SpriteSheet> Register(World& world, std::string path, std::string name);
  static std::shared_ptr<SpriteSheet> Find(const World& world, std::string_view path);
  // Every sprite under path in the sheet's order; empty when no sheet is there.
  static std::vector<SpritePtr> LoadAll(const World& world, std::string_view path);
};

}  // namespace eng
