// The pointing box: forced and unforced presses, keyed closing, reopening, the arrow and the frame,
// failures, and the time scale of a step that stopped the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/data/core/GameEvents.h"
#include "tests/game/tutorial/TutorialBoxFixture.h"

namespace game {
namespace {

using testing_tutorial::TutorialBoxFixture;
using Strings = std::vector<std::string>;

// Forced mode stops the ordinary screens from taking presses, and the pointed element gets a
// canvas group and a catcher of its own so that it still does. Closing must remove both. The first
// step opens the second pointing from inside its own action, so finishing the first must not close
// what that action has just opened.
TEST_F(TutorialBoxFixture, ForcedOnlyThePointedElementTakesThePressAndTheChainGoesOn) {
  box->SetForced(true);
  EXPECT_FALSE(manager->CanvasGroup->blocksRaycasts());
  EXPECT_FALSE(core->CanvasGroup->blocksRaycasts());
  EXPECT_TRUE(box->btnCloseForce->gameObject().activeSelf());
  box->OpenTutorial_ActionClick(
      &Element("Target"),
      [this] {
        journal.push_back("next step");
        box->OpenTutorial_ActionClick(&Element("Other"), Record("last step"), ArrowDirection::UP);
      },
      ArrowDirection::DOWN);
  EXPECT_TRUE(Shown());
  ui.Tap(ui.CenterOf(Path("Other")));  // reaches nothing
  world.Step();
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(ui.Click(Path("Target")));
  world.Step();
  // The element's own click comes before the step, so a step can rely on what the button did.
  EXPECT_EQ(journal, (Strings{"clicked Target", "next step"}));
  EXPECT_TRUE(Shown());  // now pointing at the other one
  ui.Tap(ui.CenterOf(Path("Target")));
  world.Step();
  EXPECT_EQ(journal, (Strings{"clicked Target", "next step"}));
  EXPECT_TRUE(ui.Click(Path("Other")));
  world.Step();
  EXPECT_EQ(journal, (Strings{"clicked Target", "next step", "clicked Other", "last step"}));
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Element("Other").GetComponent<JTutorialBox::DisposableBtn>(), nullptr);
  EXPECT_EQ(Element("Other").GetComponent<eng::CanvasGroup>(), nullptr);
  EXPECT_TRUE(box->Forced());  // forced mode outlives the pointing
  // Closing a pointing does not end forced mode. Until this call the screens stay blocked, even
  // with nothing pointed at.
  box->SetForced(false);
  EXPECT_TRUE(manager->CanvasGroup->blocksRaycasts());
  EXPECT_TRUE(core->CanvasGroup->blocksRaycasts());
  EXPECT_FALSE(box->btnCloseForce->gameObject().activeSelf());
}

// When not forced, a press anywhere but on the target closes the box and drops the step. Pressing
// the target still runs it.
TEST_F(TutorialBoxFixture, UnforcedAPressElsewhereClosesWithoutTheAction) {
  struct Case {
    const char* name;
    bool tap_empty_space;
  };
  for (const Case& c : {Case{"another element", false}, Case{"empty space", true}}) {
    SCOPED_TRACE(c.name);
    journal.clear();
    box->OpenTutorial_ActionClick(&Element("Target"), Record("step"), ArrowDirection::DOWN);
    if (c.tap_empty_space) {
      ui.Tap({900, 1800});
    } else {
      ui.Click(Path("Other"));
    }
    world.Step();
    EXPECT_FALSE(Shown());
    // Counts just the step, because the pressed element may have added its own click to the
    // journal.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "step"), 0);
  }
  box->OpenTutorial_ActionClick(&Element("Target"), Record("step"), ArrowDirection::DOWN);
  EXPECT_TRUE(ui.Click(Path("Target")));
  world.Step();
  EXPECT_EQ(journal.back(), "step");
  EXPECT_FALSE(Shown());
}

// The step opens the second pointing while the first press is still being handled. Seen from the
// new target, that press landed elsewhere, so it must not be taken as the one that closes it.
TEST_F(TutorialBoxFixture, UnforcedTheNextPointingOpenedByThePressOutlivesThatPress) {
  box->OpenTutorial_ActionClick(
      &Element("Target"),
      [this] { box->OpenTutorial_ActionClick(&Element("Other"), Record("last step"), ArrowDirection::UP); },
      ArrowDirection::DOWN);
  EXPECT_TRUE(ui.Click(Path("Target")));
  world.Step();
  ASSERT_TRUE(Shown()) << "the press on the first element does not close the second pointing";
  EXPECT_NE(Element("Other").GetComponent<JTutorialBox::DisposableBtn>(), nullptr);
  ui.Tap({900, 1800});  // a later press elsewhere still does
  world.Step();
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(journal.empty() || journal.back() != "last step");
}

// A box with a key ignores other signals and runs its action when its own key arrives. A box
// without a key closes on any signal, but counts as skipped: the journal still holds the one entry
// from the keyed box.
TEST_F(TutorialBoxFixture, AKeyedBoxClosesOnlyOnItsKeyAndAnUnkeyedOneOnAnyEvent) {
  auto& signal = GameEvents::Get().onGuideSignal;
  box->SetForced(true);
  box->OpenTutorial(&Element("Target"), ArrowDirection::LEFT, Record("keyed closed"), "equip_unit");
  signal.Invoke("unit_switch");
  EXPECT_TRUE(Shown());
  signal.Invoke("equip_unit");
  EXPECT_FALSE(Shown());
  EXPECT_EQ(journal, (Strings{"keyed closed"}));
  // The key must go with the close; if it stayed, the next box opened without a key would wait for
  // it.
  EXPECT_FALSE(box->pointing().closeKey.has_value());
  box->OpenTutorial(&Element("Target"), ArrowDirection::LEFT, Record("unkeyed closed"));
  signal.Invoke("sell_equip");
  EXPECT_FALSE(Shown());
  EXPECT_EQ(journal, (Strings{"keyed closed"}));
}

// The button is already inactive when its own listener returns, so the step must not depend on the
// pressed element still being active. Both modes are tried because presses reach the target
// differently in each.
TEST_F(TutorialBoxFixture, AButtonThatHidesItselfWhenPressedStillRunsTheNextStep) {
  // A town menu button hides its open button on its own click.
  eng::Button& hider = content::MakeButton(*screen, "Hider", "Hider", {200, 120}, {0, 0});
  hider.onClick.AddListener([this, &hider] {
    journal.push_back("clicked Hider");
    hider.gameObject().SetActive(false);
  });
  world.Step();
  for (bool forced : {true, false}) {
    SCOPED_TRACE(forced ? "forced" : "unforced");
    journal.clear();
    hider.gameObject().SetActive(true);
    box->SetForced(forced);
    box->OpenTutorial_ActionClick(&hider.gameObject(), Record("next step"), ArrowDirection::DOWN);
    ASSERT_TRUE(ui.Click(Path("Hider")));
    world.Step();
    EXPECT_EQ(journal, (Strings{"clicked Hider", "next step"}));
    EXPECT_FALSE(Shown());
    // The catch goes with the close: a later press runs only the button's own listener.
    hider.gameObject().SetActive(true);
    // Nothing is pointed at now, and in forced mode the press would not reach the button at all.
    box->SetForced(false);
    journal.clear();
    ASSERT_TRUE(ui.Click(Path("Hider")));
    world.Step();
    EXPECT_EQ(journal, (Strings{"clicked Hider"}));
  }
}

// Opening again cleans up the first target and replaces its action, so closing runs the second
// action alone. A close also uses the action up: the repeated call finds nothing to run.
TEST_F(TutorialBoxFixture, OpeningAgainDropsTheEarlierActionAndClosingAClosedBoxRunsNothing) {
  box->OpenTutorial_ActionClick(&Element("Target"), Record("first"), ArrowDirection::DOWN);
  box->OpenTutorial_ActionClick(&Element("Other"), Record("second"), ArrowDirection::DOWN);
  EXPECT_EQ(Element("Target").GetComponent<JTutorialBox::DisposableBtn>(), nullptr);
  EXPECT_EQ(Element("Target").GetComponent<eng::CanvasGroup>(), nullptr);
  box->CloseTutorial(true);
  EXPECT_EQ(journal, (Strings{"second"}));
  box->CloseTutorial(true);
  EXPECT_EQ(journal, (Strings{"second"}));
}

// The arrow sits on the edge opposite to its direction, so that it points into the element. RIGHT
// stands at the middle of the left edge unrotated, LEFT at the middle of the right edge turned by
// 180 degrees, UP below the element and DOWN above it.
TEST_F(TutorialBoxFixture, TheArrowPointsFromTheOppositeSide) {
  eng::RectTransform& target = eng::RectTransform::Of(Element("Target"));
  const auto c = target.GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
  struct Case {
    ArrowDirection direction;
    float degrees;
    eng::Vector3 at;
  };
  for (const Case& k : {Case{ArrowDirection::LEFT, 180, (c[2] + c[3]) * 0.5f},
                        Case{ArrowDirection::RIGHT, 0, (c[0] + c[1]) * 0.5f},
                        Case{ArrowDirection::UP, 90, (c[0] + c[3]) * 0.5f},
                        Case{ArrowDirection::DOWN, 270, (c[1] + c[2]) * 0.5f}}) {
    SCOPED_TRACE(static_cast<int>(k.direction));
    box->OpenTutorial_ActionClick(&Element("Target"), {}, k.direction);
    eng::Transform& arrow = box->icon_Arrow->transform();
    EXPECT_NEAR((arrow.position() - k.at).Magnitude(), 0, 1e-3);
    const eng::Quaternion expected = eng::Quaternion::AngleAxis(k.degrees, eng::Vector3::Forward());
    const eng::Quaternion q = arrow.localRotation();
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1. This accepts 270 degrees stored as -90.
    EXPECT_NEAR(std::abs(q.x * expected.x + q.y * expected.y + q.z * expected.z + q.w * expected.w), 1, 1e-4);
    // The pivot at the middle of the arrow's right edge puts that edge, not the arrow's centre, on
    // the element's border.
    EXPECT_EQ(box->icon_Arrow->pivot(), (eng::Vector2{1, 0.5f}));
  }
}

// An element of fixed size has its size and position copied as they are. For a stretched one the
// size delta is not its size, so the size must be worked out from the parent and the anchors.
TEST_F(TutorialBoxFixture, TheFrameCopiesAFixedOrAStretchedElement) {
  eng::RectTransform& fixed = eng::RectTransform::Of(Element("Target"));
  box->OpenTutorial_ActionClick(&Element("Target"), {}, ArrowDirection::DOWN);
  EXPECT_EQ(box->holeRect->sizeDelta(), fixed.sizeDelta());
  EXPECT_EQ(box->holeRect->anchoredPosition(), fixed.anchoredPosition());
  EXPECT_NEAR((box->holeRect->transform().position() - fixed.transform().position()).Magnitude(), 0, 1e-3);

  eng::SceneObject& parent = content::Box(*screen, "Parent", {400, 200}, {0, 300});
  eng::SceneObject& stretched = content::Panel(parent, "Stretched");
  stretched.AddComponent<eng::Image>();
  eng::RectTransform& r = eng::RectTransform::Of(stretched);
  r.SetAnchors({0.25f, 0.5f}, {0.75f, 1});
  r.SetSizeDelta({0, 0});
  r.SetAnchoredPosition({10, 5});
  box->OpenTutorial_ActionClick(&stretched, {}, ArrowDirection::DOWN);
  EXPECT_EQ(box->holeRect->anchorMin(), (eng::Vector2{0, 0}));
  EXPECT_EQ(box->holeRect->anchorMax(), (eng::Vector2{0, 0}));
  // The parent is 400 x 200. The anchors span half of each side, (0.75 - 0.25) x 400 = 200 and (1
  // - 0.5) x 200 = 100, and the element's own size delta of 0 adds nothing.
  EXPECT_EQ(box->holeRect->sizeDelta(), (eng::Vector2{200, 100}));
  // Laid out from the parent's size and the element's anchors, then moved onto the element.
  EXPECT_NEAR((box->holeRect->transform().position() - r.transform().position()).Magnitude(), 0, 1e-3);
}

// With no target to press, forced mode would leave the player with blocked screens, so the failure
// logs an error and ends it.
TEST_F(TutorialBoxFixture, AMissingOrHiddenTargetEndsForcedModeWithAnError) {
  Element("Other").SetActive(false);
  struct Case {
    eng::SceneObject* target;
    const char* error;
  };
  for (const Case& c :
       {Case{nullptr, "objectTutorial == null"}, Case{&Element("Other"), "objectTutorial 꺼져있음"}}) {
    SCOPED_TRACE(c.error);
    box->SetForced(true);
    // Opens a working pointing first, so the failed opening is also shown to close the one before
    // it.
    box->OpenTutorial_ActionClick(&Element("Target"), {}, ArrowDirection::DOWN);
    box->OpenTutorial_ActionClick(c.target, Record("never"), ArrowDirection::DOWN);
    EXPECT_TRUE(world.log().Contains(c.error));
    EXPECT_FALSE(box->Forced());
    EXPECT_FALSE(Shown());
  }
  // The hidden target still got the catcher; its later press finds the box closed.
  Element("Other").SetActive(true);
  world.Step();
  ui.Click(Path("Other"));
  world.Step();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "never"), 0);
}

