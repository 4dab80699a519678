#include "game/combat/RangeStrike.h"

#include <algorithm>
#include <functional>

#include "game/combat/JHit.h"

namespace game {

JUnit* RangeStrike::Live(JUnit* unit) const {
  const std::less<const JUnit*> before;
  if (!sorted_) {
    // A unit added twice is the same unit: its entries hold the same reference, so their order
    // among themselves does not matter.
    std::sort(live_.begin(), live_.end(),
              [&](const auto& a, const auto& b) { return before(a.first, b.first); });
    sorted_ = true;
  }
  auto it = std::lower_bound(live_.begin(), live_.end(), unit,
                             [&](const auto& entry, const JUnit* key) { return before(entry.first, key); });
  return it == live_.end() || it->first != unit ? nullptr : it->second.Get();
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
