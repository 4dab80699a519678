/*
 * Runs a start at once and reports its outcome through answers_, with state_ deciding whether a
 * new start may run.
 */
#include "engine/services/OnlineServices.h"

namespace eng {

void OnlineServices::Initialize(const OnlineServicesOptions& options, Callback<bool, std::string> done) {
  // Uninitialized and Failed get past this check, so a failed start can be tried again.
  if (state_ == OnlineServicesState::Initializing || state_ == OnlineServicesState::Initialized) {
    const bool ok = state_ == OnlineServicesState::Initialized;
    answers_.Post([done, ok] { done(ok, ok ? std::string() : std::string("initialisation in progress")); });
    return;
  }
  state_ = OnlineServicesState::Initializing;
  environment_ = options.environmentName;
  ++starts_;
  std::string error = Start(options);
  answers_.Post([this, done, error = std::move(error)] {
    state_ = error.empty() ? OnlineServicesState::Initialized : OnlineServicesState::Failed;
    done(error.empty(), error);
  });
}

}  // namespace eng
