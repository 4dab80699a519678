/*
 * Turns each experience change into a level-up attempt, with a flag that stops changes made during
 * a climb from starting another.
 */
#include "game/data/equipment/EquipLevelCounter.h"

#include <limits>

#include "game/data/balance/Balance.h"

namespace game {

EquipLevelCounter::EquipLevelCounter() {
  OnExpChanged.Add(eng::Bind<&EquipLevelCounter::OnExpChangedLevelUp>(this));
}

double EquipLevelCounter::RequiredExp(uint64_t level) const {
  // Held at the int32 maximum before the narrowing cast, which could otherwise turn a huge level
  // into a negative one.
  const uint64_t top = static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
  return Balance::GetEquipLevelExp(static_cast<int32_t>(level > top ? top : level));
}

bool EquipLevelCounter::TryLevelUp() {
  if (climbing_) return false;
  climbing_ = true;
  // Clears the flag on every way out, an exception included; left set, it would block all later
  // climbs.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{climbing_};
  return LevelCounter::TryLevelUp();
}

void EquipLevelCounter::OnExpChangedLevelUp() { TryLevelUp(); }

}  // namespace game
