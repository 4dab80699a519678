#pragma once
// The names of the character states, also sent to the animation controller as animation triggers:
// the character model's animations carry triggers with exactly these names.
#include <string_view>

namespace game {

struct StateNames {
  static constexpr std::string_view Idle = "IDLE";
  static constexpr std::string_view Walk = "WALK";
  static constexpr std::string_view Die = "DIE";
  static constexpr std::string_view Stun = "STUN";
};

}  // namespace game
