#pragma once
// The game server as the clock and the save upload call it. The server client plugs itself into the
// world's slot; until it does (and once it is gone) the callers find nothing and send nothing.
#include <string_view>

#include "engine/event/Callback.h"

namespace game {

class IGameServer {
 public:
  virtual ~IGameServer() = default;
  // Sends one game event (a keep-alive first); does nothing while offline. Callers rely on nothing
  // but the call returning.
  virtual void SendGEvent(std::string_view eventCode, std::string_view text1, std::string_view text2) = 0;
  // Opens the connection again when the device is online; nothing when offline.
  virtual void TryConnect() = 0;
};

class GameServerSlot {
 public:
  // The plugged-in server, or null (none plugged in, or its owner destroyed).
  static IGameServer* Get();
  // The owner (a component or a Lifetime object) makes the slot read empty once it dies.
  static void Set(IGameServer* server, eng::CallbackOwner owner);
  static void Clear() { Set(nullptr, {}); }
};

}  // namespace game
