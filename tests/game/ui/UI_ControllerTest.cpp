/*
 * Checks the screen's depth line, its best-record line and its go-home button against a real depth
 * counter. HudFixture builds the screen inactive, Link publishes the counter through PlayerLinks,
 * and Show activates the screen and steps one frame. Dig and Record then set the counter's numbers
 * and raise its events by hand, and the tests read the texts back. Where the link is made decides
 * what the screen can find when it is activated.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/content/UiBuild.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/ui/UI_Controller.h"

namespace game {
namespace {

struct HudFixture : testing::Test {
  eng::TestWorld world;
  eng::UiDriver ui{world};
  eng::SceneObject* root = nullptr;
  UI_Controller* hud = nullptr;
  MoveAmountController depth;
  void SetUp() override {
    root = &world.Spawn("Canvas");
    content::MakeCanvas(*root, 0);
    eng::SceneObject& o = content::Panel(*root, "UI_Controller");
    // Inactive until Show, so the labels and the button are linked, and a test can publish the
    // counter, before the screen first wakes.
    o.SetActive(false);
    hud = &o.AddComponent<UI_Controller>();
    hud->TextMoveAmount = &content::Label(o, "TextMoveAmount", "");
    hud->TextMaxMoveAmount = &content::Label(o, "TextMaxMoveAmount", "", {600, 80}, {0, -100});
    hud->btn_GoHome = &content::MakeButton(o, "btn_GoHome", "마을", {200, 100}, {0, 300});
  }
  void Link() { PlayerLinks::Set(&depth, nullptr, eng::CallbackOwner::Of(&depth)); }
  // The squad at this floor and metres, and its metres event.
  void Dig(int32_t floor, float metres) {
    // Both numbers are set before the event because it carries the metres alone; the screen has to
    // read the floor from the counter.
    depth.SetFloor(floor);
    depth.SetMetres(metres);
    depth.onMetresChanged.Invoke(depth.GetMetres());
  }
  // The best record at this floor and metres, and its event.
  void Record(int32_t floor, float metres) {
    depth.bestFloor = floor;
    depth.bestMetres = metres;
    // The payload is the whole depth in metres: floor 1 at 1234 gives 1234, and floor 2 at 500
    // gives one floor's metres plus 500. The cast cuts fractions, so 501.5 counts as 501.
    depth.onBestDepthChanged.Invoke((floor - 1) * MoveAmountController::kFloorMetres +
                                    static_cast<int32_t>(metres));
  }
  void Show() {
    hud->gameObject().SetActive(true);
    world.Step();
  }
};

TEST_F(HudFixture, DepthTextsFollowTheSquadsCounter) {
  Link();
  Show();
  // No event has been raised yet, so these texts come from the showing itself.
  EXPECT_EQ(hud->TextMoveAmount->text(), "광산 0층 - 0m");
  EXPECT_EQ(hud->TextMaxMoveAmount->text(), "최고기록 0층 - 0m");
  struct Case {
    int32_t floor;
    float metres;
    const char* text;
  };
  // Metres are cut, not rounded, and grouped by thousands: 1234.9 reads 1,234. The last case goes
  // back to 0, so the line must follow a falling depth too.
  for (const Case& c : {Case{1, 1234.9f, "광산 1층 - 1,234m"}, Case{12, 9999, "광산 12층 - 9,999m"},
                        Case{0, 0, "광산 0층 - 0m"}}) {
    SCOPED_TRACE(c.text);
    Dig(c.floor, c.metres);
    EXPECT_EQ(hud->TextMoveAmount->text(), c.text);
  }
  Record(1, 1234);
  EXPECT_EQ(hud->TextMaxMoveAmount->text(), "최고기록 1층 - 1,234m");
}

// The texts are written again only when a number they show changed, or when another writer replaced
// them: each line of the table is one event of the depth or of the record, after the floor, metres or
// text given.
TEST_F(HudFixture, DepthTextsAreRewrittenWhenAShownNumberOrTheTextChanged) {
  Link();
  Show();
  struct Case {
    const char* what;
    bool record;  // the best record's line, else the current depth's
    int32_t floor;
    float metres;
    const char* overwrite;  // written by another hand before the event, or null
    const char* text;
  };
  // The rows run in order on one counter, and each builds on the state left by the one before.
  // From 40.2 to 40.9 the whole metres stay 40; from floor 2 to 3 they stay 41, so comparing
  // metres alone would miss the change.
  const Case kCases[] = {
      {"first metres", false, 2, 40.2f, nullptr, "광산 2층 - 40m"},
      {"a fraction more", false, 2, 40.9f, nullptr, "광산 2층 - 40m"},
      {"the next metre", false, 2, 41.0f, nullptr, "광산 2층 - 41m"},
      {"the next floor, the same metres", false, 3, 41.0f, nullptr, "광산 3층 - 41m"},
      {"a stage line over it, the same numbers", false, 3, 41.0f, "특수 광산 Stage 1", "광산 3층 - 41m"},
      {"cleared by another hand", false, 3, 41.5f, "", "광산 3층 - 41m"},
      {"a record", true, 1, 500, nullptr, "최고기록 1층 - 500m"},
      {"the record's floor alone", true, 2, 500, nullptr, "최고기록 2층 - 500m"},
      {"the record's metres alone", true, 2, 501.5f, nullptr, "최고기록 2층 - 501m"},
      {"the record's line cleared, the same numbers", true, 2, 501.5f, "", "최고기록 2층 - 501m"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    eng::TextBase& line = c.record ? *hud->TextMaxMoveAmount : *hud->TextMoveAmount;
    // Replacing the text while the numbers stay the same catches a screen that compares only its
    // remembered numbers: it would leave the stage line or the empty text standing.
    if (c.overwrite) line.SetText(c.overwrite);
    c.record ? Record(c.floor, c.metres) : Dig(c.floor, c.metres);
    EXPECT_EQ(line.text(), c.text);
  }
}

TEST_F(HudFixture, ShowingRefreshesAndAFollowingSquadIsPickedUp) {
  Show();  // no squad yet
  EXPECT_EQ(hud->TextMoveAmount->text(), "");
  hud->gameObject().SetActive(false);
  depth.SetFloor(3);
  depth.SetMetres(50);
  Link();
  // Activation alone has to pick up the counter linked while the screen was hidden and write the
  // text; no frame is stepped before the check.
  hud->gameObject().SetActive(true);
  EXPECT_EQ(hud->TextMoveAmount->text(), "광산 3층 - 50m");
  depth.SetMetres(60);
  depth.onMetresChanged.Invoke(60);
  EXPECT_EQ(hud->TextMoveAmount->text(), "광산 3층 - 60m");
  // The screen has been shown twice but must listen once, or each event would be handled twice.
  EXPECT_EQ(depth.onMetresChanged.Count(), 1u);
}

TEST_F(HudFixture, GoHomeShowsOnlyWithAnAction) {
  Show();
  int home = 0;
  hud->SetGoHome([&] { ++home; });
  EXPECT_TRUE(hud->btn_GoHome->gameObject().activeSelf());
  ASSERT_TRUE(ui.Click("Canvas/UI_Controller/btn_GoHome"));
  world.Step();
  EXPECT_EQ(home, 1);
  // Taking the action away hides the button. Both the handler called directly and a click on the
  // hidden button must then do nothing, so the count stays at 1.
  hud->SetGoHome(nullptr);
  EXPECT_FALSE(hud->btn_GoHome->gameObject().activeSelf());
  hud->OnClickGoHome();
  hud->btn_GoHome->Click();
  EXPECT_EQ(home, 1);
}

TEST_F(HudFixture, ADestroyedScreenLeavesTheDepthEvents) {
  Link();
  Show();
  EXPECT_EQ(depth.onMetresChanged.Count(), 1u);
  EXPECT_EQ(depth.onBestDepthChanged.Count(), 1u);
  // Destroying the canvas takes the screen below it along, and the listeners are counted after a
  // step. One left behind would be called on a destroyed screen by the last Invoke.
  world->Destroy(root);
  world.Step();
  EXPECT_EQ(depth.onMetresChanged.Count(), 0u);
  EXPECT_EQ(depth.onBestDepthChanged.Count(), 0u);
  depth.onMetresChanged.Invoke(1);
}

}  // namespace
}  // namespace game
