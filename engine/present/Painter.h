#pragma once
// Painter: draws what a player would see of a world into a picture. It reads the scene and never
// changes it; the app calls it after World::Step returns.
//
// The picture is World::Screen() times the scale (applied while drawing, never resampled), cleared
// to black, then:
// 1. the world through the main camera, farthest first (by the screen depth of each thing's centre,
//    then sorting order, then creation); anything reaching behind the near plane is skipped. A
//    Renderer is a flat-shaded box (its model box, else its box collider's bounds, else a unit cube) in its
//    first material's colour, a SpriteRenderer a quad of its sprite's world size, a playing particle effect
//    eight dots of its start colour, a world-space canvas its graphics mapped onto their projected
//    corners, a text in no canvas its rect centred on its projected point (a local unit times its
//    scale to a screen pixel);
// 2. the shown screen-space canvases in the UI system's draw order, each in the hierarchy walk that
//    hit tests use, so the top-most graphic drawn at a point is the first hit there.
// A frame without the world, drawn into the picture this painter drew last at the same scale, draws
// again only the area whose graphics changed (what each shows, and where, is compared in walk order);
// one with the world draws the world again, and outside it only what the world covered last or what
// changed in the UI. Nothing else may draw into a picture between two of its frames.
// Sprites come from <images>/<owner>/<name>.png, else <images>/<name>.png, else a placeholder tile
// coloured from the name. Texts are laid out by Pango in the Nanum face, their layouts kept per
// component.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/present/Picture.h"

namespace eng {

class World;

struct PictureExtent {
  int width = 1;
  int height = 1;
};

// How the painter frames the world through the main camera, without touching the camera: an
// orthographic view at most this size (0: the camera's own), its centre moved by the shift (world
// units along the camera's right and up).
struct WorldView {
  float maxOrthographicSize = 0;
  Vector2 shift;
};

struct PainterOptions {
  std::filesystem::path images;  // sprite pictures; empty: placeholders only
  WorldView view;
  // Nothing left out, not even what cannot show: the plain drawing that the quicker one must match.
  bool drawEverything = false;
};

class Painter {
 public:
  static constexpr std::string_view kFace = "NanumGothic";

  explicit Painter(PainterOptions options = {});
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // The picture size for the world's screen at the scale (at least 1 × 1).
  static PictureExtent PictureSize(World& world, double scale);
  // Draws the world's frame at the scale into the picture (of any size; drawing starts top-left).
  void Draw(World& world, Picture& picture, double scale = 1.0);
  Picture Draw(World& world, double scale = 1.0);

  // Text layouts made anew so far (a kept layout is reused while its text and settings stay).
  int64_t LayoutsMade() const;

  // The placeholder tile's colour for a sprite name: hue FNV-1a(name) mod 360, saturation 0.45,
  // value 0.85.
  static Color PlaceholderColor(std::string_view sprite_name);
  static uint32_t Fnv1a(std::string_view text);
  // The face family Pango gives for the name (to see whether a font is installed).
  static std::string ResolvedFamily(std::string_view family);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
