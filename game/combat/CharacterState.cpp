/*
 * Holds the shared parts of the states: reaching the character through its state machine, entering
 * death, and starting a skill's routine.
 */
#include "game/combat/CharacterState.h"

#include "game/combat/JCharacterController.h"
#include "game/combat/JCharacterStateController.h"
#include "game/combat/StateNames.h"
#include "game/core/JCoroutineManager.h"

namespace game {

JCharacterController* CharacterState::GetCharacter() const {
  return controller ? controller->CharacterController() : nullptr;
}

void DieState::Enter() {
  JCharacterController* character = GetCharacter();
  if (!character) return;
  character->onEventState.Invoke(StateEvent(std::string(StateNames::Die)));
  character->MovingController.Stop();
  character->MovingController.SetIsDie(true);
}

void SkillState::Activate() {
  // Without a routine host CreateRoutine is not called either, so the skill does not run.
  if (JCoroutineManager* routines = JCoroutineManager::Instance()) routines->StartCoroutine(CreateRoutine());
}

}  // namespace game
