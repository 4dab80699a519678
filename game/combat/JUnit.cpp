/*
 * Connects a unit's health, damage and death callbacks with the game-wide events. The ability set
 * comes first: both gauges are built on it, and Awake forces the health gauge and with it the set
 * into being, so that it can subscribe to the health's events. Hits then enter through
 * OnHitDamage, which changes the health and announces the damage, while deaths come back through
 * the subscribed handlers.
 */
#include "game/combat/JUnit.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/JHit.h"
#include "game/combat/JUnitManager.h"
#include "game/core/ActionList.h"
#include "game/data/core/GameEvents.h"
#include "game/data/equipment/UnitAbilitySet.h"

namespace game {

JUnit::~JUnit() = default;

std::unique_ptr<AbilitySet> JUnit::CreateAbility() { return std::make_unique<UnitAbilitySet>(); }

AbilitySet& JUnit::Ability() {
  // Made on demand because CreateAbility is virtual: called from the JUnit constructor, it would
  // not reach a derived class's override.
  if (!ability_) ability_ = CreateAbility();
  return *ability_;
}

UnitHealth& JUnit::HP() {
  if (!hp_) hp_ = std::make_unique<UnitHealth>(Ability());
  return *hp_;
}

ManaPool& JUnit::MP() {
  if (!mp_) mp_ = std::make_unique<ManaPool>(Ability());
  return *mp_;
}

void JUnit::Awake() {
  JObject::Awake();
  UnitHealth& hp = HP();
  hp.onRevived.Add(eng::Bind<&JUnit::RaiseLifeLost>(this));
  hp.onDied.Add(eng::Bind<&JUnit::RaiseDied>(this));
  hp.onDied.Add(eng::Bind<&JUnit::RunDieActions>(this));
  hp.onOneShotKill.AddListener(eng::Callback<double>::Bind<&JUnit::RaiseKilledFromFull>(this));
  if (JUnitManager* units = JUnitManager::Instance()) units->RegistJUnit(*this);
}

void JUnit::OnDestroy() {
  if (JUnitManager* units = JUnitManager::Find()) units->RemoveUnit(*this);
  JObject::OnDestroy();
}

void JUnit::RaiseLifeLost() { GameEvents::Get().onUnitRevived.Invoke(this); }
void JUnit::RaiseDied() { GameEvents::Get().onUnitDied.Invoke(UnitCode, this); }
void JUnit::RaiseKilledFromFull(double) { GameEvents::Get().onUnitHealthChanged.Invoke(UnitCode, this); }

DamageData JUnit::GetDamage(const std::string& text, double rate, int32_t kind) {
  ::game::Ability* attack = Ability().GetAbility(kAttackCode);
  // A set without the attack ability yields 0 damage; a value of 12 at rate 1.5 yields 18.
  const double value = (attack ? attack->Value() : 0) * rate;
  return DamageData(this, text, value, kind < 0 ? 0 : kind);
}

void JUnit::OnDieAction() {
  // The list is walked by position, so a callback that adds one also runs it.
  for (size_t i = 0; i < on_die_action_once_list_.size(); ++i) {
    // The copy matters: a callback that adds to or clears the list can invalidate a reference into
    // the vector while it is still running. After a clear, the size test ends the loop.
    const eng::Action current = on_die_action_once_list_[i];
    detail::CallContained([&] { current(); });
  }
}

DamageData JUnit::OnHitDamage(const DamageData& damage) {
  // The zero result keeps the attacker, tag and critical kind, but neither the health nor onDamage
  // sees the hit. An amount of exactly 0 is not caught here and does raise the event.
  if (JHit::IsBlockDamage() || damage.value < 0) return DamageData(damage.attacker, damage.tag, 0, damage.critical);
  HP().Damage(damage.value, false);
  GameEvents::Get().onDamage.Invoke(damage.tag, damage);
  return damage;
}

void JUnit::InsertActionDamage(const std::string& text, const DamageData& damage) {
  // One record is held per text; a later one with the same text replaces it.
  damage_records_.insert_or_assign(text, damage);
}

std::string JUnit::ToString() const {
  const eng::SceneObject& object = gameObject();
  return "ID : " + std::to_string(JID) + " name : " + object.name() + " Team : " + std::to_string(Team) +
         " , Pos " + eng::ToString(object.transform().position()) + " , " +
         (object.activeSelf() ? "True" : "False");
}

void EnemyUnit::SetStats(double hp, int32_t armor) {
  armor_ = armor;
  HP().Revive(hp);
}

DamageData EnemyUnit::OnHitDamage(const DamageData& damage) {
  // Tested before ApplyDamage, so hitting a dead unit raises no onDamage, whatever a derived
  // ApplyDamage does.
  if (HP().isDead()) return DamageData::Empty;
  return ApplyDamage(damage);
}

DamageData EnemyUnit::ApplyDamage(const DamageData& damage) {
  HP().Damage(damage.value, false);
  GameEvents::Get().onDamage.Invoke(damage.tag, damage);
  return damage;
}

}  // namespace game
