#pragma once
// A stopwatch: counts whole seconds of game time between StartTimer and StopTimer and shows the last
// measured time as "m:s" below an hour, "h:m:s" from an hour on, numbers without leading zeros
// ("1:15", "1:0:0"). Each StartTimer starts a chain of one-second ticks on the object; a tick counts
// its second and goes on while the watch runs, so the tick pending at StopTimer counts into the next
// measurement. The ticks stand still with the time scale and end when the object is hidden.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

namespace game {

class JTimer : public eng::Component {
  ENG_COMPONENT(JTimer)

 public:
  int32_t lastTime = 0;
  int32_t count = 0;
  bool isRunning = false;

  void StartTimer();
  void StopTimer();
  int32_t GetTime() const { return lastTime; }
  std::string ToString() const;

 private:
  eng::Task<> Tick();

  // Made once with the component and reused by every tick.
  eng::Wait second_ = eng::WaitSeconds(1);
};

}  // namespace game
