/*
 * Searches only when read, then keeps the result while its reference holds; without an owner, an
 * empty target stays null.
 */
#include "game/combat/TargetController.h"

#include <limits>

#include "game/combat/HomingUtil.h"
#include "game/combat/JCharacterController.h"

namespace game {

JUnit* TargetController::GetTarget() {
  if (!target && owner)
    target = HomingUtil::FindNearestUnit(*owner, std::numeric_limits<float>::max(), nullptr);
  return target.Get();
}

}  // namespace game
