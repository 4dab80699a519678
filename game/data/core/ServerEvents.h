#pragma once
// The events around the game server, loading and cloud saving. One hub per world, made on first use.
#include <map>
#include <string>

#include "game/core/ActionList.h"

namespace game {

class ServerEvents {
 public:
  static ServerEvents& Get();

  ActionList onConnected;
  ActionList onConnectFailed;
  // Raised by the save manager at the end of every load, also when the record was refused.
  ActionList onDataLoaded;
  // The cloud save's success flag.
  ListenerEvent<bool> onCloudSaved;
  ActionList onLoginRetry;

  // The event of a server message code, made empty on first request and kept.
  ListenerEvent<std::string>& GetCodeEvent(const std::string& code) { return codeEvents[code]; }

  std::map<std::string, ListenerEvent<std::string>> codeEvents;
};

}  // namespace game
