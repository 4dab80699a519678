/*
 * Drives the back key, the key bindings and a popup frame through a test world with simulated
 * input. BackKeyHandler keeps a stack of actions: a press asks the interceptors in turn, then runs
 * the top action without removing it. Popups join that stack when shown and leave it when closed,
 * so the newest closes first. Results are read only after some frames have run, since a key press
 * is handled there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/content/Content.h"
#include "game/core/JCore_UI.h"
#include "game/managers/BackKeyHandler.h"
#include "game/ui/JInputManager.h"
#include "game/ui/JInputUIClose.h"

using testing::ElementsAre;

namespace game {
namespace {

class Screen : public eng::Component {
  ENG_COMPONENT(Screen)

 public:
  // Null until Make sets it, and Close uses it unchecked, so screens have to come from Make.
  std::vector<std::string>* log = nullptr;
  void Close() { log->push_back("close:" + name()); }
};

struct BackKeyFixture : testing::Test {
  eng::TestWorld world;
  eng::UiDriver ui{world};
  std::vector<std::string>& log = world.journal();
  Screen& Make(const std::string& name) {
    auto& s = world.Spawn(name).AddComponent<Screen>();
    s.log = &log;
    return s;
  }
  void PressBack() {
    ui.PressKey(eng::KeyCode::Escape);
    world.RunFrames(2);
  }
};

TEST_F(BackKeyFixture, TopActionRunsAndStaysInterceptorsComeFirst) {
  auto& handler = BackKeyHandler::Instance();
  auto& a = Make("a");
  auto& b = Make("b");
  PressBack();  // empty stack: nothing
  EXPECT_TRUE(log.empty());
  handler.PushBackAction(eng::Bind<&Screen::Close>(&a));
  handler.PushBackAction(eng::Bind<&Screen::Close>(&b));
  handler.PushBackAction(eng::Bind<&Screen::Close>(&b));  // already there
  EXPECT_EQ(handler.backActions().size(), 2u);
  PressBack();
  PressBack();
  EXPECT_THAT(log, ElementsAre("close:b", "close:b"));
  // Actions are matched by method and object, so a newly made Bind finds the entry for a, which
  // lies below the top.
  handler.RemoveBackAction(eng::Bind<&Screen::Close>(&a));
  PressBack();
  EXPECT_THAT(log, ElementsAre("close:b", "close:b", "close:b"));
  bool swallow = true;
  // Returning true ends the press: neither the second interceptor nor the top action runs. swallow
  // is captured by reference, so clearing it below lets the next press through.
  handler.interceptors.push_back([&] { return swallow; });
  handler.interceptors.push_back([&] {
    log.push_back("second interceptor");
    return false;
  });
  PressBack();
  EXPECT_EQ(log.size(), 3u);
  swallow = false;
  PressBack();
  EXPECT_THAT(log, ElementsAre("close:b", "close:b", "close:b", "second interceptor", "close:b"));
}

TEST_F(BackKeyFixture, PopupsCloseNewestFirst) {
  content::RegisterCoreTemplates(world.world());
  auto& first = world.Spawn("first");
  // The object is inactive while the component is added, so the later SetActive(true) calls decide
  // the order on the stack.
  first.SetActive(false);
  first.AddComponent<JInputUIClose>();
  auto& second = world.Spawn("second");
  second.SetActive(false);
  second.AddComponent<JInputUIClose>();
  first.SetActive(true);
  second.SetActive(true);
  first.SetActive(true);  // already shown: stays below
  PressBack();
  EXPECT_FALSE(second.activeSelf());
  EXPECT_TRUE(first.activeSelf());
  PressBack();
  EXPECT_FALSE(first.activeSelf());
  EXPECT_TRUE(BackKeyHandler::Instance().backActions().empty());
  // The confirm dialog closes on the back key without running its action.
  int confirmed = 0;
  JCore_UI::Instance()->JCore_UI_Confirm->OpenConfirm([&] { ++confirmed; }, "?", nullptr, false);
  PressBack();
  EXPECT_FALSE(JCore_UI::Instance()->JCore_UI_Confirm->gameObject().activeSelf());
  EXPECT_EQ(confirmed, 0);
}

TEST_F(BackKeyFixture, InputManagerLogsADuplicateKeyAndRunsBoth) {
  auto* input = JInputManager::Instance();
  int down = 0, held = 0, up = 0;
  input->RegistInput(InputBinding(eng::KeyCode::Escape, InputKind::DOWN, [&] { ++down; }));
  input->RegistInput(InputBinding(eng::KeyCode::Escape, InputKind::DOWN, [&] { ++down; }));
  input->RegistInput(InputBinding(eng::KeyCode::Mouse0, InputKind::PRESSED, [&] { ++held; }));
  input->RegistInput(InputBinding(eng::KeyCode::Mouse0, InputKind::UP, [&] { ++up; }));
  EXPECT_EQ(world.log().Count("KeyCode 중복 등록 : Escape"), 1);
  // Keys are compared without their kind: PRESSED and UP on Mouse0 count as a duplicate, though
  // both bindings still run.
  EXPECT_EQ(world.log().Count("KeyCode 중복 등록 : Mouse0"), 1);
  ui.PressKey(eng::KeyCode::Escape);
  world.RunFrames(2);
  EXPECT_EQ(down, 2);
  ui.KeyDown(eng::KeyCode::Mouse0);
  world.RunFrames(3);
  ui.KeyUp(eng::KeyCode::Mouse0);
  world.RunFrames(1);
  // PRESSED ran in each of the three frames with the key down, but not in the release frame, which
  // ran UP once.
  EXPECT_EQ(held, 3);
  EXPECT_EQ(up, 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(PopupFrameTest, ContentPanelsAndTheBackgroundStartHidden) {
  eng::TestWorld world;
  auto& frame = world.Spawn("Popup");
  // The frame stays inactive until bgClose and trContents are set, because showing it is what
  // hides the panels and adds the click listener.
  frame.SetActive(false);
  auto& popup = frame.AddComponent<JUI_PopUP_CloseAll>();
  auto& contents = world.Spawn("trContents", &frame);
  auto& a = world.Spawn("a", &contents);
  auto& b = world.Spawn("b", &contents);
  auto& bg = world.Spawn("bgClose", &frame);
  popup.bgClose = &bg.AddComponent<eng::Button>();
  popup.trContents = &contents;
  frame.SetActive(true);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_FALSE(b.activeSelf());
  EXPECT_FALSE(bg.activeSelf());
  EXPECT_EQ(popup.bgClose->onClick.ListenerCount(), 1u);
}

}  // namespace
}  // namespace game
