/*
 * Get and Set share one OwnedSlot for the IGameServer type, so both see the same server.
 */
#include "game/network/IGameServer.h"

#include "game/core/OwnedSlot.h"

namespace game {

IGameServer* GameServerSlot::Get() { return OwnedSlot<IGameServer>::Get(); }

void GameServerSlot::Set(IGameServer* server, eng::CallbackOwner owner) {
  OwnedSlot<IGameServer>::Set(server, std::move(owner));
}

}  // namespace game
