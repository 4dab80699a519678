/*
 * Builds each rarity on the first call of its accessor and maps item numbers to these shared
 * objects. Callers get references that stay valid until the program ends.
 */
#include "game/data/equipment/Rarity.h"

namespace game {

namespace {
// Scales channels from 0 to 255 down to 0 to 1 and makes the colour opaque: 178 becomes about
// 0.698.
constexpr eng::Color Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          1.0f};
}
}  // namespace

// Immutable values, made once on first use.
const Rarity& Rarity::Ingredient() {
  // A function-local static is built once, even with several threads calling, and is ready for
  // other static initialisers whatever their order.
  static const Rarity r(LocalizedName("재료", "Ingredient"), Rgb(0, 0, 0));
  return r;
}
const Rarity& Rarity::Common() {
  static const Rarity r(LocalizedName("일반", "Common"), Rgb(178, 178, 178));
  return r;
}
const Rarity& Rarity::Uncommon() {
  static const Rarity r(LocalizedName("우수", "Uncommon"), Rgb(100, 198, 104));
  return r;
}
const Rarity& Rarity::Rare() {
  static const Rarity r(LocalizedName("레어", "Rare"), Rgb(86, 133, 255));
  return r;
}
const Rarity& Rarity::Elite() {
  static const Rarity r(LocalizedName("엘리트", "Elite"), Rgb(189, 119, 255));
  return r;
}
const Rarity& Rarity::Epic() {
  static const Rarity r(LocalizedName("에픽", "Epic"), Rgb(255, 183, 61));
  return r;
}
const Rarity& Rarity::Legend() {
  static const Rarity r(LocalizedName("전설", "Legend"), Rgb(255, 61, 70));
  return r;
}
const Rarity& Rarity::Default() {
  static const Rarity r(LocalizedName(""), Rgb(255, 255, 255));
  return r;
}

// Numbers 1 to 6 run on, then 10 stands alone; 0, 7 to 9 and negative numbers reach the default
// branch.
const Rarity& Rarity::FromNumber(int number) {
  switch (number) {
    case 1:
      return Common();
    case 2:
      return Uncommon();
    case 3:
      return Rare();
    case 4:
      return Elite();
    case 5:
      return Epic();
    case 6:
      return Legend();
    case 10:
      return Ingredient();
    default:
      return Default();
  }
}

}  // namespace game
