#pragma once
// Text colours that several screens must agree on.
#include "engine/core/Math.h"

namespace game {

struct ColorPalette {
  // Cost text of an upgrade that cannot be bought now.
  static constexpr eng::Color32 costRed{255, 66, 66, 255};
  // One entry of the fever controller's colour list.
  static constexpr eng::Color32 feverGreen{100, 198, 104, 255};
  // The bonus amount " (+{0})" in the supply combine screen.
  static constexpr eng::Color32 bonusGreen{39, 210, 44, 255};
  // Labels of the weapon option choices in the automatic box panel.
  static constexpr eng::Color32 optionPurple{189, 119, 255, 255};
};

}  // namespace game
