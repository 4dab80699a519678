#pragma once
// Straight and drifting motions of the 2D hits.
//   JHit2D_Velocity         launched once along its up axis, then left to the physics.
//   JHit2D_Velocity_Steady  launched the same way, then held at Speed every physics step in the
//                           direction it has (a hit at rest stays at rest).
//   JHit2D_Drag             moved directly by a drift in its own axes that decays by
//                           (1 - step / Duration) per step (no decay when Duration <= 0); the sideways
//                           part flips on touching "WallForEnemy". The drift carries over between uses.
#include "game/combat/JHit2D.h"

namespace game {

class JHit2D_Velocity : public JHit2D {
  ENG_COMPONENT(JHit2D_Velocity)

 public:
  JHit2D_Velocity() = default;
  static void Fields(eng::FieldList<Self> f) {
    JHit2D::Fields(f);
    f(&Self::Speed);
  }

  float Speed = 25;

 protected:
  void OnActivated() override;
};

class JHit2D_Velocity_Steady : public JHit2D {
  ENG_COMPONENT(JHit2D_Velocity_Steady)

 public:
  JHit2D_Velocity_Steady() = default;
  static void Fields(eng::FieldList<Self> f) {
    JHit2D::Fields(f);
    f(&Self::Speed);
  }

  void FixedUpdate() override;

  float Speed = 25;

 protected:
  void OnActivated() override;
};

class JHit2D_Drag : public JHit2D {
  ENG_COMPONENT(JHit2D_Drag)

 public:
  JHit2D_Drag() = default;
  static void Fields(eng::FieldList<Self> f) {
    JHit2D::Fields(f);
    f(&Self::Duration, &Self::driftVelocity);
  }

  void FixedUpdate() override;
  JHit2D_Drag& SetDriftVelocity(eng::Vector2 drift) {
    driftVelocity = drift;
    return *this;
  }

  float Duration = 0;
  eng::Vector2 driftVelocity;

 protected:
  void OnActivated() override {}
  void OnTriggerContact(eng::Collider2D& other) override;
};

}  // namespace game
