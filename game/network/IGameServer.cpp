#include "game/network/IGameServer.h"

#include "engine/scene/World.h"

namespace game {

namespace {
struct GameServerState {
  IGameServer* server = nullptr;
  eng::CallbackOwner owner;
};
}  // namespace

IGameServer* GameServerSlot::Get() {
  eng::World* world = eng::World::CurrentOrNull();
  if (!world) return nullptr;
  auto& state = world->Statics<GameServerState>();
  if (state.server && !state.owner.Alive()) state = {};
  return state.server;
}

void GameServerSlot::Set(IGameServer* server, eng::CallbackOwner owner) {
  auto& state = eng::World::Current().Statics<GameServerState>();
  state.server = server;
  state.owner = server ? std::move(owner) : eng::CallbackOwner{};
}

}  // namespace game
