/*
 * Steers a character on each update from the shared input or toward its target, and reports
 * movement as state events through a listener on the moving controller's flag.
 */
#include "game/combat/IdleState.h"

#include "game/combat/HomingUtil.h"
#include "game/combat/JCharacterController.h"
#include "game/combat/StateNames.h"
#include "game/data/core/GameEvents.h"

namespace game {

IdleState::IdleState(JCharacterStateController* controller) : CharacterState(controller) {
  if (JCharacterController* character = GetCharacter())
    character->MovingController.onEventMove.AddListener(
        eng::Callback<bool>::Bind<&IdleState::AnnounceMove>(this));
}

void IdleState::Enter() {
  // Entering need not change the move flag, so the current one is announced here; otherwise
  // listeners would still hold the previous state's name.
  if (JCharacterController* character = GetCharacter()) AnnounceMove(character->MovingController.IsMove());
}

void IdleState::OnUpdate() {
  JCharacterController* character = GetCharacter();
  if (!character) return;
  JCharacterMovingController& moving = character->MovingController;
  const eng::Vector3 direction = GameEvents::Get().moveDirection;
  // Input of length 1e-5 or more wins over the target for this update.
  if (character->IsCanControll && direction.SqrMagnitude() >= 1e-10f) {
    moving.MoveDirection(direction, true);
    return;
  }
  if (JUnit* target = character->Target()) {
    // With Range 5, a distance of 5.1 walks on, while exactly 5 turns and stops.
    if (HomingUtil::DistanceBetween(*character, *target) > character->Range) {
      moving.MoveTowards(*target, true);
      return;
    }
    moving.LookAt(*target);
  }
  moving.Stop();
}

void IdleState::AnnounceMove(bool moving) {
  if (JCharacterController* character = GetCharacter())
    character->onEventState.Invoke(StateEvent(std::string(moving ? StateNames::Walk : StateNames::Idle)));
}

}  // namespace game
