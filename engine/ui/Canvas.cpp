/*
 * Finds canvases by walking up the object tree, decides which of them take the screen's rect,
 * computes the scaler's factor and combines canvas groups. Changing the render mode re-applies the
 * screen layout, and changing a scaler setting calls RectTransform::LayoutChanged. Group results
 * are computed afresh on each call.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace eng {

Canvas* Canvas::Of(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->parent())
    if (Canvas* c = o->GetComponent<Canvas>()) return c;
  return nullptr;
}

bool Canvas::isRootCanvas() const {
  // The search starts at the parent, because Of(gameObject()) would find this canvas itself.
  SceneObject* p = gameObject().parent();
  return !p || !Of(*p);
}

const Canvas& Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (const SceneObject* o = gameObject().parent(); o; o = o->parent())
    if (const Canvas* c = o->GetComponent<Canvas>()) root = c;
  return *root;
}

RectTransform& Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

bool Canvas::IsShown() const {
  if (!isActiveAndEnabled()) return false;
  for (SceneObject* o = gameObject().parent(); o; o = o->parent())
    for (Canvas* c : o->GetComponents<Canvas>())
      if (!c->enabled()) return false;
  return true;
}

void Canvas::SetRenderMode(RenderMode mode) {
  render_mode_ = mode;
  ApplyScreenLayout();
}

void Canvas::Awake() {
  RectTransform::Of(gameObject());
  world().System<UiSystem>().Register(*this);
  ApplyScreenLayout();
}

void Canvas::OnEnable() { ApplyScreenLayout(); }

void Canvas::ApplyScreenLayout() {
  // SetRenderMode may run before registration: the mode is then only stored, and Awake applies it.
  if (!IsRegistered()) return;
  RectTransform& rt = RectTransform::Of(gameObject());
  // Also passes false, so a canvas switched to world space stops being driven by the screen.
  rt.SetDrivenByScreen(render_mode_ != RenderMode::WorldSpace && isRootCanvas());
  rt.SyncSubtree();
}

void CanvasScaler::SetUiScaleMode(CanvasScaleMode mode) {
  mode_ = mode;
  RectTransform::LayoutChanged();
}

void CanvasScaler::SetReferenceResolution(Vector2 r) {
  reference_resolution_ = r;
  RectTransform::LayoutChanged();
}

void CanvasScaler::SetMatchWidthOrHeight(float m) {
  match_ = math::Clamp01(m);
  RectTransform::LayoutChanged();
}

void CanvasScaler::OnEnable() { RectTransform::LayoutChanged(); }
void CanvasScaler::OnDisable() { RectTransform::LayoutChanged(); }

float CanvasScaler::scaleFactor() const {
  if (mode_ != CanvasScaleMode::ScaleWithScreenSize) return 1.0f;
  // Written as !(x > 0) so that NaN is refused along with zero and negatives, before the division
  // and the logarithm.
  if (!(reference_resolution_.x > 0) || !(reference_resolution_.y > 0)) return 1.0f;
  const ScreenState& screen = gameObject().world().Screen();
  if (screen.width <= 0 || screen.height <= 0) return 1.0f;
  // Every rect size under the canvas asks for it: kept for the screen and settings it was taken from.
  Kept& k = kept_;
  if (!k.valid || k.width != screen.width || k.height != screen.height || !(k.reference == reference_resolution_) ||
      !(k.match == match_)) {
    const float w = std::log(static_cast<float>(screen.width) / reference_resolution_.x);
    const float h = std::log(static_cast<float>(screen.height) / reference_resolution_.y);
    // For a 1600×600 screen and an 800×600 reference, the ratios are 2 and 1: match 0 gives 2,
    // match 1 gives 1, and match 0.5 gives about 1.41.
    k = {true, screen.width, screen.height, reference_resolution_, match_, std::exp(w + (h - w) * match_)};
  }
  return k.factor;
}

CanvasGroup::Combined CanvasGroup::Evaluate(const SceneObject& object) {
  Combined out;
  for (const SceneObject* o = &object; o; o = o->parent()) {
    if (!o->activeInHierarchy()) continue;
    bool stop = false;
    for (const CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      if (!g->isActiveAndEnabled()) continue;
      out.alpha *= g->alpha_;
      // Testing the combined flag first keeps the group nearest the object as the one named.
      if (!g->interactable_ && out.interactable) {
        out.interactable = false;
        out.notInteractableBy = g;
      }
      if (!g->blocks_raycasts_ && out.blocksRaycasts) {
        out.blocksRaycasts = false;
        out.raycastsOffBy = g;
      }
      // The walk stops only after this object's remaining groups have been combined too.
      if (g->ignore_parent_groups_) stop = true;
    }
    if (stop) break;
  }
  return out;
}

}  // namespace eng
