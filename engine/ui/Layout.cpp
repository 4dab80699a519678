/*
 * Counts rebuild requests on the rect's own object only; its children and parents are not visited.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  for (LayoutElementBase* l : rect.gameObject().GetComponents<LayoutElementBase>())
    if (l->isActiveAndEnabled()) l->RequestRebuild();
}

}  // namespace eng
