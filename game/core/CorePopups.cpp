#include "game/core/CorePopups.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace game {

CorePopups::Watchers& CorePopups::Watch() { return eng::World::Current().Statics<Watchers>(); }

// The core UI holder's panels are not built yet: until they are, both popups are logged so that the
// headless game still shows them.
void CorePopups::Notice(const std::string& text) {
  eng::Log::Info("[notice] " + text);
  if (eng::World::CurrentOrNull())
    if (auto& watch = Watch().onNotice) watch(text);
}

void CorePopups::OpenBlock(const std::string& text) {
  eng::Log::Warning("[block] " + text);
  if (eng::World::CurrentOrNull())
    if (auto& watch = Watch().onBlock) watch(text);
}

}  // namespace game
