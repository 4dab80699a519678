#pragma once
// Bookkeeping shared by the ads implementations: the ads made so far, their state, and the checks
// every implementation applies before it answers.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/Ads.h"

namespace eng {

class AdBook {
 public:
  enum class State { Loading, Loaded, FailedToLoad, Showing, Shown };
  struct Entry {
    AdFormat format = AdFormat::Rewarded;
    std::string unitId;
    State state = State::Loading;
  };

  AdId Add(AdFormat format, std::string_view unit_id);
  Entry* Find(AdId ad);
  const Entry* Find(AdId ad) const;
  bool Remove(AdId ad);
  bool IsLoaded(AdId ad) const;
  size_t Size() const { return ads_.size(); }

  // The failure a load must report without reaching the network, if any.
  static std::optional<AdError> RefuseLoad(bool initialized, std::string_view unit_id);
  // The failure a show must report instead of showing, if any.
  std::optional<AdError> RefuseShow(AdId ad) const;

 private:
  std::map<AdId, Entry> ads_;
  AdId next_ = 1;
};

}  // namespace eng
