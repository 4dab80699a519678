/*
 * Moves the transform in fixed steps, counts those steps toward the movement event, and passes
 * depth and save calls on to the depth counter.
 */
#include "game/combat/MovingController.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/managers/SaveManager.h"

namespace game {

void MovingController::Move() {
  if (!IsStop) Move(speed * world().Clock().fixedDeltaTime());
}

void MovingController::Move(float step) {
  // Written as a negation so that a NaN step is refused too.
  if (!(step > 0)) return;
  eng::Transform& t = transform();
  t.SetPosition(t.position() + t.forward() * (moveRate * step));
  runDistance += step;
  if (runDistance >= kMoveStepDistance) {
    onMoveCharacter.Invoke();
    // The remainder is dropped: steps of 0.2 raise the event at 0.6 and start again from 0, not
    // 0.1.
    runDistance = 0;
  }
}

void MovingController::SetSpeed(float v) {
  speed = std::min(v, kMaxSpeed);
  // For v = 7.5 the speed is 5 and extraSpeed 1.5, so speed beyond the cap becomes extra depth in
  // AddMoveAmount.
  extraSpeed = v >= kMaxSpeed ? v / kMaxSpeed : 1;
}

void MovingController::AddMoveAmount() { MoveAmountController.AddMetres(extraSpeed); }

void MovingController::Reborn() { MoveAmountController.ResetMetres(); }

void MovingController::SaveData() { MoveAmountController.SaveData(SaveManager::Instance().registry); }

void MovingController::LoadData() { MoveAmountController.LoadData(SaveManager::Instance().registry); }

}  // namespace game