// A notice has no target element: the notice itself takes the press. Closing has to hide the
// notice object and clear its flag as well as run the action.
TEST_F(TutorialBoxFixture, TheNoticeShowsItsTextAndAPressRunsItsAction) {
  box->OpenTutorial_Notice_ActionClick("클릭하여 보상을 획득하세요!", Record("notice done"));
  ASSERT_TRUE(box->tutoNotice->activeSelf());
  EXPECT_EQ(ui.Text(CorePath() + "/JTutorialBox/tutoNotice/textNotice"), "클릭하여 보상을 획득하세요!");
  EXPECT_TRUE(ui.Click(CorePath() + "/JTutorialBox/tutoNotice"));
  world.Step();
  EXPECT_EQ(journal, (Strings{"notice done"}));
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(box->tutoNotice->activeSelf());
  EXPECT_FALSE(box->pointing().noticeShown);
}

// A menu's open face hides itself on its press (its close face takes its place); the step still goes
// on, after the element's own handler, and the same element can be pointed at again at once.
TEST_F(TutorialBoxFixture, AButtonThatHidesItselfOnItsPressStillRunsTheStep) {
  eng::SceneObject& target = Element("Target");
  eng::Button* button = target.GetComponent<eng::Button>();
  button->onClick.AddListener([&target] { target.SetActive(false); });
  box->OpenTutorial_ActionClick(&target, Record("step"), ArrowDirection::DOWN);
  EXPECT_TRUE(ui.Click(Path("Target")));
  world.Step();
  EXPECT_EQ(journal, (Strings{"clicked Target", "step"}));
  EXPECT_FALSE(Shown());
  // The clean-up must also work on a target that is inactive by now; a leftover catcher or canvas
  // group would still be there when the element is shown again.
  EXPECT_EQ(target.GetComponent<JTutorialBox::DisposableBtn>(), nullptr);
  EXPECT_EQ(target.GetComponent<eng::CanvasGroup>(), nullptr);
  // Without the box, the button's press runs no step.
  target.SetActive(true);
  EXPECT_TRUE(ui.Click(Path("Target")));
  world.Step();
  EXPECT_EQ(journal, (Strings{"clicked Target", "step", "clicked Target"}));
}

