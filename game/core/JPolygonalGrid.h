#pragma once
// Lays the object's active children out on a circle of `radius` in its local horizontal plane: the
// first on the local x axis, the others following counter-clockwise seen from above, evenly spaced.
// Inactive children are skipped and stay where they are. Run on demand.
#include "engine/scene/Component.h"

namespace game {

class JPolygonalGrid : public eng::Component {
  ENG_COMPONENT(JPolygonalGrid)

 public:
  float radius = 1;

  void SetTransformChild();
};

}  // namespace game
