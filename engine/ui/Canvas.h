#pragma once
// Canvas: the root of a piece of UI. A screen-space canvas (overlay, or with a camera) that is not
// inside another canvas covers the screen: its rect is the screen in pixels, origin bottom-left.
// A camera canvas is laid out and hit like an overlay one; its camera and plane distance are only
// kept. World-space canvases are laid out as plain rects and are never hit by screen raycasts.
// A canvas inside another one draws and sorts as part of the outer one; disabling either hides it.
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace eng {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Component {
  ENG_COMPONENT(Canvas)

 public:
  RenderMode renderMode() const { return render_mode_; }
  void SetRenderMode(RenderMode mode);
  // Canvases draw by sort order, then by creation; higher is above.
  int sortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int order) { sorting_order_ = order; }
  // The camera of a camera canvas: a camera component, kept as an opaque handle.
  const Ref<Component>& worldCamera() const { return world_camera_; }
  void SetWorldCamera(Ref<Component> camera) { world_camera_ = std::move(camera); }
  float planeDistance() const { return plane_distance_; }
  void SetPlaneDistance(float d) { plane_distance_ = d; }

  // Not inside another canvas.
  bool isRootCanvas() const;
  // The outermost canvas this one belongs to (itself for a root canvas).
  const Canvas& rootCanvas() const;
  Canvas& rootCanvas() { return const_cast<Canvas&>(std::as_const(*this).rootCanvas()); }
  RectTransform& rectTransform() const;
  // Enabled, on an active object, and every canvas around it enabled too.
  bool IsShown() const;

  void Awake() override;
  void OnEnable() override;
  void VisitRefs(RefVisitor& v) override { v(world_camera_); }

  // The nearest canvas at or above the object, or null.
  static Canvas* Of(const SceneObject& object);

  // Re-applies the screen rect to a root screen-space canvas (the UI system calls it on a screen
  // size change).
  void ApplyScreenLayout();

 private:
  RenderMode render_mode_ = RenderMode::ScreenSpaceOverlay;
  int sorting_order_ = 0;
  Ref<Component> world_camera_;
  float plane_distance_ = 100.0f;
};

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };

// The canvas scaler's settings. With ScaleWithScreenSize a root canvas is laid out at the reference
// resolution's scale: its rect is the screen divided by the factor and it is scaled by the factor, so a
// layout made for the reference size keeps its proportions on any screen (the factor blends the width
// and height ratios in log space by matchWidthOrHeight). Other modes keep canvas units screen pixels.
class CanvasScaler final : public Component {
  ENG_COMPONENT(CanvasScaler)

 public:
  CanvasScaleMode uiScaleMode() const { return mode_; }
  void SetUiScaleMode(CanvasScaleMode mode);
  Vector2 referenceResolution() const { return reference_resolution_; }
  void SetReferenceResolution(Vector2 r);
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float m);
  // The factor a root canvas on this object is scaled by: 1 unless scaling with the screen size.
  float scaleFactor() const;
  // Switching the scaler changes the sizes of the rects under its canvas.
  void OnEnable() override;
  void OnDisable() override;

 private:
  CanvasScaleMode mode_ = CanvasScaleMode::ConstantPixelSize;
  Vector2 reference_resolution_{800, 600};
  float match_ = 0;
  // The last factor and what it was taken from.
  struct Kept {
    bool valid = false;
    int width = 0, height = 0;
    Vector2 reference;
    float match = 0;
    float factor = 1;
  };
  mutable Kept kept_;
};

// CanvasGroup: alpha and input switches for a subtree. Groups combine from the object upward, up
// to and including the nearest group that ignores parent groups; disabled groups and groups on
// inactive objects count for nothing.
class CanvasGroup final : public Component {
  ENG_COMPONENT(CanvasGroup)

 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = math::Clamp01(a); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocks_raycasts_; }
  void SetBlocksRaycasts(bool v) { blocks_raycasts_ = v; }
  bool ignoreParentGroups() const { return ignore_parent_groups_; }
  void SetIgnoreParentGroups(bool v) { ignore_parent_groups_ = v; }

  struct Combined {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // The first group (nearest the object) that switched the flag off, for messages.
    const CanvasGroup* notInteractableBy = nullptr;
    const CanvasGroup* raycastsOffBy = nullptr;
  };
  static Combined Evaluate(const SceneObject& object);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
  bool ignore_parent_groups_ = false;
};

}  // namespace eng
