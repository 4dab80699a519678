#pragma once
// What the mercenary screens reach of the running game: the player's unit and squad managers (through
// the game manager's player), the guide-quest gates, sounds and notices. Each reads null or its
// neutral answer while the part is missing.
#include <cstdint>
#include <string>

namespace game {

class CharacterManager;
class UnitManager;

class UnitScreenLinks {
 public:
  // Guide-quest steps the screens ask about.
  static constexpr int32_t kCombineStep = 61;
  static constexpr int32_t kSwitchStep = 62;

  static UnitManager* Units();
  static CharacterManager* Characters();
  // The record distance of the player's depth counter; 0 without one.
  static int32_t RecordDistance();
  // The step is current or claimed; true without a tutorial (every feature is open).
  static bool IsReached(int32_t step);
  // The step is the current one; false without a tutorial.
  static bool IsCurrent(int32_t step);
  static void PlaySound(int32_t code);
  static void Notice(const std::string& text);
};

}  // namespace game
