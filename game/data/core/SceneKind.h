#pragma once
// The kind of the current scene, as the scene controllers report it to the game manager. Scene names
// ("Mine", "Town") are separate texts; a kind is never derived from a name.
#include <cstdint>

namespace game {

enum class SceneKind : int32_t {
  LOGIN = 0,
  TOWN = 1,
  MINE = 2,
  INFINITEMINE = 3,
  GOLDENTEMPLE = 4,
  BLOCK = 5,
  BOSS = 6
};

}  // namespace game
