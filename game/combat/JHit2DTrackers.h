#pragma once
// 2D hits that steer toward units above them (larger y).
//   JHit2D_Accel_Tracker         turns toward world up for its first 0.06 s, then homes on the nearest
//                                unit above within 35, turning faster the faster it flies; its speed
//                                grows by 15 % per physics step up to maxSpeed.
//   JHit2D_Accel_ChainTracker    constant speed; turns toward its target at a growing rate for six
//                                steps of a flight, then faces each target at once; after touching its
//                                target it takes the nearest unit above the point one unit above it,
//                                other than the one just touched.
//   JHit2D_Velocity_ChainTracker faces its target at once at a constant speed; with no target it
//                                keeps its velocity and searches again every step.
// A live target is one whose object is active; its health is not looked at. The chain is the hit's
// life count: each touched target uses one life.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/combat/JHit2D.h"

namespace game {

class JHit2D_Accel_Tracker : public JHit2D {
  ENG_COMPONENT(JHit2D_Accel_Tracker)

 public:
  static constexpr float kLockDelay = 0.06f;
  static constexpr float kRange = 35;

  JHit2D_Accel_Tracker() = default;
  static void Fields(eng::FieldList<Self> f) { JHit2D::Fields(f); }

  void OnEnable() override;
  void FixedUpdate() override;
  void Reset() override;
  bool IsTargetLive() const;

  const float startSpeed = 7;
  const float maxSpeed = 19;
  eng::Ref<eng::Transform> transformTarget;
  float elapsed = 0;
  float currentSpeed = 5;

 protected:
  void OnActivated() override;
};

class JHit2D_Accel_ChainTracker : public JHit2D {
  ENG_COMPONENT(JHit2D_Accel_ChainTracker)

 public:
  static constexpr int32_t kTurningSteps = 6;

  JHit2D_Accel_ChainTracker() = default;
  static void Fields(eng::FieldList<Self> f) {
    JHit2D::Fields(f);
    f(&Self::Speed, &Self::RotSpeed, &Self::MaxRotSpeed);
  }

  void OnEnable() override;
  void FixedUpdate() override;
  void Reset() override;
  bool IsTargetLive() const;

  float Speed = 10;
  float RotSpeed = 400;
  float MaxRotSpeed = 600;
  float rotSpeedNow = 400;
  int32_t turnCount = 0;
  eng::Ref<eng::Transform> transformTarget;
  eng::Ref<eng::Transform> transformTargetBefore;

 protected:
  void OnActivated() override;
  void OnTriggerContact(eng::Collider2D& other) override;
};

class JHit2D_Velocity_ChainTracker : public JHit2D {
  ENG_COMPONENT(JHit2D_Velocity_ChainTracker)

 public:
  JHit2D_Velocity_ChainTracker() = default;
  static void Fields(eng::FieldList<Self> f) {
    JHit2D::Fields(f);
    f(&Self::Speed);
  }

  void FixedUpdate() override;
  void Reset() override;
  bool IsTargetLive() const;

  float Speed = 10;
  eng::Ref<eng::Transform> transformTarget;
  eng::Ref<eng::Transform> transformTargetBefore;

 protected:
  void OnActivated() override;
  void OnTriggerContact(eng::Collider2D& other) override;
};

}  // namespace game
