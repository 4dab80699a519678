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
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace eng {

class CanvasScaler;

// Whether the component is of the final class T: its declared name first (a cheap refusal), then its type.
template <class T>
bool IsExactly(const Component& c) {
  return c.TypeName() == T::StaticTypeName() && typeid(c) == typeid(T);
}

class RectTransform final : public Component {
  ENG_COMPONENT(RectTransform)

 public:
  RectTransform() = default;
  // A copy keeps its layout values (anchored position, size) under whatever parent it gets.
  RectTransform(const RectTransform& other);

  // The object's rect transform, added when it has none.
  static RectTransform& Of(SceneObject& object);
  // The first rect transform of the object (an exact type test: nothing derives from it).
  static RectTransform* Find(const SceneObject& object) {
    for (const auto& c : object.components())
      if (IsExactly<RectTransform>(*c)) return static_cast<RectTransform*>(c.get());
    return nullptr;
  }

  // What each component of this object is to a hit-test walk, in component order; kept while the
  // object's component list stays the same.
  enum class UiKind : uint8_t { kOther, kCanvas, kRect, kGraphic };
  const std::vector<UiKind>& ComponentKinds() const;
  // Kept rect sizes are taken again after this (a scaler's settings changed).
  static void LayoutChanged() { ++layout_epoch_; }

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
  // The same test on a chain already brought in line (a hit-test walk syncs parents first).
  bool ContainsScreenPointInLine(Vector2 screen_point) const;
  // The test from the screen point and the view direction already taken into this object's space.
  bool ContainsLocalRay(Vector3 origin, Vector3 dir) const;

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
  // The size, kept until the hierarchy, a size input of any rect, a scaler or the screen changes.
  struct KeptSize {
    bool valid = false;
    uint64_t structure = 0;
    uint64_t epoch = 0;
    int width = 0, height = 0;
    Vector2 size;
  };
  Vector2 ComputeSize() const;
  bool LocalPointInLine(Vector2 screen_point, Vector2* local) const;
  static bool RayToPlane(Vector3 origin, Vector3 dir, Vector2* local);
  // Bumped by every write that can change a rect size.
  static inline uint64_t layout_epoch_ = 0;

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
  mutable KeptSize kept_size_;
  // The components the kinds were taken from, with their serials (never reused).
  mutable std::vector<std::pair<const Component*, uint64_t>> kinds_of_;
  mutable std::vector<UiKind> kinds_;
};

}  // namespace eng
