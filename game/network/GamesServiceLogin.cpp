/*
 * Passes sign-in calls on to the platform's games service, which the constructor configures first.
 */
#include "game/network/GamesServiceLogin.h"

#include "engine/services/GamesService.h"
#include "engine/services/Platform.h"

namespace game {

namespace {
// Looked up anew at each call, so no reference to the service is kept.
eng::GamesService& Games() { return eng::Platform::Of(SingletonWorld()).games(); }
}  // namespace

GamesServiceLogin::GamesServiceLogin() {
  eng::GamesServiceConfig config;
  config.savedGames = true;
  config.debugLogging = true;
  Games().Initialize(config);
}

bool GamesServiceLogin::IsSignedIn() const { return Games().IsSignedIn(); }

void GamesServiceLogin::SignIn(eng::Action successCallback, eng::Action failCallback) {
  // The lambda holds its own copies of both actions, so the caller's may go before the answer
  // comes.
  Games().SignIn(eng::Callback<eng::GamesStatus>([successCallback, failCallback](eng::GamesStatus status) {
    const eng::Action& answer = status == eng::GamesStatus::Success ? successCallback : failCallback;
    if (answer) answer();
  }));
}

}  // namespace game
