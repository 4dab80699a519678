#pragma once
// Ads: rewarded and app-open advertisements of the phone platform.
//
// Every answer comes in a later frame through the world's completion queue (see ServiceAnswers.h),
// never inside the call. A load answers exactly once: loaded or failed to load. A show answers with
// at most one reward (rewarded ads only) followed by exactly one end: closed, or failed to show.
// Destroying an ad drops whatever it still had to say. Callbacks bound to a component that has been
// destroyed in the meantime are not called.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/event/Callback.h"

namespace eng {

enum class AdFormat { Rewarded, AppOpen };
const char* AdFormatName(AdFormat format);

// Why an ad did not load or show; the name goes into log lines.
enum class AdErrorCode {
  NoFill,  // nothing to show for this unit right now
  NetworkError,
  InternalError,
  InvalidRequest,  // unknown unit id, empty unit id
  NotInitialized,  // a load before Initialize
  NotLoaded,       // a show of an ad that is not (or no longer) loaded
  UnknownAd,       // a show of a destroyed or never-made ad
};
const char* AdErrorCodeName(AdErrorCode code);

struct AdError {
  AdErrorCode code = AdErrorCode::InternalError;
  std::string message;
  // The network's own account of the request, for the game's error log.
  std::string responseInfo;
};

struct AdReward {
  std::string type = "reward";
  double amount = 1;
};

// Test and production unit ids are settings; Initialize picks one set for the rest of the run.
struct AdUnitIds {
  std::string rewarded;
  std::string appOpen;
};

struct AdsConfig {
  bool useTestAds = false;
  AdUnitIds test{"delvarin-test-rewarded", "delvarin-test-app-open"};
  AdUnitIds production;
};

struct AdsInitResult {
  bool ok = true;
  std::string message;
};

// A default request: the game sets nothing on it.
struct AdRequest {};

struct AdLoadResult {
  bool ok = true;
  AdError error;  // set when !ok
};

using AdId = uint64_t;  // 0 is no ad

struct AdShowCallbacks {
  Callback<const AdReward&> onUserEarnedReward;  // before onClosed, never for app-open ads
  Action onClosed;
  Callback<const AdError&> onFailedToShow;  // instead of onClosed
};

class Ads {
 public:
  virtual ~Ads() = default;

  // Chooses the unit ids (test or production) and starts the network; answers once.
  virtual void Initialize(const AdsConfig& config, Callback<const AdsInitResult&> on_done) = 0;
  // True from the Initialize call on (a load may follow it at once).
  virtual bool IsInitialized() const = 0;
  // The ids chosen at initialisation; empty before.
  virtual const AdUnitIds& UnitIds() const = 0;

  // Makes a new ad and starts loading it. The id names it for the other calls.
  virtual AdId Load(AdFormat format, std::string_view unit_id, const AdRequest& request,
                    Callback<const AdLoadResult&> on_done) = 0;
  // Loaded and not yet shown or destroyed. Becomes true when the loaded answer is delivered.
  virtual bool IsLoaded(AdId ad) const = 0;
  // Shows a loaded ad; it is no longer loaded from this call on.
  virtual void Show(AdId ad, AdShowCallbacks callbacks) = 0;
  // Forgets the ad and drops its pending answers. Unknown ids are ignored.
  virtual void Destroy(AdId ad) = 0;

  AdId LoadRewarded(std::string_view unit_id, const AdRequest& request,
                    Callback<const AdLoadResult&> on_done) {
    return Load(AdFormat::Rewarded, unit_id, request, std::move(on_done));
  }
  AdId LoadAppOpen(std::string_view unit_id, const AdRequest& request,
                   Callback<const AdLoadResult&> on_done) {
    return Load(AdFormat::AppOpen, unit_id, request, std::move(on_done));
  }
};

}  // namespace eng
