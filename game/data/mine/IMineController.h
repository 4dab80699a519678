#pragma once
// What the game manager and the squad ask of the mine: its set-up at the game's start, the distance
// from a forward coordinate to the front tile, the ore cube to fire at from a point, and the change of
// the front tile. The game manager owns the mine (GameManager.MineController); null while there is
// none, and every caller checks.
#include "engine/core/Math.h"
#include "game/core/ActionList.h"

namespace game {

class JUnit;

class IMineController {
 public:
  virtual ~IMineController() = default;

  virtual void Setup() = 0;
  // How far the front tile lies ahead of the forward coordinate z.
  virtual float GetDistanceAhead(float z) const = 0;
  // The ore cube nearest to the point, or null.
  virtual JUnit* FindTarget(const eng::Vector3& position) = 0;

  // Raised when the front tile changes.
  ActionList onCurrentTileChanged;
};

}  // namespace game
