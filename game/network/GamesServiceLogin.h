#pragma once
// The sign-in to the platform's games service (which also holds the cloud saved games). Its first use
// initialises the service with saved games and debug logging on (the engine honours the logging only
// in debug builds). The signed-in state is the platform's own.
#include "engine/event/Callback.h"
#include "game/core/JSingletonBehaviour.h"

namespace game {

class GamesServiceLogin : public Singleton<GamesServiceLogin> {
 public:
  GamesServiceLogin();

  bool IsSignedIn() const;
  // Asks the platform to sign the local user in; on its answer runs successCallback on success and
  // failCallback otherwise (an absent one is skipped).
  void SignIn(eng::Action successCallback, eng::Action failCallback);
};

}  // namespace game
