/*
 * Turns each depletion of the gauge into a lost life or a death. The constructor subscribes to the
 * health ability and to the gauge's own events, which then drive the private handlers.
 */
#include "game/data/units/UnitHealth.h"

#include "engine/text/Convert.h"
#include "game/data/core/GameConfig.h"

namespace game {

// Static because it feeds the Gauge constructor, before this object's members exist.
double UnitHealth::StartValue(AbilitySet& unitAbilities) {
  Ability* health = unitAbilities.GetAbility(kHealthCode);
  return health ? health->Value() : 0;
}

UnitHealth::UnitHealth(AbilitySet& unitAbilities) : Gauge(StartValue(unitAbilities)) {
  health_ = unitAbilities.GetAbility(kHealthCode);
  if (health_) health_->onChanged.Add(eng::Bind<&UnitHealth::OnHealthChanged>(this));
  onDepleted.Add(eng::Bind<&UnitHealth::OnDepleted>(this));
  onOneShot.AddListener(eng::Callback<double>::Bind<&UnitHealth::RelayOneShot>(this));
  Ability* layers = unitAbilities.GetAbility(kLayerCode);
  lives_ = layers ? eng::ToInt32(layers->Value()) : 0;
}

void UnitHealth::OnHealthChanged() { SetMax(health_->Value()); }

void UnitHealth::Damage(double amount, bool inPercent) {
  if (IsProtected() || is_dead_) return;
  Gauge::Damage(amount, inPercent);
}

bool UnitHealth::IsProtected() const { return GameConfig::Get().testInvincible; }

void UnitHealth::Revive(double maximum) {
  SetMax(maximum);
  ResetGauge();
  is_dead_ = false;
}

void UnitHealth::OnDepleted() {
  // With 3 lives two depletions refill and the third kills; 0 and 1 both die at the first.
  if (lives_ < 2) {
    // Set before onDied, so its listeners already see a dead unit.
    is_dead_ = true;
    onDied.Invoke();
    return;
  }
  --lives_;
  ResetGauge();
  onRevived.Invoke();
}

void UnitHealth::RelayOneShot(double share) { onOneShotKill.Invoke(share); }

}  // namespace game
