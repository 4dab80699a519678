#pragma once
// Small shared pieces of the upgrade screens: the tutorial box's forced mode, the price colours and
// the sprites of the level-up buttons, and the price or top-level face of a level-up row.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class ItemAmount;

struct UpgradeLinks {
  // (255, 66, 66, 255): a price the wallet cannot pay.
  static constexpr eng::Color kRedPrice{1.0f, 66.0f / 255, 66.0f / 255, 1.0f};
  // The label of a level-up mode (0 +1, 1 +10, 2 Next); empty for any other.
  static std::string ModeLabel(int32_t mode);
  static bool TutorialForced();
  // A sprite of atlas 0 onto the image.
  static void SetButtonSprite(eng::Image* image, const std::string& name);
  static void SetItemIcon(eng::Image* image, int32_t item_code);
  // A level-up row's price: the short amount (red when the wallet cannot pay it), the gauge of the
  // held amount over the price, and the button (any component) enabled only when paid for; true when it can be paid.
  // Absent parts are passed over.
  static bool ShowPrice(eng::TextBase* cost, eng::Slider* gauge, eng::Component* button, const ItemAmount& price);
  // A row at its top level: the max text in white, an empty gauge and the button off.
  static void ShowMax(eng::TextBase* cost, eng::Slider* gauge, eng::Component* button, const std::string& text);
};

}  // namespace game
