#pragma once
// The confirmation of a settlement ("정산"): it shows what the player will hold afterwards and ends
// the run (Reborn): the rewards are paid (or stored in the end-of-run settlement store from the bottom
// of a floor), the reborn is reported to the game server, the squad starts over at 0 m of the floor
// and the mine scene is loaded again. With three times the reward it asks for a rewarded video first.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class UI_RebornController;

class UI_RebornCheck : public eng::Component {
  ENG_COMPONENT(UI_RebornCheck)

 public:
  static constexpr const char* kGemLockedText = "10,000m 달성 이후 획득 가능";
  static constexpr const char* kTripledReport = "광고_정산3배";
  static constexpr const char* kAdFailed = "광고 실패";
  static constexpr int32_t kRebornSound = 13;
  static constexpr const char* kMineScene = "Mine";

  eng::Ref<game::UI_RebornController> UI_RebornController;
  eng::Ref<eng::TextBase> textSoulSum;
  eng::Ref<eng::TextBase> textGemSum;
  eng::Ref<eng::Button> btnReborn;
  bool isTriple = false;
  bool resumeCount = false;

  // Stops the countdown (remembering in resumeCount whether it ran), shows the panel and refreshes it.
  void OpenCheck(bool triple, bool resume);
  void UpdateUI();
  // The settlement; `triple` pays three times the reward (not from the bottom of a floor, whose
  // settlement goes to the store).
  void Reborn(bool triple);
  void OnClickReborn();
  void OnRebornAdsResult(bool success);
  double SoulReward() const;
  double GemReward() const;

  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(UI_RebornController);
    v(textSoulSum);
    v(textGemSum);
    v(btnReborn);
  }

 private:
  bool bound_ = false;
};

}  // namespace game
