#pragma once
// The result of a normal mine run: play time, coins per second, the coins and gem stones earned, a
// win or loss decoration, and an advertisement offer (once per five minutes of the game clock) that
// pays the run's coins and gem stones a second time, counting the extra up in 50 steps. Home loads
// the town.
#include <cstdint>
#include <vector>

#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class AdsTimer;

class UI_Result_Mine : public eng::Component {
  ENG_COMPONENT(UI_Result_Mine)

 public:
  static constexpr float kCloseSeconds = 0.8f;
  static constexpr const char* kTownScene = "Town";
  static constexpr int32_t kCountSteps = 50;
  static constexpr float kStepSeconds = 0.02f;
  static constexpr const char* kAdsReady = "광고 보고\n추가 보상 획득";
  static constexpr const char* kAdsWaiting = "다음 광고 보상\n";
  static constexpr const char* kAdsTaken = "이미보상을\n받았습니다.";

  UI_Result_Mine() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::animOut, &Self::decoWin, &Self::decoLose, &Self::textPlayTime, &Self::textCoinPerSec,
      &Self::textCoin, &Self::textGem, &Self::btnGoHome, &Self::btnAds, &Self::effectAds, &Self::textAds,
      &Self::tipAdsDouble);
  }

  std::vector<eng::Ref<eng::TweenAnimation>> animOut;
  eng::Ref<eng::SceneObject> decoWin;
  eng::Ref<eng::SceneObject> decoLose;
  eng::Ref<eng::TextBase> textPlayTime;
  eng::Ref<eng::TextBase> textCoinPerSec;
  eng::Ref<eng::TextBase> textCoin;
  eng::Ref<eng::TextBase> textGem;
  eng::Ref<eng::Button> btnGoHome;
  eng::Ref<eng::Button> btnAds;
  eng::Ref<eng::SceneObject> effectAds;
  eng::Ref<eng::TextBase> textAds;
  eng::Ref<eng::SceneObject> tipAdsDouble;
  int32_t playSeconds = 0;
  double coins = 0;
  double gems = 0;
  double shownCoins = 0;
  double shownGems = 0;

  void ShowResult(int32_t playSeconds, double coins, double gems, bool win);
  void UpdateUI();
  // Every second while shown: the offer follows the advertisement timer.
  void UpdateBtnAds();
  // The offer is taken: the button stops and the advertisement is asked; a watched one pays.
  void OnClickAds();
  void OnAdsResult(bool watched);
  // Pays the offer: the timer waits five minutes, the coins and gem stones again, a save, the count-up.
  void GetDoubleResult();
  void AddShownReward(double dCoins, double dGems);
  void GoHome();
  void CloseResult();

  void Awake() override;
  void OnDestroy() override;

 private:
  static AdsTimer* Timer();
  eng::Task<> CountUpRoutine();
  void HideAndGoToTown();
  eng::Subscriptions ticking_;
};

}  // namespace game
