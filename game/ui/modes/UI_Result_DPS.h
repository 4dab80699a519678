#pragma once
// A damage ranking result: the caller's ranking and damage texts, an optional medal, and a reward
// button; once the reward is claimed the button gives way to a countdown to the next server midnight,
// redrawn every game second while the panel is open. Home loads the town.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "engine/task/TaskScheduler.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class UI_Result_DPS : public eng::Component {
  ENG_COMPONENT(UI_Result_DPS)

 public:
  static constexpr float kCloseSeconds = 0.8f;
  static constexpr const char* kTownScene = "Town";
  static constexpr const char* kCountdownPrefix = "초기화까지";

  UI_Result_DPS() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::animOut, &Self::imgMedal, &Self::btnHome, &Self::btnReward, &Self::textRank, &Self::textDamage,
      &Self::textGetRewardButton, &Self::textGetRewardNextTime);
  }

  std::vector<eng::Ref<eng::TweenAnimation>> animOut;
  eng::Ref<eng::Image> imgMedal;
  eng::Ref<eng::Button> btnHome;
  eng::Ref<eng::Button> btnReward;
  eng::Ref<eng::TextBase> textRank;
  eng::Ref<eng::TextBase> textDamage;
  eng::Ref<eng::TextBase> textGetRewardButton;
  eng::Ref<eng::TextBase> textGetRewardNextTime;
  bool isShown = false;

  // No medal hides the medal image.
  void ShowResult(const std::string& rankText, const std::string& damageText, eng::SpritePtr medal);
  // Ready: the claim label and an usable button; otherwise the countdown runs.
  void UpdateUI(bool rewardReady);
  void OnClickReward();
  void GoHome();

  void Awake() override;

 private:
  eng::Task<> ResetCountdownRoutine();
  void HideAndGoToTown();

  eng::TaskHandle countdown_;
};

}  // namespace game
