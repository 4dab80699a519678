#pragma once
// One line of what a box gave: a distinct item or unit and how many of it were drawn. The box opening
// screen shows one card per result, in the caller's order.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

class SupplyItem;
class UnitItem;

struct BoxResult {
  // Grades above this one (S and higher) are rare.
  static constexpr int32_t kLastCommonGrade = 3;

  BoxResult(const SupplyItem& item, int32_t amount);
  BoxResult(const UnitItem& unit, int32_t amount);

  std::string Name;
  std::string GradeText;
  eng::SpritePtr Icon;
  std::optional<eng::ColorGradient> GradeGradient;
  bool IsRareGrade = false;
  int32_t StarCount = 0;
  int32_t DrawnAmount = 0;
  bool IsUnit = false;
};

}  // namespace game
