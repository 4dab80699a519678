/*
 * Hands out the settings objects kept per world and picks the client's identity: the games
 * service's user id while signed in, otherwise the device id, which is empty when the world has no
 * device.
 */
#include "game/data/items/GameConfig.h"

#include "engine/scene/World.h"
#include "engine/services/Platform.h"

namespace game {

BuildSettings& BuildSettings::Get() { return eng::World::Current().Statics<BuildSettings>(); }
GameConfig& GameConfig::Get() { return eng::World::Current().Statics<GameConfig>(); }

std::string GameConfig::DeviceId() {
  eng::DeviceInfo* device = eng::World::Current().Device();
  return device ? device->DeviceId() : std::string();
}

std::string GameConfig::ClientId() {
  eng::GamesService& games = eng::Platform::Of(eng::World::Current()).games();
  if (games.IsSignedIn()) return games.UserId();
  return DeviceId();
}

}  // namespace game
