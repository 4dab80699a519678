/*
 * Holds positions for a limited time and tells whether a point lies near one of them. Each added
 * position starts its own expiry routine, which removes one entry from the shared list.
 */
#include "game/data/units/PositionCooldownList.h"

#include <algorithm>

#include "game/core/JCoroutineManager.h"
#include "game/core/WaitCache.h"

namespace game {

void PositionCooldownList::AddPosition(eng::Vector3 position, float coolTime) {
  positions_->push_back(position);
  if (JCoroutineManager* tasks = JCoroutineManager::Instance())
    tasks->StartCoroutine(ExpireAfter(positions_, position, coolTime));
}

bool PositionCooldownList::IsNear(eng::Vector3 position, float sqrDistance) const {
  for (const eng::Vector3& p : *positions_) {
    const float dx = p.x - position.x, dy = p.y - position.y, dz = p.z - position.z;
    // Compares squares to spare the root: a radius of 3 is passed as 9, and an offset of (1, 2, 2)
    // is just not near.
    if (dx * dx + dy * dy + dz * dz < sqrDistance) return true;
  }
  return false;
}

eng::Task<> PositionCooldownList::ExpireAfter(std::shared_ptr<Positions> positions, eng::Vector3 position,
                                              float coolTime) {
  co_await WaitCache::Instance().WaitSeconds(coolTime);
  // Searched by value after the wait, since other routines may have shifted the entries meanwhile.
  auto it = std::find_if(positions->begin(), positions->end(), [&](const eng::Vector3& p) {
    return p.x == position.x && p.y == position.y && p.z == position.z;
  });
  if (it != positions->end()) positions->erase(it);
}

}  // namespace game
