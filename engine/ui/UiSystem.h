#pragma once
// UiSystem: the world's UI bookkeeping. It knows the canvases, keeps root canvases on the screen
// when its size changes (checked once per frame), and answers raycasts at screen points. Hit tests
// run only when asked (pointer events, the driver); nothing is tested per frame.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/World.h"

namespace eng {

class Canvas;
class Graphic;

struct RaycastResult {
  Ref<SceneObject> gameObject;
  Ref<Graphic> graphic;
  Ref<Canvas> canvas;  // the root canvas it is drawn on
  int sortingOrder = 0;
  // Draw position inside its canvas: higher is above.
  int depth = 0;
  SceneObject* object() const { return gameObject.Get(); }
};

// What a walk of a canvas meets, in hierarchy pre-order (the draw order: later is above).
class UiWalkVisitor {
 public:
  virtual ~UiWalkVisitor() = default;
  // An object that is shown; false skips its subtree (and its Leave).
  virtual bool Enter(SceneObject&) { return true; }
  // Each graphic of an entered object, enabled or not, with its draw position in the canvas.
  virtual void Visit(Graphic& graphic, int depth) = 0;
  virtual void Leave(SceneObject&) {}
};

class UiSystem : public WorldSystem {
 public:
  explicit UiSystem(World& world) : world_(world) {}
  int Order() const override { return -200; }
  void OnInput() override;

  // Every raycast-target graphic under the point that is active, on a shown screen-space canvas
  // and not switched off by canvas groups; top-most first: canvases by sort order then creation,
  // inside a canvas later in hierarchy pre-order above.
  std::vector<RaycastResult> RaycastAll(Vector2 screen_point);
  // Whether the graphic's rect lies under the point, ignoring flags and groups.
  static bool Covers(const Graphic& graphic, Vector2 screen_point);
  // Walks the canvas's subtree in pre-order, skipping inactive objects and the content of disabled
  // inner canvases; the one walk both hit tests and drawing use, so they agree on what is on top.
  static void WalkCanvas(Canvas& canvas, UiWalkVisitor& visitor);
  // Root screen-space canvases that are shown, bottom first.
  std::vector<Canvas*> DrawOrder();
  // Puts root canvases back on the screen (after a resolution change) and re-lays their subtrees.
  void RefreshLayout();
  // Raycasts run so far, to show that idle frames cost none.
  int64_t RaycastCount() const { return raycasts_; }

  void Register(Canvas& canvas);

 private:
  World& world_;
  std::vector<Ref<Canvas>> canvases_;
  int last_width_ = -1;
  int last_height_ = -1;
  int64_t raycasts_ = 0;
  std::vector<Graphic*> graphics_;  // the raycast walk's scratch list, kept for its storage
};

}  // namespace eng
