#pragma once
// The movement of a navigating character: its path agent, body and collider. It turns the model,
// sends the agent toward a point, a direction or a unit, stops, and switches collider and agent off
// at death. Every change of the move flag is raised on onEventMove. A plain record of its character
// controller, configured with it.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Fields.h"
#include "game/core/ActionList.h"

namespace game {

class JCharacterController;
class JUnit;

class JCharacterMovingController {
 public:
  JCharacterMovingController() = default;
  // Copied only through its list, with its character: the configuration; the owner, the state and the
  // listeners are not copied.
  JCharacterMovingController(const JCharacterMovingController&) = delete;
  JCharacterMovingController& operator=(const JCharacterMovingController&) = delete;
  static void Fields(eng::FieldList<JCharacterMovingController> f) {
    using Self = JCharacterMovingController;
    f(&Self::IsDefaultSetting, &Self::navigationAgent, &Self::body, &Self::colliderCharacter,
      &Self::isHoldPostion, &Self::radius, &Self::height, &Self::DefaultSpeed);
  }

  // Takes the owner's agent, body and collider where none is set, and configures them.
  void Init(JCharacterController* owner);

  bool IsMove() const { return isMove; }
  // Stores the flag and raises onEventMove with it.
  void SetIsMove(bool moving);
  // Dead: the collider is off.
  bool IsDie() const;
  // Switches the collider and the agent off (dead) or on.
  void SetIsDie(bool dead);
  float Speed() const;
  // The agent's speed: DefaultSpeed times the factor.
  void SetSpeed(float factor);
  eng::NavAgent* Agent() const { return navigationAgent.Get(); }

  // Nothing for a zero direction; else the model looks along it.
  void LookAt(eng::Vector3 direction);
  void LookAt(const JUnit& unit);
  void MoveTowards(const JUnit& unit, bool turn);
  // Nothing while the agent is off or the owner inactive; else one step along the direction (x, z).
  void MoveDirection(eng::Vector3 direction, bool turn);
  void MoveTo(eng::Vector3 point);
  void Stop();

  bool IsDefaultSetting = false;
  eng::Ref<eng::NavAgent> navigationAgent;
  eng::Ref<eng::Rigidbody> body;
  eng::Ref<eng::Collider> colliderCharacter;
  bool isHoldPostion = false;
  float radius = 1.3f;
  float height = 6;
  float DefaultSpeed = 15;
  JCharacterController* CharacterController = nullptr;
  eng::Vector3 moveVector;
  ListenerEvent<bool> onEventMove;
  bool isMove = false;

 private:
  bool AgentEnabled() const;
  void StillBody();
};

}  // namespace game
