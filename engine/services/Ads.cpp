/*
 * Names ad formats and error codes for log lines, and keeps the table of ads with the checks made
 * before a load or show. An ad enters the table as Loading; later states are written by the
 * callers through the pointer from Find. Both refusal checks return an error to report, or nullopt
 * to go ahead.
 */
#include "engine/services/Ads.h"

#include "engine/services/AdBook.h"

namespace eng {

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded:
      return "Rewarded";
    case AdFormat::AppOpen:
      return "AppOpen";
  }
  return "?";
}

const char* AdErrorCodeName(AdErrorCode code) {
  switch (code) {
    case AdErrorCode::NoFill:
      return "NoFill";
    case AdErrorCode::NetworkError:
      return "NetworkError";
    case AdErrorCode::InternalError:
      return "InternalError";
    case AdErrorCode::InvalidRequest:
      return "InvalidRequest";
    case AdErrorCode::NotInitialized:
      return "NotInitialized";
    case AdErrorCode::NotLoaded:
      return "NotLoaded";
    case AdErrorCode::UnknownAd:
      return "UnknownAd";
  }
  return "?";
}

AdId AdBook::Add(AdFormat format, std::string_view unit_id) {
  // Ids count up from 1 and are not reused after Remove, so 0 stays free to mean no ad.
  const AdId id = next_++;
  ads_[id] = Entry{format, std::string(unit_id), State::Loading};
  return id;
}

AdBook::Entry* AdBook::Find(AdId ad) {
  auto it = ads_.find(ad);
  return it == ads_.end() ? nullptr : &it->second;
}

const AdBook::Entry* AdBook::Find(AdId ad) const {
  auto it = ads_.find(ad);
  return it == ads_.end() ? nullptr : &it->second;
}

bool AdBook::Remove(AdId ad) { return ads_.erase(ad) > 0; }

bool AdBook::IsLoaded(AdId ad) const {
  const Entry* e = Find(ad);
  return e && e->state == State::Loaded;
}

std::optional<AdError> AdBook::RefuseLoad(bool initialized, std::string_view unit_id) {
  // Checked first, so an empty unit id before initialisation reports NotInitialized, not
  // InvalidRequest.
  if (!initialized)
    return AdError{AdErrorCode::NotInitialized, "ads are not initialised", "no request was sent"};
  if (unit_id.empty()) return AdError{AdErrorCode::InvalidRequest, "empty ad unit id", "no request was sent"};
  return std::nullopt;
}

std::optional<AdError> AdBook::RefuseShow(AdId ad) const {
  const Entry* e = Find(ad);
  if (!e) return AdError{AdErrorCode::UnknownAd, "no ad " + std::to_string(ad), ""};
  // Loading, FailedToLoad, Showing and Shown are all refused alike.
  if (e->state != State::Loaded)
    return AdError{AdErrorCode::NotLoaded, "ad " + std::to_string(ad) + " is not loaded", ""};
  return std::nullopt;
}

}  // namespace eng
