/*
 * Drives hold-to-repeat buttons through simulated presses and checks which events arrive, when,
 * and with what value. Make builds the face and its button, Listen routes the button's event into
 * one shared list, and Press waits for the first event and makes that frame time zero. HoldUntil,
 * Release and Run then step the world in 0.01 s frames while the list fills. The listener has to
 * be attached before Press, because Press fails unless exactly one new event arrives. Expected
 * times carry a tolerance of a frame or so, since an event can only land on a frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/content/UiBuild.h"
#include "game/core/JCore_UI.h"
#include "game/data/tutorial/TutorialViews.h"
#include "game/ui/buttons/JBtnPressed.h"
#include "game/ui/buttons/JBtnPressed_Increase.h"

namespace game {
namespace {

constexpr double kFrame = 0.01;  // 100 frames per second
constexpr eng::Color kFace{0.2f, 0.4f, 0.6f, 1};

// A tutorial box as the core UI holds it: shown or hidden, forced or not.
class FakeTutorialBox : public eng::Component, public ITutorialBox {
  ENG_COMPONENT(FakeTutorialBox)

 public:
  bool Forced() const override { return forced; }
  void SetForced(bool value) override { forced = value; }
  bool forced = false;
};

// A canvas with one pressable face; each event is noted with the time since the press and its value.
struct HoldFixture : testing::Test {
  eng::TestWorld world;
  // Declared after world because it is built from it, and members are initialised in declaration
  // order.
  eng::UiDriver ui{world};
  eng::SceneObject* root = nullptr;
  eng::SceneObject* face = nullptr;
  double pressed_at = 0;
  std::vector<std::pair<double, int>> events;

  HoldFixture() {
    root = &world.Spawn("Screen");
    content::MakeCanvas(*root, 0);
  }
  // The face is built hidden and shown after the button was added, as a layout wakes.
  template <class T>
  T& Make(bool enabled = true) {
    eng::Image& image = content::Picture(*root, "Hold", {200, 200});
    image.SetColor(kFace);
    face = &image.gameObject();
    // Colour and enabled flag are both set while the object is inactive, so they are in place when
    // the button first wakes. The disabled-layout test relies on this: normalColor has to be kFace
    // although the face already shows the tint.
    face->SetActive(false);
    T& button = face->AddComponent<T>();
    button.SetEnabled(enabled);
    face->SetActive(true);
    return button;
  }
  // This event carries no value, so 1 is noted and both kinds of button can share one list.
  void Listen(ActionList& event) {
    event.Add([this] { Note(1); });
  }
  void Listen(ListenerEvent<int32_t>& event) {
    event.AddListener([this](int32_t v) { Note(v); });
  }
  // For the first event of a press, pressed_at still belongs to the press before; Press overwrites
  // that entry's time with 0.
  void Note(int value) { events.emplace_back(Now() - pressed_at, value); }
  // The press is taken in one of the next frames; times count from the frame that took it.
  double Now() { return world->Clock().TimeAsDouble(); }
  void Press() {
    ASSERT_TRUE(ui.Press("Screen/Hold"));
    // Steps at most five frames and stops in the frame that adds an event, so pressed_at is the
    // time of that very frame. A failed ASSERT here leaves only this helper; the calling test goes
    // on.
    const size_t before = events.size();
    for (int i = 0; i < 5 && events.size() == before; ++i) world.Step(kFrame);
    ASSERT_EQ(events.size(), before + 1) << "one event at the press";
    pressed_at = Now();
    events.back().first = 0;
  }
  // Frames until `seconds` have passed since the press.
  void HoldUntil(double seconds) {
    while (Now() - pressed_at < seconds - 1e-9) world.Step(kFrame);
  }
  void Release() {
    ui.Release();
    // The release is handled in this extra frame, so a repeat falling due in it may still be
    // noted.
    world.Step(kFrame);
  }
  void Run(double seconds) { world.RunFor(seconds, kFrame); }
  eng::Color FaceColor() { return face->GetComponent<eng::Image>()->color(); }
};

TEST_F(HoldFixture, TapRaisesOneEvent) {
  Listen(Make<JBtnPressed>().onPressed);
  Press();
  // One frame short of the first repeat, which the next test places at 0.6 s.
  HoldUntil(0.59);
  Release();
  Run(2);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].first, 0);
}

TEST_F(HoldFixture, HoldRepeatsFromTheDelayAtTheCycle) {
  auto& button = Make<JBtnPressed>();
  ASSERT_FLOAT_EQ(button.delayCycle, 0.04f);
  Listen(button.onPressed);
  Press();
  HoldUntil(1.0);
  Release();
  // Counted after the release frame, so anything added during the following second would be a
  // repeat that outlived the release.
  const size_t at_release = events.size();
  Run(1);
  EXPECT_EQ(events.size(), at_release) << "the release stops the repeat";
  // Even with gaps of 0.05 s, nine repeats fit from 0.6 to 1.0 s, which makes ten events with the
  // press.
  ASSERT_GE(events.size(), 10u);
  EXPECT_EQ(events[0].first, 0);
  EXPECT_NEAR(events[1].first, 0.6, kFrame + 1e-6);
  for (size_t i = 2; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    const double gap = events[i].first - events[i - 1].first;
    // A 0.04 s cycle is four frames, but rounding in the clock can push a repeat to the fifth, so
    // gaps from 0.04 to 0.05 s are accepted.
    EXPECT_GE(gap, 0.04 - 1e-6);
    EXPECT_LE(gap, 0.04 + kFrame + 1e-6);
  }
  EXPECT_LE(events.back().first, 1.0 + kFrame);
}

TEST_F(HoldFixture, DisablingStopsAtOnceAndGreysTheFace) {
  auto& button = Make<JBtnPressed>();
  Listen(button.onPressed);
  EXPECT_EQ(FaceColor(), kFace);
  Press();
  HoldUntil(0.8);
  button.SetEnabled(false);
  // Read without stepping the world: the tint checked below has to be applied inside SetEnabled,
  // not in a later frame.
  const size_t at_disable = events.size();
  EXPECT_GT(at_disable, 2u);
  EXPECT_EQ(FaceColor(), JBtnPressed::DisabledTint);
  EXPECT_EQ(FaceColor(), (eng::Color{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f}));
  Run(1);
  EXPECT_EQ(events.size(), at_disable);
  // The press is still held here, as the release comes only at the end. Enabling under a resting
  // finger brings back the colour but must not resume the repeat.
  button.SetEnabled(true);
  EXPECT_EQ(FaceColor(), kFace);
  Run(1);
  EXPECT_EQ(events.size(), at_disable) << "enabling starts nothing";
  Release();
}

TEST_F(HoldFixture, DisabledInTheLayoutShowsTheTintAndTakesNoPress) {
  auto& button = Make<JBtnPressed>(false);
  Listen(button.onPressed);
  EXPECT_EQ(FaceColor(), JBtnPressed::DisabledTint);
  // The button remembers the untinted colour, which is what it restores when it is enabled.
  EXPECT_EQ(button.normalColor, kFace);
  // The driver is called directly because the Press helper insists on an event, and here none may
  // come.
  ui.Press("Screen/Hold");
  world.Step(kFrame);
  Run(1);
  EXPECT_TRUE(events.empty());
}

TEST_F(HoldFixture, SteadyButtonHoldsStillDuringAForcedTutorialStep) {
  eng::SceneObject& core_object = world.Spawn("JCore_UI");
  auto& core = core_object.AddComponent<JCore_UI>();
  auto& box = world.Spawn("JTutorialBox", &core_object).AddComponent<FakeTutorialBox>();
  core.JTutorialBox = &box;
  auto& button = Make<JBtnPressed_Steady>();
  Listen(button.onPressed);
  const struct {
    bool shown;
    bool forced;
    bool repeats;
  } kCases[] = {{true, true, false}, {true, false, true}, {false, true, true}, {false, false, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "shown=" << c.shown << " forced=" << c.forced);
    box.gameObject().SetActive(c.shown);
    box.forced = c.forced;
    events.clear();
    Press();
    HoldUntil(3);
    Release();
    // Checks only whether repeats came, not how many.
    EXPECT_EQ(events.size() > 1, c.repeats) << events.size();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].first, 0) << "the press itself always counts";
  }
}

TEST_F(HoldFixture, IncreaseButtonGrowsItsStepTenfoldEveryThreeSeconds) {
  auto& button = Make<JBtnPressed_Increase>();
  Listen(button.onPressed);
  Press();
  // Long enough to pass the last level, which starts at 12.7 s.
  HoldUntil(13.5);
  Release();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0], (std::pair<double, int>{0, 1}));
  ASSERT_GE(events.size(), 2u);
  EXPECT_NEAR(events[1].first, 0.7, kFrame + 1e-6);
  EXPECT_EQ(events[1].second, 1);
  const struct {
    int step;
    // The levels count from the first repeat at 0.7 s, not from the press: 0.7 + 3 = 3.7, then
    // 6.7, 9.7 and 12.7.
    double from;
  } kLevels[] = {{10, 3.7}, {100, 6.7}, {1000, 9.7}, {10000, 12.7}};
  for (const auto& level : kLevels) {
    SCOPED_TRACE(level.step);
    auto first =
        std::find_if(events.begin(), events.end(), [&](const auto& e) { return e.second == level.step; });
    ASSERT_NE(first, events.end());
    EXPECT_GE(first->first, level.from - 1e-6);
    // A new step is only seen at the first repeat after its level begins, so one 0.05 s cycle and
    // two frames are allowed. For step 10 that is 3.7 to 3.77 s.
    EXPECT_LE(first->first, level.from + 0.05 + 2 * kFrame);
  }
  for (size_t i = 2; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(events[i].second, events[i - 1].second);
    EXPECT_LE(events[i].first - events[i - 1].first, 0.05 + kFrame + 1e-6);
  }
  EXPECT_EQ(events.back().second, 10000);
  EXPECT_EQ(button.step, 10000) << "kept after the release";
  events.clear();
  Press();
  // One second passes the first repeat at 0.7 s, so the reset from 10000 to 1 is checked on the
  // press and on repeats.
  HoldUntil(1);
  Release();
  ASSERT_FALSE(events.empty());
  for (const auto& e : events) EXPECT_EQ(e.second, 1) << "a new press starts at 1";
}

TEST_F(HoldFixture, IncreaseButtonStopsWhenHiddenOrDisabled) {
  auto& button = Make<JBtnPressed_Increase>();
  Listen(button.onPressed);
  Press();
  // Before the first repeat at 0.7 s, so only the press has been noted. Showing the face again
  // under the same held press must not pick the wait up again.
  HoldUntil(0.5);
  face->SetActive(false);
  Run(2);
  face->SetActive(true);
  Run(2);
  EXPECT_EQ(events.size(), 1u) << "hidden before the first repeat";
  ui.Release();
  world.Step(kFrame);
  events.clear();
  Press();
  // This time the repeat is already running when the button is disabled.
  HoldUntil(1.5);
  button.SetEnabled(false);
  const size_t at_disable = events.size();
  Run(2);
  EXPECT_EQ(events.size(), at_disable);
  EXPECT_EQ(FaceColor(), kFace) << "this button paints nothing";
}

}  // namespace
}  // namespace game
