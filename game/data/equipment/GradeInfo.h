#pragma once
// The display form of the grades 0 to 9 (D, C, B, A, S, R, L, U, X, Z; higher is better): a letter
// and the colour gradient in which texts of that grade are drawn. Every screen that shows a grade
// asks Get; a number without an entry gives Default (empty letter, no gradient).
//
// The ten letters are there from the first use, without gradients, so screens show the right letter
// before the game manager's start; its start sequence then registers each grade with its gradient.
// Registering a number twice is refused and logged; the first registration stays. The table lives
// in the world, so every world starts over.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace game {

class GradeInfo {
 public:
  static constexpr int32_t kGradeCount = 10;
  static constexpr std::array<const char*, kGradeCount> kLetters = {"D", "C", "B", "A", "S",
                                                                    "R", "L", "U", "X", "Z"};

  std::string name;
  std::optional<eng::ColorGradient> colorGradient;

  GradeInfo() = default;
  GradeInfo(std::string name_, std::optional<eng::ColorGradient> gradient)
      : name(std::move(name_)), colorGradient(std::move(gradient)) {}

  // The colour slots and item lists tint with: the gradient's top-left corner, white without one.
  eng::Color TopLeftColor() const { return colorGradient ? colorGradient->topLeft : eng::Color::White(); }

  static void Register(int32_t grade, std::string letter, std::optional<eng::ColorGradient> gradient);
  static const GradeInfo& Get(int32_t grade);
  static const GradeInfo& Default();
  // The number was registered by the start sequence (not only its letter known).
  static bool IsRegistered(int32_t grade);

  // Ten distinct gradients, one per grade, for the scene data of the game manager's grade fields
  // (gradeColor_D to gradeColor_Z): top colour over a darker bottom colour.
  static eng::ColorGradient StandardGradient(int32_t grade);

  friend bool operator==(const GradeInfo&, const GradeInfo&) = default;
};

}  // namespace game
