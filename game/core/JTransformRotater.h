#pragma once
// Turns the object steadily about its own axes: rotVector degrees per physics step at 60 steps a
// second (scaled by the step length x 60 at other rates). Each of TransformsIgnore is turned back by
// rotVector every step (without the scaling), so that at 60 steps a second it keeps its direction.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game {

class JTransformRotater : public eng::Component {
  ENG_COMPONENT(JTransformRotater)

 public:
  eng::Vector3 rotVector;
  std::vector<eng::Ref<eng::Transform>> TransformsIgnore;

  void FixedUpdate() override;
  static void Fields(eng::FieldList<Self> f) { f(&Self::rotVector, &Self::TransformsIgnore); }
};

}  // namespace game
