#pragma once
// The player the headless run stands in for: what a newcomer does with their hands once the normal
// mine is shown. A new player opens the starter equipment boxes and wears what they hold (the squad
// deals the worn weapon's attack), then taps each skill button once when it is first ready; the
// buttons use their skills by themselves from then on. Asked to, after a game minute in the mine it
// also plays each side mode once from the town's contents screen: it presses the mode's enter button,
// leaves a run still going after a game minute and a half by the go-home button, and closes the result
// screen. Taps go through the UI driver's input calls. It taps each supply plane as it crosses the
// mine (it gives supplies; a guide quest asks for it too) and prints its pass as it ends ("supply
// plane: crossing the mine", with " | tapped" when it was). Once the gear is worn it follows the guide
// quests: it presses what the pointing box points at, claims each finished quest on the quest panel,
// takes the plane's offer and keeps the squad filled (see GuideFollower).
#include <array>
#include <functional>
#include <string>

#include "app/GuideFollower.h"
#include "engine/core/Ref.h"
#include "engine/event/Signal.h"
#include "engine/scene/SceneObject.h"

namespace eng {
class World;
}

namespace app {

class ScriptedPlayer {
 public:
  static constexpr int kSkillButtons = 4;
  // Frames between two looks at the skill buttons.
  static constexpr int kSkillLookFrames = 30;

  // One look at the game after a frame; does nothing before the record is loaded and "Mine" is shown.
  // Lines for the run's output ("equipment: ...") go to the sink.
  void Poll(eng::World& world, const std::function<void(const std::string&)>& print);

  bool gearDone() const { return gear_done_; }
  bool tapped(int button) const { return tapped_.at(static_cast<size_t>(button)); }

  // The guide quests are followed unless switched off (the side-mode tour switches them off).
  void FollowGuide(bool on) { follow_guide_ = on; }
  // Frames between two looks for a supply plane to tap.
  static constexpr int kPlaneLookFrames = 10;
  // Supply planes are tapped unless switched off.
  void TapPlanes(bool on) { tap_planes_ = on; }
  const GuideFollower& guide() const { return guide_; }

  // The side modes' tour, in this order; off unless asked for.
  static constexpr std::array<const char*, 4> kSideModePanels = {"UI_GoldenTemple", "UI_BlockMine", "UI_Boss",
                                                                 "UI_InfiniteMine"};
  // Game seconds in the mine before the tour, and in a run before the player goes home (the timed
  // modes end sooner by themselves; the infinite mine goes on while kills feed its clock).
  static constexpr double kMineSecondsBeforeTour = 60;
  static constexpr double kRunSecondsBeforeHome = 90;
  void PlaySideModes(bool on) { side_modes_ = on; }
  // Side modes whose run was played to its end and the mine shown again.
  int sideModesPlayed() const { return side_modes_played_; }
  bool sideModesDone() const { return tour_ == Tour::Done; }

 private:
  enum class Tour { Waiting, OpenContents, PressEnter, Entering, InRun, Done };

  void WearStarterGear(const std::function<void(const std::string&)>& print);
  void TapReadySkills(eng::World& world);
  // The skill buttons' faces and locks, found once and again after a scene loads or when one went.
  void FindSkillButtons(eng::World& world);
  bool WatchSupplyPlane(eng::World& world, const std::function<void(const std::string&)>& print);
  void TourSideModes(eng::World& world, const std::function<void(const std::string&)>& print);
  void NextSideMode();

  bool gear_done_ = false;
  std::array<bool, kSkillButtons> tapped_{};
  struct SkillButton {
    eng::Ref<eng::SceneObject> face;
    eng::Ref<eng::SceneObject> lock;
  };
  std::array<SkillButton, kSkillButtons> skill_buttons_{};
  bool skills_found_ = false;
  const eng::World* skills_world_ = nullptr;
  eng::Connection scene_loaded_;
  bool plane_seen_ = false;
  bool plane_tapped_ = false;
  bool tap_planes_ = true;
  bool follow_guide_ = true;
  GuideFollower guide_;

  bool side_modes_ = false;
  Tour tour_ = Tour::Waiting;
  size_t side_mode_ = 0;
  int side_modes_played_ = 0;
  // Game seconds: when the mine was first shown, when the current step may go on, and when the run
  // began.
  double mine_since_ = -1;
  double wait_until_ = 0;
  double run_since_ = 0;
  std::string run_scene_;
  bool went_home_ = false;
};

// True once the record is loaded and the normal mine's scene is the active one.
bool InMine(const eng::World& world);

}  // namespace app
