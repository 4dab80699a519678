#pragma once
// The game's own tutorial manager (the one the game manager holds), for the data records that ask
// whether a guide-quest step is done. The holder plugs it in; until then, and once it is gone, there
// is none, and every step counts as completed (every feature behind a guide quest is open).
#include <cstdint>

namespace game {

class TutorialManager;

class TutorialLinks {
 public:
  static TutorialManager* Tutorial();
  // The slot follows the manager's own lifetime: it reads null once the manager is destroyed.
  static void SetTutorial(TutorialManager* tutorial);

  // IsCompleted of the game's tutorial; true when there is none.
  static bool IsCompleted(int32_t stepId);
};

}  // namespace game
