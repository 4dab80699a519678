/*
 * Moves a character through its path agent and keeps the physics body from adding motion of its
 * own. MoveTowards narrows down to MoveDirection and that to MoveTo, which raises the move flag,
 * sets the destination and stills the body; Stop ends the movement. Init has to run first, since
 * turning and directed moves need the owner it stores.
 */
#include "game/combat/JCharacterMovingController.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/JCharacterController.h"

namespace game {

void JCharacterMovingController::Init(JCharacterController* owner) {
  CharacterController = owner;
  if (!owner) return;
  eng::SceneObject& object = owner->gameObject();
  // A reference that is already set is kept; only an empty one is looked up on the owner.
  if (!navigationAgent) navigationAgent = object.GetComponent<eng::NavAgent>();
  if (eng::NavAgent* agent = navigationAgent.Get()) {
    // The agent must not rotate the object, as LookAt turns only the model.
    agent->SetAngularSpeed(0);
    agent->SetAcceleration(300);
    agent->SetAutoBraking(false);
    agent->SetAvoidancePriority(20);
    agent->SetObstacleAvoidanceType(eng::ObstacleAvoidanceType::MediumQuality);
  }
  if (!body) body = object.GetComponent<eng::Rigidbody>();
  if (eng::Rigidbody* b = body.Get()) {
    b->SetUseGravity(false);
    b->SetInterpolation(eng::RigidbodyInterpolation::Interpolate);
    // Contacts may push the body sideways but neither lift nor tip it.
    b->SetConstraints(eng::RigidbodyConstraints::FreezePositionY | eng::RigidbodyConstraints::FreezeRotation);
  }
  if (!colliderCharacter) colliderCharacter = object.GetComponent<eng::Collider>();
  if (eng::Collider* c = colliderCharacter.Get()) c->SetIsTrigger(false);
  owner->PlaceHPBar(owner->transform().position() + eng::Vector3{0, height + 1.2f, 0});
  if (eng::NavAgent* agent = navigationAgent.Get()) {
    agent->SetSpeed(DefaultSpeed);
    agent->SetRadius(radius);
    agent->SetHeight(height);
  }
  if (auto* capsule = dynamic_cast<eng::CapsuleCollider*>(colliderCharacter.Get())) {
    // Centred at half the height, so the capsule's lower end lies at its object's origin: height 6
    // gives a centre of 3.
    capsule->SetCenter({0, height * 0.5f, 0});
    capsule->SetRadius(radius);
    capsule->SetHeight(height);
  }
}

void JCharacterMovingController::SetIsMove(bool moving) {
  // Stored before the event, so a listener that asks IsMove gets the new value.
  isMove = moving;
  onEventMove.Invoke(moving);
}

bool JCharacterMovingController::IsDie() const {
  const eng::Collider* c = colliderCharacter.Get();
  return c && !c->enabled();
}

void JCharacterMovingController::SetIsDie(bool dead) {
  if (eng::Collider* c = colliderCharacter.Get()) c->SetEnabled(!dead);
  if (eng::NavAgent* agent = navigationAgent.Get()) agent->SetEnabled(!dead);
}

float JCharacterMovingController::Speed() const {
  const eng::NavAgent* agent = navigationAgent.Get();
  return agent ? agent->speed() : 0;
}

void JCharacterMovingController::SetSpeed(float factor) {
  // Taken from DefaultSpeed, so factors do not pile up: with the default 15, a factor of 1.5 gives
  // 22.5 however often it is set.
  if (eng::NavAgent* agent = navigationAgent.Get()) agent->SetSpeed(DefaultSpeed * factor);
}

void JCharacterMovingController::LookAt(eng::Vector3 direction) {
  if (direction.SqrMagnitude() < 1e-10f) return;
  moveVector = direction.Normalized();
  // A vector that just passes the first test can still normalise to zero, which leaves no
  // direction to look along.
  if (moveVector == eng::Vector3{}) return;
  if (!CharacterController) return;
  if (eng::SceneObject* model = CharacterController->characterModel.Get())
    model->transform().SetRotation(eng::Quaternion::LookRotation(moveVector));
}

void JCharacterMovingController::LookAt(const JUnit& unit) {
  if (!CharacterController) return;
  LookAt(unit.transform().position() - CharacterController->transform().position());
}

void JCharacterMovingController::MoveTowards(const JUnit& unit, bool turn) {
  if (!CharacterController) return;
  // Normalized() is zero at a distance of 1e-5 or less.
  const eng::Vector3 direction =
      (unit.transform().position() - CharacterController->transform().position()).Normalized();
  MoveDirection(direction, turn);
}

void JCharacterMovingController::MoveDirection(eng::Vector3 direction, bool turn) {
  if (!CharacterController || !AgentEnabled() || !CharacterController->gameObject().activeInHierarchy())
    return;
  if (turn) LookAt(direction);
  const eng::Vector3 at = CharacterController->transform().position();
  // The point lies just one direction length ahead, so walking on takes repeated calls: from (10,
  // 0, 20), the direction (0.6, 0, 0.8) leads to (10.6, 0, 20.8).
  MoveTo({at.x + direction.x, 0, at.z + direction.z});
}

void JCharacterMovingController::MoveTo(eng::Vector3 point) {
  if (!isMove) SetIsMove(true);
  if (eng::NavAgent* agent = navigationAgent.Get()) agent->SetDestination(point);
  StillBody();
}

void JCharacterMovingController::Stop() {
  if (isMove) SetIsMove(false);
  if (AgentEnabled() && CharacterController) {
    eng::NavAgent* agent = navigationAgent.Get();
    // Init turns automatic braking off, so the path is ended at the present spot and the velocity
    // cleared by hand.
    agent->SetDestination(CharacterController->transform().position());
    agent->SetVelocity({});
    agent->SetAngularSpeed(0);
  }
  StillBody();
}

bool JCharacterMovingController::AgentEnabled() const {
  const eng::NavAgent* agent = navigationAgent.Get();
  return agent && agent->enabled() && agent->gameObject().activeInHierarchy();
}

// Otherwise velocity left over from contacts would go on carrying the body.
void JCharacterMovingController::StillBody() {
  if (eng::Rigidbody* b = body.Get()) {
    b->SetVelocity({});
    b->SetAngularVelocity({});
  }
}

}  // namespace game
