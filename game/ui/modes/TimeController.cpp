/*
 * Steps the world clock's time scale from held keys, in debug builds only.
 */
#include "game/ui/modes/TimeController.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/scene/World.h"
#include "engine/services/GamesService.h"

namespace game {

void TimeController::Update() {
  if constexpr (eng::kDebugBuild) {
    const auto& input = world().System<eng::InputSystem>();
    auto& clock = world().MutableClock();
    // With A and S both held at scale 0, the drop is cut to 0 and the rise still adds
    // `difference`.
    if (input.GetKey(eng::KeyCode::A)) clock.SetTimeScale(std::max(0.0f, clock.timeScale() - difference));
    if (input.GetKey(eng::KeyCode::S)) clock.SetTimeScale(std::max(0.0f, clock.timeScale() + difference));
    if (input.GetKey(eng::KeyCode::D)) clock.SetTimeScale(1);
  }
}

}  // namespace game
