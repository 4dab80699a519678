#pragma once
// Shared waits by duration: routines that wait the same time again and again take one wait object
// per distinct duration (the float is the exact key) instead of making a new one each pass. A wait may
// be awaited by several routines at once; each waits the full duration from its own await.
#include <map>

#include "engine/task/Waits.h"
#include "game/core/JSingletonBehaviour.h"

namespace game {

class WaitCache : public Singleton<WaitCache> {
 public:
  // Scaled game time: stands still while the time scale is 0.
  const eng::Wait& WaitSeconds(float seconds);
  // Ends at the end of the frame in which it is awaited.
  const eng::Wait& EndOfFrame() const { return end_of_frame_; }

  size_t Count() const { return seconds_waits_.size(); }

 private:
  std::map<float, eng::Wait> seconds_waits_;
  eng::Wait end_of_frame_ = eng::WaitEndOfFrame();
};

}  // namespace game
