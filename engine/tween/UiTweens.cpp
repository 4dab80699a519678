/*
 * Builds tweens for UI components by pairing a component's getter and setter with an end value.
 * Each function finds the tween system through the component's own world and passes the component
 * as the target, which ends the tween when the component dies.
 */
#include "engine/tween/UiTweens.h"

#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {
TweenSystem& TweensOf(Component& c) { return TweenSystem::Of(c.world()); }
}  // namespace

Tween DOAnchorPos(RectTransform& rect, Vector2 end, float duration) {
  // The lambdas run in later frames, so they capture this pointer by value.
  RectTransform* r = &rect;
  return TweensOf(rect).To([r] { return r->anchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); },
                           end, duration, r);
}

Tween DOAnchorPosX(RectTransform& rect, float end, float duration) {
  RectTransform* r = &rect;
  // Animates a single float, whereas DOAnchorPos writes both axes on each step.
  return TweensOf(rect).To([r] { return r->anchoredPosition().x; }, [r](float x) { r->SetAnchoredPositionX(x); },
                           end, duration, r);
}

Tween DOAnchorPosY(RectTransform& rect, float end, float duration) {
  RectTransform* r = &rect;
  return TweensOf(rect).To([r] { return r->anchoredPosition().y; }, [r](float y) { r->SetAnchoredPositionY(y); },
                           end, duration, r);
}

Tween DOSizeDelta(RectTransform& rect, Vector2 end, float duration) {
  RectTransform* r = &rect;
  return TweensOf(rect).To([r] { return r->sizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, end, duration,
                           r);
}

Tween DOColor(Graphic& graphic, Color end, float duration) {
  Graphic* g = &graphic;
  // Writes all four channels. If DOFade runs on the same graphic, the tween created later advances
  // later and decides the alpha.
  return TweensOf(graphic).To([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, end, duration, g);
}

Tween DOFade(Graphic& graphic, float end_alpha, float duration) {
  Graphic* g = &graphic;
  return TweensOf(graphic).ToAlpha([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, end_alpha,
                                   duration, g);
}

Tween DOFade(CanvasGroup& group, float end_alpha, float duration) {
  CanvasGroup* g = &group;
  // The group's alpha is a plain float, so the float overload is enough and ToAlpha is not needed.
  return TweensOf(group).To([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, end_alpha, duration, g);
}

Tween DOFillAmount(Image& image, float end, float duration) {
  Image* i = &image;
  // The end value is passed on as given, with no clamping here.
  return TweensOf(image).To([i] { return i->fillAmount(); }, [i](float f) { i->SetFillAmount(f); }, end, duration,
                            i);
}

}  // namespace eng
