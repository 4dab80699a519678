#pragma once
// Sprite: a picture as a value. Nothing is drawn; a sprite is its name, the atlas or sheet that holds
// it, and its size. Sprites are shared as SpritePtr and compared by identity: the same name in two
// sheets is two sprites.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace eng {

struct Sprite {
  std::string name;
  std::string owner;          // name of the atlas or sheet it belongs to; empty for a loose sprite
  Vector2 size;               // pixels
  float pixelsPerUnit = 100;  // pixels in one world unit
  Vector2 WorldSize() const { return pixelsPerUnit > 0 ? size / pixelsPerUnit : Vector2{}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace eng
