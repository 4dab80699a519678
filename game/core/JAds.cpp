/*
 * Keeps one rewarded advertisement loaded and turns the ads service's callbacks into a single
 * answer per request. A show request is stored in onVideoResult, then either answered on the spot
 * or left for the reward, close or show-failure handler. An earned reward moves the callback to
 * reward_callback_, and a short task delivers it. The load ticket and shown_ad_ let late callbacks
 * of a replaced advertisement be recognised and ignored.
 */
#include "game/core/JAds.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/services/GamesService.h"
#include "engine/services/Platform.h"
#include "game/core/JCore_UI.h"
#include "game/core/WaitCache.h"
#include "game/data/core/GameConfig.h"

namespace game {

namespace {
// Tags that give the service callbacks an identity of their own.
const char kLoadTag = 0;
const char kRewardTag = 0;
const char kClosedTag = 0;
const char kFailedTag = 0;
}  // namespace

eng::Ads& JAds::ads() const { return eng::Platform::Of(world()).ads(); }

void JAds::Start() {
  // A second object beside the accessor's instance leaves the loading to it.
  if (IsInstance()) LoadRewardedAd();
}

void JAds::InitializeAds() {
  eng::AdsConfig config = BuildSettings::Get().ads;
  // Test units need both the config flag and a debug build, so a release build uses the production
  // unit whatever the flag says.
  config.useTestAds = GameConfig::Get().useTestAds && eng::kDebugBuild;
  ads().Initialize(config, {});
  testAdUnitId = config.test.rewarded;
  productionAdUnitId = config.production.rewarded;
  currentAdUnitId = config.useTestAds ? testAdUnitId : productionAdUnitId;
  isInitialized = true;
}

void JAds::LoadRewardedAd() {
  if (!isInitialized) InitializeAds();
  if (rewardedAd) {
    ads().Destroy(rewardedAd);
    // Clearing shown_ad_ makes later reward, close and failure callbacks of the destroyed
    // advertisement fail their id check.
    if (shown_ad_ == rewardedAd) shown_ad_ = 0;
    rewardedAd = 0;
  }
  // Each load takes a new number: if load 1 is still running when load 2 starts, the result of 1
  // finds load_ticket_ at 2 and is dropped.
  const uint64_t ticket = ++load_ticket_;
  eng::Callback<const eng::AdLoadResult&> on_done(
      eng::CallbackKey{this, &kLoadTag, ticket},
      [this, ticket](const eng::AdLoadResult& result) {
        if (ticket != load_ticket_) return;  // an advertisement dropped since
        if (result.ok) {
          HandleRewardedAdLoaded();
        } else {
          HandleRewardedAdFailedToLoad(result.error);
        }
      },
      eng::CallbackOwner::For(this));
  rewardedAd = ads().LoadRewarded(currentAdUnitId, eng::AdRequest{}, std::move(on_done));
}

// A nonzero id may still be loading, so the service is asked as well.
bool JAds::IsLoadedAds() const { return isFreeAds || (rewardedAd && ads().IsLoaded(rewardedAd)); }

void JAds::HandleRewardedAdLoaded() { onAdsLoad.Invoke(); }

void JAds::HandleRewardedAdFailedToLoad(const eng::AdError& error) {
  eng::Log::Error(error.responseInfo);
  LoadRewardedAd();
}

void JAds::ShowVideoAd(eng::Callback<bool> callback) {
  if (onVideoResult) Answer(false);
  onVideoResult = std::move(callback);

  if (isFreeAds) {
    eng::Callback<bool> rewarded = std::move(onVideoResult);
    onVideoResult = {};
    CompleteReward(std::move(rewarded));
    return;
  }

  if (!reward_pending_ && IsLoadedAds()) {
    eng::Log::Error(kShowLog);
    const eng::AdId ad = rewardedAd;
    // The id and the cleared flag are set before Show, so a callback that arrives during the call
    // already matches.
    shown_ad_ = ad;
    reward_earned_ = false;
    eng::AdShowCallbacks callbacks;
    const eng::CallbackOwner owner = eng::CallbackOwner::For(this);
    callbacks.onUserEarnedReward = eng::Callback<const eng::AdReward&>(
        eng::CallbackKey{this, &kRewardTag, ad},
        [this, ad](const eng::AdReward&) { HandleUserEarnedReward(ad); }, owner);
    callbacks.onClosed = eng::Action(
        eng::CallbackKey{this, &kClosedTag, ad}, [this, ad] { HandleAdClosed(ad); }, owner);
    callbacks.onFailedToShow = eng::Callback<const eng::AdError&>(
        eng::CallbackKey{this, &kFailedTag, ad},
        [this, ad](const eng::AdError&) { HandleAdFailedToShow(ad); }, owner);
    ads().Show(ad, std::move(callbacks));
    return;
  }

  // While an earned reward waits out its delay the next load follows it.
  if (!reward_pending_) LoadRewardedAd();
  JCore_UI::ShowNotice(kNoAdsNotice, eng::LogLevel::Info);
  Answer(false);
}

void JAds::HandleUserEarnedReward(eng::AdId ad) {
  // A second reward callback for the same showing is ignored.
  if (ad != shown_ad_ || reward_earned_) return;
  reward_earned_ = true;
  reward_pending_ = true;
  // Moved out of onVideoResult, so a request made during the delay, which answers that field
  // false, cannot take this reward away.
  reward_callback_ = std::move(onVideoResult);
  onVideoResult = {};
  // An inactive object runs no delay: the reward is reported at once.
  if (world().Tasks().Start(this, RewardAfterDelay(), std::string(kRewardRoutine)).IsEmpty())
    DeliverPendingReward();
}

void JAds::DeliverPendingReward() {
  // Cleared before the callback runs, so a request made from inside it is not turned away as if a
  // reward were still pending.
  reward_pending_ = false;
  eng::Callback<bool> callback = std::move(reward_callback_);
  reward_callback_ = {};
  CompleteReward(std::move(callback));
}

void JAds::HandleAdClosed(eng::AdId ad) {
  if (ad != shown_ad_) return;
  shown_ad_ = 0;
  if (reward_earned_) return;  // the reward answers
  Answer(false);
  LoadRewardedAd();
}

void JAds::HandleAdFailedToShow(eng::AdId ad) {
  if (ad != shown_ad_) return;
  shown_ad_ = 0;
  if (reward_earned_) return;
  Answer(false);
  LoadRewardedAd();
}

eng::Task<> JAds::RewardAfterDelay() {
  const eng::Wait& wait = WaitCache::Instance().WaitSeconds(kRewardDelay);
  co_await wait;
  DeliverPendingReward();
}

void JAds::CompleteReward(eng::Callback<bool> callback) {
  if (callback) detail::CallContained([&callback] { callback(true); });
  onEventAds.Invoke();
  LoadRewardedAd();
}

void JAds::Answer(bool rewarded) {
  // The field is emptied before the call, so a new request made by the callback stays stored
  // instead of being wiped afterwards.
  eng::Callback<bool> callback = std::move(onVideoResult);
  onVideoResult = {};
  if (callback) detail::CallContained([&callback, rewarded] { callback(rewarded); });
}

}  // namespace game
