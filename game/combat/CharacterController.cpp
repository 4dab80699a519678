/*
 * Drives one squad member: slot events rebuild its look and weapon figures, and UpdateState moves
 * the weapon's timers and then runs one step of the current state. Init connects the events of the
 * slot and the squad, and OnUnitChange shows, dresses and arms the member or hides it. The states
 * keep no data of their own; target and current state live in the member, which is why shared
 * instances are enough. Calls to the weapon go through small wrappers that do nothing without a
 * weapon controller.
 */
#include "game/combat/CharacterController.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/task/TaskScheduler.h"
#include "game/combat/JUnit.h"
#include "game/combat/PlayerController.h"
#include "game/combat/WeaponController.h"
#include "game/combat/WeaponObject.h"
#include "game/data/core/GameEvents.h"
#include "game/data/equipment/EquipItem.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/data/equipment/WeaponEnhance.h"
#include "game/data/equipment/WeaponEnhanceManager.h"
#include "game/data/mine/FeverLevel.h"
#include "game/data/mine/IMineController.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/data/units/UnitItem.h"
#include "game/managers/CharacterLookApplier.h"
#include "game/managers/GameManager.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/managers/SaveManager.h"
#include "game/mine/IMineScene.h"

namespace game {

SearchState& SearchState::Instance() {
  static SearchState state;
  return state;
}

// In the mine SearchTarget keeps a target that is still there, so without this clearing the search
// would return the old one.
void SearchState::Enter(CharacterController& member) { member.target = nullptr; }

void SearchState::Step(CharacterController& member) {
  member.SearchTarget();
  // The change takes effect for the next step: the member finds its target in one step and can
  // first fire in the following one.
  if (member.GetTarget()) member.SetState(AttackState::Instance());
}

AttackState& AttackState::Instance() {
  static AttackState state;
  return state;
}

void AttackState::Step(CharacterController& member) {
  // The target is not checked here; AttackTarget deals with a dead or absent one.
  if (member.WeaponCanAttack()) member.AttackTarget();
}

namespace {
// The player above the member in the hierarchy comes first, then the game manager's; null when
// there is neither, which callers must check.
PlayerController* OwningPlayer(const eng::SceneObject& member) {
  if (PlayerController* player = member.GetComponentInParent<PlayerController>(true)) return player;
  GameManager* manager = GameManager::Find();
  return manager ? manager->Player.Get() : nullptr;
}
}  // namespace

void CharacterController::Init(int32_t index) {
  PlayerController* player = OwningPlayer(gameObject());
  Character = player ? player->CharacterManager->GetCharacter(index) : nullptr;
  // A Character found here implies a player, so the use of player inside this block needs no check
  // of its own.
  if (Character) {
    Character->unitChanged.Add(eng::Bind<&CharacterController::OnUnitChange>(this));
    Character->changed.Add(SaveFileRegistry::Refresh<&CharacterController::RefreshWeapon>(this));
    Character->advanceWeapon.AddListener(
        eng::Callback<float>::Bind<&CharacterController::OnAdvanceWeapon>(this));
    Character->holdFire.AddListener(eng::Callback<bool>::Bind<&CharacterController::OnHoldFire>(this));
    // The squad's own change event is followed besides the slot's, so a change announced there
    // also renews the weapon's figures.
    player->CharacterManager->onChanged.Add(SaveFileRegistry::Refresh<&CharacterController::RefreshWeapon>(this));
  }
  if (eng::Component* effect = Effect_Fever.Get()) effect->gameObject().SetActive(false);
  gameObject().SetActive(false);
}

void CharacterController::Start() { FollowFever(); }

void CharacterController::FollowFever() {
  GameManager* manager = GameManager::Find();
  if (IFeverController* fever = manager ? manager->GetFeverController() : nullptr)
    fever->GetLevelFever().onLevelChanged.AddListener(
        eng::Callback<int32_t>::Bind<&CharacterController::OnFeverLevel>(this));
}

void CharacterController::OnEnable() {
  // Subscriptions still held from an earlier enabling are kept, so one death is not heard twice.
  if (!deaths_.Empty()) return;
  deaths_ += GameEvents::Get().onUnitDied.Subscribe(
      eng::Callback<JUnit*>::Bind<&CharacterController::OnUnitDied>(this));
}

void CharacterController::OnDisable() { deaths_.Clear(); }

void CharacterController::OnUnitDied(JUnit* unit) {
  JUnit* current = target.Get();
  // Compared by JID, not by address. Entering the search state clears the target as well.
  if (current && unit && unit->JID == current->JID) SetState(SearchState::Instance());
}

void CharacterController::OnFeverLevel(int32_t level) {
  // The cast gives null both for an absent effect and for one without IFeverEffect, so either case
  // is skipped.
  if (auto* effect = dynamic_cast<IFeverEffect*>(Effect_Fever.Get())) effect->ActiveFever(level);
}

void CharacterController::OnUnitChange() {
  UnitItem* unit = Character ? Character->unit : nullptr;
  if (!unit) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  DressModel(unit->GetAppearance());
  // Sets the look of the unit's own weapon type first. For a Main unit with a worn weapon,
  // RefreshWeapon then replaces it with that weapon's look, so this order matters.
  SetWeaponLook(unit->GetUnitType(), unit->GetGrade());
  RefreshWeapon();
}

void CharacterController::DressModel(const UnitLook& look) {
  // While a record is applied a slot's unit is set and announced more than once: the look is put on
  // once, when the load is over, from the unit the slot ends with.
  SaveFileRegistry& registry = SaveManager::Instance().registry;
  if (registry.IsApplying()) {
    // Heard for good (a listener that removes itself would make the next one miss the call).
    if (!hears_loads_)
      hears_loads_ = registry.OnLoaded.Add(eng::Bind<&CharacterController::DressPendingLook>(this));
    // If the load listener could not be added, the look is put on at once, since nothing would do
    // it later.
    if (hears_loads_) {
      // Only the address is kept, so the look must live until the load is over. A later call
      // during the same load replaces it.
      pending_look_ = &look;
      return;
    }
  }
  // A look put on now makes a waiting one out of date; left in place, it would be applied again
  // after a later load.
  pending_look_ = nullptr;
  eng::Transform* model = trCharacter.Get();
  if (!model) return;
  // The applier gives every part its state from the look alone, so the same look on the same model
  // changes nothing.
  if (dressed_model_ == model->Serial() && dressed_look_ && *dressed_look_ == look) return;
  CharacterLookApplier::Instance().ApplyLook(*model, look);
  dressed_model_ = model->Serial();
  dressed_look_ = look;
}

void CharacterController::DressPendingLook() {
  // The listener stays for later loads, and those that left no look waiting end here.
  if (!pending_look_) return;
  // The unit the slot ended with (its look table outlives the load); the last one seen when it ended
  // empty, as the hidden member kept it.
  const UnitLook* look = pending_look_;
  if (UnitItem* unit = Character ? Character->unit : nullptr) look = &unit->GetAppearance();
  DressModel(*look);
}

void CharacterController::SearchTarget() {
  GameManager* manager = GameManager::Find();
  IMineController* mine = manager ? manager->MineController.get() : nullptr;
  if (!mine) return;
  // Outside the mine the target is chosen anew at each call, by the member's present position. The
  // result may be null, which leaves the member searching.
  if (manager->sceneNow != SceneKind::MINE || !target.Get())
    target = mine->FindTarget(transform().position());
}

void CharacterController::UpdateState() {
  if (!gameObject().activeInHierarchy()) return;
  // The timers move before the state's step, so the weapon check in AttackState sees this step's
  // time already counted.
  TickWeapon(world().Clock().fixedDeltaTime(), false);
  // Until the first SetState there is no state, and only the weapon's timers run.
  if (state) state->Step(*this);
}

void CharacterController::SetState(MercenaryState& next) {
  // Stored before Enter, so a change of state made inside Enter would stand and not be
  // overwritten.
  state = &next;
  next.Enter(*this);
}

void CharacterController::ResetCharacter() {
  SetState(SearchState::Instance());
  StopWeaponRoutines();
}

void CharacterController::AttackTarget() {
  if (JUnit* current = target.Get()) {
    // Catches a target found dead at the moment of attack, besides the death event. Returning here
    // skips the animation trigger as well as the shot.
    if (current->HP().isDead()) {
      SetState(SearchState::Instance());
      return;
    }
    const eng::Vector3 along = current->transform().position() - transform().position();
    // With both at the same position the difference is zero and gives no direction, so the model
    // keeps its facing.
    if (eng::Transform* model = trCharacter.Get(); model && along.SqrMagnitude() > 0)
      model->SetForward(along);
    AimWeapon(*current);
  }
  if (eng::Animator* animator = Animator.Get()) animator->SetTrigger(kAttackTrigger);
  FireWeapon(target.Get());
}

}  // namespace game

