/*
 * Flies in two phases chosen by isLaunching: braking after the throw, then climbing. Reset
 * restores the first phase for the next use.
 */
#include "game/combat/JHit2DSideLaunch.h"

#include <cmath>

#include "game/combat/HomingUtil.h"

namespace game {

void JHit2D_Accel_SideLaunch::OnActivated() {
  if (eng::Rigidbody2D* b = body.Get()) b->SetVelocity({-7, 0});
}

void JHit2D_Accel_SideLaunch::Reset() {
  JHit2D::Reset();
  isLaunching = true;
  isEnemyAbove = false;
}

void JHit2D_Accel_SideLaunch::FixedUpdate() {
  eng::Rigidbody2D* b = body.Get();
  if (!b) return;
  if (!isLaunching) {
    HomingUtil::AccelerateCapped(*b, transform().up(), 300, 15);
    return;
  }
  const eng::Vector2 v = b->velocity();
  // The push is the reversed velocity, so it works against the current motion.
  HomingUtil::PushWithMinSpeed(*b, eng::Vector3{-v.x, -v.y, 0}, 100, 0);
  if (isEnemyAbove) {
    if (--stopCountdown <= 0) {
      // Stopping the body brings its speed under the 0.2 limit below, which ends the launch phase.
      b->SetVelocity({0, 0});
      isEnemyAbove = false;
      stopCountdown = kStopSteps;
    }
  }
  const float speed = b->speed();
  if (speed <= 0.2f) {
    isLaunching = false;
    isEnemyAbove = false;
    stopCountdown = kStopSteps;
  } else if (speed < 4.5f && !isEnemyAbove && HomingUtil::RaycastEnemyAhead(transform(), 5)) {
    isEnemyAbove = true;
  }
}

}  // namespace game
