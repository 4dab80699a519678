#pragma once
// One item code's window on the item registry: name, description, icon and rarity colour. The wallet
// keeps one per code.
#include <string>

#include "engine/render/Sprite.h"

namespace game {

class Rarity;

class ItemRef {
 public:
  explicit ItemRef(int itemCode) : itemCode(itemCode) {}

  std::string GetName() const;
  std::string GetDescription() const;
  eng::SpritePtr GetIcon() const;
  const Rarity& GetRarityColor() const;

  const int itemCode;
};

}  // namespace game
