#pragma once
// The framework's task manager: runs frame-spanning routines on its own object (which survives scene
// loads) and short actions once after the frame.
#include <map>
#include <string>

#include "engine/event/Callback.h"
#include "engine/task/Task.h"
#include "engine/task/TaskScheduler.h"
#include "game/core/JSingletonBehaviour.h"

namespace game {

class JCoroutineManager : public JSingletonBehaviour<JCoroutineManager> {
  ENG_COMPONENT(JCoroutineManager)

 public:
  // Keyed by the routine's kind name: a running routine of that kind started here is stopped first.
  void StartCoroutineMono(const std::string& kind, eng::Task<> routine);
  // Keyed by a number.
  void StartCoroutineMono(int32_t id, eng::Task<> routine);
  // Unkeyed: the routine runs to its end; no later start stops it.
  void StartCoroutine(eng::Task<> routine);
  // Unkeyed: waits `time` seconds of real time, then calls the action if it is not empty.
  void StartCoroutineRealTime(eng::Action action, float time);
  // Queued once: an equal action already waiting is refused.
  void AddOnEventAfterFrame(eng::Action action);

  void Awake() override;
  void OnDestroy() override;

 private:
  eng::Task<> DelayedCall(eng::Action action, float time);

  std::map<std::string, eng::TaskHandle> routines_by_name_;
  std::map<int32_t, eng::TaskHandle> routines_by_id_;
  bool reports_after_frame_ = false;
};

}  // namespace game
