#pragma once
// The catalogue of the game's stats: one definition per stat code with its Korean name and the rules of
// its value. All 58 are made together on first use and registered under their codes, where the ability
// sets look them up.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/core/CodeDefinition.h"

namespace game {

using StatKind = AbilityDefinition<int32_t>;

class StatKinds {
 public:
  static constexpr int kCount = 58;
  // Largest finite double: the upper bound of every stat.
  static constexpr double kMaxValue = 1.7976931348623157e308;

  StatKinds();
  // Makes the catalogue on first use (one per world).
  static const StatKinds& Get();
  // The stat kind of the code, or null when no kind has that code.
  static std::shared_ptr<StatKind> Find(int32_t code);

  // In code order.
  const std::vector<std::shared_ptr<StatKind>>& kinds() const { return kinds_; }

 private:
  std::vector<std::shared_ptr<StatKind>> kinds_;
};

}  // namespace game
