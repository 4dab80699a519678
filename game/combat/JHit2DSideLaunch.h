#pragma once
// A 2D hit thrown to the left at 7 whatever its rotation, braked to a stop (or stopped 15 physics
// steps after it sees an enemy straight above within 5 while slower than 4.5), then climbing along its
// own up axis up to 15.
#include <cstdint>

#include "game/combat/JHit2D.h"

namespace game {

class JHit2D_Accel_SideLaunch : public JHit2D {
  ENG_COMPONENT(JHit2D_Accel_SideLaunch)

 public:
  static constexpr int32_t kStopSteps = 15;

  JHit2D_Accel_SideLaunch() = default;
  static void Fields(eng::FieldList<Self> f) { JHit2D::Fields(f); }

  void FixedUpdate() override;
  void Reset() override;

  bool isLaunching = true;
  bool isEnemyAbove = false;
  int32_t stopCountdown = kStopSteps;

 protected:
  void OnActivated() override;
};

}  // namespace game