// Opening the second notice closes the first, which hides the notice object they share, so the
// object must be shown again afterwards. The first action is dropped without running.
TEST_F(TutorialBoxFixture, ANoticeOverANoticeStaysShownAndOnlyItsOwnActionRuns) {
  box->OpenTutorial_Notice_ActionClick("첫 번째", Record("first"));
  box->OpenTutorial_Notice_ActionClick("두 번째", Record("second"));
  ASSERT_TRUE(Shown());
  ASSERT_TRUE(box->tutoNotice->activeSelf());
  EXPECT_EQ(ui.Text(CorePath() + "/JTutorialBox/tutoNotice/textNotice"), "두 번째");
  EXPECT_TRUE(ui.Click(CorePath() + "/JTutorialBox/tutoNotice"));
  world.Step();
  EXPECT_EQ(journal, (Strings{"second"}));
  EXPECT_FALSE(box->tutoNotice->activeSelf());
}

// The skip of a stopped game may also undo what the step showed for its pointing.
TEST_F(TutorialBoxFixture, ASkippedPointingRunsItsSkipActionButAPressedOneDoesNot) {
  // The forced-close button counts as a skip: the time scale returns to 1 and the skip action runs
  // in place of the step's.
  box->SetForced(true);
  world->SetTimeScale(0);
  box->OpenTutorial_Notice_ActionClick("멈춤", Record("pressed"));
  box->RestoreTimeScaleOnSkip(Record("skipped"));
  EXPECT_TRUE(ui.Click(CorePath() + "/btnCloseForce"));
  world.Step();
  EXPECT_FLOAT_EQ(world->Clock().timeScale(), 1);
  EXPECT_EQ(journal, (Strings{"skipped"}));
  journal.clear();
  // Stops the game again, because the skip above gave its time back.
  world->SetTimeScale(0);
  box->OpenTutorial_Notice_ActionClick("멈춤", Record("pressed"));
  box->RestoreTimeScaleOnSkip(Record("skipped"));
  EXPECT_TRUE(ui.Click(CorePath() + "/JTutorialBox/tutoNotice"));
  world.Step();
  EXPECT_EQ(journal, (Strings{"pressed"}));
  EXPECT_FLOAT_EQ(world->Clock().timeScale(), 0) << "the press's own action decides";
  // The press has already finished the pointing, so its skip action must be gone by now; otherwise
  // this close would run it late.
  box->CloseTutorial(false);
  EXPECT_EQ(journal, (Strings{"pressed"})) << "a later close does not run an old skip action";
  world->SetTimeScale(1);
}

