#pragma once
// The part of the scripted player that follows the guide quests: it presses what the pointing box
// points at (its notice, the raised slots to swap by a drag, the pointed element), answers the game's
// yes/no questions, sells a drawn item the guide leaves to the player, and claims a finished quest on
// the quest panel. With nothing pointed and the quest not done it presses the quest panel, which
// shows the quest's guide again. A press is held for one frame, as a finger does.
#include <cstdint>
#include <string>

namespace eng {
class SceneObject;
class World;
}  // namespace eng

namespace app {

class GuideFollower {
 public:
  // Frames between two looks when there was nothing to press.
  static constexpr int kIdleFrames = 30;
  // Frames without anything to press before the quest panel is pressed for the guide.
  static constexpr int kPanelFrames = 300;
  static constexpr const char* kQuestPanel = "UI_Manager/UI_Controller/UI_Tutorial";

  // One look after a frame; at most one press, release or drag. Nothing before the mine is shown.
  void Poll(eng::World& world);

  // Quests claimed by this follower since it was made.
  int claimed() const { return claimed_; }
  // A press is held until the next look.
  bool holding() const { return !held_.empty(); }

 private:
  bool Press(eng::World& world, eng::SceneObject* element);
  bool Answer(eng::World& world);
  bool SellDrawnItem(eng::World& world);
  bool FollowPointing(eng::World& world);
  bool Claim(eng::World& world);
  bool Dismiss(eng::World& world);
  bool CloseMenu(eng::World& world);

  std::string held_;            // the element pressed last frame, released in this one
  int64_t wait_until_ = 0;      // frame count before which nothing is pressed
  int64_t idle_since_ = -1;     // first frame of the current stretch with nothing to press
  int32_t claiming_id_ = -1;    // the quest whose panel press was made
  bool close_menus_ = false;    // after a claim: back to the town view before the next guide
  int claimed_ = 0;
};

}  // namespace app
