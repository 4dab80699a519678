/*
 * Runs the stopwatch as a coroutine that StopTimer ends through a flag, not by stopping the task.
 */
#include "game/core/JTimer.h"

#include "engine/scene/World.h"
#include "engine/text/Format.h"

namespace game {

void JTimer::StartTimer() {
  isRunning = true;
  world().Tasks().Start(this, Tick());
}

void JTimer::StopTimer() {
  isRunning = false;
  // Must precede the reset; ToString and GetTime read only lastTime.
  lastTime = count;
  count = 0;
}

eng::Task<> JTimer::Tick() {
  for (;;) {
    co_await second_;
    const bool running = isRunning;
    ++count;
    if (!running) co_return;
  }
}

std::string JTimer::ToString() const {
  const int32_t t = lastTime;
  if (t < 3600) return eng::Format("{0}:{1}", t % 3600 / 60, t % 60);
  // 3675 gives "1:1:15".
  return eng::Format("{0}:{1}:{2}", t / 3600, t % 3600 / 60, t % 60);
}

}  // namespace game
