#pragma once
// Small helpers of the painter's tests: a world on a 64 × 48 screen and pixel reads in screen
// coordinates (origin bottom-left, as the UI and the cameras count).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/present/Painter.h"
#include "engine/present/Picture.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng::presenttest {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

// The pixel that covers the screen pixel (x, y), origin bottom-left.
inline Color32 At(const Picture& p, int x, int y) { return p.PixelAt(x, p.height() - 1 - y); }

inline bool Near(Color32 got, Color32 want, int tolerance = 2) {
  return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
         std::abs(got.b - want.b) <= tolerance;
}

inline std::string Show(Color32 c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

inline bool IsBlack(Color32 c) { return c.r <= 2 && c.g <= 2 && c.b <= 2; }

// The bounds of the pixels that are not black, in screen coordinates; empty when there are none.
struct Ink {
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1, count = 0;
  bool empty() const { return count == 0; }
};

inline Ink InkOf(const Picture& p) {
  Ink ink;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x)
      if (!IsBlack(At(p, x, y))) {
        ++ink.count;
        ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
        ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
      }
  return ink;
}

class PresentTest : public ::testing::Test {
 protected:
  PresentTest() { world_->SetResolution(kWidth, kHeight, false); }

  Canvas& MakeCanvas(const std::string& name, int sort_order = 0) {
    Canvas& c = world_.Spawn(name).AddComponent<Canvas>();
    c.SetSortingOrder(sort_order);
    return c;
  }
  // A rect with its bottom-left corner at `at` (screen pixels).
  RectTransform& MakeBox(const std::string& name, SceneObject& parent, Vector2 at, Vector2 size) {
    RectTransform& r = world_.Spawn(name, &parent).AddComponent<RectTransform>();
    r.SetAnchors({0, 0}, {0, 0});
    r.SetPivot({0, 0});
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(at);
    return r;
  }
  Image& MakeImage(const std::string& name, SceneObject& parent, Vector2 at, Vector2 size, Color color) {
    Image& image = MakeBox(name, parent, at, size).gameObject().AddComponent<Image>();
    image.SetColor(color);
    return image;
  }
  // One frame steps (so layouts settle), then the frame is drawn.
  Picture Frame(double scale = 1.0) {
    world_.Step();
    return painter_.Draw(world_.world(), scale);
  }

  TestWorld world_;
  Painter painter_;
};

}  // namespace eng::presenttest
