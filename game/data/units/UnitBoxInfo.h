#pragma once
// The fixed display data of the mercenary box: name, price per draw, the chance of each unit grade in
// percent, the text of those chances ("D(50%), C(30%), ..."; grades with no chance left out), icon and
// tint. Normal is the shop's box.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace game {

struct UnitBoxInfo {
  static constexpr int32_t kGradeCount = 5;

  UnitBoxInfo(std::string name, int32_t pricePerDraw, std::array<float, kGradeCount> gradeRates,
              std::string iconName, float r, float g, float b, float a);

  // "용병 뽑기", 150 a draw, 50/30/10/9/1, "Box_Normal", white; built on first use in each world.
  static const UnitBoxInfo& Normal();

  // The icon from atlas 0.
  eng::SpritePtr GetIcon() const;

  std::string name;
  int32_t pricePerDraw;
  std::array<float, kGradeCount> gradeRates;
  std::string rateText;
  std::string iconName;
  eng::Color tint;
};

}  // namespace game
