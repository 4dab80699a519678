#pragma once
// ScrollView: a content rect moved inside a viewport. The normalized positions are in [0, 1]:
// vertical 1 is the top of the content, 0 its bottom; horizontal 0 is its left edge. Setting one
// moves the content (when it is larger than the viewport on that axis); a drag that starts on the
// view or on a child that does not take drags itself moves it on the enabled axes only, clamped to
// the content. A disabled scroll view takes no drags; its position stays where it is.
#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class RectTransform;

class ScrollView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  ENG_COMPONENT(ScrollView)

 public:
  UiEvent<Vector2> onValueChanged;

  const Ref<RectTransform>& content() const { return content_; }
  // The positions are read from where the content lies now (silently).
  void SetContent(Ref<RectTransform> content);
  // The visible area; the view's own rect when none is set.
  const Ref<RectTransform>& viewport() const { return viewport_; }
  void SetViewport(Ref<RectTransform> viewport) { viewport_ = std::move(viewport); }
  RectTransform& viewRect() const;

  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }

  float horizontalNormalizedPosition() const { return normalized_.x; }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, normalized_.y}); }
  float verticalNormalizedPosition() const { return normalized_.y; }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({normalized_.x, v}); }
  Vector2 normalizedPosition() const { return normalized_; }
  void SetNormalizedPosition(Vector2 v);

  bool IsDragging() const { return dragging_; }

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  void OnDisable() override { dragging_ = false; }
  void VisitRefs(RefVisitor& v) override {
    v(content_);
    v(viewport_);
  }

 private:
  // Content bounds in the viewport's space, and how much of it is hidden on each axis.
  bool ContentBounds(Vector2* min, Vector2* hidden) const;
  void PlaceContent();
  void ReadContentPosition();
  Vector2 ScreenToViewVector(Vector2 screen_delta) const;

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  Vector2 normalized_{0, 1};
  bool dragging_ = false;
  Vector2 drag_start_pointer_;
  Vector2 drag_start_normalized_;
};

}  // namespace eng
