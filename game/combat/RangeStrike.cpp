#include "game/combat/RangeStrike.h"

#include "game/combat/JHit.h"

namespace game {

JUnit* RangeStrike::Live(JUnit* unit) const {
  auto it = live_.find(unit);
  return it == live_.end() ? nullptr : it->second.Get();
}

DamageData RangeStrike::Strike(const RangeGroup& group, const DamageData& damage) const {
  DamageData text = DamageData::Empty;
  for (JUnit* listed : group.units) {
    JUnit* unit = Live(listed);
    if (JHit::IsBlockDamage() || !unit || unit->HP().isDead()) continue;
    const DamageData result = unit->OnHitDamage(damage);
    if (text == DamageData::Empty) text = result;
  }
  return text;
}

}  // namespace game
