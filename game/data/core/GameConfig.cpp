/*
 * Gives access to the two settings singletons and works out the id a player goes by, taking the
 * signed-in user id first and the device id otherwise.
 */
#include "game/data/core/GameConfig.h"

#include "engine/scene/World.h"
#include "engine/services/Platform.h"
#include "game/core/JSingletonBehaviour.h"

namespace game {

BuildSettings& BuildSettings::Get() { return Singleton<BuildSettings>::Instance(); }
GameConfig& GameConfig::Get() { return Singleton<GameConfig>::Instance(); }

std::string GameConfig::DeviceId() {
  eng::DeviceInfo* device = SingletonWorld().Device();
  // Without a device the id is empty.
  return device ? device->DeviceId() : std::string();
}

std::string GameConfig::ClientId() {
  eng::GamesService& games = eng::Platform::Of(SingletonWorld()).games();
  if (games.IsSignedIn()) return games.UserId();
  return DeviceId();
}

}  // namespace game
