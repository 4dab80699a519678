#pragma once
// The common part of the timed side modes' scene controllers (infinite mine, golden temple, block
// and boss): the screens and world shown at set-up, the time text, and the end of a run. A run ends
// once: the first end stops the squad, takes the go-home action off the control bar and asks for the
// scene "Mine"; every later end (a go-home press during the load, a timeout after a win) is ignored.
#include <string>

#include "game/mine/SceneController.h"

namespace game {

class ModeRunController : public SceneController {
 public:
  static constexpr const char* kReturnScene = "Mine";

  // "{0}:{1:D2}" of the whole minutes and the remaining whole seconds; below 0 reads as 0.
  static std::string TimeText(float seconds);

  bool IsEnded() const { return ended; }

  // True once a run has ended.
  bool ended = false;

 protected:
  // The control bar shown (with the currency bar and the town bar when asked), the go-home button
  // running the action.
  void ShowControlBar(eng::Action goHome, bool withResource = false, bool withTown = false);
  // Every world root hidden but the one of the index (-1 hides them all).
  void ShowWorld(int32_t index);
  // The follow camera shown and sized from the option.
  void ShowCamera();
  // The first end of the run: squad stopped, go-home taken off, "Mine" requested; false (and nothing
  // done) once the run has ended.
  bool FinishRun();
  // The squad is stopped (the clock stands still).
  static bool IsSquadStopped();
  // The length of one physics step.
  float StepSeconds();
};

}  // namespace game
