#pragma once
// The fixed rarities of inventory items: a Korean and English name and the display colour. Immutable;
// numbers without an entry give Default (white, named with the empty text).
#include "engine/core/Math.h"
#include "game/data/format/LocalizedName.h"

namespace game {

class Rarity {
 public:
  static const Rarity& FromNumber(int number);

  static const Rarity& Ingredient();
  static const Rarity& Common();
  static const Rarity& Uncommon();
  static const Rarity& Rare();
  static const Rarity& Elite();
  static const Rarity& Epic();
  static const Rarity& Legend();
  static const Rarity& Default();

  const LocalizedName name;
  const eng::Color color;

 private:
  Rarity(LocalizedName name, eng::Color color) : name(std::move(name)), color(color) {}
};

}  // namespace game
