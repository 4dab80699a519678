#pragma once
// One mercenary ("용병") of the squad in the world: the model, animator and weapon controller of one
// squad slot. It keeps its weapon set up from the slot's unit and the worn equipment and runs a
// two-state loop: search for the nearest ore cube, then fire at it until it dies.
//
// The member is hidden until its slot has a unit. Its state is none until the first reset; then
// search → attack when a target is found, attack → search when the target is found dead at an attack,
// when it dies (the unit death event, heard while the member is enabled) and at every reset.
#include <cstdint>
#include <optional>

#include "engine/event/Connection.h"
#include "engine/render/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/data/units/UnitLook.h"
#include "game/data/units/WeaponType.h"

namespace game {

class Character;
class CharacterController;
class JUnit;
class WeaponController;

// A state of the member loop. The two shared instances serve every member.
class MercenaryState {
 public:
  virtual ~MercenaryState() = default;
  virtual void Enter(CharacterController&) {}
  virtual void Step(CharacterController&) {}
};

// Clears the target; each step searches, and a found target starts the attack.
class SearchState : public MercenaryState {
 public:
  static SearchState& Instance();
  void Enter(CharacterController& member) override;
  void Step(CharacterController& member) override;
};

// Each step attacks once the weapon can.
class AttackState : public MercenaryState {
 public:
  static AttackState& Instance();
  void Step(CharacterController& member) override;
};

class CharacterController : public eng::Component {
  ENG_COMPONENT(CharacterController)

 public:
  static constexpr const char* kRunParameter = "IsRun";
  static constexpr const char* kAttackTrigger = "Attack";
  // "더블샷 확률", "대폭발 확률" of the worn weapon.
  static constexpr int32_t kDoubleShotCode = 26;
  static constexpr int32_t kBigExplosionCode = 27;
  // The slot of the worn main weapon.
  static constexpr int32_t kWeaponSlot = 1;

  // Binds the member to the squad slot of the index: the slot's and the squad's events, fever effect
  // hidden, the member's object hidden until the slot has a unit.
  void Init(int32_t index);
  // Rebuilds the look and the weapon for the slot's unit; hidden without one.
  void OnUnitChange();
  // The weapon's figures from the unit, the worn weapon and its enhancement; nothing without a unit.
  void RefreshWeapon();
  // Outside the mine, or without a target: the mine's nearest ore cube.
  void SearchTarget();
  // One physics step: the weapon's timers, then the state's step; nothing while hidden.
  void UpdateState();
  // Back to searching; the multi-frame routines of the weapon and its selected object stop.
  void ResetCharacter();
  void SetState(MercenaryState& state);
  // Aims at a living target and fires (also without a target); a dead target sends the member back to
  // searching without a shot.
  void AttackTarget();

  // The weapon controller is there and can fire now.
  bool WeaponCanAttack() const;
  JUnit* GetTarget() const { return target.Get(); }
  MercenaryState* GetState() const { return state; }

  // The aura follows the fever bar's level (once per bar; the bar may come after the member starts).
  void FollowFever();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  // Every member but the death subscriptions, whose copy starts empty.
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::Character, &Self::Animator, &Self::trCharacter, &Self::Effect_Fever, &Self::target, &Self::state,
      &Self::WeaponContoller, &Self::dressed_model_, &Self::dressed_look_, &Self::pending_look_,
      &Self::hears_loads_);
  }

  game::Character* Character = nullptr;
  eng::Ref<eng::Animator> Animator;
  eng::Ref<eng::Transform> trCharacter;
  // A fever effect component; shown by level through its IFeverEffect.
  eng::Ref<eng::Component> Effect_Fever;
  eng::Ref<JUnit> target;
  MercenaryState* state = nullptr;
  eng::Ref<WeaponController> WeaponContoller;

 private:
  void OnUnitDied(JUnit* unit);
  void OnFeverLevel(int32_t level);
  void OnAdvanceWeapon(float seconds);
  void OnHoldFire(bool hold);
  // The weapon controller's calls, each nothing without one.
  void SetWeaponLook(WeaponType kind, int32_t grade);
  void TickWeapon(float seconds, bool holdDelay);
  void StopWeaponRoutines();
  void AimWeapon(JUnit& unit);
  void FireWeapon(JUnit* unit);

  // Puts the look on the model (after the load while a record is applied; nothing when it already
  // wears it).
  void DressModel(const UnitLook& look);
  void DressPendingLook();

  eng::Subscriptions deaths_;  // while enabled
  // The look last put on the model, by the model's serial.
  uint64_t dressed_model_ = 0;
  std::optional<UnitLook> dressed_look_;
  const UnitLook* pending_look_ = nullptr;  // to put on when the load is over
  bool hears_loads_ = false;
};

}  // namespace game
