#pragma once
// What a generic item slot on screen shows: the text under the icon, the icon, the background colour.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace game {

class ISlotDisplayData {
 public:
  virtual ~ISlotDisplayData() = default;
  virtual std::string GetSlotText() const = 0;
  virtual eng::SpritePtr GetSlotIcon() const = 0;
  virtual eng::Color GetSlotColor() const = 0;
};

}  // namespace game
