/*
 * Steers homing hits by rotation: each physics step checks the target, turns the hit or searches
 * for a new target, and the velocity is then set along the up axis. A target found in one step is
 * first steered at in the next. The chain trackers accept contact with their current target only,
 * then remember it and look for another.
 */
#include "game/combat/JHit2DTrackers.h"

#include <algorithm>
#include <limits>

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/combat/HomingUtil.h"

namespace game {

namespace {
constexpr float kNoRange = std::numeric_limits<float>::max();
const eng::Vector3 kOneAbove{0, 1, 0};

// A unit that was hidden rather than destroyed still has a transform, so activity is checked as
// well.
bool IsLive(const eng::Ref<eng::Transform>& target) {
  const eng::Transform* t = target.Get();
  return t && t->gameObject().activeInHierarchy();
}

// Replaces the whole velocity, so a turn made just before takes full effect and no sideways drift
// remains.
void Launch(JHit2D& hit, float speed) {
  if (eng::Rigidbody2D* b = hit.body.Get()) {
    const eng::Vector3 up = hit.transform().up();
    b->SetVelocity(eng::Vector2{up.x, up.y} * speed);
  }
}
}  // namespace

// JHit2D_Accel_Tracker

void JHit2D_Accel_Tracker::OnEnable() {
  JHit2D::OnEnable();
  elapsed = 0;
  currentSpeed = startSpeed;
}

void JHit2D_Accel_Tracker::Reset() {
  JHit2D::Reset();
  elapsed = 0;
  currentSpeed = startSpeed;
  transformTarget = nullptr;
}

bool JHit2D_Accel_Tracker::IsTargetLive() const { return IsLive(transformTarget); }

void JHit2D_Accel_Tracker::OnActivated() { Launch(*this, startSpeed); }

void JHit2D_Accel_Tracker::FixedUpdate() {
  eng::Rigidbody2D* b = body.Get();
  if (!b) return;
  const float dt = world().Clock().fixedDeltaTime();
  elapsed += dt;
  // Faster hits turn faster: speed 4 gives 180, or 280 when turning back to straight up.
  const float turn_rate = b->speed() * 30 + 60;
  bool turn_up = true;
  // Until the delay has passed the hit neither searches nor homes; it only turns upward.
  if (elapsed > kLockDelay) {
    if (IsTargetLive()) {
      HomingUtil::TurnTowards(transform(), *transformTarget, turn_rate);
      turn_up = false;
    } else if (eng::Transform* found = HomingUtil::FindNearestUnitAbove(transform(), {}, kRange, nullptr)) {
      transformTarget = found;
      turn_up = false;
    }
  }
  if (turn_up) HomingUtil::TurnTowards(transform(), eng::Vector3::Up(), turn_rate + 100);
  Launch(*this, currentSpeed);
  // Grows after the launch, so the first step still uses startSpeed: 10, then 11.5, then 13.225,
  // up to maxSpeed.
  currentSpeed = std::min(currentSpeed * 1.15f, maxSpeed);
}

// JHit2D_Accel_ChainTracker

void JHit2D_Accel_ChainTracker::OnEnable() {
  JHit2D::OnEnable();
  rotSpeedNow = RotSpeed;
}

void JHit2D_Accel_ChainTracker::Reset() {
  JHit2D::Reset();
  rotSpeedNow = RotSpeed;
  turnCount = 0;
  transformTarget = nullptr;
  transformTargetBefore = nullptr;
}

bool JHit2D_Accel_ChainTracker::IsTargetLive() const { return IsLive(transformTarget); }

void JHit2D_Accel_ChainTracker::OnActivated() { Launch(*this, Speed); }

void JHit2D_Accel_ChainTracker::FixedUpdate() {
  if (!body) return;
  if (IsTargetLive()) {
    // Turning is gradual for the first kTurningSteps steps, then the hit faces its target
    // directly. Steps spent searching count too, and only Reset clears the count, so later targets
    // in a chain may be faced at once.
    if (turnCount < kTurningSteps) {
      HomingUtil::TurnTowards(transform(), *transformTarget, rotSpeedNow + 100);
      ++turnCount;
    } else {
      HomingUtil::FaceTarget(transform(), *transformTarget);
    }
  } else {
    // The search may find nothing; the hit then keeps turning upward and tries again on the next
    // step.
    transformTarget =
        HomingUtil::FindNearestUnitAbove(transform(), kOneAbove, kNoRange, transformTargetBefore.Get());
    HomingUtil::TurnTowards(transform(), eng::Vector3::Up(), rotSpeedNow + 100);
    ++turnCount;
  }
  // The cap applies before the extra 100 in the turns above, so the fastest turn is MaxRotSpeed +
  // 100.
  rotSpeedNow = std::min(rotSpeedNow * 1.5f, MaxRotSpeed);
  Launch(*this, Speed);
}

void JHit2D_Accel_ChainTracker::OnTriggerContact(eng::Collider2D& other) {
  // Other units on the way are passed through without a listener call or a lost life.
  if (!transformTarget || &other.transform() != transformTarget.Get()) return;
  JHit2D::OnTriggerContact(other);
  // If the contact ended the hit, Reset has already cleared both references and this copies null,
  // so the next use starts without a remembered unit.
  transformTargetBefore = transformTarget;
  transformTarget = nullptr;
}

// JHit2D_Velocity_ChainTracker

void JHit2D_Velocity_ChainTracker::Reset() {
  JHit2D::Reset();
  transformTarget = nullptr;
  transformTargetBefore = nullptr;
}

bool JHit2D_Velocity_ChainTracker::IsTargetLive() const { return IsLive(transformTarget); }

void JHit2D_Velocity_ChainTracker::OnActivated() { Launch(*this, Speed); }

void JHit2D_Velocity_ChainTracker::FixedUpdate() {
  if (!body) return;
  if (IsTargetLive()) {
    HomingUtil::FaceTarget(transform(), *transformTarget);
    Launch(*this, Speed);
  } else {
    // While no target is live the velocity is left alone, so the hit flies on in its last
    // direction.
    transformTarget =
        HomingUtil::FindNearestUnitAbove(transform(), kOneAbove, kNoRange, transformTargetBefore.Get());
  }
}

void JHit2D_Velocity_ChainTracker::OnTriggerContact(eng::Collider2D& other) {
  // Without a target every contact is ignored, even one with a unit.
  if (!transformTarget || &other.transform() != transformTarget.Get()) return;
  JHit2D::OnTriggerContact(other);
  transformTargetBefore = transformTarget;
  transformTarget = nullptr;
}

}  // namespace game
