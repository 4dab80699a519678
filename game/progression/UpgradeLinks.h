#pragma once
// Small shared pieces of the upgrade screens: the tutorial box's forced mode, the price colours and
// the sprites of the level-up buttons.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace game {

struct UpgradeLinks {
  // (255, 66, 66, 255): a price the wallet cannot pay.
  static constexpr eng::Color kRedPrice{1.0f, 66.0f / 255, 66.0f / 255, 1.0f};
  // The label of a level-up mode (0 +1, 1 +10, 2 Next); empty for any other.
  static std::string ModeLabel(int32_t mode);
  static bool TutorialForced();
  // A sprite of atlas 0 onto the image.
  static void SetButtonSprite(eng::Image* image, const std::string& name);
  static void SetItemIcon(eng::Image* image, int32_t item_code);
};

}  // namespace game
