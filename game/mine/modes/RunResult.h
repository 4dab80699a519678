#pragma once
// The timed modes' way to the result screen the UI manager holds (UI_Manager.UI_Result); nothing
// happens without one.
#include <cstdint>
#include <string>

#include "engine/event/Callback.h"

namespace game {

class ModeEnergy;

struct RunResult {
  // The mode's energy bound to the screen (each opening binds its own), then ShowResult.
  static void Show(ModeEnergy* ticket, int32_t seconds, const std::string& scoreText, double score,
                   double diamonds, eng::Callback<bool> onClose);
  // SetPlayNext of the result screen.
  static void SetPlayNext(eng::Action playNext, ModeEnergy* ticket);
  // What pressing the enter button of the boss entry panel (UI_Manager.UI_Boss) does: one boss
  // energy spent, then the boss scene.
  static eng::Action PressBossEnter();
};

}  // namespace game
