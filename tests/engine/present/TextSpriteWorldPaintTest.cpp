/*
 * Draws small scenes and compares the pixels with what the engine's own rules predict. Three
 * fixtures share the 64 x 48 world and painter of PresentTest: one for texts, one for sprites, one
 * for boxes, effects and canvases in the world. A test builds objects, calls Frame to step and
 * draw, then reads single pixels or the bounds of all ink. Two techniques recur: computing where a
 * point must land from the camera's scale, and drawing the same state with a second painter to
 * compare pixel by pixel. Objects made in a loop are destroyed before the next round, as leftovers
 * would be drawn too.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "tests/engine/present/PresentKit.h"

namespace eng::presenttest {
namespace {

// --- Texts ---

class TextPaintTest : public PresentTest {
 protected:
  // Each call adds a canvas of its own, so a test that loops over texts has to destroy the
  // canvases between rounds.
  Text& MakeText(const std::string& text, Vector2 at, Vector2 size, int font_size) {
    Canvas& canvas = MakeCanvas("Canvas");
    Text& t = MakeBox("Text", canvas.gameObject(), at, size).gameObject().AddComponent<Text>();
    t.SetText(text);
    t.SetFontSize(font_size);
    return t;
  }
  // The rect is half open: at (8, 10) with size (40, 24) ink may lie in x 8 to 47 and y 10 to 33.
  // The check for empty ink has to come first, because an empty Ink has huge minima and maxima of
  // -1 and would pass all four bounds. A failed ASSERT leaves this helper but not the calling
  // test.
  static void ExpectInside(const Ink& ink, Vector2 at, Vector2 size) {
    ASSERT_FALSE(ink.empty()) << "no ink at all";
    EXPECT_GE(ink.minX, at.x);
    EXPECT_GE(ink.minY, at.y);
    EXPECT_LT(ink.maxX, at.x + size.x);
    EXPECT_LT(ink.maxY, at.y + size.y);
  }
};

TEST_F(TextPaintTest, KoreanTextInkStaysInItsRectInTheNanumFace) {
  ASSERT_EQ(Painter::ResolvedFamily(Painter::kFace), Painter::kFace)
      << "the font face NanumGothic is missing: install the Debian package fonts-nanum";
  MakeText("광산", {8, 10}, {40, 24}, 16);
  ExpectInside(InkOf(Frame()), {8, 10}, {40, 24});
}

TEST_F(TextPaintTest, ALongTextWrapsOntoSeveralLinesInsideANarrowRect) {
  // At size 10 a Hangul glyph is about 10 pixels wide, so a width of 24 takes two in a line and
  // the text has to break inside its words' row. More than 2 x 10 pixels of height shows the
  // breaks happened.
  Text& t = MakeText("용병 광산 채굴 사격", {4, 2}, {24, 44}, 10);
  const Ink ink = InkOf(Frame());
  ExpectInside(ink, {4, 2}, {24, 44});
  EXPECT_GT(ink.maxY - ink.minY, 2 * t.fontSize()) << "more than two lines high";
}

TEST_F(TextPaintTest, AlignmentsMoveTheInk) {
  Text& t = MakeText("가", {2, 2}, {60, 44}, 12);
  // The cases run from top left to bottom right, so each ink must lie wholly beyond the one
  // before. One glyph of about 12 pixels in a rect of 60 x 44 leaves room for three places that do
  // not overlap.
  const struct {
    HorizontalAlignment h;
    VerticalAlignment v;
  } kCases[] = {{HorizontalAlignment::Left, VerticalAlignment::Top},
                {HorizontalAlignment::Center, VerticalAlignment::Middle},
                {HorizontalAlignment::Right, VerticalAlignment::Bottom}};
  Ink last;
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.h));
    // The same Text is realigned between frames, so whatever the painter keeps for it must not
    // hold it in its old place.
    t.SetAlignment({c.h, c.v});
    const Ink ink = InkOf(Frame());
    ExpectInside(ink, {2, 2}, {60, 44});
    // The first round has nothing to compare with; last is still empty.
    if (!last.empty()) {
      EXPECT_GT(ink.minX, last.maxX) << "further right";
      EXPECT_LT(ink.maxY, last.minY) << "further down";
    }
    last = ink;
  }
}

TEST_F(TextPaintTest, AColourRunDrawsItsColourAndItsTagsNoInk) {
  Text& t = MakeText("가나다", {1, 10}, {62, 30}, 16);
  // The untagged text is the measure for the tagged one. If the tags took up room or were drawn,
  // the tagged ink would reach further than the one pixel allowed.
  const Ink plain = InkOf(Frame());
  t.SetText("<color=#FF0000>가나</color>다");
  const Picture p = Frame();
  const Ink tagged = InkOf(p);
  EXPECT_NEAR(tagged.minX, plain.minX, 1);
  EXPECT_NEAR(tagged.maxX, plain.maxX, 1);
  int red = 0, white = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Color32 c = At(p, x, y);
      // The limits catch clearly red and clearly white pixels; the dim ones at glyph edges count
      // as neither. The white ones come from the last glyph, which stands after the closing tag.
      if (c.r > 150 && c.g < 60 && c.b < 60) ++red;
      if (c.r > 150 && c.g > 150 && c.b > 150) ++white;
    }
  EXPECT_GT(red, 5);
  EXPECT_GT(white, 5);
}

TEST_F(TextPaintTest, MarkupCharactersShow) {
  // These characters could be taken for the start of a tag or an entity. A text that failed to
  // parse would leave the screen black, which is what the check looks for.
  for (const char* text : {"<", "&", "a<b&c"}) {
    SCOPED_TRACE(text);
    MakeText(text, {2, 10}, {60, 30}, 14);
    EXPECT_FALSE(InkOf(Frame()).empty());
    // Without this the ink of an earlier text would satisfy the check for the next one.
    for (Canvas* c : world_->FindObjectsOfType<Canvas>()) world_->Destroy(&c->gameObject());
  }
}

TEST_F(TextPaintTest, AutoSizeFitsAndLeavesTheFontSize) {
  Text& t = MakeText("가나다라마바사", {2, 2}, {60, 20}, 14);
  t.SetAutoSize(true);
  t.SetMinFontSize(4);
  t.SetMaxFontSize(60);
  // Seven glyphs at size 14 would need about 98 pixels, more than the 60 there are, so the size
  // has to shrink. At the minimum of 4 they would span about 28, so ink wider than 40 proves that
  // a larger size was chosen.
  const Ink fitted = InkOf(Frame());
  ExpectInside(fitted, {2, 2}, {60, 20});
  // The fitted size is used for drawing and not written back to the text.
  EXPECT_EQ(t.fontSize(), 14);
  EXPECT_GT(fitted.maxX - fitted.minX, 40) << "drawn larger than the minimum";
}

TEST_F(TextPaintTest, AGradientMultipliesTheGlyphsAndAnOutlineDrawsBehindThem) {
  Canvas& canvas = MakeCanvas("Canvas");
  SceneObject& o = MakeBox("Styled", canvas.gameObject(), {2, 2}, {60, 44}).gameObject();
  StyledText& t = o.AddComponent<StyledText>();
  // Two equal lines put the same amount of glyph in both halves, so a difference in the sums comes
  // from the gradient.
  t.SetText("가가\n가가");
  t.SetFontSize(18);
  t.SetColorGradient(ColorGradient{Color::Red(), Color::Red(), Color::Blue(), Color::Blue()});
  // Sums of red and blue over the upper and the lower half of the ink.
  auto halves = [](const Picture& p, const Ink& ink) {
    std::array<long, 4> sums{};  // upper red, upper blue, lower red, lower blue
    const int middle = (ink.minY + ink.maxY) / 2;
    for (int y = ink.minY; y <= ink.maxY; ++y)
      for (int x = ink.minX; x <= ink.maxX; ++x) {
        const Color32 c = At(p, x, y);
        // Picks the pair of sums: 0 and 1 for the upper half, 2 and 3 for the lower, with red
        // before blue. The y axis points up here, so a larger y is higher on the screen.
        const int base = y > middle ? 0 : 2;
        sums[base] += c.r;
        sums[base + 1] += c.b;
      }
    return sums;
  };
  const Picture p = Frame();
  const Ink ink = InkOf(p);
  ASSERT_FALSE(ink.empty());
  const auto sums = halves(p, ink);
  // The gradient must run over the whole text. Blending from red to blue, the upper half is then
  // roughly three quarters red and one quarter blue, which clears the factor of 2; a gradient that
  // began anew on each line would give about as much blue as red.
  EXPECT_GT(sums[0], 2 * sums[1]) << "the upper line is red";
  EXPECT_GT(sums[3], 2 * sums[2]) << "the lower line is blue";

  // Without the gradient the glyphs are white again, so green can come from the outline alone and
  // white from the glyphs alone.
  t.SetColorGradient(std::nullopt);
  OutlineEffect& outline = o.AddComponent<OutlineEffect>();
  outline.SetEffectColor(Color::Green());
  outline.SetEffectDistance({2, -2});
  const Picture outlined = Frame();
  int green = 0, white = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Color32 c = At(outlined, x, y);
      if (c.g > 150 && c.r < 60 && c.b < 60) ++green;
      if (c.r > 150 && c.g > 150 && c.b > 150) ++white;
    }
  EXPECT_GT(green, 10) << "the outline shows around the glyphs";
  EXPECT_GT(white, 10) << "the glyphs are drawn over it";
}

// Counts the layouts the painter has made since it was created: 2 for the two texts, 2 after an
// unchanged frame, 3 after a new string, 4 after a new size. Hiding the first text for one frame
// drops its layout, so showing it again makes the fifth. The second text is drawn throughout and
// is never laid out again, or the last count would be 6.
TEST_F(TextPaintTest, LayoutsAreKeptPerTextUntilItChanges) {
  Text& a = MakeText("하나", {2, 2}, {60, 20}, 12);
  MakeText("둘", {2, 24}, {60, 20}, 12);
  Frame();
  EXPECT_EQ(painter_.LayoutsMade(), 2);
  Frame();
  EXPECT_EQ(painter_.LayoutsMade(), 2) << "unchanged texts keep their layouts";
  a.SetText("셋");
  Frame();
  EXPECT_EQ(painter_.LayoutsMade(), 3);
  a.SetFontSize(14);
  Frame();
  EXPECT_EQ(painter_.LayoutsMade(), 4);
  a.gameObject().SetActive(false);
  Frame();
  a.gameObject().SetActive(true);
  Frame();
  EXPECT_EQ(painter_.LayoutsMade(), 5) << "a text not drawn for a frame lets its layout go";
}

// --- Sprites ---

class SpritePaintTest : public PresentTest {
 protected:
  // The sprite's own size is 2 x 2, while the image's rect sets how large it is drawn.
  Image& SpriteImage(const std::string& name, const std::string& owner, Vector2 at, Vector2 size) {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& image = MakeImage("Sprite", canvas.gameObject(), at, size, Color::White());
    image.SetSprite(std::make_shared<Sprite>(Sprite{name, owner, {2, 2}}));
    return image;
  }
};

TEST_F(SpritePaintTest, APictureIsDrawnFromTheImagesFolder) {
  // The test needs a painter with an images folder, so it steps the world and draws by hand: Frame
  // would use the fixture's painter.
  Painter painter({DELVARIN_PRESENT_IMAGES, {}});
  const struct {
    const char* name;
    const char* owner;
    Color32 want;
  } kCases[] = {{"red", "", {255, 0, 0, 255}},
                {"red", "Elsewhere", {255, 0, 0, 255}},  // no owner folder: the loose picture
                {"blue", "Icons", {0, 0, 255, 255}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.owner) + "/" + c.name);
    SpriteImage(c.name, c.owner, {10, 10}, {20, 20});
    world_.Step();
    const Picture p = painter.Draw(world_.world());
    // The rect covers pixels 10 to 29 both ways. Two opposite corners and an inner pixel must have
    // the full colour while columns 9 and 30 stay black, so a small picture is stretched to the
    // rect without fading or spilling at its edges.
    for (const auto& [x, y] : {std::pair{10, 10}, {29, 29}, {20, 20}})
      EXPECT_TRUE(Near(At(p, x, y), c.want)) << Show(At(p, x, y));
    EXPECT_TRUE(IsBlack(At(p, 9, 20)));
    EXPECT_TRUE(IsBlack(At(p, 30, 20)));
    for (Canvas* canvas : world_->FindObjectsOfType<Canvas>()) world_->Destroy(&canvas->gameObject());
  }
}

TEST_F(SpritePaintTest, PlaceholderColoursComeFromTheName) {
  // Pins the hash itself before the colours derived from it. For "a", 0xe40c292c is 3826002220,
  // and mod 360 that leaves hue 340. Value 0.85 gives the largest channel, 217; saturation 0.45
  // gives the smallest, 0.85 x 0.55 x 255 = 119; blue lies between at 152. That is the first row
  // of the table.
  EXPECT_EQ(Painter::Fnv1a("a"), 0xe40c292cu);
  EXPECT_EQ(Painter::Fnv1a("foobar"), 0xbf9cf968u);
  const struct {
    const char* name;
    Color32 want;  // hue FNV-1a mod 360, saturation 0.45, value 0.85
  } kCases[] = {{"a", {217, 119, 152, 255}},
                {"foobar", {119, 217, 184, 255}},
                {"coin", {217, 152, 119, 255}},
                {"무기", {119, 197, 217, 255}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Below 24 pixels high the tile has no name on it.
    SpriteImage(c.name, "", {10, 10}, {20, 20});
    const Picture p = Frame();
    EXPECT_TRUE(Near(At(p, 20, 20), c.want)) << Show(At(p, 20, 20));
    // The public function must agree with the drawn tile, since other tests take their expected
    // colours from it.
    EXPECT_TRUE(Near(Color32::FromColor(Painter::PlaceholderColor(c.name)), c.want));
    const Color32 border = At(p, 10, 20);
    EXPECT_LT(border.r + border.g + border.b, c.want.r + c.want.g + c.want.b) << "a darker border";
    for (Canvas* canvas : world_->FindObjectsOfType<Canvas>()) world_->Destroy(&canvas->gameObject());
  }
}

// --- The world ---

class WorldPaintTest : public PresentTest {
 protected:
  // The main tag is what makes the painter draw through this camera. An orthographic size of 5
  // means 10 units over 48 pixels, so 4.8 pixels a unit and about 6.67 units to either side; a
  // perspective camera takes its scale from its field of view instead.
  Camera& MakeCamera(bool orthographic, Vector3 position) {
    SceneObject& o = world_.Spawn("Camera");
    o.SetTag(std::string(Camera::kMainTag));
    o.transform().SetPosition(position);
    Camera& cam = o.AddComponent<Camera>();
    cam.SetOrthographic(orthographic);
    cam.SetOrthographicSize(5);
    return cam;
  }
  // Makes a world box, a unit cube until it gets a model box. The name hides PresentTest::MakeBox,
  // so a test of this fixture that wants a UI rect has to qualify the call; MakeImage, a member of
  // the base, still reaches the UI version.
  Renderer& MakeBox(const std::string& name, Vector3 position, Color color) {
    SceneObject& o = world_.Spawn(name);
    o.transform().SetPosition(position);
    Renderer& r = o.AddComponent<Renderer>();
    r.SetMaterial(std::make_shared<Material>(name, color));
    return r;
  }
  // The main channel needs just over 100, which leaves room for shading, while the others must be
  // almost zero, so a blend of two boxes fails.
  static bool Reddish(Color32 c) { return c.r > 100 && c.g < 10 && c.b < 10; }
  static bool Greenish(Color32 c) { return c.g > 100 && c.r < 10 && c.b < 10; }
};

TEST_F(WorldPaintTest, ABoxAppearsWhereTheCameraPutsIt) {
  for (const bool orthographic : {true, false}) {
    SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
    Camera& cam = MakeCamera(orthographic, {0, 0, -10});
    Renderer& box = MakeBox("Box", {2, 1, 0}, Color::Red());
    world_.Step();
    // The camera's own projection gives the pixel, so painter and camera have to agree. In the
    // orthographic case (2, 1, 0) lands at (32 + 9.6, 24 + 4.8), which is pixel (41, 28).
    const Vector3 s = cam.WorldToScreenPoint({2, 1, 0});
    const Picture p = painter_.Draw(world_.world());
    EXPECT_TRUE(Reddish(At(p, static_cast<int>(s.x), static_cast<int>(s.y)))) << Show(At(p, int(s.x), int(s.y)));
    EXPECT_TRUE(IsBlack(At(p, 4, 4)));
    EXPECT_TRUE(IsBlack(At(p, 60, 44)));
    // The next round makes its own camera, and two objects with the main tag would leave open
    // which one is drawn through.
    world_->Destroy(&cam.gameObject());
    world_->Destroy(&box.gameObject());
  }
}

TEST_F(WorldPaintTest, ANearerBoxHidesAFartherOneWhateverTheCreationOrder) {
  for (const bool near_first : {true, false}) {
    SCOPED_TRACE(near_first ? "nearer made first" : "nearer made last");
    Camera& cam = MakeCamera(false, {0, 0, -10});
    // Both boxes cover the centre pixel and differ in depth and in creation order. Drawing in
    // creation order alone would show green in the round where the nearer box is made first.
    Renderer* a = near_first ? &MakeBox("Near", {0, 0, 0}, Color::Red()) : &MakeBox("Far", {0, 0, 4}, Color::Green());
    Renderer* b = near_first ? &MakeBox("Far", {0, 0, 4}, Color::Green()) : &MakeBox("Near", {0, 0, 0}, Color::Red());
    const Picture p = Frame();
    EXPECT_TRUE(Reddish(At(p, kWidth / 2, kHeight / 2))) << Show(At(p, kWidth / 2, kHeight / 2));
    for (Component* c : {static_cast<Component*>(&cam), static_cast<Component*>(a), static_cast<Component*>(b)})
      world_->Destroy(&c->gameObject());
  }
}

// Boxes by the picture's edges: one just inside, one whose corner or edge alone reaches in, one just
// out. The quick drawing leaves out only what shows nothing: every pixel as when all is drawn.
TEST_F(WorldPaintTest, BoxesByThePicturesEdgesShowAsWhenEverythingIsDrawn) {
  // The orthographic view ends at x = -6.67 and y = 5, and a box reaches 0.5 from its centre. At x
  // = -7.1 its right edge is at -6.6, a third of a pixel inside; at -7.3 it is at -6.8 and
  // outside. At y = 5.45 the lower edge is at 4.95, a quarter of a pixel inside. Slivers this thin
  // would be lost if culling rounded to whole pixels or to box centres.
  const struct {
    const char* name;
    bool orthographic;
    Vector3 position;
    double scale;
  } cases[] = {
      {"inside the left edge", true, {-5.6f, 0, 0}, 1.0},  {"reaching in at the left", true, {-7.1f, 0, 0}, 1.0},
      {"out at the left", true, {-7.3f, 0, 0}, 1.0},        {"reaching in at the top", true, {0, 5.45f, 0}, 1.0},
      {"a corner at the top right", false, {5.9f, 4.1f, 0}, 1.0}, {"out at the bottom", false, {0, -5.2f, 0}, 1.0},
      {"reaching in at half size", true, {-7.05f, 0, 0}, 0.5},
  };
  PainterOptions everything;
  everything.drawEverything = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Camera& cam = MakeCamera(c.orthographic, {0, 0, -10});
    Renderer& box = MakeBox("Edge", c.position, Color(0.9f, 0.3f, 0.2f, 1));
    // A translucent, turned box close by has a slanted outline, so its bounds on the screen are
    // not those of an upright box.
    Renderer& turned = MakeBox("Turned", c.position * 0.9f, Color(0.2f, 0.5f, 0.9f, 0.6f));
    turned.transform().SetRotation(Quaternion::Euler(20, 35, 10));
    // Frame steps and then draws; the second painter draws without another step, so both see the
    // same state.
    const Picture quick = Frame(c.scale);
    const Picture plain = Painter(everything).Draw(world_.world(), c.scale);
    for (int y = 0; y < plain.height(); ++y)
      for (int x = 0; x < plain.width(); ++x)
        ASSERT_EQ(quick.PixelAt(x, y), plain.PixelAt(x, y)) << "at (" << x << ", " << y << ")";
    for (Component* o : {static_cast<Component*>(&cam), static_cast<Component*>(&box), static_cast<Component*>(&turned)})
      world_->Destroy(&o->gameObject());
  }
}

// The UI over the world is kept between frames: after each change, of the world under it or of the UI
// itself, the painter that kept it draws what a new painter draws.
TEST_F(WorldPaintTest, TheUiOverTheWorldShowsEachChangeAsANewPainterDrawsIt) {
  Camera& cam = MakeCamera(true, {0, 0, -10});
  Renderer& box = MakeBox("Box", {0, 0, 0}, Color::Red());
  Canvas& canvas = MakeCanvas("Canvas");
  Image& bar = MakeImage("Bar", canvas.gameObject(), {0, 0}, {64, 10}, Color(0, 0, 1, 0.5f));
  Image& tile = MakeImage("Tile", canvas.gameObject(), {40, 30}, {10, 10}, Color::Green());
  // The steps build on each other and run in this order. The repeated frame tries plain reuse, the
  // moved world tries a kept UI over new pixels, and the later ones change the UI itself, at the
  // end together with the world.
  const struct {
    const char* name;
    std::function<void()> change;
  } steps[] = {
      {"the first frame", [] {}},
      {"nothing changed", [] {}},
      {"the world moved", [&] { box.transform().SetPosition({2, 1, 0}); }},
      {"a tile turned white", [&] { tile.SetColor(Color::White()); }},
      {"a tile moved", [&] { tile.rectTransform().SetAnchoredPosition({4, 30}); }},
      {"a bar hidden", [&] { bar.gameObject().SetActive(false); }},
      {"the bar shown again over a moved world", [&] {
         bar.gameObject().SetActive(true);
         box.transform().SetPosition({-2, -3, 0});
       }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    const Picture kept = Frame();
    // A painter made on the spot has kept nothing, so its picture is the reference for the one
    // that did.
    const Picture fresh = Painter().Draw(world_.world());
    for (int y = 0; y < fresh.height(); ++y)
      for (int x = 0; x < fresh.width(); ++x)
        ASSERT_EQ(kept.PixelAt(x, y), fresh.PixelAt(x, y)) << "at (" << x << ", " << y << ")";
  }
  // The tile lies over the world, the world shows under the translucent bar.
  const Picture p = Frame();
  // The tile ended at (4, 30) with size 10, so (9, 35) is its middle.
  EXPECT_TRUE(Near(At(p, 9, 35), Color32{255, 255, 255, 255})) << Show(At(p, 9, 35));
  // A point in the lower part of the box, which ended at (-2, -3): it lands at about (22.4, 8.2),
  // below the bar's upper edge at 10. Red of the box and blue of the bar both have to be in that
  // pixel.
  const Vector3 under_bar = cam.WorldToScreenPoint({-2, -3.3f, 0});
  const Color32 mixed = At(p, static_cast<int>(under_bar.x), static_cast<int>(under_bar.y));
  EXPECT_TRUE(mixed.r > 60 && mixed.b > 60) << Show(mixed);
}

// Drawn again and again into one picture, each kind of thing the world draws shows whole under a
// translucent blue veil of the UI (the world's own pixels, halved, and half the veil's blue) and, with
// the veil hidden, as the world alone, wherever it moved: nothing of it is lost at the edges of what
// the world covers and nothing of an earlier frame is left.
TEST_F(WorldPaintTest, EachThingOfTheWorldShowsUnderAVeilAndNothingOfAnEarlierFrameStays) {
  MakeCamera(false, {0, 0, -10});
  Canvas& canvas = MakeCanvas("Canvas");
  Image& veil = MakeImage("Veil", canvas.gameObject(), {0, 0}, {kWidth, kHeight}, Color(0, 0, 1, 0.5f));
  // Covers the whole screen with zero alpha. It must leave each pixel as it is, though it is an
  // active image like the others.
  MakeImage("TapTarget", canvas.gameObject(), {0, 0}, {kWidth, kHeight}, Color(1, 1, 1, 0));
  MakeImage("Tile", canvas.gameObject(), {2, 2}, {6, 6}, Color::Green());
  // The return type is written out because a lambda would otherwise deduce a copy, and the caller
  // moves and destroys the object itself.
  auto sprite = [&](Vector3 at) -> SceneObject& {
    SceneObject& o = world_.Spawn("Sprite");
    o.transform().SetPosition(at);
    o.AddComponent<SpriteRenderer>().SetSprite(std::make_shared<Sprite>(Sprite{"Leaf", "", {150, 100}}));
    return o;
  };
  auto text = [&](Vector3 at) -> SceneObject& {
    SceneObject& o = world_.Spawn("Damage");
    o.transform().SetPosition(at);
    Text& t = o.AddComponent<Text>();
    t.SetText("■■");
    t.SetFontSize(8);
    RectTransform::Of(o).SetSizeDelta({20, 10});
    return o;
  };
  auto effect = [&](Vector3 at) -> SceneObject& {
    ParticleMain settings;
    settings.startColor = Color(0.9f, 0.8f, 0.1f, 1);
    SceneObject& o = world_.Spawn("Effect");
    o.transform().SetPosition(at);
    o.AddComponent<ParticleSystem>(settings);
    return o;
  };
  auto box = [&](Vector3 at) -> SceneObject& {
    Renderer& r = MakeBox("Box", at, Color(0.9f, 0.4f, 0.3f, 1));
    r.transform().SetRotation(Quaternion::Euler(20, 35, 10));
    return r.gameObject();
  };
  const struct {
    const char* name;
    std::function<SceneObject&(Vector3)> make;
  } kinds[] = {{"a turned box", box}, {"a sprite", sprite}, {"a floating text", text}, {"a playing effect", effect}};
  // One picture is passed to every Draw below, so it still holds the previous frame when the next
  // begins; whatever the painter failed to overwrite would show up in the comparison.
  Picture picture(kWidth, kHeight);
  for (const auto& kind : kinds) {
    SceneObject& thing = kind.make({-3, 1.5f, 0});
    for (const bool veiled : {false, true}) {
      // The three places differ in depth as well, so under the perspective camera the thing
      // changes its size along with its position.
      for (const Vector3 at : {Vector3{-3, 1.5f, 0}, Vector3{3.5f, -2, 1}, Vector3{0.5f, 3, -2}}) {
        SCOPED_TRACE(testing::Message() << kind.name << " at (" << at.x << ", " << at.y << ", " << at.z << ")"
                                        << (veiled ? " under the veil" : ""));
        thing.transform().SetPosition(at);
        veil.gameObject().SetActive(veiled);
        world_.Step();
        painter_.Draw(world_.world(), picture);
        // The canvas is hidden just for the reference picture, and no step runs between the two
        // draws, so a moving effect shows the same dots in both. It has to be active again before
        // the next round.
        canvas.gameObject().SetActive(false);
        const Picture alone = Painter().Draw(world_.world());
        canvas.gameObject().SetActive(true);
        // Guards the comparison: a thing that did not show at all would match an empty reference.
        ASSERT_GT(InkOf(alone).count, 4) << "the thing shows";
        for (int y = 0; y < kHeight; ++y)
          for (int x = 0; x < kWidth; ++x) {
            const Color32 got = At(picture, x, y), under = At(alone, x, y);
            if (x >= 1 && x <= 8 && y >= 1 && y <= 8) continue;  // the tile and its edges
            // The veil is half blue: a world pixel (200, 100, 60) becomes (100, 50, 30 + 128).
            // Near's tolerance of 2 takes up the rounding of the halves.
            const Color32 want = veiled ? Color32(under.r / 2, under.g / 2, under.b / 2 + 128, 255) : under;
            ASSERT_TRUE(Near(got, want)) << "at (" << x << ", " << y << "): " << Show(got) << ", not " << Show(want);
          }
        EXPECT_TRUE(Near(At(picture, 5, 5), Color32(0, 255, 0, 255))) << "the tile lies over all";
      }
    }
    world_->Destroy(&thing);
  }
}

// Boxes of one colour side by side meet mid-pixel: the shared pixels blend as the two boxes drawn one
// over the other (a faint seam), and a box of another colour drawn between two keeps its place.
TEST_F(WorldPaintTest, BoxesOfOneColourBlendAtTheirSharedEdgeAndAnotherColourKeepsItsPlace) {
  // Orthographic size 5 on a 48-high screen: 4.8 pixels a unit, the origin at (32, 24).
  MakeCamera(true, {0, 0, -10});
  const Color brown(0.6f, 0.4f, 0.2f, 1);
  // Unit cubes at x = -2.5 and -1.5 meet at x = -2, the pixel column 22.4.
  std::array<Picture, 2> alone = {Picture(1, 1), Picture(1, 1)};
  for (int i = 0; i < 2; ++i) {
    // Each box is drawn by itself first. These pictures give the share of a pixel that each box
    // covers, which the formula below needs.
    Renderer& box = MakeBox("Brown", {-2.5f + i, 0, 0}, brown);
    alone[i] = Frame();
    world_->Destroy(&box.gameObject());
  }
  MakeBox("Brown", {-2.5f, 0, 0}, brown);
  MakeBox("Brown", {-1.5f, 0, 0}, brown);
  const Picture both = Frame();
  const int face = At(alone[0], 20, 24).r;  // a pixel wholly inside the first face
  ASSERT_GT(face, 100);
  // The first box spans columns 17.6 to 22.4 and the second 22.4 to 27.2. Column 22 is shared; 17
  // and 27 are the outer edges, where one share is zero and the formula falls back to the other.
  for (const int x : {22, 17, 27}) {
    SCOPED_TRACE(testing::Message() << "column " << x);
    const double a = At(alone[0], x, 24).r / static_cast<double>(face);
    const double b = At(alone[1], x, 24).r / static_cast<double>(face);
    // Two part-covered layers let (1 - a) x (1 - b) of the black through. In column 22 the shares
    // are 0.4 and 0.6, so 0.6 x 0.4 = 0.24 stays dark and 76% of the face colour shows. Merging
    // the boxes into one shape would fill the column completely.
    EXPECT_NEAR(At(both, x, 24).r, face * (1 - (1 - a) * (1 - b)), 2.0);
  }
  EXPECT_LT(At(both, 22, 24).r, face - 20) << "the seam shows";
  // Red, green, red, each over the one before: red from x = 0.5 to 1.5, green 1.1 to 2.1, red 1.7 to 2.7.
  MakeBox("First", {1, 0, 0}, Color::Red());
  MakeBox("Between", {1.6f, 0, 0}, Color::Green());
  MakeBox("Last", {2.2f, 0, 0}, Color::Red());
  const Picture p = Frame();
  // The points at 1.3 and 1.9 lie where two boxes overlap, and the later box must win: green over
  // the first red, then the last red over green. Drawing both reds together, before or after
  // green, would get one of the two wrong. At 0.8 and 2.5 there is one box alone.
  const struct {
    float x;
    bool red;
  } points[] = {{0.8f, true}, {1.3f, false}, {1.9f, true}, {2.5f, true}};
  for (const auto& point : points) {
    const Color32 c = At(p, static_cast<int>(32 + point.x * 4.8f), 24);
    EXPECT_TRUE(point.red ? Reddish(c) : Greenish(c)) << "at x = " << point.x << ": " << Show(c);
  }
}

// A box facing the camera has its face filled straight into the picture: at each position, edges
// part-covered included, its pixels are those of a UI rectangle of its colour over the same pixels.
TEST_F(WorldPaintTest, ABoxFacingTheCameraFillsItsPixelsAsARectangleOfItsColour) {
  // Orthographic size 5 on a 48-high screen: 4.8 pixels a unit, the origin at (32, 24).
  MakeCamera(true, {0, 0, -10});
  // Centres chosen so that the edges fall between pixels: for x = 0.3 the box runs from 31.04 to
  // 35.84. The last one crosses the left and the upper border of the screen, so clipping is
  // covered too.
  const Vector3 positions[] = {{0.3f, 0.2f, 0}, {-0.37f, 0.61f, 0}, {0.5f, -0.1f, 0}, {-6.4f, 4.7f, 0}};
  for (const Vector3 at : positions) {
    SCOPED_TRACE(testing::Message() << "a box at (" << at.x << ", " << at.y << ")");
    Renderer& box = MakeBox("Box", at, Color(0.8f, 0.5f, 0.3f, 1));
    // The face's own colour, from a pixel wholly inside it.
    const Picture face = Frame();
    // The rectangle takes the colour as drawn, not the material's, so any shading of the face is
    // already in it.
    const Color32 inside = At(face, static_cast<int>(32 + at.x * 4.8f), static_cast<int>(24 + at.y * 4.8f));
    // The box goes before the rectangle is drawn, so each picture holds one of the two.
    world_->Destroy(&box.gameObject());
    Canvas& canvas = MakeCanvas("Canvas");
    const Vector2 corner{32 + (at.x - 0.5f) * 4.8f, 24 + (at.y - 0.5f) * 4.8f};
    MakeImage("Rect", canvas.gameObject(), corner, {4.8f, 4.8f},
              Color(inside.r / 255.0f, inside.g / 255.0f, inside.b / 255.0f, 1));
    const Picture rect = Frame();
    world_->Destroy(&canvas.gameObject());
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        ASSERT_TRUE(Near(At(face, x, y), At(rect, x, y)))
            << "at (" << x << ", " << y << "): " << Show(At(face, x, y)) << ", not " << Show(At(rect, x, y));
  }
}

TEST_F(WorldPaintTest, DrawingAWorldWithoutCamerasMakesNoSystem) {
  world_.Step();
  // Stepping has not made the system either. Without this precondition the same check after
  // drawing would prove nothing about the painter.
  ASSERT_EQ(world_->FindSystem<RenderSystem>(), nullptr);
  EXPECT_TRUE(InkOf(painter_.Draw(world_.world())).empty());
  EXPECT_EQ(world_->FindSystem<RenderSystem>(), nullptr) << "drawing reads the world and never adds to it";
}

TEST_F(WorldPaintTest, NothingBehindTheCameraOrWithoutAMainCamera) {
  Camera& cam = MakeCamera(false, {0, 0, -10});
  // The camera stands at z = -10 and looks toward larger z, so -12 is two units behind it.
  Renderer& box = MakeBox("Behind", {0, 0, -12}, Color::Red());
  EXPECT_TRUE(InkOf(Frame()).empty()) << "behind the camera";
  box.transform().SetPosition({0, 0, 0});
  // Moved to the origin the same box shows, so the empty picture before was due to its place and
  // not to the setup. The last check then removes nothing but the camera's tag.
  EXPECT_FALSE(InkOf(Frame()).empty());
  cam.gameObject().SetTag("Untagged");
  EXPECT_TRUE(InkOf(Frame()).empty()) << "no main camera";
}

TEST_F(WorldPaintTest, AWorldSpaceCanvasIsDrawnOntoItsProjectedCorners) {
  Camera& cam = MakeCamera(true, {0, 0, -10});
  SceneObject& o = world_.Spawn("WorldCanvas");
  o.AddComponent<Canvas>().SetRenderMode(RenderMode::WorldSpace);
  RectTransform& rt = RectTransform::Of(o);
  rt.SetSizeDelta({2, 2});
  o.transform().SetPosition({3, 0, 0});
  // Qualified because this fixture's own MakeBox makes a world box. The corner anchors it sets are
  // replaced next: stretched anchors with a zero size delta make the image fill the canvas.
  RectTransform& fill = PresentTest::MakeBox("Fill", o, {0, 0}, {0, 0});
  fill.SetAnchors({0, 0}, {1, 1});
  fill.SetSizeDelta({0, 0});
  fill.gameObject().AddComponent<Image>().SetColor(Color::Red());
  const Picture p = Frame();
  const Vector3 centre = cam.WorldToScreenPoint({3, 0, 0});
  const Vector3 outside = cam.WorldToScreenPoint({0, 0, 0});
  EXPECT_TRUE(Near(At(p, int(centre.x), int(centre.y)), Color32(255, 0, 0, 255)));
  EXPECT_TRUE(IsBlack(At(p, int(outside.x), int(outside.y))));
  const Ink ink = InkOf(p);
  // Two units of a view 10 units high on a 48 pixel screen: about 9.6 pixels.
  EXPECT_NEAR(ink.maxX - ink.minX + 1, 9.6, 1.5);
  // The canvas spans 41.6 to 51.2 across and 19.2 to 28.8 upward. Part-covered pixels count as
  // ink, so 11 columns and 10 rows are touched; the tolerance of 1.5 allows for that.
  EXPECT_NEAR(ink.maxY - ink.minY + 1, 9.6, 1.5);
}

TEST_F(WorldPaintTest, APlayingEffectShowsDotsAStoppedOneNone) {
  MakeCamera(true, {0, 0, -10});
  ParticleMain settings;
  settings.startColor = Color::Green();
  // Nothing starts the effect explicitly: it plays by itself, and the ten frames give its dots
  // time to appear.
  ParticleSystem& effect = world_.Spawn("Effect").AddComponent<ParticleSystem>(settings);
  world_.RunFrames(10);
  const Ink ink = InkOf(painter_.Draw(world_.world()));
  // Eight separate dots would make 72 pixels; the bound of 32 allows them to overlap.
  EXPECT_GE(ink.count, 8 * 4) << "eight dots of three by three pixels";
  // Dots already on the screen must vanish with the next frame rather than fade out.
  effect.Stop();
  EXPECT_TRUE(InkOf(Frame()).empty());
}

}  // namespace
}  // namespace eng::presenttest

namespace eng::presenttest {
namespace {

TEST_F(WorldPaintTest, AModelBoxGivesTheDrawnShapeAndAFloatingTextShowsAtItsPoint) {
  // Orthographic size 5 on a 48-high screen: 4.8 pixels a unit, the origin at (32, 24).
  MakeCamera(true, {0, 0, -10});
  Renderer& box = MakeBox("Model", {0, 0, 0}, Color::Red());
  // Without a model box a unit cube: about ±2.4 pixels.
  Picture p = Frame();
  EXPECT_TRUE(Reddish(At(p, 32, 24)));
  EXPECT_TRUE(IsBlack(At(p, 32, 34))) << Show(At(p, 32, 34));
  // A tall box standing on the origin: 1 wide, 4 high from y = 0.
  box.SetModelBox(ModelBox{{0, 2, 0}, {1, 4, 1}});
  p = Frame();
  EXPECT_TRUE(Reddish(At(p, 32, 34))) << Show(At(p, 32, 34));
  EXPECT_TRUE(IsBlack(At(p, 32, 20))) << Show(At(p, 32, 20));
  EXPECT_TRUE(IsBlack(At(p, 36, 30))) << Show(At(p, 36, 30));
  // A text in no canvas: its rect (20 × 10 local units) centred on its world point's pixel.
  SceneObject& label = world_.Spawn("Damage");
  label.transform().SetPosition({-4, -3, 0});
  auto& text = label.AddComponent<Text>();
  text.SetText("■■■");
  text.SetFontSize(8);
  RectTransform::Of(label).SetSizeDelta({20, 10});
  text.SetAlignment({HorizontalAlignment::Center, VerticalAlignment::Middle});
  p = Frame();
  // The red box is still in the picture, so the ink's maxima belong to it. The minima belong to
  // the text, whose rect runs from about 2.8 to 22.8 across and 4.6 to 14.6 upward; that is why
  // these alone are checked.
  const Ink ink = InkOf(p);
  // The point (-4, -3) is the pixel (12.8, 9.6).
  EXPECT_GE(ink.minX, 2);
  EXPECT_LE(ink.minX, 8);
  EXPECT_LE(ink.minY, 12);
  EXPECT_GE(ink.minY, 4);
}

TEST_F(WorldPaintTest, TheViewOptionFramesTheWorldCloserWithoutTouchingTheCamera) {
  Camera& cam = MakeCamera(true, {0, 0, -10});
  MakeBox("Box", {2, 1, 0}, Color::Red());
  world_.Step();
  // Size 5 drawn as 2.5 and moved one unit up: the point (2, 1) lands at the screen's (32 + 2 × 9.6,
  // 24 + 0 × 9.6).
  Painter closer(PainterOptions{{}, WorldView{2.5f, {0, 1}}});
  // With half the size a unit takes 9.6 pixels, so the box covers 46.4 to 56 across and 19.2 to
  // 28.8 upward. (51, 24) is its middle and (42, 34) lies outside.
  const Picture p = closer.Draw(world_.world());
  EXPECT_TRUE(Reddish(At(p, 51, 24))) << Show(At(p, 51, 24));
  EXPECT_TRUE(IsBlack(At(p, 42, 34))) << Show(At(p, 42, 34));
  // The closer view belongs to the painter's options; the camera keeps its own size and position.
  EXPECT_FLOAT_EQ(cam.orthographicSize(), 5);
  EXPECT_EQ(cam.transform().position(), Vector3(0, 0, -10));
}

}  // namespace
}  // namespace eng::presenttest
