#pragma once
// A 3D hit that seeks a fixed aim point: for its first 0.3 s it noses down from its launch direction,
// then turns toward the point set by SetTarget (the unit's position raised by 1 and moved 4 along world
// forward) while its speed grows by 15 % per physics step up to maxSpeed. Within reach of the point
// (squared distance below 5) it reports an arrival without a unit, which ends it when armed with
// deActivateOnNonUnit. An aim point of exactly (0, 0, 0) means none.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/JHit.h"

namespace game {

class JHit_Target : public JHit {
  ENG_COMPONENT(JHit_Target)

 public:
  static constexpr float kLaunchTime = 0.3f;
  static constexpr float kReachSquared = 5;

  JHit_Target() = default;
  static void Fields(eng::FieldList<Self> f) { JHit::Fields(f); }

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override { Steer(); }
  void Reset() override;
  JHit_Target& SetTarget(JUnit& target);

  const float startSpeed = 15;
  const float maxSpeed = 35;
  float elapsed = 0;
  float currentSpeed = 15;
  eng::Ref<JUnit> Target;
  eng::Vector3 targetPos;
  eng::Ref<eng::Rigidbody> body;

 protected:
  void OnActivated() override;
  virtual void Steer();
};

}  // namespace game
