/*
 * Renders small UI scenes and compares chosen pixels with colours worked out by hand, then checks
 * that pictures survive being written to PNG files and read back. The painting tests build a
 * canvas, place boxes and images under it in pixel units, draw a frame and probe it; where cases
 * share one world, a case's canvas is destroyed before the next so its graphics cannot show there.
 * Probed y runs upward from the bottom, while raw picture rows run downward from the top. The PNG
 * tests compare pixels through the engine's own reader, through libpng, or through both.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/present/PresentKit.h"

namespace eng::presenttest {
namespace {

const Color32 kRed(255, 0, 0, 255);
const Color32 kGreen(0, 255, 0, 255);
const Color32 kBlue(0, 0, 255, 255);
// The expected colour wherever nothing is drawn, so a probe outside a graphic is checked as
// strictly as one inside.
const Color32 kBlack(0, 0, 0, 255);

using UiPaintTest = PresentTest;

// One pixel to look at and whether the graphic should cover it. Probes come in pairs astride an
// edge: with columns 10..29 covered, x = 10 and 29 are inked while 9 and 30 are not, so an error
// of one pixel on any side fails.
struct Probe {
  int x, y;
  bool inked;
};

TEST_F(UiPaintTest, AnImageFillsItsRectAndNothingOutside) {
  // A 20 x 16 box with its bottom-left corner at (10, 8): columns 10..29, rows 8..23.
  const struct {
    const char* name;
    float degrees;  // turned about the rect's centre
    std::vector<Probe> probes;
  } kCases[] = {
      {"upright", 0, {{10, 15, true}, {9, 15, false}, {29, 15, true}, {30, 15, false},
                      {20, 8, true}, {20, 7, false}, {20, 23, true}, {20, 24, false}}},
      // A quarter turn makes it 16 wide and 20 high about (20, 16): columns 12..27, rows 6..25.
      {"turned", 90, {{12, 16, true}, {11, 16, false}, {27, 16, true}, {28, 16, false},
                      {20, 6, true}, {20, 5, false}, {20, 25, true}, {20, 26, false}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Canvas& canvas = MakeCanvas(c.name);
    // The holder has no size, so it is just the point (20, 16), the centre of the wanted box: 20 -
    // 20/2 = 10 gives the left edge and 16 - 16/2 = 8 the bottom.
    RectTransform& holder = MakeBox("Holder", canvas.gameObject(), {20, 16}, {0, 0});
    Image& image = MakeImage("Box", holder.gameObject(), {0, 0}, {20, 16}, Color::Red());
    auto& rt = RectTransform::Of(image.gameObject());
    // Anchors and pivot at the centre with a zero offset put the image's middle exactly on the
    // holder's point. Turning the holder then spins the image in place; with a corner pivot the
    // turned box would land elsewhere and the second row of probes would not fit.
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetAnchoredPosition({0, 0});
    holder.transform().SetLocalEulerAngles({0, 0, c.degrees});
    const Picture p = Frame();
    for (const Probe& probe : c.probes)
      EXPECT_TRUE(Near(At(p, probe.x, probe.y), probe.inked ? kRed : kBlack))
          << "at (" << probe.x << ", " << probe.y << "): " << Show(At(p, probe.x, probe.y));
    world_->Destroy(&canvas.gameObject());
  }
}

// Alphas multiply down the hierarchy and the result is blended over black, so the grey level is
// 255 times the product. One half group gives 0.5 * 0.5 * 255 = 63.75, expected as 64; two give
// 31.875, expected as 32. A group that ignores its parents drops the outer factor and returns to
// 127.5, expected as 128.
TEST_F(UiPaintTest, ColourAlphaTimesGroupAlphaSourceOver) {
  const struct {
    const char* name;
    float outer;  // the outer group's alpha (1: no group)
    float inner;  // the inner group's alpha (1: no group)
    bool innerIgnoresParents;
    int want;  // white at alpha 0.5 over black, times the groups
  } kCases[] = {
      {"no group", 1, 1, false, 128},
      {"half group", 0.5f, 1, false, 64},
      {"two half groups", 0.5f, 0.5f, false, 32},
      {"inner group ignores the outer", 0.5f, 1, true, 128},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Canvas& canvas = MakeCanvas(c.name);
    RectTransform& outer = MakeBox("Outer", canvas.gameObject(), {0, 0}, {64, 48});
    // An alpha of 1 adds no group at all, so the first case also covers painting without any
    // CanvasGroup.
    if (c.outer < 1) outer.gameObject().AddComponent<CanvasGroup>().SetAlpha(c.outer);
    RectTransform& inner = MakeBox("Inner", outer.gameObject(), {0, 0}, {64, 48});
    // The last case has an inner alpha of 1 but still needs a group, because the ignore flag lives
    // on the component.
    if (c.inner < 1 || c.innerIgnoresParents) {
      auto& g = inner.gameObject().AddComponent<CanvasGroup>();
      g.SetAlpha(c.inner);
      g.SetIgnoreParentGroups(c.innerIgnoresParents);
    }
    MakeImage("White", inner.gameObject(), {10, 10}, {20, 20}, Color(1, 1, 1, 0.5f));
    const Picture p = Frame();
    const Color32 got = At(p, 20, 20);
    EXPECT_TRUE(Near(got, Color32(c.want, c.want, c.want, 255))) << Show(got);
    world_->Destroy(&canvas.gameObject());
  }
}

// Each case fills half of the same box and probes one point well inside either half, away from the
// dividing line, so the result does not hang on how the cut edge is rasterised.
TEST_F(UiPaintTest, AHalfFillCoversTheOriginsHalf) {
  // A 40 x 40 box at (12, 4): its left half is x < 32, its bottom half y < 24.
  const struct {
    const char* name;
    FillMethod method;
    int origin;
    bool clockwise;
    // Here the member decides the expected colour, green or black; the inked flag in the rows is
    // not read by the loop.
    Probe covered, uncovered;
  } kCases[] = {
      {"horizontal from the left", FillMethod::Horizontal, 0, true, {16, 20, true}, {46, 20, false}},
      {"horizontal from the right", FillMethod::Horizontal, 1, true, {46, 20, true}, {16, 20, false}},
      {"vertical from the bottom", FillMethod::Vertical, 0, true, {30, 8, true}, {30, 40, false}},
      {"vertical from the top", FillMethod::Vertical, 1, true, {30, 40, true}, {30, 8, false}},
      // A pie about the middle, starting at the bottom: clockwise it sweeps the left half.
      {"radial 360 clockwise", FillMethod::Radial360, 0, true, {16, 24, true}, {46, 24, false}},
      {"radial 360 anticlockwise", FillMethod::Radial360, 0, false, {46, 24, true}, {16, 24, false}},
      // About the bottom middle, from the left edge over the top: clockwise the left quarter-pie.
      {"radial 180 clockwise", FillMethod::Radial180, 0, true, {16, 10, true}, {46, 10, false}},
      // About the bottom-left corner, from the top edge: clockwise the half above the diagonal.
      {"radial 90 clockwise", FillMethod::Radial90, 0, true, {16, 38, true}, {48, 8, false}},
      {"radial 90 anticlockwise", FillMethod::Radial90, 0, false, {48, 8, true}, {16, 38, false}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Canvas& canvas = MakeCanvas(c.name);
    Image& image = MakeImage("Fill", canvas.gameObject(), {12, 4}, {40, 40}, Color::Green());
    image.SetType(ImageType::Filled);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillClockwise(c.clockwise);
    // Half means half of the method's own sweep: 180 degrees for Radial360, 90 for Radial180 and
    // 45 for Radial90. For the last, the probe (16, 38) lies 4 right of and 34 above the corner
    // (12, 4), so it is above the diagonal, while (48, 8) lies 36 right and 4 above, so it is
    // below.
    image.SetFillAmount(0.5f);
    const Picture p = Frame();
    EXPECT_TRUE(Near(At(p, c.covered.x, c.covered.y), kGreen)) << Show(At(p, c.covered.x, c.covered.y));
    EXPECT_TRUE(Near(At(p, c.uncovered.x, c.uncovered.y), kBlack)) << Show(At(p, c.uncovered.x, c.uncovered.y));
    world_->Destroy(&canvas.gameObject());
  }
}

TEST_F(UiPaintTest, AScrollViewClipsItsContentAlsoScrolled) {
  Canvas& canvas = MakeCanvas("Canvas");
  // A 20 x 20 view at (20, 10) whose content is 60 x 60.
  RectTransform& view_rect = MakeBox("View", canvas.gameObject(), {20, 10}, {20, 20});
  ScrollView& view = view_rect.gameObject().AddComponent<ScrollView>();
  RectTransform& content = MakeBox("Content", view_rect.gameObject(), {0, 0}, {60, 60});
  // The image sits on the content box itself and fills its 60 x 60 area, three times the view's
  // width and height, so there is blue to clip.
  content.gameObject().AddComponent<Image>().SetColor(Color::Blue());
  view.SetContent(&content);
  // The content is 40 pixels longer than the view on each axis, so at both ends and in the middle
  // it still covers the whole view. The expected pixels are therefore the same for all three
  // positions, and blue outside the view can only mean that clipping failed.
  for (const float position : {0.0f, 0.5f, 1.0f}) {
    SCOPED_TRACE(testing::Message() << "scrolled to " << position);
    view.SetNormalizedPosition({position, position});
    const Picture p = Frame();
    EXPECT_TRUE(Near(At(p, 25, 15), kBlue));
    // The last column and row inside the view, 20 + 20 - 1 = 39 and 10 + 20 - 1 = 29; the probes
    // below at x = 40 and y = 30 are the first ones outside.
    EXPECT_TRUE(Near(At(p, 39, 29), kBlue));
    // Only the first element spells out std::pair; the element type is deduced from it and the
    // other braces convert to that type.
    for (const auto& [x, y] : {std::pair{19, 15}, {40, 15}, {25, 9}, {25, 30}, {50, 40}})
      EXPECT_TRUE(Near(At(p, x, y), kBlack)) << "at (" << x << ", " << y << "): " << Show(At(p, x, y));
  }
}

TEST_F(UiPaintTest, HiddenThingsDrawNothing) {
  const struct {
    const char* name;
    // Captureless lambdas convert to this plain function pointer, so each row carries its own way
    // of hiding: through the object, the image, the canvas above, or a nested canvas put between
    // the two.
    void (*hide)(Canvas& canvas, SceneObject& holder, Image& image);
  } kCases[] = {
      {"inactive object", [](Canvas&, SceneObject& holder, Image&) { holder.SetActive(false); }},
      {"disabled image", [](Canvas&, SceneObject&, Image& image) { image.SetEnabled(false); }},
      {"hidden canvas", [](Canvas& canvas, SceneObject&, Image&) { canvas.SetEnabled(false); }},
      {"disabled inner canvas", [](Canvas&, SceneObject& holder, Image&) {
         holder.AddComponent<Canvas>().SetEnabled(false);
       }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Canvas& canvas = MakeCanvas(c.name);
    RectTransform& holder = MakeBox("Holder", canvas.gameObject(), {0, 0}, {64, 48});
    Image& image = MakeImage("Image", holder.gameObject(), {8, 8}, {40, 30}, Color::Red());
    // The image must be visible first; otherwise the empty frame after hiding would pass even if
    // nothing had ever been drawn.
    EXPECT_FALSE(InkOf(Frame()).empty());
    c.hide(canvas, holder.gameObject(), image);
    EXPECT_TRUE(InkOf(Frame()).empty());
    world_->Destroy(&canvas.gameObject());
  }
}

TEST_F(UiPaintTest, LaterSiblingsChildrenAndHigherSortOrdersCover) {
  {
    SCOPED_TRACE("siblings and children");
    Canvas& canvas = MakeCanvas("Canvas");
    Image& parent = MakeImage("Parent", canvas.gameObject(), {0, 0}, {40, 40}, Color::Red());
    MakeImage("Child", parent.gameObject(), {0, 0}, {10, 10}, Color::Blue());
    // Spans x 30..49 and so overlaps the parent, which ends at 39. The probe at (35, 5) lies in
    // both, and the one at (20, 30) lies in the parent alone.
    MakeImage("Later", canvas.gameObject(), {30, 0}, {20, 20}, Color::Green());
    const Picture p = Frame();
    EXPECT_TRUE(Near(At(p, 5, 5), kBlue)) << "a child covers its parent";
    EXPECT_TRUE(Near(At(p, 35, 5), kGreen)) << "a later sibling covers an earlier one and its children";
    EXPECT_TRUE(Near(At(p, 20, 30), kRed));
    world_->Destroy(&canvas.gameObject());
  }
  // Green belongs to the canvas with sort order 5 in both rounds, while the order of creation is
  // swapped. A painter that went by creation order would show red in one of them.
  for (const bool higher_first : {true, false}) {
    SCOPED_TRACE(higher_first ? "higher sort order made first" : "higher sort order made last");
    Canvas& a = MakeCanvas("A", higher_first ? 5 : 0);
    MakeImage("ImageA", a.gameObject(), {0, 0}, {64, 48}, higher_first ? Color::Green() : Color::Red());
    Canvas& b = MakeCanvas("B", higher_first ? 0 : 5);
    MakeImage("ImageB", b.gameObject(), {0, 0}, {64, 48}, higher_first ? Color::Red() : Color::Green());
    EXPECT_TRUE(Near(At(Frame(), 32, 24), kGreen));
    world_->Destroy(&a.gameObject());
    world_->Destroy(&b.gameObject());
  }
}

// Ties painting to hit testing: wherever the raycast reports a graphic first, the pixel must show
// that graphic's colour, and where it reports none the pixel must be black. At (22, 22) two low
// images and the first high one overlap, so the high one's blue is expected; at (7, 7) the last
// low image covers the first.
TEST_F(UiPaintTest, TheTopMostDrawnGraphicIsTheFirstHit) {
  // Overlapping images on two canvases, each in a colour of its own.
  Canvas& low = MakeCanvas("Low", 0);
  Canvas& high = MakeCanvas("High", 1);
  struct Made {
    Image* image;
    Color32 color;
  };
  // Maps each image back to its colour by pointer. The pointers stay usable because the test
  // destroys none of the images before the comparison.
  std::vector<Made> made;
  const struct {
    Canvas* canvas;
    Vector2 at, size;
    Color32 color;
  } kImages[] = {
      {&low, {0, 0}, {40, 30}, {200, 0, 0, 255}},    {&low, {20, 10}, {30, 30}, {0, 200, 0, 255}},
      {&high, {10, 20}, {20, 20}, {0, 0, 200, 255}}, {&high, {40, 0}, {10, 48}, {200, 200, 0, 255}},
      {&low, {5, 5}, {10, 10}, {0, 200, 200, 255}},
  };
  for (const auto& wanted : kImages) {
    Image& image = MakeImage("Image", wanted.canvas->gameObject(), wanted.at, wanted.size, wanted.color.ToColor());
    made.push_back({&image, wanted.color});
  }
  const Picture p = Frame();
  UiSystem& ui = world_->System<UiSystem>();
  int compared = 0;
  for (int y = 2; y < kHeight; y += 5) {
    for (int x = 2; x < kWidth; x += 5) {
      // The half moves the point to the pixel's centre. Together with samples at 2, 7, 12 and so
      // on, this keeps rays off the images' edges, where painting and hit testing could round
      // differently.
      const auto hits = ui.RaycastAll({x + 0.5f, y + 0.5f});
      const Color32 drawn = At(p, x, y);
      if (hits.empty()) {
        EXPECT_TRUE(IsBlack(drawn)) << "at (" << x << ", " << y << ")";
        continue;
      }
      Color32 want;
      for (const Made& m : made)
        if (m.image == hits.front().graphic.Get()) want = m.color;
      EXPECT_TRUE(Near(drawn, want)) << "at (" << x << ", " << y << "): drawn " << Show(drawn) << ", first hit "
                                     << Show(want);
      ++compared;
    }
  }
  // Guards against a raycast that finds nothing, which would leave only the black checks to run.
  EXPECT_GT(compared, 20);
}

}  // namespace
}  // namespace eng::presenttest

namespace eng::presenttest {
namespace {

// Drawn into the picture it drew last, the painter draws again only what changed: the pixels outside
// the change are left as they are, and a frame drawn anew equals the kept one.
TEST_F(UiPaintTest, AKeptPictureIsDrawnAgainWhereAGraphicChangedOnly) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& left = MakeImage("Left", canvas.gameObject(), {4, 4}, {20, 20}, Color::Red());
  Image& right = MakeImage("Right", canvas.gameObject(), {40, 4}, {20, 20}, Color::Blue());
  // The scene is stepped before drawing whenever it has changed. The draw after the scribble has
  // no step before it, since nothing changed.
  world_.Step();
  Picture kept(kWidth, kHeight);
  painter_.Draw(world_.world(), kept);
  EXPECT_TRUE(Near(At(kept, 10, 10), kRed));
  // A mark made behind the painter's back outside any graphic stays while nothing changes.
  auto scribble = [&kept] {
    auto* data = const_cast<uint8_t*>(kept.Data());
    // Raw rows count from the top, so a y measured from the bottom has to be flipped.
    const int row = kHeight - 1 - 40;
    for (int i = 0; i < 4; ++i) data[row * kept.Stride() + 2 * 4 + i] = 0xFF;
  };
  scribble();
  painter_.Draw(world_.world(), kept);
  EXPECT_FALSE(IsBlack(At(kept, 2, 40))) << "an unchanged frame draws nothing";
  // A change draws its area again (the old colour gone); the scribble far from it stays.
  right.SetColor(Color::Green());
  world_.Step();
  painter_.Draw(world_.world(), kept);
  EXPECT_TRUE(Near(At(kept, 50, 10), kGreen)) << Show(At(kept, 50, 10));
  EXPECT_TRUE(Near(At(kept, 10, 10), kRed));
  EXPECT_FALSE(IsBlack(At(kept, 2, 40)));
  // A graphic hidden: the whole picture again, equal to a fresh one.
  left.gameObject().SetActive(false);
  world_.Step();
  painter_.Draw(world_.world(), kept);
  // A new painter has no earlier picture to build on, so it draws everything and serves as the
  // reference.
  const Picture fresh = Painter().Draw(world_.world());
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      ASSERT_EQ(At(kept, x, y), At(fresh, x, y)) << "at (" << x << ", " << y << ")";
}

TEST(PictureTest, AWrittenPngReadsBackTheSamePixels) {
  Picture p(5, 3);
  auto* data = const_cast<uint8_t*>(p.Data());
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      // Each pixel gets its own value, so swapped rows, columns or channels would show. Pixel (2,
      // 1) becomes 0xFF645A07: 100 from x, 90 from y and the constant 7. The largest products, 200
      // and 180, still fit in their bytes.
      const uint32_t v =
          0xFF000000u | (static_cast<uint32_t>(x * 50) << 16) | (static_cast<uint32_t>(y * 90) << 8) | 7u;
      // Rows are addressed through Stride() rather than width times four, so the code does not
      // assume that rows are packed.
      std::memcpy(data + y * p.Stride() + x * 4, &v, 4);
    }
  const auto file = std::filesystem::temp_directory_path() / "delvarin-picture-test.png";
  std::string error;
  ASSERT_TRUE(p.WritePng(file, &error)) << error;
  const auto back = Picture::ReadPng(file, &error);
  ASSERT_TRUE(back) << error;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(back->PixelAt(x, y), p.PixelAt(x, y)) << x << ", " << y;
  std::filesystem::remove(file);
  // Writing into a folder that does not exist must return false and name the path in the error
  // text.
  EXPECT_FALSE(p.WritePng("/no/such/folder/x.png", &error));
  EXPECT_NE(error.find("/no/such/folder/x.png"), std::string::npos) << error;
}

// The file decoded by libpng itself (checksums included), as eight-bit RGBA rows; empty on failure.
std::vector<uint8_t> DecodeWithLibpng(const std::filesystem::path& file, int* width, int* height,
                                      std::string* error) {
  // libpng's simplified interface needs a zeroed struct with its version set before the first
  // call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  std::vector<uint8_t> rgba;
  if (png_image_begin_read_from_file(&image, file.c_str())) {
    // The format is chosen after the header is read and before the buffer is sized, because
    // PNG_IMAGE_SIZE depends on the format as well as on the width and height. Whatever the file
    // holds is then converted to four bytes per pixel.
    image.format = PNG_FORMAT_RGBA;
    rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means packed rows, which the index arithmetic in ExpectDecodedPixels
    // relies on. The width and height are stored only when this succeeds.
    if (png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
      *width = static_cast<int>(image.width);
      *height = static_cast<int>(image.height);
      return rgba;
    }
  }
  *error = image.message;
  png_image_free(&image);
  return {};
}

// Every pixel of the picture equals the decoded one.
void ExpectDecodedPixels(const Picture& p, const std::filesystem::path& file) {
  int width = 0, height = 0;
  std::string error;
  const std::vector<uint8_t> rgba = DecodeWithLibpng(file, &width, &height, &error);
  ASSERT_FALSE(rgba.empty()) << error;
  ASSERT_EQ(width, p.width());
  ASSERT_EQ(height, p.height());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Four bytes per pixel in packed rows, top row first; PixelAt is therefore read with the
      // same downward y, unlike the probes of the painting tests.
      const uint8_t* d = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      const Color32 want = p.PixelAt(x, y);
      ASSERT_EQ(Color32(d[0], d[1], d[2], d[3]), want) << x << ", " << y;
    }
}

// Pictures of odd sizes: flat runs (long matches), rows repeated from above, and noise (none) all
// read back exactly; rows too long to reach the row above are written too.
TEST(PictureTest, PngsOfEverySizeAndContentReadBackExactly) {
  // The 11000-pixel rows take at least 33000 bytes even at three bytes per pixel, more than the
  // 32768 that a deflate match can reach back.
  const struct {
    int width, height;
    int flat_run;        // pixels of one colour in a row before the next random colour
    int repeated_rows;   // rows in a band that copy the band's first row
  } cases[] = {{1, 1, 1, 1},      {333, 217, 1, 1}, {1080, 64, 97, 1}, {7, 1500, 3, 1},
               {1080, 90, 17, 30}, {200, 40, 1, 7},  {11000, 4, 2, 2},  {11000, 3, 900, 1}};
  Random random(11);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    Picture p(c.width, c.height);
    auto* data = const_cast<uint8_t*>(p.Data());
    uint32_t colour = 0;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        // Copies the pixel directly above, so a whole band equals its first row: with 30 repeated
        // rows, rows 1..29 equal row 0 and row 30 is new. Row 0 never gets here, so y - 1 stays
        // valid; a value of 1 turns copying off.
        if (y % c.repeated_rows != 0) {
          std::memcpy(data + y * p.Stride() + x * 4, data + (y - 1) * p.Stride() + x * 4, 4);
          continue;
        }
        // Runs are counted over the whole picture, not per row, so one may continue past a row's
        // end. The first pixel has index 0 and always picks a colour, so the initial zero is never
        // written.
        if ((y * c.width + x) % c.flat_run == 0) colour = 0xFF000000u | (random.NextRaw() & 0xFFFFFFu);
        std::memcpy(data + y * p.Stride() + x * 4, &colour, 4);
      }
    const auto file = std::filesystem::temp_directory_path() / "delvarin-picture-sizes-test.png";
    std::string error;
    ASSERT_TRUE(p.WritePng(file, &error)) << error;
    const auto back = Picture::ReadPng(file, &error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->width(), c.width);
    ASSERT_EQ(back->height(), c.height);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) ASSERT_EQ(back->PixelAt(x, y), p.PixelAt(x, y)) << x << ", " << y;
    ExpectDecodedPixels(p, file);
    std::filesystem::remove(file);
  }
}

// A picture with transparency (read from an RGBA file) is written as RGBA that libpng reads back.
TEST(PictureTest, ATranslucentPictureIsWrittenWithItsAlpha) {
  const int width = 37, height = 5;
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  Random random(5);
  for (auto& v : rgba) v = static_cast<uint8_t>(random.NextRaw() & 0xFF);
  // Overwrites the alpha bytes of the first row only, giving even columns 255 and odd ones 0; the
  // other rows keep random alphas. Both extremes are thus certain to occur, whatever the generator
  // yields.
  for (int x = 0; x < width; ++x) rgba[static_cast<size_t>(x) * 4 + 3] = x % 2 ? 0 : 255;  // clear and opaque
  const auto source = std::filesystem::temp_directory_path() / "delvarin-picture-alpha-source.png";
  const auto file = std::filesystem::temp_directory_path() / "delvarin-picture-alpha-test.png";
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_RGBA;
  // libpng writes the source file, so the engine's reader is tested on input that its own writer
  // did not make.
  ASSERT_TRUE(png_image_write_to_file(&image, source.c_str(), 0, rgba.data(), 0, nullptr)) << image.message;
  std::string error;
  const auto p = Picture::ReadPng(source, &error);
  ASSERT_TRUE(p) << error;
  ASSERT_TRUE(p->WritePng(file, &error)) << error;
  // Compares colour as well as alpha, so the colour values under fully clear pixels must survive
  // the writing too.
  ExpectDecodedPixels(*p, file);
  EXPECT_EQ(p->PixelAt(1, 0).a, 0);
  // An opaque pixel must come back from the source file with exactly the bytes that went in.
  EXPECT_EQ(p->PixelAt(0, 0), Color32(rgba[0], rgba[1], rgba[2], 255));
  std::filesystem::remove(source);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace eng::presenttest
