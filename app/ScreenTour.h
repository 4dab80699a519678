#pragma once
// ScreenTour: a scripted walk over every screen of the game, opened the way a player opens it, for
// the gallery (one picture a screen) and the layout checks (every screen checked as it is shown).
//
// It starts once the normal mine has been shown for a few game seconds: the in-run screen first, then,
// when asked, each side mode entered from the contents screen (its run, and its result panel when one
// is shown), then each screen of the town and its menus in turn. A screen is opened from its menu
// when a player could press it; a menu this player's game does not show yet (a locked feature, an
// event button still hidden) is pressed the way its button would be, and the tour notes it. After
// each screen it closes what it opened.
#include <functional>
#include <string>
#include <vector>

namespace eng {
class World;
}

namespace app {

class ScreenTour {
 public:
  struct Stop {
    std::string name;  // the picture's name: lower case, words joined by '-'
    std::string sees;  // what a player sees there, in one sentence
  };
  // Every stop the tour can make, in its order.
  static const std::vector<Stop>& Stops();

  explicit ScreenTour(bool side_modes = false);
  ~ScreenTour();
  ScreenTour(const ScreenTour&) = delete;
  ScreenTour& operator=(const ScreenTour&) = delete;

  // One look after a frame: the name of the screen shown and settled now, else empty. Presses go
  // through the UI driver, so they take effect in the next frames.
  std::string Poll(eng::World& world);
  bool done() const;
  // Lines about screens opened without their menu or not reached, in order.
  const std::vector<std::string>& notes() const { return notes_; }

 private:
  struct Action;
  void Build();
  void Add(Action action);

  bool side_modes_ = false;
  std::vector<Action> script_;
  size_t next_ = 0;
  int waited_ = 0;
  double mine_since_ = -1;
  bool started_ = false;
  std::vector<std::string> notes_;
};

// Writes <folder>/index.html showing the pictures (names without ".png") in order, each with what a
// player sees there; false when the file could not be written.
bool WriteGalleryIndex(const std::string& folder, const std::vector<std::string>& pictures);

}  // namespace app
