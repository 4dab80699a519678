#pragma once
// The event of a boss win that raised the boss level (raised by the boss manager after paying the
// win's diamonds). One per world, so every world starts without listeners.
#include "game/core/ActionList.h"

namespace game {

class BossEvents {
 public:
  static ActionList& onBossCleared();
};

}  // namespace game
