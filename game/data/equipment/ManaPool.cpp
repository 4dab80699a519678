/*
 * Starts a gauge at an ability's value and passes each later change of that ability on as the new
 * maximum.
 */
#include "game/data/equipment/ManaPool.h"

namespace game {

// Static, because the Gauge base needs the value before the members of ManaPool exist.
double ManaPool::StartValue(AbilitySet& unitAbilities) {
  Ability* mana = unitAbilities.GetAbility(kManaCode);
  return mana ? mana->Value() : 0;
}

ManaPool::ManaPool(AbilitySet& unitAbilities) : Gauge(StartValue(unitAbilities)) {
  mana_ = unitAbilities.GetAbility(kManaCode);
  // Subscribes only with an ability present, so OnManaChanged can use mana_ without a check.
  if (mana_) mana_->onChanged.Add(eng::Bind<&ManaPool::OnManaChanged>(this));
}

void ManaPool::OnManaChanged() { SetMax(mana_->Value()); }

}  // namespace game
