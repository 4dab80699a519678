/*
 * Keeps the world's registered canvases, lays the root ones out when the screen size changes, and
 * finds the graphics under a screen point. RaycastAll takes the canvases from DrawOrder bottom
 * first, lets one RaycastWalk per canvas append its hits in draw order, then reverses the list.
 * WalkCanvas runs the plain walk for other visitors. Both walks must skip the same objects and
 * number graphics the same way, or a hit's depth would no longer match the draw position.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectPath.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// A canvas registered twice would be laid out twice and give each of its hits twice, so a repeat
// is ignored.
void UiSystem::Register(Canvas& canvas) {
  for (const auto& c : canvases_)
    if (c == &canvas) return;
  canvases_.emplace_back(&canvas);
}

void UiSystem::OnInput() {
  const ScreenState& s = world_.Screen();
  // The last size starts at -1 by -1, so the first call lays out for any real screen size.
  if (s.width == last_width_ && s.height == last_height_) return;
  RefreshLayout();
}

void UiSystem::RefreshLayout() {
  last_width_ = world_.Screen().width;
  last_height_ = world_.Screen().height;
  // Get() is used without a null check below, so refs to canvases that are gone have to leave the
  // list first.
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
    // A nested canvas is left out because the walk of its root already reaches its objects.
    if (c->IsDestroying() || !c->IsShown() || !c->isRootCanvas()) continue;
    if (c->renderMode() == RenderMode::WorldSpace) continue;
    out.push_back(c);
  }
  // Sorting order decides first, then the serial: canvases with (order, serial) of (0, 7), (5, 1)
  // and (0, 3) come out as (0, 3), (0, 7), (5, 1).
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

namespace {

void Walk(SceneObject& o, UiWalkVisitor& visitor, int& depth) {
  if (!o.activeInHierarchy() || o.IsDestroying()) return;
  for (Canvas* inner : o.GetComponents<Canvas>())
    if (!inner->enabled()) return;
  if (const RectTransform* rt = RectTransform::Find(o)) rt->Sync();  // parents before children
  if (!visitor.Enter(o)) return;
  // The depth is shared by the whole walk and counts disabled graphics too: an object with two
  // graphics takes 1 and 2, and the first graphic below it gets 3.
  for (Graphic* g : o.GetComponents<Graphic>()) visitor.Visit(*g, ++depth);
  for (SceneObject* child : o.children()) Walk(*child, visitor, depth);
  visitor.Leave(o);
}

// The raycast walk: the walk above with one look at each object's components, and each rect's chain
// brought in line as a test that syncs the chain itself would.
class RaycastWalk {
 public:
  RaycastWalk(Canvas& canvas, Vector2 point, std::vector<RaycastResult>& hits, std::vector<Graphic*>& graphics)
      : canvas_(canvas), point_(point), hits_(hits), graphics_(graphics), path_(canvas.gameObject(), point) {}

  void Walk(SceneObject& o) {
    if (!o.activeInHierarchy() || o.IsDestroying()) return;
    const size_t first = graphics_.size();
    const RectTransform* rt = RectTransform::Find(o);
    const auto& components = o.components();
    if (rt) {
      // The kinds run parallel to the components: kinds[i] describes components[i], and the
      // unchecked cast to Graphic relies on that.
      const auto& kinds = rt->ComponentKinds();
      for (size_t i = 0; i < kinds.size(); ++i) {
        // A graphic listed before the disabled canvas has already been pushed, so Skip cuts it off
        // again.
        if (kinds[i] == RectTransform::UiKind::kCanvas && !components[i]->enabled()) return Skip(first);
        if (kinds[i] == RectTransform::UiKind::kGraphic) graphics_.push_back(static_cast<Graphic*>(components[i].get()));
      }
    } else {
      for (const auto& c : components) {
        if (IsExactly<Canvas>(*c) && !c->enabled()) return Skip(first);
        if (auto* g = dynamic_cast<Graphic*>(c.get())) graphics_.push_back(g);
      }
    }
    if (rt) rt->Sync();  // parents before children
    path_.Push(o, rt);
    // The depth goes up even for graphics that Visit turns down, which keeps the numbers equal to
    // those of WalkCanvas.
    for (size_t i = first; i < graphics_.size(); ++i) Visit(*graphics_[i], ++depth_);
    // Emptied before descending, so the children reuse the same storage.
    graphics_.resize(first);
    for (SceneObject* child : o.children()) Walk(*child);
    path_.Pop();
  }

 private:
  void Skip(size_t first) { graphics_.resize(first); }

  void Visit(Graphic& g, int depth) {
    if (!g.isActiveAndEnabled() || !g.raycastTarget()) return;
    const RectTransform* rt = path_.Back();
    if (!rt) return;
    path_.BringInLine();
    if (!path_.TopContainsPoint()) return;
    // The groups are evaluated last, only for graphics whose rect holds the point.
    if (!CanvasGroup::Evaluate(g.gameObject()).blocksRaycasts) return;
    hits_.push_back({Ref<SceneObject>(&g.gameObject()), Ref<Graphic>(&g), Ref<Canvas>(&canvas_),
                     canvas_.sortingOrder(), depth});
  }

  Canvas& canvas_;
  Vector2 point_;
  std::vector<RaycastResult>& hits_;
  std::vector<Graphic*>& graphics_;
  RectPath path_;
  int depth_ = 0;
};

}  // namespace

void UiSystem::WalkCanvas(Canvas& canvas, UiWalkVisitor& visitor) {
  int depth = 0;
  Walk(canvas.gameObject(), visitor, depth);
}

std::vector<RaycastResult> UiSystem::RaycastAll(Vector2 screen_point) {
  ++raycasts_;
  // The size may have changed since the last OnInput, and hits must be tested against the current
  // layout.
  if (world_.Screen().width != last_width_ || world_.Screen().height != last_height_) RefreshLayout();
  std::vector<RaycastResult> hits;
  for (Canvas* canvas : DrawOrder()) {
    RaycastWalk walk(*canvas, screen_point, hits, graphics_);
    walk.Walk(canvas->gameObject());
  }
  // Bottom-first so far; the top-most comes first.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

}  // namespace eng
