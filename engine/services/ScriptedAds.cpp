/*
 * Plays the ad network from queues of scripted outcomes. Load and Show settle their outcome during
 * the call, taking a script only if the call is not refused, and hand a closure to answers_ that
 * delivers it later. The closure looks the ad up in book_ again when it runs, because the ad can
 * be destroyed while the answer waits.
 */
#include "engine/services/ScriptedAds.h"

#include <utility>

namespace eng {

ScriptedAds::ScriptedAds(World& world) : answers_(world) {}

void ScriptedAds::Initialize(const AdsConfig& config, Callback<const AdsInitResult&> on_done) {
  ++counts_.initialize;
  initialized_ = true;
  unit_ids_ = config.useTestAds ? config.test : config.production;
  // initialized_ is already true here, so a Load made before this answer arrives is not refused
  // for lack of initialization. The result is copied now; a later SetInitResult does not change a
  // waiting answer.
  answers_.Answer([result = init_result_, cb = std::move(on_done)] { cb(result); });
}

AdId ScriptedAds::Load(AdFormat format, std::string_view unit_id, const AdRequest&,
                       Callback<const AdLoadResult&> on_done) {
  ++counts_.load;
  loaded_unit_ids_.emplace_back(unit_id);
  // The ad is added before the refusal check, so even a refused load returns an id that counts in
  // LiveAds until Destroy.
  const AdId id = book_.Add(format, unit_id);
  AdLoadResult result;
  if (const auto refused = AdBook::RefuseLoad(initialized_, unit_id)) {
    result = {false, *refused};
  } else if (!load_scripts_.empty()) {
    const AdLoadScript script = std::move(load_scripts_.front());
    load_scripts_.pop_front();
    result = {script.ok, script.error};
  }
  answers_.Answer([this, id, result, cb = std::move(on_done)] {
    AdBook::Entry* e = book_.Find(id);
    // An ad destroyed while its load was waiting gets no callback.
    if (!e) return;
    e->state = result.ok ? AdBook::State::Loaded : AdBook::State::FailedToLoad;
    cb(result);
  });
  return id;
}

void ScriptedAds::Show(AdId ad, AdShowCallbacks callbacks) {
  ++counts_.show;
  if (const auto refused = book_.RefuseShow(ad)) {
    const bool known = book_.Find(ad) != nullptr;
    answers_.Answer([this, ad, known, error = *refused, cb = std::move(callbacks.onFailedToShow)] {
      // An id unknown at the call still hears its failure, while an ad destroyed since then hears
      // nothing.
      if (known && !book_.Find(ad)) return;
      cb(error);
    });
    return;
  }
  AdBook::Entry& entry = *book_.Find(ad);
  entry.state = AdBook::State::Showing;
  AdShowScript script;
  if (!show_scripts_.empty()) {
    script = std::move(show_scripts_.front());
    show_scripts_.pop_front();
  }
  // The default script is Earn, so an ad of another format simply closes without a reward.
  const bool earns = script.outcome == AdShowScript::Outcome::Earn && entry.format == AdFormat::Rewarded;
  answers_.Answer(
      [this, ad, earns, script, cb = std::move(callbacks)] { DeliverShow(ad, earns, script, cb); });
}

void ScriptedAds::DeliverShow(AdId ad, bool earns, const AdShowScript& script, const AdShowCallbacks& cb) {
  AdBook::Entry* e = book_.Find(ad);
  if (!e) return;
  e->state = AdBook::State::Shown;
  if (script.twice) {
    AdShowScript again = script;
    // Clearing the flag on the copy ends the repetition after the second delivery.
    again.twice = false;
    answers_.Answer([this, ad, earns, again, cb] { DeliverShow(ad, earns, again, cb); });
  }
  if (script.outcome == AdShowScript::Outcome::Fail) {
    cb.onFailedToShow(script.error);
    return;
  }
  if (earns) cb.onUserEarnedReward(AdReward{});
  if (book_.Find(ad)) cb.onClosed();  // the reward handler may have destroyed the ad
}

void ScriptedAds::Destroy(AdId ad) {
  ++counts_.destroy;
  book_.Remove(ad);
}

}  // namespace eng
