/*
 * Listens for state events from Start on and passes each new name to the animator as a trigger.
 */
#include "game/combat/JCharacterAnimController.h"

#include "game/combat/JCharacterController.h"

namespace game {

void JCharacterAnimController::Start() {
  if (JCharacterController* character = characterController.Get())
    character->onEventState.AddListener(
        eng::Callback<StateEvent>::Bind<&JCharacterAnimController::SetAnim>(this));
}

void JCharacterAnimController::SetAnim(StateEvent state) {
  if (state.name == currentTrigger) return;
  if (eng::Animator* a = animator.Get()) {
    a->ResetTrigger(currentTrigger);
    a->SetTrigger(state.name);
  }
  // Stored even without an animator, so the comparison above follows the state.
  currentTrigger = state.name;
}

}  // namespace game
