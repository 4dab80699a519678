/*
 * Builds blows and the shared Empty value, whose -1 damage sets it apart from a blow that deals 0.
 */
#include "game/data/units/DamageData.h"

#include <utility>

#include "game/data/format/NumberFormat.h"

namespace game {

const DamageData DamageData::Empty(nullptr, std::string(), -1, 0);

DamageData::DamageData(JUnit* attacker_, std::string tag_, double value_, int32_t critical_)
    : critical(critical_), attacker(attacker_), tag(std::move(tag_)), value(value_) {}

std::string DamageData::ToString() const { return NumberFormat::FormatShort(value); }

}  // namespace game
