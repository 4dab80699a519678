#pragma once
// The saves of a run's quit: the game manager writes the local file at once, but a cloud copy goes
// through the games service, which answers on a later frame. The run watches the cloud saves from
// the quit on and steps frames until each has answered, for at most kMaxSeconds of engine time, so
// the cloud copy is not lost to the end of the process.
#include <string>

namespace eng {
class World;
}

namespace app {

class QuitSaves {
 public:
  static constexpr double kMaxSeconds = 2.0;

  // Before the quit: failures already answered are not the quit's.
  QuitSaves();

  // After the quit: steps frames of frame_seconds, at least one (the quit's other answers arrive
  // there), then on while a cloud save is waiting, at most kMaxSeconds in all.
  void StepUntilAnswered(eng::World& world, double frame_seconds);

  int frames() const { return frames_; }
  // Why a cloud save was lost since the quit began (one failed, or some did not answer in time); empty
  // when none was.
  const std::string& failure() const { return failure_; }

 private:
  int failed_before_ = 0;
  int frames_ = 0;
  std::string failure_;
};

}  // namespace app
