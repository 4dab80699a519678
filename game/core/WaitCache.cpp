#include "game/core/WaitCache.h"

#include <cmath>

#include "engine/core/Log.h"

namespace game {

const eng::Wait& WaitCache::WaitSeconds(float seconds) {
  // NaN cannot be a map key (it compares equal to every key); it waits no time.
  if (std::isnan(seconds)) {
    eng::Log::Error("WaitCache: NaN seconds");
    seconds = 0;
  }
  auto it = seconds_waits_.find(seconds);
  if (it == seconds_waits_.end()) it = seconds_waits_.emplace(seconds, eng::WaitSeconds(seconds)).first;
  return it->second;
}

}  // namespace game
