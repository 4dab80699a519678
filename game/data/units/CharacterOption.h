#pragma once
// One option line of a squad character: an option kind, a grade (0 to 4) and a value step within the
// kind, which together give one stat value. A locked line keeps its three numbers through re-rolls.
// Kind 0 is the empty line; it cannot be locked.
//
// Saved as four one-digit fields "{kind}{grade}{tier}{locked}" ("3251": kind 3, grade 2, tier 5,
// locked; a new line is "0000"). The value is derived and never saved.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/items/StatValue.h"

namespace game {

class CharacterOption {
 public:
  static constexpr std::array<int32_t, 4> digitWidths{1, 1, 1, 1};

  // Kind 0, grade 0, tier 0, unlocked, and the value the option kinds give for that.
  CharacterOption();

  // Unless locked: the grade by the weights (percent, grades 0 to 4), then a kind and a tier drawn from
  // the option kinds, then the value.
  void Roll(const std::array<float, 5>& gradeRates);
  // Refused (false, nothing changes) for kind 0; otherwise flips the lock and answers true.
  bool ToggleLock();
  bool IsLocked() const { return locked; }
  int32_t GetGrade() const { return grade; }
  // The value the option kinds give for (kind, grade, tier).
  void RecomputeValue();

  std::string ToText() const;
  // Reads four one-digit fields; false (nothing changed, the reason in `error`) when the text is
  // shorter or a field is no digit.
  bool LoadText(std::string_view text, std::string& error);

  int32_t kind = 0;
  int32_t grade = 0;
  int32_t tier = 0;
  bool locked = false;
  StatValue value;
};

}  // namespace game
