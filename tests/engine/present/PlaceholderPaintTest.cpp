// Images without their pictures drawn by role: the looks' table, the button families, and what a
// button, a panel and a slider look like.
#include <gtest/gtest.h>

#include <string>

#include "engine/present/Placeholders.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/present/PresentKit.h"

namespace eng::presenttest {
namespace {

// Clamps, scales and rounds each channel, so 0.5 becomes 127.5 and then 128. Alpha is dropped and
// set to 255: expected colours describe finished, opaque pixels.
Color32 To32(Color c) {
  auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return Color32(b(c.r), b(c.g), b(c.b), 255);
}

TEST(PlaceholderLooksTest, EveryTextOnAPlaceholderHasEnoughContrast) {
  const PlaceholderLooks& looks = Placeholders::Looks();
  const Color black = Color::Black(), white = Color::White();
  const struct {
    std::string what;
    Color text, ground;
  } kCases[] = {
      {"menu", looks.families[0].label, looks.families[0].face},
      {"skill", looks.families[1].label, looks.families[1].face},
      {"confirm", looks.families[2].label, looks.families[2].face},
      {"close", looks.families[3].label, looks.families[3].face},
      {"tab", looks.families[4].label, looks.families[4].face},
      {"disabled", looks.disabled.label, looks.disabled.face},
      {"a white text on a pressed menu button", white, looks.families[0].face * looks.pressedShade},
      {"a white text on a pressed confirm button", white, looks.families[2].face * looks.pressedShade},
      {"a sheet over black", looks.panelText, Placeholders::Over(looks.panelSheet, black)},
      {"a sheet over white", looks.panelText, Placeholders::Over(looks.panelSheet, white)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // The ground is made opaque first, so the ratio is taken between two plain colours; the sheets
    // were already blended over their black or white backdrop in the table.
    EXPECT_GE(Placeholders::Contrast(c.text, c.ground.WithAlpha(1)), 4.5);
  }
  // The families can be told apart.
  for (int a = 0; a < kButtonFamilies; ++a)
    for (int b = a + 1; b < kButtonFamilies; ++b) {
      // Starting b at a + 1 compares each pair once. Near must fail at tolerance 24, so at least
      // one channel has to differ by more than 24.
      SCOPED_TRACE(testing::Message() << a << " and " << b);
      EXPECT_FALSE(Near(To32(looks.families[a].face), To32(looks.families[b].face), 24));
    }
  // The ratio itself: black on white is 21, a colour on itself 1.
  EXPECT_NEAR(Placeholders::Contrast(black, white), 21.0, 1e-9);
  EXPECT_NEAR(Placeholders::Contrast(looks.track, looks.track), 1.0, 1e-9);
}

// Prefix and letter case vary on purpose, and a misspelt cancel still has to count as Close. Menu
// is also the fallback: "ButtonOpen", which has no family word, and the empty name both land
// there.
TEST(PlaceholderLooksTest, AButtonsNameGivesItsFamily) {
  const struct {
    const char* name;
    ButtonFamily want;
  } kCases[] = {
      {"Btn_Close", ButtonFamily::Close},     {"btnCancle", ButtonFamily::Close},
      {"btn_Skill", ButtonFamily::Skill},     {"Tab", ButtonFamily::Tab},
      {"btnBuy", ButtonFamily::Confirm},      {"btnConfirm", ButtonFamily::Confirm},
      {"btn_LevelUp", ButtonFamily::Confirm}, {"Btn_Menu_Shop", ButtonFamily::Menu},
      {"ButtonOpen", ButtonFamily::Menu},     {"", ButtonFamily::Menu},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Placeholders::FamilyOf(c.name), c.want);
  }
}


// A button as large as the screen is a popup's tap-to-close veil and is drawn as a sheet; real
// buttons, however wide, stay buttons.
TEST(PlaceholderLooksTest, OnlyAScreenSizedButtonIsABackdrop) {
  // Both sides count, each with its own limit. On a 1080 x 1920 screen 1000 x 1000 passes with 93%
  // of the width and 52% of the height; 1080 x 900 fails on height (47%) and 900 x 1920 on width
  // (83%). Area alone could not give this: the last covers more than the second.
  const struct { double w, h; bool want; } kCases[] = {
      {1080, 1920, true}, {1000, 1000, true}, {1080, 900, false}, {900, 1920, false}, {400, 120, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    EXPECT_EQ(Placeholders::IsBackdrop(c.w, c.h, 1080, 1920), c.want);
  }
  // A screen without a size has no backdrops, whatever the button measures.
  EXPECT_FALSE(Placeholders::IsBackdrop(1080, 1920, 0, 0));
}

class PlaceholderPaintTest : public PresentTest {
 protected:
  // A 40 x 30 button at (12, 9) with no sprite, its centre at (32, 24).
  Button& MakeButton(const std::string& name) {
    // Each call makes a new canvas and overwrites canvas_, so a test that makes several buttons
    // destroys the canvas before the next call; otherwise the old button would still be drawn in
    // the same place.
    canvas_ = &MakeCanvas("Canvas");
    Image& image = MakeImage(name, canvas_->gameObject(), {12, 9}, {40, 30}, Color::White());
    Button& b = image.gameObject().AddComponent<Button>();
    b.SetTargetGraphic(&image);
    return b;
  }
  Canvas* canvas_ = nullptr;
};

TEST_F(PlaceholderPaintTest, AButtonIsARaisedShapeInItsFamilysColour) {
  const PlaceholderLooks& looks = Placeholders::Looks();
  const struct {
    const char* name;
    ButtonFamily family;
  } kCases[] = {
      {"btnClose", ButtonFamily::Close}, {"btnBuy", ButtonFamily::Confirm}, {"Menu", ButtonFamily::Menu}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Button& b = MakeButton(c.name);
    // A text child: the button shows its label, not its name.
    MakeBox("Text", b.gameObject(), {0, 0}, {0, 0}).gameObject().AddComponent<Text>().SetText("x");
    const Picture p = Frame();
    const Color face = looks.families[static_cast<int>(c.family)].face;
    // The button covers x 12 to 51 and y 9 to 38. (32, 26) lies in the face near the centre, (32,
    // 9) in its lowest row and (12, 38) is its top left corner pixel, which must still show the
    // black background.
    EXPECT_TRUE(Near(At(p, 32, 26), To32(face), 3)) << Show(At(p, 32, 26));
    // The raised edge along the bottom is darker than the face; the corners are rounded off.
    const Color32 edge = At(p, 32, 9);
    EXPECT_LT(edge.r + edge.g + edge.b, To32(face).r + To32(face).g + To32(face).b) << Show(edge);
    EXPECT_TRUE(IsBlack(At(p, 12, 38))) << Show(At(p, 12, 38));
    // Takes the button and its text along, so the next family is drawn on an empty screen.
    world_->Destroy(&canvas_->gameObject());
  }
}

TEST_F(PlaceholderPaintTest, APressedButtonIsDarkerAndADisabledOneGrey) {
  const PlaceholderLooks& looks = Placeholders::Looks();
  Button& b = MakeButton("Menu");
  MakeBox("Text", b.gameObject(), {0, 0}, {0, 0}).gameObject().AddComponent<Text>().SetText("x");
  const Color32 normal = At(Frame(), 32, 26);
  PointerEventData press;
  // The handler is called directly, without the input system, so the press holds for as many
  // frames as the test wants.
  b.OnPointerDown(press);
  const Color32 pressed = At(Frame(), 32, 26);
  EXPECT_TRUE(Near(pressed, To32(looks.families[0].face * looks.pressedShade), 3)) << Show(pressed);
  EXPECT_LT(pressed.b, normal.b);
  // The press is ended before the button is disabled; the third picture then shows the disabled
  // look without a press in play.
  b.OnPointerUp(press);
  b.SetInteractable(false);
  const Color32 disabled = At(Frame(), 32, 26);
  EXPECT_TRUE(Near(disabled, To32(looks.disabled.face), 3)) << Show(disabled);
}

// Counts label-coloured pixels on a button with and without a name. The nameless run is the
// control: its zero proves that face, edge and border are not mistaken for letters, so the pixels
// of the second run come from the name.
TEST_F(PlaceholderPaintTest, AButtonWithoutATextShowsItsName) {
  const PlaceholderLooks& looks = Placeholders::Looks();
  int label_pixels[2] = {0, 0};
  for (int with_name = 0; with_name < 2; ++with_name) {
    Button& b = MakeButton(with_name ? "Shop" : "");
    const Picture p = Frame();
    // The window stays a few pixels inside the button's 12 to 51 by 9 to 38, away from the rounded
    // corners and the raised edge. The wide tolerance of 60 lets partly covered glyph pixels count
    // as well.
    for (int y = 12; y < 38; ++y)
      for (int x = 14; x < 50; ++x)
        if (Near(At(p, x, y), To32(looks.families[0].label), 60)) ++label_pixels[with_name];
    world_->Destroy(&b.gameObject());
    world_->Destroy(&canvas_->gameObject());
  }
  EXPECT_EQ(label_pixels[0], 0);
  EXPECT_GT(label_pixels[1], 10);
}

TEST_F(PlaceholderPaintTest, APanelIsADarkSheetWithABorderAndAnIconANameTile) {
  const PlaceholderLooks& looks = Placeholders::Looks();
  Canvas& canvas = MakeCanvas("Canvas");
  Image& panel = MakeImage("Panel", canvas.gameObject(), {4, 4}, {56, 40}, Color::White());
  // The child is what makes the image a panel: an image with neither sprite nor children would
  // keep its plain colour, as the second half of the test shows.
  MakeBox("Inside", panel.gameObject(), {0, 0}, {1, 1});
  const Picture p = Frame();
  EXPECT_TRUE(Near(At(p, 30, 24), To32(Placeholders::Over(looks.panelSheet, Color::Black())), 3))
      << Show(At(p, 30, 24));
  // Column 4 is the panel's outermost one on the left, at mid height.
  const Color32 border = At(p, 4, 24);
  EXPECT_GT(border.b, 100) << Show(border);
  // A plain image (no sprite, nothing inside) keeps its colour; a sprite without its picture is a tile.
  Image& plain = MakeImage("Plain", canvas.gameObject(), {8, 8}, {6, 6}, Color::Red());
  Image& icon = MakeImage("Icon", canvas.gameObject(), {40, 8}, {10, 10}, Color::White());
  // The sprite has a name but no picture to load, so its tile takes the colour derived from
  // "coin". The sample (45, 13) is the middle of the 10 x 10 tile at (40, 8).
  icon.SetSprite(std::make_shared<const Sprite>(Sprite{"coin", "", {10, 10}}));
  const Picture q = Frame();
  EXPECT_TRUE(Near(At(q, 10, 10), Color32(255, 0, 0, 255))) << Show(At(q, 10, 10));
  EXPECT_TRUE(Near(At(q, 45, 13), To32(Painter::PlaceholderColor("coin")), 3)) << Show(At(q, 45, 13));
  (void)plain;
}

TEST_F(PlaceholderPaintTest, ASliderShowsItsTrackAndItsFillUpToTheValue) {
  const PlaceholderLooks& looks = Placeholders::Looks();
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& bar = MakeBox("Bar", canvas.gameObject(), {4, 14}, {56, 20});
  Slider& slider = bar.gameObject().AddComponent<Slider>();
  // The fill image is as wide as the whole bar, so its own rect says nothing about the value. At
  // 0.5 the painter has to cut it at 4 + 56 / 2 = 32: x 16 then shows the fill and x 48 the bare
  // track.
  MakeImage("Fill", bar.gameObject(), {0, 0}, {56, 20}, Color::White());
  slider.SetValue(0.5f);
  const Picture p = Frame();
  EXPECT_TRUE(Near(At(p, 16, 24), To32(looks.fill), 3)) << Show(At(p, 16, 24));
  EXPECT_TRUE(Near(At(p, 48, 24), To32(looks.track), 3)) << Show(At(p, 48, 24));
}

}  // namespace
}  // namespace eng::presenttest
