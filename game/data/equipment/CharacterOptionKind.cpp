/*
 * Draws option codes and rolls and turns them into stat values, from a table fixed at
 * construction. The code has to be drawn first, since RollValue takes its range from that code's
 * kind, and GetValue then combines code, grade and roll. An unknown code yields 0 or an empty stat
 * value instead of an error.
 */
#include "game/data/equipment/CharacterOptionKind.h"

#include <utility>

#include "game/data/core/RandomUtil.h"

namespace game {

CharacterOptionKind::CharacterOptionKind(int32_t stat_code_, int32_t max_roll_, double base_value_,
                                         double grade_step_, double roll_step_)
    : statCode(stat_code_),
      maxRoll(max_roll_),
      baseValue(base_value_),
      gradeStep(grade_step_),
      rollStep(roll_step_) {}

CharacterOptionKind::Catalogue::Catalogue(std::map<int32_t, CharacterOptionKind> kinds)
    : kinds_(std::move(kinds)) {
  kind_codes_.reserve(kinds_.size());
  // PickOne gets a list of codes, which the map's order leaves ascending.
  for (const auto& [code, kind] : kinds_) kind_codes_.push_back(code);
}

int32_t CharacterOptionKind::Catalogue::RollKindCode() const {
  if (kind_codes_.empty()) return NoneCode;
  return RandomUtil::PickOne(kind_codes_);
}

int32_t CharacterOptionKind::Catalogue::RollValue(int32_t code) const {
  auto it = kinds_.find(code);
  if (it == kinds_.end()) return 0;
  const int32_t max_roll = it->second.maxRoll;
  if (max_roll <= 0) return 0;
  if (max_roll == INT32_MAX) return RandomUtil::Range(0, max_roll);  // the top itself cannot be drawn
  // Range leaves out its upper end, hence the + 1: a maxRoll of 5 draws 0 to 5. For INT32_MAX that
  // sum would overflow, so the case is taken above.
  return RandomUtil::Range(0, max_roll + 1);
}

StatValue CharacterOptionKind::Catalogue::GetValue(int32_t code, int32_t grade, int32_t roll) const {
  auto it = kinds_.find(code);
  if (it == kinds_.end()) return StatValue::None();
  const CharacterOptionKind& kind = it->second;
  double value = kind.baseValue;
  value += kind.gradeStep * grade;
  value += kind.rollStep * roll;
  return StatValue(kind.statCode, value);
}

const CharacterOptionKind::Catalogue& CharacterOptionKind::Game() {
  // Immutable, so one catalogue serves every world.
  static const Catalogue catalogue{std::map<int32_t, CharacterOptionKind>{}};
  return catalogue;
}

}  // namespace game
