#pragma once
// One stat line as the views that only show an effect see it: the option's name and value text in
// the grade's colours; the none value hides it.
#include <cstdint>

#include "game/data/items/StatValue.h"

namespace game {

class IOptionLine {
 public:
  virtual ~IOptionLine() = default;
  virtual void SetSlot(const StatValue& option, int32_t grade) = 0;
};

}  // namespace game
