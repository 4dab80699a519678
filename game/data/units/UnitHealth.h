#pragma once
// A unit's health: a gauge whose maximum follows the unit's ability 14 "체력", with extra lives from
// ability 18 "체력 레이어" (health layers). A depletion while more than one layer is left uses one up
// and refills the gauge (onRevived); the depletion of the last layer kills (onDied). A dead unit, and
// every unit while the test switch testInvincible is on, takes no damage. Revive brings a dead unit
// back with a new maximum.
//
// Made with the unit's ability set, which must outlive it.
#include <cstdint>

#include "game/data/stats/AbilitySet.h"
#include "game/data/units/Gauge.h"

namespace game {

class UnitHealth : public Gauge {
 public:
  static constexpr int32_t kHealthCode = 14;
  static constexpr int32_t kLayerCode = 18;

  // Full at the unit's ability 14; the layers are ability 18, truncated, read once here.
  explicit UnitHealth(AbilitySet& unitAbilities);

  // The gauge's Damage, unless protected or dead.
  void Damage(double amount, bool inPercent) override;
  // True while testInvincible of GameConfig is on.
  bool IsProtected() const;
  // The new maximum, full, untouched and alive; the layers stay as they are.
  void Revive(double maximum);

  int32_t lives() const { return lives_; }
  bool isDead() const { return is_dead_; }

  // A layer was used up and the gauge refilled.
  ActionList onRevived;
  // The last layer was depleted.
  ActionList onDied;
  // Relays every onOneShot of the gauge.
  ListenerEvent<double> onOneShotKill;

 private:
  static double StartValue(AbilitySet& unitAbilities);
  void OnHealthChanged();
  void OnDepleted();
  void RelayOneShot(double share);

  Ability* health_ = nullptr;
  int32_t lives_ = 1;
  bool is_dead_ = false;
};

}  // namespace game
