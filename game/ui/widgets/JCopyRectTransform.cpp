/*
 * Copies the layout values of originalRectTransform onto its own rectangle, or does nothing
 * without one.
 */
#include "game/ui/widgets/JCopyRectTransform.h"

#include "engine/scene/Transform.h"

namespace game {

void JCopyRectTransform::CopyRect() {
  if (!originalRectTransform) return;
  eng::RectTransform& own = eng::RectTransform::Of(gameObject());
  const eng::RectTransform& source = *originalRectTransform;
  own.SetPivot(source.pivot());
  own.SetAnchorMin(source.anchorMin());
  own.SetAnchorMax(source.anchorMax());
  own.SetAnchoredPosition(source.anchoredPosition());
  own.SetSizeDelta(source.sizeDelta());
  // The anchored values are relative to the parent, so under a different parent they alone could
  // leave the rectangle elsewhere.
  own.transform().SetPosition(source.transform().position());
}

}  // namespace game
