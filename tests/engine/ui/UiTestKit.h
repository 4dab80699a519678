#pragma once
// Small builders shared by the UI tests: a screen canvas and rects placed by their layout values.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng::uitest {

inline Canvas& MakeCanvas(TestWorld& world, const std::string& name, int sort_order = 0) {
  SceneObject& o = world.Spawn(name);
  Canvas& c = o.AddComponent<Canvas>();
  c.SetSortingOrder(sort_order);
  return c;
}

struct Layout {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchored{0, 0};
  Vector2 size{100, 100};
};

inline RectTransform& MakeRect(TestWorld& world, const std::string& name, SceneObject& parent,
                               const Layout& l) {
  SceneObject& o = world.Spawn(name, &parent);
  RectTransform& r = o.AddComponent<RectTransform>();
  r.SetAnchors(l.anchorMin, l.anchorMax);
  r.SetPivot(l.pivot);
  r.SetSizeDelta(l.size);
  r.SetAnchoredPosition(l.anchored);
  return r;
}

// A rect placed with its bottom-left corner at `at` (screen pixels) and the given size.
inline RectTransform& MakeBox(TestWorld& world, const std::string& name, SceneObject& parent, Vector2 at,
                              Vector2 size) {
  return MakeRect(world, name, parent, {{0, 0}, {0, 0}, {0, 0}, at, size});
}

// A box with an image that takes raycasts.
inline Image& MakeImage(TestWorld& world, const std::string& name, SceneObject& parent, Vector2 at,
                        Vector2 size) {
  RectTransform& r = MakeBox(world, name, parent, at, size);
  return r.gameObject().AddComponent<Image>();
}

inline void ExpectNear(Vector2 got, Vector2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

inline void ExpectNear(Vector3 got, Vector2 want, const char* what) {
  ExpectNear(Vector2{got.x, got.y}, want, what);
}

}  // namespace eng::uitest
