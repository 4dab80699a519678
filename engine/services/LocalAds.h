#pragma once
// The app's ads: every load fills after a few frames, and every show earns its reward and then
// closes, each on a later frame. Nothing is shown and nothing leaves the machine.
#include "engine/services/AdBook.h"
#include "engine/services/Ads.h"
#include "engine/services/ServiceAnswers.h"

namespace eng {

class World;

struct LocalAdsOptions {
  int initFrames = 1;
  int loadFrames = 1;    // load call -> loaded
  int rewardFrames = 1;  // show call -> reward earned
  int closeFrames = 1;   // reward earned -> closed
};

class LocalAds : public Ads {
 public:
  explicit LocalAds(World& world, LocalAdsOptions options = {});

  void Initialize(const AdsConfig& config, Callback<const AdsInitResult&> on_done) override;
  bool IsInitialized() const override { return initialized_; }
  const AdUnitIds& UnitIds() const override { return unit_ids_; }
  AdId Load(AdFormat format, std::string_view unit_id, const AdRequest& request,
            Callback<const AdLoadResult&> on_done) override;
  bool IsLoaded(AdId ad) const override { return book_.IsLoaded(ad); }
  void Show(AdId ad, AdShowCallbacks callbacks) override;
  void Destroy(AdId ad) override { book_.Remove(ad); }

  LocalAdsOptions& options() { return options_; }

 private:
  LocalAdsOptions options_;
  bool initialized_ = false;
  AdUnitIds unit_ids_;
  AdBook book_;
  ServiceAnswers answers_;  // last: dies first, so no answer outlives the book
};

}  // namespace eng
