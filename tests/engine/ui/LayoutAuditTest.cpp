// The layout checks over small screens of the default 1080 × 1920: each case places a few texts and
// buttons and names what the audit must find.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutAudit.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng {
namespace {

using uitest::MakeBox;
using uitest::MakeCanvas;
using uitest::MakeImage;

// Holds references only, so it must not outlive the world and the canvas object it was built from.
struct Screen {
  TestWorld& world;
  SceneObject& root;

  // The position is the rect's bottom-left corner, measured from the bottom-left of the canvas.
  // Raycasts are turned off so that a text does not take taps from a button it touches.
  Text& AddText(const std::string& name, Vector2 at, Vector2 size, const std::string& text, int px = 40) {
    Text& t = MakeBox(world, name, root, at, size).gameObject().AddComponent<Text>();
    t.SetText(text);
    t.SetFontSize(px);
    t.SetRaycastTarget(false);
    return t;
  }
  Image& AddImage(const std::string& name, Vector2 at, Vector2 size) { return MakeImage(world, name, root, at, size); }
  Button& AddButton(const std::string& name, Vector2 at, Vector2 size) {
    return MakeImage(world, name, root, at, size).gameObject().AddComponent<Button>();
  }
};

struct Case {
  const char* name;
  std::function<void(Screen&)> build;
  std::vector<std::string> found;  // "<rule> <first>" of each violation, in the audit's order
};

// Some rows turn on a little arithmetic. Depth runs from x 900 to 1300 on a screen 1080 wide. Back
// starts at -150 with width 200, so its centre is at -50, off the screen, while Side reaches 1120
// but has its centre at 1060, which still counts as reachable.
const Case kCases[] = {
    {"a text and a button well inside the screen",
     [](Screen& s) {
       s.AddText("Title", {100, 1700}, {600, 60}, "광산 1층");
       s.AddButton("Buy", {100, 100}, {200, 120});
     },
     {}},
    {"a text whose lines fill a rect reaching past the right edge",
     [](Screen& s) { s.AddText("Depth", {900, 1700}, {400, 60}, "깊이 1234m"); },
     {"cut Canvas/Depth"}},
    {"a text whose rect reaches past the top edge but whose lines stay on the screen",
     [](Screen& s) {
       // The rect ends at 1980, above the 1920 edge, but one small line aligned to the bottom
       // stays near y 1880.
       s.AddText("Record", {100, 1880}, {400, 100}, "ab", 20).SetVerticalAlignment(VerticalAlignment::Bottom);
     },
     {}},
    {"a text placed wholly under the bottom edge",
     [](Screen& s) { s.AddText("Hint", {100, -200}, {400, 60}, "보상"); },
     {"cut Canvas/Hint"}},
    {"a button whose centre lies left of the screen",
     [](Screen& s) { s.AddButton("Back", {-150, 800}, {200, 120}); },
     {"covered Canvas/Back"}},
    {"a button reaching past the edge with its centre on the screen",
     [](Screen& s) { s.AddButton("Side", {1000, 800}, {120, 120}); },
     {}},
    {"a text too long for its rect",
     [](Screen& s) { s.AddText("Quest", {100, 1000}, {200, 50}, "레벨을 올리세요"); },
     {"cut Canvas/Quest"}},
    {"two texts meeting",
     [](Screen& s) {
       s.AddText("Level", {100, 1000}, {300, 60}, "(레벨 9)");
       // Spans x 200 to 500 at the same height as Level's 100 to 400, so the rects share 200 to
       // 400. The violation is reported under the text placed first.
       s.AddText("Metres", {200, 1000}, {300, 60}, "97m");
     },
     {"overlap Canvas/Level"}},
    {"a text that a button drawn later lies over in part",
     [](Screen& s) {
       s.AddText("Amount", {730, 1310}, {300, 50}, "다이아 1,500,000개", 24);
       // Covers x 945 to 1075, and so the last 85 units of the text's rect, which ends at 1030.
       s.AddButton("Floor", {945, 1275}, {130, 130});
     },
     {"cut Canvas/Amount"}},
    {"a text under a popup whose clear veil holds it whole",
     [](Screen& s) {
       s.AddText("Amount", {730, 1310}, {300, 50}, "다이아 1,500,000개", 24);
       // Fully transparent, yet it decides the outcome: Frame below covers the text from x 730 to
       // 800 only, which would be a partial cover without a veil over the whole of it.
       s.AddImage("Veil", {0, 0}, {1080, 1920}).SetColor({0, 0, 0, 0});
       s.AddImage("Frame", {100, 300}, {700, 1200});
     },
     {}},
    {"a text that a mark taking no taps lies over in part",
     [](Screen& s) {
       s.AddText("Grade", {200, 1000}, {60, 40}, "D", 30);
       s.AddImage("Lock", {220, 1010}, {60, 60}).SetRaycastTarget(false);
     },
     {}},
    {"a button smaller than the tap minimum",
     [](Screen& s) { s.AddButton("Tiny", {100, 100}, {80, 80}); },
     {"target Canvas/Tiny"}},
};

TEST(LayoutAuditTest, FindsWhatAPlayerWouldMissOnEachSmallScreen) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    Canvas& canvas = MakeCanvas(world, "Canvas");
    Screen screen{world, canvas.gameObject()};
    c.build(screen);
    // One frame runs before the audit, so it sees the screen as it stands after a normal update.
    world.Step();
    std::vector<std::string> found;
    for (const LayoutViolation& v : LayoutAudit::Run(world.world())) found.push_back(v.rule + " " + v.first);
    // Compares the whole list, so an extra violation or a changed order fails the case too.
    EXPECT_EQ(found, c.found);
  }
}

}  // namespace
}  // namespace eng
