#pragma once
// Where the fast-forward run's device clock starts: a minute before the game day ends, so a short run
// shows the 04:00 reset, or just after the last save when that is later, so the clock never runs back
// between runs. Only a save time the game can rely on counts: an unreadable one, or one outside the
// game clock's window (a far-future time a server once gave, say), would hold every later run there.
#include <optional>

#include "engine/time/DateTime.h"
#include "game/core/JSaveFile.h"

namespace app {

inline eng::DateTime FastForwardStart() { return eng::DateTime(2024, 1, 1, 3, 59, 0); }

// The start for a run whose folder holds this last save (or none).
eng::DateTime DeviceClockStart(const std::optional<game::JSaveFile>& last_save);

}  // namespace app
