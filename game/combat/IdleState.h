#pragma once
// The state a navigating character stands in when nothing else runs ("IDLE"): a controllable
// character walks along the shared move direction; any other walks to its target until it is within
// range, then faces it and stops. Every start or stop of its movement is announced as "WALK" or
// "IDLE".
#include "engine/event/Callback.h"
#include "game/combat/CharacterState.h"

namespace game {

class IdleState : public CharacterState, public eng::Lifetime {
 public:
  // Listens to the character's movement flag from now on.
  explicit IdleState(JCharacterStateController* controller);

  void Enter() override;
  void OnUpdate() override;

 private:
  void AnnounceMove(bool moving);
};

}  // namespace game
