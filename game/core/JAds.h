#pragma once
// Rewarded video advertisements for the game's ad rewards. A screen asks ShowVideoAd with a result
// callback and learns whether the player earned the reward. One advertisement is kept loaded in
// advance on the platform's ads service and the next one is loaded after each use; a failed load is
// logged and loading starts again at once (the service answers a frame later, so that is at most
// one load per frame). While isFreeAds is set (the ads-removal product is owned) every request
// counts as rewarded without showing anything.
//
// Every request is answered exactly once, then its callback is dropped:
//   - free ads: true at once, then onEventAds and a new load;
//   - a loaded advertisement: shown; true 0.2 s of game time after the reward is earned (then
//     onEventAds and a new load), false when it closes without the reward or fails to show (then a
//     new load);
//   - none loaded: the notice kNoAdsNotice, false and a new load.
// A new request while an earlier one still waits answers the earlier one false first. A request in
// the 0.2 s after an earned reward gets the notice and false; the reward stays with the request that
// earned it.
//
// A persistent singleton of the set-up scene; the unit ids are build settings.
#include <cstdint>
#include <string>

#include "engine/event/Callback.h"
#include "engine/services/Ads.h"
#include "engine/task/Task.h"
#include "game/core/ActionList.h"
#include "game/core/JSingletonBehaviour.h"

namespace game {

class JAds : public JSingletonBehaviour<JAds> {
  ENG_COMPONENT(JAds)

 public:
  static constexpr const char* kNoAdsNotice = "시청가능한 광고가 없습니다\n잠시후 다시 시도해주세요";
  static constexpr const char* kShowLog = "광고 준비됨 시청";
  static constexpr float kRewardDelay = 0.2f;
  static constexpr const char* kRewardRoutine = "RewardAfterDelay";

  // After each rewarded or free view.
  ActionList onEventAds;
  // Each time an advertisement has finished loading.
  ActionList onAdsLoad;
  // Written by the ads-removal product.
  bool isFreeAds = false;
  // The callback of the request that waits for its answer, if any.
  eng::Callback<bool> onVideoResult;
  // The advertisement loaded, loading or shown; 0 for none.
  eng::AdId rewardedAd = 0;
  std::string testAdUnitId;
  std::string productionAdUnitId;
  // Chosen at the first load and kept.
  std::string currentAdUnitId;
  bool isInitialized = false;

  // The callback may be empty.
  void ShowVideoAd(eng::Callback<bool> callback);
  bool IsLoadedAds() const;
  // Drops the previous advertisement and loads a fresh one.
  void LoadRewardedAd();

  // The first load.
  void Start() override;

 private:
  void InitializeAds();
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const eng::AdError& error);
  void HandleUserEarnedReward(eng::AdId ad);
  void HandleAdClosed(eng::AdId ad);
  void HandleAdFailedToShow(eng::AdId ad);
  eng::Task<> RewardAfterDelay();
  void DeliverPendingReward();
  // The callback with true, onEventAds, the next load.
  void CompleteReward(eng::Callback<bool> callback);
  // Drops the waiting request's callback, then calls it with the answer.
  void Answer(bool rewarded);
  eng::Ads& ads() const;

  // The advertisement being shown and whether it has earned its reward.
  eng::AdId shown_ad_ = 0;
  bool reward_earned_ = false;
  // An earned reward waiting out its delay, and the callback it goes to.
  bool reward_pending_ = false;
  eng::Callback<bool> reward_callback_;
  uint64_t load_ticket_ = 0;
};

}  // namespace game
