#pragma once
// A unit's mana: a gauge whose maximum follows the unit's ability 19 "마나". Only the maximum follows;
// the current value stays where it is.
#include "game/data/stats/AbilitySet.h"
#include "game/data/units/Gauge.h"

namespace game {

class ManaPool : public Gauge {
 public:
  static constexpr int32_t kManaCode = 19;

  // Made with the unit's ability set (the unit's `Ability`); starts full at the ability's value.
  explicit ManaPool(AbilitySet& unitAbilities);

 private:
  static double StartValue(AbilitySet& unitAbilities);
  void OnManaChanged();

  Ability* mana_ = nullptr;
};

}  // namespace game
