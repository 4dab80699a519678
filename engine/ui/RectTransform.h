#pragma once
// RectTransform: the layout rectangle of a UI object, kept over the object's Transform.
//
// Stored: anchorMin, anchorMax, pivot, sizeDelta and anchoredPosition. Everything else follows:
//   size      = parent size * (anchorMax - anchorMin) + sizeDelta
//   offsetMin = anchoredPosition - sizeDelta * pivot
//   offsetMax = anchoredPosition + sizeDelta * (1 - pivot)
//   local xy  = parent rect min + parent size * (anchorMin + (anchorMax - anchorMin) * pivot)
//               + anchoredPosition                      (z is left alone)
// The parent size is the parent's rect size, zero under an object without a rect transform, and
// the screen for a root canvas (canvas units are screen pixels, origin bottom-left).
//
// The Transform stays the truth for code that moves the object directly (a tween of the world
// position, SetParent): the next read notices the moved local position and takes the anchored
// position from it. Layout writes rewrite the local positions of the subtree at once, so plain
// Transform reads stay right after a resize.
#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace eng {

class CanvasScaler;

class RectTransform : public Component {
  ENG_COMPONENT(RectTransform)

 public:
  RectTransform() = default;
  // A copy keeps its layout values (anchored position, size) under whatever parent it gets.
  RectTransform(const RectTransform& other);

  // The object's rect transform, added when it has none.
  static RectTransform& Of(SceneObject& object);
  static RectTransform* Find(const SceneObject& object) { return object.GetComponent<RectTransform>(); }

  Vector2 anchorMin() const { return anchor_min_; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchor_max_; }
  void SetAnchorMax(Vector2 v);
  // Both anchors at once.
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  void SetAnchoredPositionX(float x);
  void SetAnchoredPositionY(float y);
  Vector2 sizeDelta() const;
  void SetSizeDelta(Vector2 v);
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);

  // The rectangle in the object's local space: (-pivot * size, size).
  Rect rect() const;
  float width() const { return Size().x; }
  float height() const { return Size().y; }
  Vector2 Size() const;
  // Anchors that differ (squared distance of at least 1e-10): the size follows the parent.
  bool IsStretched() const;

  // World corners in the order bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  // The middle of the rect in world space (screen pixels on a screen-space canvas).
  Vector3 WorldCenter() const;
  // Where a ray along +z through the screen point meets the rect's plane, in local coordinates;
  // false when the plane is edge-on.
  bool ScreenPointToLocal(Vector2 screen_point, Vector2* local) const;
  // The screen point lies on the rect (edges included).
  bool ContainsScreenPoint(Vector2 screen_point) const;

  // Brings the Transform's local position in line with the layout (reads call it themselves).
  void Sync() const;
  // Sync of every rect transform from the topmost ancestor down to this one.
  void SyncChain() const;
  // Sync of this one and its whole subtree, parents first.
  void SyncSubtree() const;

 private:
  friend class Canvas;
  friend class UiSystem;
  Vector2 ParentSize() const;
  Vector2 AnchorReference() const;
  void SyncTo(Vector2 ref) const;
  void Push();
  void PushTo(Vector2 ref);
  void SetDrivenByScreen(bool driven);
  float ScreenScale() const;
  // The parent's rect transform and this object's scaler, looked up again only after the hierarchy
  // or an object's components changed.
  struct KeptLinks {
    uint64_t version = 0;
    bool valid = false;
    const RectTransform* parent = nullptr;
    const CanvasScaler* scaler = nullptr;
  };
  const KeptLinks& Links() const;

  Vector2 anchor_min_{0.5f, 0.5f};
  Vector2 anchor_max_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 size_delta_{100.0f, 100.0f};
  bool driven_by_screen_ = false;

  // What was last written to the Transform, to notice direct moves.
  mutable Vector2 anchored_;
  mutable Vector2 written_local_;
  mutable Vector2 written_ref_;
  mutable ObjectId synced_parent_;
  mutable bool initialized_ = false;
  mutable bool keep_layout_ = false;
  mutable KeptLinks links_;
};

}  // namespace eng
