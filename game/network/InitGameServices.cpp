/*
 * Start takes the platform from the component's own world and sets only the environment name.
 */
#include "game/network/InitGameServices.h"

#include "engine/services/Platform.h"

namespace game {

void InitGameServices::Start() {
  eng::OnlineServicesOptions options;
  options.environmentName = kEnvironment;
  eng::Platform::Of(world()).online().Initialize(options);
}

}  // namespace game
