/*
 * Rolls, locks and stores one option line, whose stat value is looked up from kind, grade and
 * tier. Roll and LoadText finish with RecomputeValue; code that writes the three numbers directly
 * must call it too, or the value goes stale.
 */
#include "game/data/units/CharacterOption.h"

#include <cassert>
#include <span>

#include "engine/text/Format.h"
#include "game/data/core/RandomUtil.h"
#include "game/data/equipment/CharacterOptionKind.h"
#include "game/data/save/TextUtil.h"

namespace game {

CharacterOption::CharacterOption() : value(CharacterOptionKind::GetValue(0, 0, 0)) {}

void CharacterOption::Roll(const std::array<float, 5>& gradeRates) {
  if (locked) return;
  grade = RandomUtil::PickWeightedIndex(std::span<const float>(gradeRates));
  kind = CharacterOptionKind::RollKindCode();
  // Depends on the kind just drawn, so the kind has to be rolled first.
  tier = CharacterOptionKind::RollValue(kind);
  RecomputeValue();
}

bool CharacterOption::ToggleLock() {
  if (kind == CharacterOptionKind::NoneCode) return false;
  locked = !locked;
  return true;
}

void CharacterOption::RecomputeValue() { value = CharacterOptionKind::GetValue(kind, grade, tier); }

std::string CharacterOption::ToText() const {
  // The saved form has one digit per field.
  assert(kind >= 0 && kind <= 9 && grade >= 0 && grade <= 9 && tier >= 0 && tier <= 9);
  return eng::ToText(kind) + eng::ToText(grade) + eng::ToText(tier) + TextUtil::FlagToText(locked);
}

bool CharacterOption::LoadText(std::string_view text, std::string& error) {
  const TextUtil::WidthsResult fields = TextUtil::SplitByWidths(text, std::span<const int32_t>(digitWidths));
  // Checked before any assignment, so a failed read leaves the line as it was.
  if (!fields.ok()) {
    error = fields.error;
    return false;
  }
  kind = fields.values[0];
  grade = fields.values[1];
  tier = fields.values[2];
  // Only the digit 1 means locked; any other digit reads as unlocked.
  locked = fields.values[3] == 1;
  RecomputeValue();
  return true;
}

}  // namespace game
