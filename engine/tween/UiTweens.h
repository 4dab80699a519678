#pragma once
// Tweens of UI values: anchored position and size of rect transforms, colour and alpha of graphics
// (images, texts) and canvas groups, and image fill. Each tween's target is its component, so
// destroying the component's object drops the tween silently.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class RectTransform;
class Graphic;
class CanvasGroup;
class Image;

Tween DOAnchorPos(RectTransform& rect, Vector2 end, float duration);
Tween DOAnchorPosX(RectTransform& rect, float end, float duration);
Tween DOAnchorPosY(RectTransform& rect, float end, float duration);
Tween DOSizeDelta(RectTransform& rect, Vector2 end, float duration);
Tween DOColor(Graphic& graphic, Color end, float duration);
Tween DOFade(Graphic& graphic, float end_alpha, float duration);
Tween DOFade(CanvasGroup& group, float end_alpha, float duration);
Tween DOFillAmount(Image& image, float end, float duration);

}  // namespace eng
