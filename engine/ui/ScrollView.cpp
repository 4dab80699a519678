/*
 * Scrolls a content rect behind a view by a normalized position from 0 to 1 on each axis.
 * ContentBounds measures the content in the view's space; ReadContentPosition turns that into a
 * normalized position, and PlaceContent does the reverse by moving the content. Drags end in
 * SetNormalizedPosition, which clamps, places the content and then tells listeners.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform& ScrollView::viewRect() const {
  if (RectTransform* v = viewport_.Get()) return *v;
  // Without a viewport the scroll view's own rect serves, and is added if the object has none.
  return RectTransform::Of(gameObject());
}

bool ScrollView::ContentBounds(Vector2* min, Vector2* hidden) const {
  RectTransform* content = content_.Get();
  if (!content) return false;
  const RectTransform& view = viewRect();
  const auto corners = content->GetWorldCorners();
  view.SyncChain();
  // Starts inverted so that the first corner sets both ends. Using all four corners gives the
  // enclosing box even for rotated content.
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (const Vector3& c : corners) {
    const Vector3 p = view.transform().InverseTransformPoint(c);
    lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y)};
    hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y)};
  }
  const Rect v = view.rect();
  *min = lo;
  *hidden = {(hi.x - lo.x) - v.width, (hi.y - lo.y) - v.height};
  return true;
}

void ScrollView::SetContent(Ref<RectTransform> content) {
  content_ = std::move(content);
  ReadContentPosition();
}

void ScrollView::ReadContentPosition() {
  Vector2 min, hidden;
  if (!ContentBounds(&min, &hidden)) return;
  const Rect v = viewRect().rect();
  // With a view from 0 to 400 and content 1000 wide starting at -150, 600 is hidden and the
  // position is 150 / 600 = 0.25. An axis with nothing hidden keeps its old value and avoids a
  // division by zero.
  if (hidden.x > 0) normalized_.x = math::Clamp01((v.xMin() - min.x) / hidden.x);
  if (hidden.y > 0) normalized_.y = math::Clamp01((v.yMin() - min.y) / hidden.y);
}

void ScrollView::PlaceContent() {
  Vector2 min, hidden;
  if (!ContentBounds(&min, &hidden)) return;
  const RectTransform& view = viewRect();
  const Rect v = view.rect();
  // min = view min - normalized * hidden, on each axis that can scroll.
  Vector2 move;
  if (hidden.x > 0) move.x = (v.xMin() - normalized_.x * hidden.x) - min.x;
  if (hidden.y > 0) move.y = (v.yMin() - normalized_.y * hidden.y) - min.y;
  if (move == Vector2{}) return;
  RectTransform& content = *content_;
  // The move is in the view's space but the anchored position is in that of the content's parent,
  // so it goes through world space.
  const Vector3 world_move = view.transform().TransformVector(Vector3(move));
  SceneObject* parent = content.gameObject().parent();
  const Vector3 local_move = parent ? parent->transform().InverseTransformVector(world_move) : world_move;
  content.SetAnchoredPosition(content.anchoredPosition() + Vector2{local_move.x, local_move.y});
}

void ScrollView::SetNormalizedPosition(Vector2 v) {
  v = {math::Clamp01(v.x), math::Clamp01(v.y)};
  const bool changed = !(v == normalized_);
  normalized_ = v;
  // Done even for an unchanged value, as the content or view may have changed size; listeners hear
  // only of a change.
  PlaceContent();
  if (changed) onValueChanged.Invoke(normalized_);
}

Vector2 ScrollView::ScreenToViewVector(Vector2 screen_delta) const {
  const RectTransform& view = viewRect();
  view.SyncChain();
  const Vector3 v = view.transform().InverseTransformVector(Vector3(screen_delta));
  return {v.x, v.y};
}

void ScrollView::OnBeginDrag(const PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  dragging_ = true;
  drag_start_pointer_ = data.pressPosition;  // the content follows the finger from where it went down
  drag_start_normalized_ = normalized_;
}

void ScrollView::OnDrag(const PointerEventData& data) {
  if (!dragging_ || data.button != PointerButton::Left) return;
  Vector2 min, hidden;
  if (!ContentBounds(&min, &hidden)) return;
  const Vector2 moved = ScreenToViewVector(data.position - drag_start_pointer_);
  Vector2 n = normalized_;
  // Content follows the finger: dragging up shows what lies lower (vertical position falls).
  if (horizontal_ && hidden.x > 0) n.x = drag_start_normalized_.x - moved.x / hidden.x;
  // Counted from the start of the drag, not from the last event, so clamping at an end adds no
  // drift. With 600 hidden, moving up 60 takes 0.5 to 0.4.
  if (vertical_ && hidden.y > 0) n.y = drag_start_normalized_.y - moved.y / hidden.y;
  SetNormalizedPosition(n);
}

void ScrollView::OnEndDrag(const PointerEventData&) { dragging_ = false; }

}  // namespace eng
