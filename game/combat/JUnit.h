#pragma once
// Everything in the world that has health and can be hit: the squad, the ore cubes (EnemyUnit), the
// navigating characters. A unit owns its ability set and its health and mana gauges, made on first
// use; turns hits into DamageData; relays its health's life-lost, death and one-hit-kill events to
// GameEvents; and runs its death callbacks at every death until they are cleared. At creation it
// registers with the scene's JUnitManager (a negative team is refused there) and leaves at
// destruction.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/Callback.h"
#include "game/core/JObject.h"
#include "game/data/equipment/ManaPool.h"
#include "game/data/stats/AbilitySet.h"
#include "game/data/units/DamageData.h"
#include "game/data/units/ForceMoveData.h"
#include "game/data/units/UnitHealth.h"

namespace game {

class JUnit : public JObject {
  ENG_COMPONENT(JUnit)

 public:
  // The attack stat the damage is built from.
  static constexpr int32_t kAttackCode = 1;

  JUnit() = default;
  // A copy has its configuration, not the state: its own set, gauges and lists are made anew.
  static void Fields(eng::FieldList<Self> f) {
    JObject::Fields(f);
    f(&Self::UnitCode, &Self::Team);
  }
  ~JUnit() override;

  AbilitySet& Ability();
  UnitHealth& HP();
  ManaPool& MP();

  // Attacker this unit, the text, (ability 1) × rate, the kind (0 when negative).
  virtual DamageData GetDamage(const std::string& text, double rate, int32_t kind);
  // Runs every death callback in insertion order; the list stays.
  virtual void OnDieAction();
  // Takes a hit: nothing (amount 0) while hits are blocked or for a negative amount; else the health
  // takes the amount, GameEvents.onDamage is raised under the damage's tag, and the damage returns.
  virtual DamageData OnHitDamage(const DamageData& damage);
  virtual void KnockBack(const ForceMoveData&) {}
  virtual void ForceMove(const ForceMoveData&) {}

  void InsertActionOnDieOnce(eng::Action action) { on_die_action_once_list_.push_back(std::move(action)); }
  void ClearActionOnDieOnce() { on_die_action_once_list_.clear(); }
  void InsertActionDamage(const std::string& text, const DamageData& damage);
  const std::map<std::string, DamageData>& damageRecords() const { return damage_records_; }

  // "ID : <JID> name : <name> Team : <team> , Pos (x, y, z) , True|False".
  std::string ToString() const;

  void Awake() override;
  void OnDestroy() override;

  int32_t UnitCode = 0;
  int32_t Team = 0;

 protected:
  virtual std::unique_ptr<AbilitySet> CreateAbility();

 private:
  void RaiseLifeLost();
  void RaiseDied();
  void RunDieActions() { OnDieAction(); }
  void RaiseKilledFromFull(double share);

  std::unique_ptr<AbilitySet> ability_;
  std::unique_ptr<UnitHealth> hp_;
  std::unique_ptr<ManaPool> mp_;
  std::vector<eng::Action> on_die_action_once_list_;
  std::map<std::string, DamageData> damage_records_;
};

// The unit kind of the ore cubes: an armor value, a health maximum given by the cube, and no damage
// taken once dead. Hits are not blocked by the world-wide switch.
class EnemyUnit : public JUnit {
  ENG_COMPONENT(EnemyUnit)

 public:
  EnemyUnit() = default;
  static void Fields(eng::FieldList<Self> f) {
    JUnit::Fields(f);
    f(&Self::armor_);
  }

  // The armor, and health revived at the new maximum.
  void SetStats(double hp, int32_t armor);
  int32_t Armor() const { return armor_; }

  // DamageData::Empty once dead, else ApplyDamage.
  DamageData OnHitDamage(const DamageData& damage) final;
  virtual DamageData ApplyDamage(const DamageData& damage);

 private:
  int32_t armor_ = 0;
};

}  // namespace game
