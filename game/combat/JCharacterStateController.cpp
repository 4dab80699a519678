/*
 * Holds the named states and the current one, and lets ChangeState decide each switch made by
 * name. The owner's death event asks for the die state; UpdateState advances whichever state is
 * current.
 */
#include "game/combat/JCharacterStateController.h"

#include "game/combat/IdleState.h"
#include "game/combat/JCharacterController.h"
#include "game/combat/StateNames.h"
#include "game/data/core/GameEvents.h"

namespace game {

void JCharacterStateController::SetCharacterController(JCharacterController* owner) {
  // Set before the states are made, because the idle state looks up its character while it is
  // constructed.
  owner_ = owner;
  if (!owner) return;
  states_[std::string(StateNames::Idle)] = std::make_unique<IdleState>(this);
  states_[std::string(StateNames::Die)] = std::make_unique<DieState>(this);
  owner->HP().onDied.Add(eng::Bind<&JCharacterStateController::SetState_Die>(this));
  SetState(std::string(StateNames::Idle));
}

CharacterState* JCharacterStateController::GetState(const std::string& name) const {
  auto it = states_.find(name);
  return it == states_.end() ? nullptr : it->second.get();
}

void JCharacterStateController::SetState(const std::string& name) {
  // An unknown name leaves the current state running.
  if (CharacterState* state = GetState(name)) ChangeState(state);
}

void JCharacterStateController::SetState_IDLE() { SetState(std::string(StateNames::Idle)); }

void JCharacterStateController::SetState_Die() { SetState(std::string(StateNames::Die)); }

void JCharacterStateController::InsertSkill(SkillState& skill) {
  // Only the address is kept, so the skill has to outlive its entry here.
  skills_.push_back(&skill);
  skill.controller = this;
}

void JCharacterStateController::UpdateState() {
  if (current_state_) current_state_->OnUpdate();
}

void JCharacterStateController::ChangeState(CharacterState* state) {
  if (!owner_ || !state) return;
  if (owner_->IsCanControll && GameEvents::Get().moveDirection.SqrMagnitude() >= 1e-10f) return;
  if (owner_->HP().isDead() && state != GetState(std::string(StateNames::Die))) return;
  if (current_state_) {
    // Asking for the current state again neither exits nor restarts it.
    if (current_state_ == state) return;
    current_state_->Exit();
  }
  // Stored before Enter, so a switch made inside Enter exits this state and is not overwritten.
  current_state_ = state;
  state->Enter();
}

}  // namespace game
