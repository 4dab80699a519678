/*
 * Exercises the widgets mostly by calling them directly, without pointer routing. A Recorder
 * component is bound as the listener and writes each call into the world's journal, so comparing
 * the whole journal checks the order of calls and the absence of extra ones together. The fixture
 * sets up the world, a canvas and one recorder, and the tests put their widgets under that canvas.
 * Clearing the journal between phases keeps each expected list short. Where an object is destroyed
 * with Destroy, the world has to step before the effect is checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng {
namespace {

using testing::ElementsAre;
using uitest::MakeBox;
using uitest::MakeCanvas;
using uitest::MakeImage;

// Records what its bound listeners receive.
class Recorder : public Component {
  ENG_COMPONENT(Recorder)

 public:
  // The log is borrowed, not owned, and must outlive the component; here it is the world's
  // journal.
  explicit Recorder(std::vector<std::string>* log) : log_(log) {}
  void ShowCoinObject(bool on) { log_->push_back(std::string("ShowCoinObject ") + (on ? "on" : "off")); }
  void ApplyCurrency(bool on) { log_->push_back(std::string("ApplyCurrency ") + (on ? "on" : "off")); }
  // Writes the name first, so two recorders bound to the same event can be told apart in one log.
  void OnClick() { log_->push_back(name() + " click"); }
  // std::to_string prints six decimals and the first four characters are kept: 5 gives "5.00" and
  // 10 gives "10.0".
  void OnValue(float v) { log_->push_back("value " + std::to_string(v).substr(0, 4)); }
  void OnText(const std::string& t) { log_->push_back("text " + t); }
  void OnEndEdit(const std::string& t) { log_->push_back("end " + t); }

 private:
  std::vector<std::string>* log_;
};

class WidgetsTest : public ::testing::Test {
 protected:
  // Spawn and log() already use world_ here, which works because world_ is declared first and so
  // is built first.
  WidgetsTest()
      : canvas_(MakeCanvas(world_, "Canvas")), recorder_(Spawn("Listener").AddComponent<Recorder>(&log())) {}

  SceneObject& Spawn(const std::string& name) { return world_.Spawn(name); }
  std::vector<std::string>& log() { return world_.journal(); }
  // Puts the widget on an object with an image, 200 x 100 at the canvas origin. Two widgets made
  // this way lie on top of each other, which does not matter to tests that call them directly.
  template <class W>
  W& Widget(const std::string& name) {
    return MakeImage(world_, name, canvas_.gameObject(), {0, 0}, {200, 100})
        .gameObject()
        .template AddComponent<W>();
  }

  TestWorld world_;
  Canvas& canvas_;
  Recorder& recorder_;
};

TEST_F(WidgetsTest, ToggleListenersRunInRegistrationOrderOnlyOnChange) {
  Toggle& t = Widget<Toggle>("Toggle");
  // Turns the toggle off silently before the listeners are bound, so that SetIsOn(true) is a real
  // change.
  t.SetIsOnWithoutNotify(false);
  t.onValueChanged.AddListener(Callback<bool>::Bind<&Recorder::ShowCoinObject>(&recorder_));
  t.onValueChanged.AddListener(Callback<bool>::Bind<&Recorder::ApplyCurrency>(&recorder_));
  t.SetIsOn(true);
  t.SetIsOn(true);  // no change, no call
  t.SetIsOnWithoutNotify(false);
  // Two entries from one change, in binding order; the repeated set and the silent one add
  // nothing.
  EXPECT_THAT(log(), ElementsAre("ShowCoinObject on", "ApplyCurrency on"));
  EXPECT_FALSE(t.isOn());
}

TEST_F(WidgetsTest, SliderClampsAndNotifiesOnlyOnChange) {
  Slider& s = Widget<Slider>("Slider");
  s.SetMinValue(0);
  s.SetMaxValue(10);
  s.onValueChanged.AddListener(Callback<float>::Bind<&Recorder::OnValue>(&recorder_));
  // The rows run in order on one slider, so whether a row notifies depends on the value the row
  // before left. For example 99 clamps to 10, which the slider already holds after 12, so it stays
  // quiet.
  const struct {
    float set;
    float want;
  } kCases[] = {{5, 5}, {5, 5}, {12, 10}, {99, 10}, {-3, 0}, {2.5f, 2.5f}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "set " << c.set);
    s.SetValue(c.set);
    EXPECT_FLOAT_EQ(s.value(), c.want);
  }
  // Six sets but four calls: the second 5 and the 99 change nothing.
  EXPECT_THAT(log(), ElementsAre("value 5.00", "value 10.0", "value 0.00", "value 2.50"));
  log().clear();
  // The last row left 2.5, which the new maximum cuts to 2.
  s.SetMaxValue(2);  // shrinking the range clamps the value, which is a change
  s.SetValueWithoutNotify(1);
  s.SetWholeNumbers(true);  // 1 stays 1
  EXPECT_THAT(log(), ElementsAre("value 2.00"));
  // The value 1 in the range 0 to 2 is half way.
  EXPECT_FLOAT_EQ(s.normalizedValue(), 0.5f);
}

TEST_F(WidgetsTest, InputFieldLimitCountsUtf16Units) {
  InputField& f = Widget<InputField>("Coupon");
  f.SetCharacterLimit(10);
  f.onValueChanged.AddListener(Callback<const std::string&>::Bind<&Recorder::OnText>(&recorder_));
  // Four bytes in UTF-8 but one character, so counting bytes, characters or UTF-16 units gives
  // three different results.
  const std::string kGrin = "\xF0\x9F\x98\x80";  // outside the basic plane: two units
  // The limit is 10 units. Eight letters and the emoji make exactly 10 and stay whole; nine
  // letters and the emoji would make 11, so the emoji goes as a whole and 9 remain. In the last
  // row 1 + 5 * 2 = 11 is cut to 1 + 4 * 2 = 9. The Korean row shows that a Hangul syllable counts
  // as one unit despite its three bytes.
  const struct {
    std::string set, want;
    size_t units;
  } kCases[] = {
      {"ABCDE12345XYZ", "ABCDE12345", 10},
      {"쿠폰번호를입력하세요요", "쿠폰번호를입력하세요", 10},
      {"ABCDEFGH" + kGrin, "ABCDEFGH" + kGrin, 10},
      {"ABCDEFGHI" + kGrin, "ABCDEFGHI", 9},  // the pair is not split
      {"가" + kGrin + kGrin + kGrin + kGrin + kGrin, "가" + kGrin + kGrin + kGrin + kGrin, 9},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.set);
    f.SetText(c.set);
    EXPECT_EQ(f.text(), c.want);
    EXPECT_EQ(InputField::Utf16Length(f.text()), c.units);
  }
  // Each row leaves a text different from the one before, so each notifies exactly once.
  EXPECT_EQ(log().size(), std::size(kCases));
  log().clear();
  f.SetText("ABCDE12345XYZ");
  f.SetText("ABCDE12345");  // the same text once cut: no change
  f.SetTextWithoutNotify("조용히");
  EXPECT_THAT(log(), ElementsAre("text ABCDE12345"));
}

TEST_F(WidgetsTest, InputFieldShowsItsTextAndEndsEditOnPlayerInput) {
  InputField& f = Widget<InputField>("Name");
  Text& shown = MakeBox(world_, "Shown", f.gameObject(), {0, 0}, {100, 30}).gameObject().AddComponent<Text>();
  // From here on the field copies its text into this component, which is what the player sees.
  f.SetTextComponent(&shown);
  f.onValueChanged.AddListener(Callback<const std::string&>::Bind<&Recorder::OnText>(&recorder_));
  f.onEndEdit.AddListener(Callback<const std::string&>::Bind<&Recorder::OnEndEdit>(&recorder_));
  // OnTextInput stands for finished typing by the player: a change is reported first, then the end
  // of the edit.
  f.OnTextInput("광부");
  f.OnTextInput("광부");  // same text: only the edit ends
  EXPECT_EQ(shown.text(), "광부");
  EXPECT_THAT(log(), ElementsAre("text 광부", "end 광부", "end 광부"));
  log().clear();
  f.SetInteractable(false);
  // A field that is not interactable ignores typing altogether, so not even the end of an edit is
  // reported.
  f.OnTextInput("x");
  EXPECT_TRUE(log().empty());
}

TEST_F(WidgetsTest, ListenersHaveIdentity) {
  Button& b = Widget<Button>("Button");
  Recorder& other = Spawn("Other").AddComponent<Recorder>(&log());
  // A binding is identified by its target and method, so two made separately from the same pair
  // are equal. AddListener and RemoveListener return whether they changed the list.
  const Action mine = Bind<&Recorder::OnClick>(&recorder_);
  EXPECT_TRUE(b.onClick.AddListener(mine));
  EXPECT_FALSE(b.onClick.AddListener(Bind<&Recorder::OnClick>(&recorder_)));  // the same binding again
  // The same method on another object is a different listener.
  EXPECT_TRUE(b.onClick.AddListener(Bind<&Recorder::OnClick>(&other)));
  b.Click();
  EXPECT_THAT(log(), ElementsAre("Listener click", "Other click"));

  log().clear();
  EXPECT_TRUE(b.onClick.RemoveListener(Bind<&Recorder::OnClick>(&recorder_)));  // a new but equal binding
  // The equal binding above already removed this one, so nothing is left to remove.
  EXPECT_FALSE(b.onClick.RemoveListener(mine));
  b.Click();
  EXPECT_THAT(log(), ElementsAre("Other click"));

  // A listener whose owner was destroyed is skipped and dropped.
  log().clear();
  // Destroy is deferred, so the step is needed before the owner is really gone.
  world_->Destroy(&other.gameObject());
  world_.Step();
  b.Click();
  EXPECT_TRUE(log().empty());
  // The first recorder was removed by hand and the dead one was dropped during the click.
  EXPECT_EQ(b.onClick.ListenerCount(), 0u);
}

TEST_F(WidgetsTest, ListenerRemovedDuringTheCallIsNotCalledAfter) {
  Button& b = Widget<Button>("Button");
  Recorder& second = Spawn("Second").AddComponent<Recorder>(&log());
  // A lambda has no bound method to be compared by, so its identity is given as an explicit key.
  b.onClick.AddListener(Action(CallbackKey{&b, &b, 1}, [&] {
    log().push_back("first");
    // The second listener is still waiting its turn in this very call, and removing it must keep
    // it from running.
    b.onClick.RemoveListener(Bind<&Recorder::OnClick>(&second));
    b.onClick.AddListener(Bind<&Recorder::OnClick>(&recorder_));  // runs from the next call on
  }));
  b.onClick.AddListener(Bind<&Recorder::OnClick>(&second));
  b.Click();
  EXPECT_THAT(log(), ElementsAre("first"));
  log().clear();
  b.Click();
  // On the second click the lambda runs again, but its AddListener finds the binding already
  // there, so the recorder is called once and not twice.
  EXPECT_THAT(log(), ElementsAre("first", "Listener click"));
}

TEST_F(WidgetsTest, TintFollowsInteractableStateAndGroups) {
  Button& b = Widget<Button>("Button");
  // The disabled and pressed colours differ from each other and from the normal one, so a tint
  // tells which state was chosen.
  ColorBlock colors;
  colors.normalColor = Color(1, 1, 1, 1);
  colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
  colors.disabledColor = Color(0.2f, 0.2f, 0.2f, 0.5f);
  b.SetColors(colors);
  EXPECT_EQ(b.CurrentTint(), colors.normalColor);
  b.SetInteractable(false);
  EXPECT_EQ(b.CurrentTint(), colors.disabledColor);
  b.SetInteractable(true);
  // The group sits on the canvas, above the button, and must disable it although the button's own
  // flag is on.
  CanvasGroup& g = canvas_.gameObject().AddComponent<CanvasGroup>();
  g.SetInteractable(false);
  EXPECT_FALSE(b.IsInteractable());
  EXPECT_EQ(b.CurrentTint(), colors.disabledColor);
  g.SetInteractable(true);
  PointerEventData press;
  b.OnPointerDown(press);
  // The pressed tint shows only because both the button and its group are interactable again.
  EXPECT_EQ(b.CurrentTint(), colors.pressedColor);
  b.OnPointerUp(press);
  b.SetTransition(Transition::None);
  EXPECT_EQ(b.CurrentTint(), Color::White());
}

TEST_F(WidgetsTest, ProgrammaticClickRunsListenersEvenWhenNotInteractable) {
  Button& b = Widget<Button>("btnStart");
  b.onClick.AddListener(Bind<&Recorder::OnClick>(&recorder_));
  b.SetInteractable(false);
  // A call from code skips the interactable check that the pointer event below goes through, so
  // the log ends with one entry, not two.
  b.Click();
  PointerEventData player;
  b.OnPointerClick(player);  // the player's click needs an interactable button
  EXPECT_THAT(log(), ElementsAre("Listener click"));
}

TEST_F(WidgetsTest, TextsReadColourTagsUnlessRichTextIsOff) {
  const Color kRed(1, 0, 0, 1);
  // The alpha comes from the last two hex digits of #0000FF80: 80 hex is 128 of 255.
  const Color kHalfBlue(0, 0, 1, 128 / 255.0f);
  const struct {
    const char* raw;
    const char* visible;
    // The visible text split wherever the colour changes, in reading order; nullopt stands for
    // text outside any colour tag.
    std::vector<TextRun> runs;
  } kCases[] = {
      {"가격 <color=#FF0000>500</color>", "가격 500", {{"가격 ", std::nullopt}, {"500", kRed}}},
      {"<color=#FF0000>a<color=#0000FF80>b</color>c</color>d",
       "abcd",
       {{"a", kRed}, {"b", kHalfBlue}, {"c", kRed}, {"d", std::nullopt}}},
      {"<COLOR=\"#ff0000\">x</Color>", "x", {{"x", kRed}}},
      {"<b>굵게</b> <color=red>x</color>",
       "<b>굵게</b> <color=red>x</color>",
       {{"<b>굵게</b> <color=red>x</color>", std::nullopt}}},
      {"a</color><color=#FF0000>b", "a</color>b", {{"a</color>", std::nullopt}, {"b", kRed}}},
      {"", "", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.raw);
    StyledText& t =
        MakeBox(world_, "T", canvas_.gameObject(), {0, 0}, {10, 10}).gameObject().AddComponent<StyledText>();
    t.SetText(c.raw);
    // The raw string is kept untouched next to the parsed reading.
    EXPECT_EQ(t.text(), c.raw);
    EXPECT_EQ(t.visibleText(), c.visible);
    EXPECT_EQ(t.runs(), c.runs);
  }
  Text& plain =
      MakeBox(world_, "Plain", canvas_.gameObject(), {0, 0}, {10, 10}).gameObject().AddComponent<Text>();
  plain.SetText("서버 <color=#FF0000>500</color>");
  plain.SetRichText(false);
  EXPECT_EQ(plain.visibleText(), "서버 <color=#FF0000>500</color>");
  // Switching the flag changes the reading of the text already set, with no new SetText.
  plain.SetRichText(true);
  EXPECT_EQ(plain.visibleText(), "서버 500");
}

// A text set again and again reuses the storage of its last reading: each reading must still be that
// of a new text, whatever the one before held (more runs, fewer, deeper tags).
TEST_F(WidgetsTest, TextSetAgainReadsLikeANewText) {
  std::string deep;
  // Opens twelve nested tags, blue at even depths and red at odd ones, each followed by its
  // number; the loop below closes them one at a time with an x after each.
  for (int i = 0; i < 12; ++i) deep += (i % 2 ? "<color=#FF0000>" : "<color=#0000FF>") + std::to_string(i);
  for (int i = 0; i < 12; ++i) deep += "</color>x";
  // The order matters, since the texts share one component: a long reading is followed by a short
  // one and by an empty one, where runs left over from before would show.
  const std::string kTexts[] = {
      "<color=#FF0000>a<color=#0000FF80>b</color>c</color>d",
      "한 줄",
      deep,
      "가격 <color=#FF0000>500</color>",
      "",
      "<color=#FF0000>a</color><color=#FF0000>b</color>",
      "a<b",
  };
  Text& reused =
      MakeBox(world_, "Reused", canvas_.gameObject(), {0, 0}, {10, 10}).gameObject().AddComponent<Text>();
  for (const std::string& text : kTexts) {
    SCOPED_TRACE(text);
    reused.SetText(text);
    const ParsedRichText fresh = ParseColorTags(text);
    EXPECT_EQ(reused.visibleText(), fresh.visible);
    EXPECT_EQ(reused.runs(), fresh.runs);
  }
  const ParsedRichText nested = ParseColorTags(deep);
  // An assert and not an expect, because the lines below index into the runs. Twelve numbers and
  // twelve x make 24, and neighbours do not merge because their colours differ.
  ASSERT_EQ(nested.runs.size(), 24u);
  EXPECT_EQ(nested.runs[11].text, "11");
  EXPECT_EQ(nested.runs[12].text, "x");
  // The first closing tag leaves depth 11, which is red, and returns to depth 10, which is even
  // and so blue.
  EXPECT_EQ(nested.runs[12].color, Color(0, 0, 1, 1));
  EXPECT_EQ(nested.runs.back().color, std::nullopt);
}

TEST_F(WidgetsTest, StyledTextKeepsGradientAndAutoSizeAsSet) {
  StyledText& t =
      MakeBox(world_, "T", canvas_.gameObject(), {0, 0}, {10, 10}).gameObject().AddComponent<StyledText>();
  EXPECT_FALSE(t.colorGradient().has_value());
  // The first of the four colours is the top left corner.
  t.SetColorGradient(ColorGradient{Color::Red(), Color::Green(), Color::Blue(), Color::Black()});
  EXPECT_EQ(t.colorGradient()->topLeft, Color::Red());
  t.SetAutoSize(true);
  t.SetMinFontSize(8);
  t.SetMaxFontSize(60);
  t.SetFontSize(44);
  t.SetAlignment({HorizontalAlignment::Center, VerticalAlignment::Middle});
  EXPECT_TRUE(t.autoSize());
  EXPECT_EQ(t.minFontSize(), 8);
  EXPECT_EQ(t.maxFontSize(), 60);
  EXPECT_EQ(t.fontSize(), 44);
  EXPECT_EQ(t.alignment(), (TextAlignment{HorizontalAlignment::Center, VerticalAlignment::Middle}));
  // Setting nullopt takes the gradient away, and the flag follows from that.
  t.SetColorGradient(std::nullopt);
  EXPECT_FALSE(t.enableVertexGradient());
}

TEST_F(WidgetsTest, PlainTextIsReplacedByAStyledOne) {
  SceneObject& o = MakeBox(world_, "Title", canvas_.gameObject(), {0, 0}, {300, 80}).gameObject();
  Text& plain = o.AddComponent<Text>();
  o.AddComponent<OutlineEffect>();
  plain.SetText("<color=#FF0000>광산</color>");
  plain.SetFontSize(30);
  // A copy, because the component that holds the text is destroyed two lines below.
  const std::string text = plain.text();
  world_->DestroyImmediate(o.GetComponent<OutlineEffect>());
  // Takes effect at once, without a step, so the new text component can be added right away; the
  // plain reference must not be used after this.
  world_->DestroyImmediate(&plain);
  StyledText& styled = o.AddComponent<StyledText>();
  styled.SetText(text);
  styled.SetFontSize(30);
  // Looking up by the common base finds the new component, so code that asks for TextBase does not
  // care which kind is there.
  EXPECT_EQ(o.GetComponent<TextBase>(), &styled);
  EXPECT_EQ(o.GetComponent<OutlineEffect>(), nullptr);
  EXPECT_EQ(styled.visibleText(), "광산");
  EXPECT_EQ(styled.fontSize(), 30);
}

TEST_F(WidgetsTest, ImageFillAmountIsClamped) {
  Image& img = MakeImage(world_, "Bar", canvas_.gameObject(), {0, 0}, {10, 10});
  // A new image is completely filled.
  EXPECT_FLOAT_EQ(img.fillAmount(), 1);
  img.SetType(ImageType::Filled);
  // Values outside 0 to 1 are cut to the nearer end: 1.5 gives 1 and -0.2 gives 0.
  img.SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(img.fillAmount(), 1);
  img.SetFillAmount(-0.2f);
  EXPECT_FLOAT_EQ(img.fillAmount(), 0);
  img.SetFillAmount(0.25f);
  EXPECT_FLOAT_EQ(img.fillAmount(), 0.25f);
  EXPECT_EQ(img.sprite(), nullptr);
}

TEST_F(WidgetsTest, ScrollViewPositionsMoveTheContent) {
  ScrollView& view = Widget<ScrollView>("Scroll");  // a 200 x 100 viewport at the origin
  RectTransform& content = MakeBox(world_, "Content", view.gameObject(), {0, 0}, {600, 500});
  view.SetContent(&content);
  view.SetNormalizedPosition({0, 1});  // left, top
  // Corner 0 is the bottom left and corner 1 the top left.
  auto corners = content.GetWorldCorners();
  EXPECT_NEAR(corners[1].x, 0, 1e-3);    // left edge at the viewport's left
  EXPECT_NEAR(corners[1].y, 100, 1e-3);  // top edge at the viewport's top
  view.SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(content.GetWorldCorners()[0].y, 0, 1e-3);  // bottom at the bottom
  view.SetHorizontalNormalizedPosition(0.5f);
  // The content is 600 wide in a view of 200, so 400 are hidden; half way moves the left edge to
  // -200.
  EXPECT_NEAR(content.GetWorldCorners()[0].x, -200, 1e-3);
  // A position beyond the end is clamped to 1, the top.
  view.SetVerticalNormalizedPosition(3);
  EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 1);
}

TEST_F(WidgetsTest, LayoutPlaceholdersCountRebuilds) {
  SceneObject& list = MakeBox(world_, "List", canvas_.gameObject(), {0, 0}, {10, 10}).gameObject();
  auto& fitter = list.AddComponent<ContentSizeFitter>();
  auto& group = list.AddComponent<LayoutGroup>(LayoutKind::Grid);
  EXPECT_EQ(fitter.rebuildRequests(), 1);  // enabling asks for one
  // A disabled component does not count rebuilds, so the forced one below reaches only the group.
  fitter.SetEnabled(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(list));
  fitter.SetEnabled(true);
  // One request from being added and one from being enabled again. The group also reaches 2, from
  // being added and from the forced rebuild.
  EXPECT_EQ(fitter.rebuildRequests(), 2);
  EXPECT_EQ(group.rebuildRequests(), 2);
  EXPECT_EQ(group.kind(), LayoutKind::Grid);
}

TEST_F(WidgetsTest, CanvasKeepsCameraPlaneDistanceAndScalerSettings) {
  Recorder& camera = Spawn("FollowCamera").AddComponent<Recorder>(&log());  // any component stands in
  canvas_.SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas_.SetWorldCamera(&camera);
  // The distance is kept as given, even when negative.
  canvas_.SetPlaneDistance(-150);
  auto& scaler = canvas_.gameObject().AddComponent<CanvasScaler>();
  scaler.SetReferenceResolution({1080, 1920});
  EXPECT_EQ(canvas_.worldCamera().Get(), &camera);
  EXPECT_FLOAT_EQ(canvas_.planeDistance(), -150);
  EXPECT_FLOAT_EQ(scaler.referenceResolution().x, 1080);
  // A camera canvas is laid out like an overlay one.
  EXPECT_FLOAT_EQ(canvas_.rectTransform().width(), 1080);
  world_->Destroy(&camera.gameObject());
  world_.Step();
  // The canvas does not keep the camera alive: once the step has removed the object, its handle
  // reads as empty instead of dangling.
  EXPECT_TRUE(canvas_.worldCamera().IsEmpty());
}

}  // namespace
}  // namespace eng
