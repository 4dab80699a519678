#pragma once
// The scene objects of the mine world that the game manager and the squad reach: the supply plane's
// controller (started once at the game's start, launched by the guide), the fever bar (its level) and
// a squad member's fever effect (shown by level). The game manager and the members hold them as component references and use them
// through these interfaces when the component has one.
#include <cstdint>

namespace game {

class FeverLevel;

class IBonusController {
 public:
  virtual ~IBonusController() = default;
  virtual void Init() = 0;
  // Sends a plane now, or as soon as it may fly; nothing by default.
  virtual void ActiveBonus() {}
  // Starts the wait for the next plane; nothing by default.
  virtual void ScheduleNext() {}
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
