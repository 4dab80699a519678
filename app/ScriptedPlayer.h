#pragma once
// The player the headless run stands in for: what a newcomer does with their hands once the normal
// mine is shown. A new player opens the starter equipment boxes and wears what they hold (the squad
// deals the worn weapon's attack), then taps each skill button once when it is first ready; the
// buttons use their skills by themselves from then on. Taps go through the UI driver's input calls.
// It watches the supply planes go by ("supply plane: crossing the mine" as each one comes) and leaves
// them untapped.
#include <array>
#include <functional>
#include <string>

namespace eng {
class World;
}

namespace app {

class ScriptedPlayer {
 public:
  static constexpr int kSkillButtons = 4;

  // One look at the game after a frame; does nothing before the record is loaded and "Mine" is shown.
  // Lines for the run's output ("equipment: ...") go to the sink.
  void Poll(eng::World& world, const std::function<void(const std::string&)>& print);

  bool gearDone() const { return gear_done_; }
  bool tapped(int button) const { return tapped_.at(static_cast<size_t>(button)); }

 private:
  void WearStarterGear(const std::function<void(const std::string&)>& print);
  void TapReadySkills(eng::World& world);
  void WatchSupplyPlane(const std::function<void(const std::string&)>& print);

  bool gear_done_ = false;
  std::array<bool, kSkillButtons> tapped_{};
  bool plane_seen_ = false;
};

// True once the record is loaded and the normal mine's scene is the active one.
bool InMine(const eng::World& world);

}  // namespace app
