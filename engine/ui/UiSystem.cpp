#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void UiSystem::Register(Canvas& canvas) {
  for (const auto& c : canvases_)
    if (c == &canvas) return;
  canvases_.emplace_back(&canvas);
}

void UiSystem::OnInput() {
  const ScreenState& s = world_.Screen();
  if (s.width == last_width_ && s.height == last_height_) return;
  RefreshLayout();
}

void UiSystem::RefreshLayout() {
  last_width_ = world_.Screen().width;
  last_height_ = world_.Screen().height;
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return c.IsEmpty(); });
  for (const auto& ref : canvases_) {
    Canvas* c = ref.Get();
    if (c->IsDestroying() || !c->IsAwake()) continue;
    if (c->isRootCanvas()) c->ApplyScreenLayout();
  }
}

std::vector<Canvas*> UiSystem::DrawOrder() {
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return c.IsEmpty(); });
  std::vector<Canvas*> out;
  for (const auto& ref : canvases_) {
    Canvas* c = ref.Get();
    if (c->IsDestroying() || !c->IsShown() || !c->isRootCanvas()) continue;
    if (c->renderMode() == RenderMode::WorldSpace) continue;
    out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    return a->Serial() < b->Serial();
  });
  return out;
}

bool UiSystem::Covers(const Graphic& graphic, Vector2 screen_point) {
  const RectTransform* rt = RectTransform::Find(graphic.gameObject());
  return rt && rt->ContainsScreenPoint(screen_point);
}

std::vector<RaycastResult> UiSystem::RaycastAll(Vector2 screen_point) {
  ++raycasts_;
  if (world_.Screen().width != last_width_ || world_.Screen().height != last_height_) RefreshLayout();
  std::vector<RaycastResult> hits;
  for (Canvas* canvas : DrawOrder()) {
    int depth = 0;
    std::vector<RaycastResult> in_canvas;
    // Pre-order walk; hidden objects and disabled inner canvases hide their subtree.
    std::vector<SceneObject*> stack{&canvas->gameObject()};
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      if (!o->activeInHierarchy() || o->IsDestroying()) continue;
      bool hidden = false;
      for (Canvas* inner : o->GetComponents<Canvas>())
        if (!inner->enabled()) hidden = true;
      if (hidden) continue;
      if (const RectTransform* rt = RectTransform::Find(*o)) rt->Sync();  // parents before children
      for (Graphic* g : o->GetComponents<Graphic>()) {
        ++depth;
        if (!g->isActiveAndEnabled() || !g->raycastTarget()) continue;
        if (!Covers(*g, screen_point)) continue;
        if (!CanvasGroup::Evaluate(*o).blocksRaycasts) continue;
        in_canvas.push_back(
            {Ref<SceneObject>(o), Ref<Graphic>(g), Ref<Canvas>(canvas), canvas->sortingOrder(), depth});
      }
      for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(*it);
    }
    hits.insert(hits.end(), in_canvas.begin(), in_canvas.end());
  }
  // Bottom-first so far; the top-most comes first.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

}  // namespace eng
