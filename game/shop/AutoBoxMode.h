#pragma once
// The state of the automatic weapon box opening: stopped, paused on a useful item, or opening.
#include <cstdint>

namespace game {

enum class AutoBoxMode : int32_t { STOP = 0, PAUSE = 1, PLAYING = 2 };

}  // namespace game
