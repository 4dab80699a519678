#pragma once
// Test double of the ads: each load and show takes the next scripted outcome (success when none is
// left), answers can be held back and released later, and every call is counted.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/services/AdBook.h"
#include "engine/services/Ads.h"
#include "engine/services/ServiceAnswers.h"

namespace eng {

class World;

struct AdLoadScript {
  bool ok = true;
  AdError error;
  static AdLoadScript Succeed() { return {}; }
  static AdLoadScript Fail(std::string response_info, AdErrorCode code = AdErrorCode::NoFill) {
    return {false, AdError{code, AdErrorCodeName(code), std::move(response_info)}};
  }
};

struct AdShowScript {
  enum class Outcome { Earn, CloseWithoutReward, Fail };
  Outcome outcome = Outcome::Earn;
  AdError error;  // for Fail
  // A misbehaving network: the whole answer (reward and close, or the failure) comes again at the
  // next Step after the first.
  bool twice = false;
  static AdShowScript Earn() { return {}; }
  static AdShowScript CloseWithoutReward() { return {Outcome::CloseWithoutReward, {}}; }
  static AdShowScript Fail(std::string message, AdErrorCode code = AdErrorCode::InternalError) {
    return {Outcome::Fail, AdError{code, std::move(message), ""}};
  }
  AdShowScript Twice() const {
    AdShowScript s = *this;
    s.twice = true;
    return s;
  }
};

class ScriptedAds : public Ads {
 public:
  struct Counts {
    int initialize = 0;
    int load = 0;
    int show = 0;
    int destroy = 0;
  };

  explicit ScriptedAds(World& world);

  void Initialize(const AdsConfig& config, Callback<const AdsInitResult&> on_done) override;
  bool IsInitialized() const override { return initialized_; }
  const AdUnitIds& UnitIds() const override { return unit_ids_; }
  AdId Load(AdFormat format, std::string_view unit_id, const AdRequest& request,
            Callback<const AdLoadResult&> on_done) override;
  bool IsLoaded(AdId ad) const override { return book_.IsLoaded(ad); }
  void Show(AdId ad, AdShowCallbacks callbacks) override;
  void Destroy(AdId ad) override;

  // --- Script: consumed in call order by the loads and shows that reach the network (an
  // uninitialised load or a show of an ad that is not loaded fails on its own, taking no script).
  void ScriptLoad(AdLoadScript script) { load_scripts_.push_back(std::move(script)); }
  void ScriptShow(AdShowScript script) { show_scripts_.push_back(std::move(script)); }
  void SetInitResult(AdsInitResult result) { init_result_ = std::move(result); }

  // While holding, answers are kept instead of posted; a release posts them in the order they were
  // made, and they arrive at the next Step.
  void SetHoldAnswers(bool hold) { answers_.SetHold(hold); }
  int HeldAnswers() const { return answers_.Held(); }
  void ReleaseHeld() { answers_.ReleaseAll(); }
  bool ReleaseNextHeld() { return answers_.ReleaseNext(); }

  const Counts& calls() const { return counts_; }
  // Unit ids of every load, in call order.
  const std::vector<std::string>& loadedUnitIds() const { return loaded_unit_ids_; }
  // Ads made and not destroyed.
  size_t LiveAds() const { return book_.Size(); }

 private:
  // Delivers a scripted show's answer; a script that answers twice posts itself once more.
  void DeliverShow(AdId ad, bool earns, const AdShowScript& script, const AdShowCallbacks& cb);

  bool initialized_ = false;
  AdUnitIds unit_ids_;
  AdsInitResult init_result_;
  AdBook book_;
  std::deque<AdLoadScript> load_scripts_;
  std::deque<AdShowScript> show_scripts_;
  Counts counts_;
  std::vector<std::string> loaded_unit_ids_;
  HoldableAnswers answers_;
};

}  // namespace eng
