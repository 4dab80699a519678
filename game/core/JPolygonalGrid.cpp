/*
 * Collects the active children before placing them, since the angle step depends on how many there
 * are.
 */
#include "game/core/JPolygonalGrid.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/data/format/NumberFormat.h"

namespace game {

void JPolygonalGrid::SetTransformChild() {
  std::vector<eng::SceneObject*> active;
  for (eng::SceneObject* child : gameObject().children())
    if (child->activeSelf()) active.push_back(child);
  const size_t n = active.size();
  for (size_t i = 0; i < n; ++i) {
    // Four children get 0, 90, 180 and 270 degrees; with none the loop body, and so the division,
    // never runs.
    const float angle = static_cast<float>(i) * 360.0f / static_cast<float>(n);
    active[i]->transform().SetLocalPosition(NumberFormat::DirectionFromAngle(angle) * radius);
  }
}

}  // namespace game
