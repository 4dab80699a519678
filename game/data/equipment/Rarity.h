#pragma once
// The fixed rarities of inventory items, each with its display colour. Immutable; numbers without an
// entry give Default (white).
#include "engine/core/Math.h"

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

  const eng::Color color;

 private:
  explicit Rarity(eng::Color color) : color(color) {}
};

}  // namespace game