namespace game {

// Gathers the weapon's figures anew from the slot, so repeated calls do not multiply the bonus
// again. If unit, weapon controller or player is missing, the earlier figures stay.
void CharacterController::RefreshWeapon() {
  UnitItem* unit = Character ? Character->unit : nullptr;
  WeaponController* weapon = WeaponContoller.Get();
  PlayerController* player = OwningPlayer(gameObject());
  if (!unit || !weapon || !player) return;
  double damage = Character->GetAttackDamage();
  // A Main unit takes look, extra chances and enhancement from the worn weapon; with none worn it
  // keeps its plain attack damage. Another unit type uses the enhancement of its own type.
  if (unit->GetUnitType() == WeaponType::Main) {
    if (const EquipItem* item = player->EquipItemManager->GetItem(kWeaponSlot)) {
      weapon->SetLook(item->weaponType, unit->GetGrade());
      weapon->SetWeaponExtra(static_cast<float>(item->GetOptionValue(kDoubleShotCode)),
                             static_cast<float>(item->GetOptionValue(kBigExplosionCode)));
      if (const WeaponEnhance* enhance = player->WeaponEnhanceManager->Get(item->weaponType))
        damage *= 0.01 * enhance->GetBonusPercent();
    }
  } else if (const WeaponEnhance* enhance = player->WeaponEnhanceManager->Get(unit->GetUnitType())) {
    // The bonus is a percentage of the whole, not an addition: damage 200 at 150 gives 200 * 0.01
    // * 150 = 300, and 100 would leave it unchanged.
    damage *= 0.01 * enhance->GetBonusPercent();
  }
  weapon->SetWeaponSpec(unit->GetProjectileSpec(), damage, unit->GetMagazineSize(), unit->GetAttackSpeed(),
                        unit->GetReloadTime(), unit->GetExplodeRange(), unit->GetShotDelay(),
                        Character->index);
}

// Without a weapon controller the answer is false, so an attacking member waits and plays no
// attack animation.
bool CharacterController::WeaponCanAttack() const {
  const WeaponController* weapon = WeaponContoller.Get();
  return weapon && weapon->IsCanAttack();
}

void CharacterController::SetWeaponLook(WeaponType kind, int32_t grade) {
  if (WeaponController* weapon = WeaponContoller.Get()) weapon->SetLook(kind, grade);
}

void CharacterController::TickWeapon(float seconds, bool holdDelay) {
  if (WeaponController* weapon = WeaponContoller.Get()) weapon->UpdateState(seconds, holdDelay);
}

void CharacterController::StopWeaponRoutines() {
  WeaponController* weapon = WeaponContoller.Get();
  if (!weapon) return;
  // Routines belong to the component that started them. AssaultRifle runs its burst on itself, so
  // stopping only the controller's routines would let the remaining shots go off.
  if (WeaponObject* shown = weapon->selectWeaponObject.Get()) world().Tasks().StopAll(shown);
  world().Tasks().StopAll(weapon);
}

void CharacterController::AimWeapon(JUnit& unit) {
  if (WeaponController* weapon = WeaponContoller.Get()) weapon->TargetEnemy(&unit);
}

void CharacterController::FireWeapon(JUnit* unit) {
  if (WeaponController* weapon = WeaponContoller.Get()) weapon->Fire(unit);
}

// Moves the timers by a given time outside the physics step, with holdDelay set, where UpdateState
// passes false.
void CharacterController::OnAdvanceWeapon(float seconds) { TickWeapon(seconds, true); }

void CharacterController::OnHoldFire(bool hold) {
  // The hold is kept on the weapon controller alone; without one it is not remembered.
  if (WeaponController* weapon = WeaponContoller.Get()) weapon->IsStop = hold;
}

}  // namespace game
