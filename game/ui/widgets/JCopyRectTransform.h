#pragma once
// Makes its object's rectangle equal to another one each time it is shown.
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

class JCopyRectTransform : public eng::Component {
  ENG_COMPONENT(JCopyRectTransform)

 public:
  static void Fields(eng::FieldList<Self> f) { f(&Self::originalRectTransform); }

  eng::Ref<eng::RectTransform> originalRectTransform;

  // Pivot, anchors, anchored position, size, and last the world position.
  void CopyRect();

  void OnEnable() override { CopyRect(); }
};

}  // namespace game
