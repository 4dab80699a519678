#pragma once
// The core popups as the data and framework classes call them: the notice toast and the blocking
// panel of the core UI holder. Every call goes through here, so that the holder's panels are
// reached in one place; a world without the holder's panels (tests) still sees what was asked,
// through the watchers.
#include <functional>
#include <string>

namespace game {

class CorePopups {
 public:
  // The short notice toast.
  static void Notice(const std::string& text);
  // The blocking panel: it stops the game's time and asks the player to restart.
  static void OpenBlock(const std::string& text);

  // Called with every text shown, in this world.
  struct Watchers {
    std::function<void(const std::string&)> onNotice;
    std::function<void(const std::string&)> onBlock;
  };
  static Watchers& Watch();
};

}  // namespace game