// A step that stops the game for its pointing: a close that skips the step's action gives the time
// back; the step's own action decides for itself.
TEST_F(TutorialBoxFixture, AStoppedGameGetsItsTimeBackWhenThePointingIsSkipped) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas cannot capture anything and get the fixture as
    // their argument.
    void (*skip)(TutorialBoxFixture&);
  };
  const Case cases[] = {
      {"forced-close button",
       [](TutorialBoxFixture& f) {
         f.ui.Click(f.CorePath() + "/btnCloseForce");
         f.world.Step();
       }},
      {"another opening",
       [](TutorialBoxFixture& f) {
         f.box->OpenTutorial_ActionClick(&f.Element("Other"), {}, ArrowDirection::UP);
       }},
      {"unkeyed event", [](TutorialBoxFixture&) { GameEvents::Get().onGuideSignal.Invoke("equip_unit"); }},
      {"close without action", [](TutorialBoxFixture& f) { f.box->CloseTutorial(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box->SetForced(true);
    world->SetTimeScale(0);
    box->OpenTutorial_Notice_ActionClick("일정 시간마다 보급선이 지나갑니다", Record("resume"));
    // Called after the opening, so that it belongs to this pointing. An opening counts as a skip
    // of the pointing before it, as the second case shows.
    box->RestoreTimeScaleOnSkip();
    c.skip(*this);
    EXPECT_FLOAT_EQ(world->Clock().timeScale(), 1);
    // The case that opens another pointing leaves it on the screen, so it is closed before the
    // next round.
    box->CloseTutorial(false);
    box->SetForced(false);
  }
  world->SetTimeScale(0);
  box->OpenTutorial_Notice_ActionClick("멈춤", [this] { journal.push_back("kept stopped"); });
  box->RestoreTimeScaleOnSkip();
  // Here the step's action runs, so the close leaves the time scale at 0 and lets the action
  // decide when the game goes on.
  box->CloseTutorial(true);
  EXPECT_FLOAT_EQ(world->Clock().timeScale(), 0);
  EXPECT_EQ(journal.back(), "kept stopped");
  world->SetTimeScale(1);
}

// Several elements can be pressed while one of them is pointed at, and their presses do not close
// the box; only the key does, and it runs the action. A list with a null entry opens nothing and
// logs nothing, unlike a single null target, which logs an error.
TEST_F(TutorialBoxFixture, TheRaisedVariantKeepsSeveralElementsPressableUntilItsKey) {
  std::vector<eng::SceneObject*> raised{&Element("Target"), &Element("Other")};
  std::vector<eng::SceneObject*> with_hidden{&Element("Target"), nullptr};
  box->OpenTutorial(&with_hidden, &Element("Target"), ArrowDirection::UP, Record("closed"), "unit_switch");
  EXPECT_FALSE(Shown());  // a missing entry: nothing, and nothing logged
  EXPECT_TRUE(world.log().Texts(eng::LogLevel::Error).empty());
  box->SetForced(true);
  box->OpenTutorial(&raised, &Element("Other"), ArrowDirection::UP, Record("closed"), "unit_switch");
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(ui.Click(Path("Target")));
  EXPECT_TRUE(ui.Click(Path("Other")));
  world.Step();
  EXPECT_TRUE(Shown());
  GameEvents::Get().onGuideSignal.Invoke("unit_switch");
  EXPECT_FALSE(Shown());
  EXPECT_EQ(journal, (std::vector<std::string>{"clicked Target", "clicked Other", "closed"}));
  // Every raised element gets its canvas group removed, not just the one the arrow pointed at.
  EXPECT_EQ(Element("Target").GetComponent<eng::CanvasGroup>(), nullptr);
  box->SetForced(false);
}

// Covers a button that hides itself, first while it is the target and then after the box has moved
// to another element.
TEST_F(TutorialBoxFixture, AButtonThatHidesItselfRunsTheStepAndIsItsOwnOnceThePointingMoves) {
  // Like a town menu button turning to its other face: the element's own click hides it.
  eng::Button& target = *Element("Target").GetComponent<eng::Button>();
  target.onClick.AddListener([this] { Element("Target").SetActive(false); });
  box->OpenTutorial_ActionClick(&Element("Target"), Record("next step"), ArrowDirection::DOWN);
  EXPECT_TRUE(ui.Click(Path("Target")));
  world.Step();
  EXPECT_EQ(journal, (Strings{"clicked Target", "next step"}));
  EXPECT_FALSE(Shown());
  // Once the box points elsewhere, that button's press is its own again.
  Element("Target").SetActive(true);
  box->OpenTutorial_ActionClick(&Element("Other"), Record("other step"), ArrowDirection::DOWN);
  Element("Other").SetActive(false);
  // Runs the button's listeners directly, without a press on the screen. A listener the box had
  // left behind would add a step to the journal here; the expected new entry is the button's own.
  target.Click();
  EXPECT_EQ(journal, (Strings{"clicked Target", "next step", "clicked Target"}));
  box->CloseTutorial(false);
}

// While pointing, the box listens to the button's clicks, which is how the step runs even though
// the button hides itself. Closing must take that listener away, or the next pointing would run
// the step twice and a plain press would run it once.
TEST_F(TutorialBoxFixture, APointedButtonThatHidesItselfOnItsClickStillRunsTheStepOnce) {
  // A menu button turns to its close face on its own click: the face that was pressed is hidden.
  eng::Button& face = content::MakeButton(*screen, "Face", "Face", {200, 120}, {0, 0});
  face.onClick.AddListener([this, &face] {
    journal.push_back("clicked Face");
    face.gameObject().SetActive(false);
  });
  world.Step();
  for (bool forced : {false, true}) {
    SCOPED_TRACE(forced ? "forced" : "not forced");
    journal.clear();
    face.gameObject().SetActive(true);
    box->SetForced(forced);
    box->OpenTutorial_ActionClick(&Element("Face"), Record("next step"), ArrowDirection::DOWN);
    ASSERT_TRUE(ui.Click(Path("Face")));
    world.Step();
    EXPECT_EQ(journal, (Strings{"clicked Face", "next step"}));
    EXPECT_FALSE(Shown());
    // The one listener left is the button's own, added at the top of this test.
    EXPECT_EQ(face.onClick.ListenerCount(), 1u) << "the box left the button's click list";
    // A later press of the button runs only its own listener.
    box->SetForced(false);
    face.gameObject().SetActive(true);
    ASSERT_TRUE(ui.Click(Path("Face")));
    world.Step();
    EXPECT_EQ(journal, (Strings{"clicked Face", "next step", "clicked Face"}));
  }
}

// Runs two steps, so a close put off to the following frame would show as well. The catcher must
// then sit on the second element, since that is where a press now has to land.
TEST_F(TutorialBoxFixture, UnforcedAStepThatPointsOnAtOnceKeepsItsPointingAfterThePress) {
  box->OpenTutorial_ActionClick(
      &Element("Target"),
      [this] { box->OpenTutorial_ActionClick(&Element("Other"), Record("last step"), ArrowDirection::UP); },
      ArrowDirection::DOWN);
  ASSERT_TRUE(ui.Click(Path("Target")));
  world.Step();
  world.Step();
  EXPECT_TRUE(Shown()) << "the press that ran the step does not count as a press elsewhere";
  ASSERT_NE(box->pointing().catcher, nullptr);
  EXPECT_EQ(&box->pointing().catcher->gameObject(), &Element("Other"));
  // Without forced mode the press still reaches the button under it: its click is journalled a
  // second time while the pointing closes and its action is dropped.
  ui.Tap(ui.CenterOf(Path("Target")));  // a later press elsewhere still closes it
  world.Step();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(journal, (Strings{"clicked Target", "clicked Target"})) << "the last step did not run";
}

// The frame has no button of its own, so its child button takes the press. The box must find that
// child and follow its click, or pressing the visible button would not run the step.
TEST_F(TutorialBoxFixture, AnElementWhoseButtonIsAPartOfItTakesThePressOnThatPart) {
  // A frame holding its button as a child, as the box screen button is built.
  eng::SceneObject& frame = content::Box(*screen, "Frame", {200, 200}, {0, 200});
  eng::Button& inner = content::MakeButton(frame, "btn", "Frame", {200, 200});
  inner.onClick.AddListener([this] { journal.push_back("clicked inner"); });
  world.Step();
  for (bool forced : {false, true}) {
    SCOPED_TRACE(forced ? "forced" : "not forced");
    journal.clear();
    box->SetForced(forced);
    box->OpenTutorial_ActionClick(&frame, Record("next step"), ArrowDirection::DOWN);
    ASSERT_TRUE(ui.Click(Path("Frame/btn")));
    world.Step();
    EXPECT_EQ(journal, (Strings{"clicked inner", "next step"}));
    EXPECT_FALSE(Shown());
    // Forced mode outlives the close, so it is switched off before the test ends.
    box->SetForced(false);
  }
}

}  // namespace
}  // namespace game
