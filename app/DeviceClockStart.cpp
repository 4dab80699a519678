/*
 * Picks the later of the fixed start and one second past the last save, keeping the fixed start
 * when no plausible save time exists.
 */
#include "app/DeviceClockStart.h"

#include <algorithm>

#include "game/data/core/TimeUtil.h"

namespace app {

eng::DateTime DeviceClockStart(const std::optional<game::JSaveFile>& last_save) {
  const eng::DateTime start = FastForwardStart();
  if (!last_save) return start;
  const auto saved_at = game::TimeUtil::TryParsePlausibleSaveText(last_save->saveTime);
  if (!saved_at) return start;
  return std::max(start, saved_at->AddSeconds(1));  // the text keeps whole seconds
}

}  // namespace app
