/*
 * Plays out ad loads and shows without a network, using book_ for the state of the ads and
 * answers_ for the delayed callbacks. Load adds an entry and returns its id at once; the posted
 * answer then moves the entry to Loaded or FailedToLoad. Show marks it Showing and posts the
 * reward, if any, and the close. Answers look the ad up again, because Destroy may have removed it
 * in between.
 */
#include "engine/services/LocalAds.h"

#include <utility>

namespace eng {

LocalAds::LocalAds(World& world, LocalAdsOptions options) : options_(options), answers_(world) {}

void LocalAds::Initialize(const AdsConfig& config, Callback<const AdsInitResult&> on_done) {
  initialized_ = true;
  unit_ids_ = config.useTestAds ? config.test : config.production;
  answers_.Post([cb = std::move(on_done)] { cb(AdsInitResult{}); }, options_.initFrames);
}

AdId LocalAds::Load(AdFormat format, std::string_view unit_id, const AdRequest&,
                    Callback<const AdLoadResult&> on_done) {
  const AdId id = book_.Add(format, unit_id);
  const auto refused = AdBook::RefuseLoad(initialized_, unit_id);
  answers_.Post(
      [this, id, refused, cb = std::move(on_done)] {
        AdBook::Entry* e = book_.Find(id);
        if (!e) return;  // destroyed meanwhile
        // A refused load keeps its entry, so its id stays in the book as FailedToLoad.
        e->state = refused ? AdBook::State::FailedToLoad : AdBook::State::Loaded;
        cb(refused ? AdLoadResult{false, *refused} : AdLoadResult{});
      },
      refused ? 1 : options_.loadFrames);
  return id;
}

void LocalAds::Show(AdId ad, AdShowCallbacks callbacks) {
  if (const auto refused = book_.RefuseShow(ad)) {
    // Tells an id that was never in the book, which still gets its error, from an ad destroyed
    // before delivery, which gets no callback.
    const bool known = book_.Find(ad) != nullptr;
    answers_.Post([this, ad, known, error = *refused, cb = std::move(callbacks.onFailedToShow)] {
      if (known && !book_.Find(ad)) return;
      cb(error);
    });
    return;
  }
  AdBook::Entry& entry = *book_.Find(ad);
  entry.state = AdBook::State::Showing;
  const bool rewarded = entry.format == AdFormat::Rewarded;
  const int reward_at = options_.rewardFrames < 1 ? 1 : options_.rewardFrames;
  if (rewarded) {
    answers_.Post(
        [this, ad, cb = std::move(callbacks.onUserEarnedReward)] {
          if (book_.Find(ad)) cb(AdReward{});
        },
        reward_at);
  }
  answers_.Post(
      [this, ad, cb = std::move(callbacks.onClosed)] {
        AdBook::Entry* e = book_.Find(ad);
        if (!e) return;
        e->state = AdBook::State::Shown;
        cb();
      },
      (rewarded ? reward_at : 0) + (options_.closeFrames < 1 ? 1 : options_.closeFrames));
}

}  // namespace eng
