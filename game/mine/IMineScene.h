#pragma once
// The scene objects of the mine world that the game manager and the squad reach: the bonus boxes
// (started once at the game's start), the fever bar (its level) and a squad member's fever effect
// (shown by level). The game manager and the members hold them as component references and use them
// through these interfaces when the component has one.
#include <cstdint>

namespace game {

class FeverLevel;

class IBonusController {
 public:
  virtual ~IBonusController() = default;
  virtual void Init() = 0;
};

class IFeverController {
 public:
  virtual ~IFeverController() = default;
  // The fever level record whose level event the squad follows.
  virtual FeverLevel& GetLevelFever() = 0;
};

class IFeverEffect {
 public:
  virtual ~IFeverEffect() = default;
  virtual void ActiveFever(int32_t level) = 0;
};

}  // namespace game
