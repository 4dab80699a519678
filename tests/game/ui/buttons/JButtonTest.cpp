/*
 * Checks when tap-driven buttons act, what they do to their target, and that a missing target or a
 * refused address leads to nothing. The tests put an element on the fixture's canvas, add a button
 * component, and drive touches through ui, stepping the world so that each input is handled. They
 * then read the target's active state or the list of opened pages. On an element with its own
 * button the close action waits for a whole click; on a bare image it acts at the touch.
 */
#include <gtest/gtest.h>

#include "engine/services/Platform.h"
#include "engine/services/UrlOpener.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/content/UiBuild.h"
#include "game/data/core/GameConfig.h"
#include "game/ui/buttons/JButton.h"

namespace game {
namespace {

// A canvas with a target object, a pressable element with or without a button, and an empty spot.
struct ButtonFixture : testing::Test {
  eng::TestWorld world;
  eng::UiDriver ui{world};
  eng::SceneObject* root = nullptr;
  eng::SceneObject* target = nullptr;
  void SetUp() override {
    root = &world.Spawn("Screen");
    content::MakeCanvas(*root, 0);
    target = &content::Box(*root, "Target", {100, 100}, {0, 600});
    // Gives the close test a place to lift the finger away from the element.
    content::Picture(*root, "Elsewhere", {200, 200}, {0, -600});
  }
  // An element with a button (the button's own image takes the touch), or with an image only.
  eng::SceneObject& Element(bool with_button) {
    if (with_button) return content::MakeButton(*root, "Element", "", {200, 200}).gameObject();
    return content::Picture(*root, "Element", {200, 200}).gameObject();
  }
};

TEST_F(ButtonFixture, EventButtonFiresAtTheTouchBeforeAnyRelease) {
  auto& button = Element(false).AddComponent<JButton>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  ASSERT_TRUE(ui.Press("Screen/Element"));
  // The finger is still down in this frame, so the count of 1 comes from the touch; the release
  // below must not add a second.
  world.Step();
  EXPECT_EQ(clicks, 1);
  ui.Release();
  world.Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, CloseButtonNeedsAWholeClickOnItsButton) {
  auto& close = Element(true).AddComponent<JButton_Close>();
  close.closeObject = target;
  world.Step();  // start: takes the button of its object
  EXPECT_TRUE(close.btnClose);
  ASSERT_TRUE(ui.Press("Screen/Element"));
  world.Step();
  EXPECT_TRUE(target->activeSelf()) << "not at the touch";
  // Press and release land on different elements, which does not make a click.
  ui.Release("Screen/Elsewhere");
  world.Step();
  EXPECT_TRUE(target->activeSelf()) << "released off the button";
  ASSERT_TRUE(ui.Click("Screen/Element"));
  world.Step();
  EXPECT_FALSE(target->activeSelf());
}

TEST_F(ButtonFixture, CloseAndOpenWithoutAButtonActAtTheTouch) {
  eng::SceneObject& element = Element(false);
  auto& close = element.AddComponent<JButton_Close>();
  close.closeObject = target;
  world.Step();
  ASSERT_TRUE(ui.Press("Screen/Element"));
  world.Step();
  EXPECT_FALSE(target->activeSelf());
  ui.Release();
  world.Step();
  // Removed at once, before the open action joins the same element; otherwise the next touch would
  // trigger both.
  world->DestroyImmediate(&close);
  auto& open = element.AddComponent<JButton_Open>();
  open.openObject = target;
  world.Step();
  ASSERT_TRUE(ui.Press("Screen/Element"));
  world.Step();
  EXPECT_TRUE(target->activeSelf());
}

TEST_F(ButtonFixture, SwitchFollowsTheTargetsStateAtEachClick) {
  auto& sw = Element(true).AddComponent<JButton_SwitchOnOff>();
  sw.object_Controlled = target;
  world.Step();
  ASSERT_TRUE(ui.Click("Screen/Element"));
  world.Step();
  EXPECT_FALSE(target->activeSelf());
  ASSERT_TRUE(ui.Click("Screen/Element"));
  world.Step();
  EXPECT_TRUE(target->activeSelf()) << "two clicks restore the target";
  ASSERT_TRUE(ui.Click("Screen/Element"));
  world.Step();
  // Three clicks have left the target hidden. Shown from outside, it must be hidden by the fourth
  // click; a switch keeping its own on/off flag would show it instead.
  target->SetActive(true);  // other code shows it again
  ASSERT_TRUE(ui.Click("Screen/Element"));
  world.Step();
  EXPECT_FALSE(target->activeSelf());
}

TEST_F(ButtonFixture, ActionsWithoutATargetDoNothing) {
  eng::SceneObject& element = Element(false);
  // All three actions share one element, so a single click reaches each of them with no target
  // set.
  element.AddComponent<JButton_Close>();
  element.AddComponent<JButton_Open>();
  element.AddComponent<JButton_SwitchOnOff>();
  world.Step();
  ASSERT_TRUE(ui.Click("Screen/Element"));
  world.Step();
  EXPECT_TRUE(target->activeSelf());
}

TEST_F(ButtonFixture, LinkButtonOpensOnlyTheBuildsWebPages) {
  // A cast to a reference throws if the platform uses another opener, so the test cannot go on
  // without the recorded list.
  auto& urls = dynamic_cast<eng::LocalUrlOpener&>(eng::Platform::Of(world.world()).urls());
  auto& link = Element(true).AddComponent<JButton_URL>();
  world.Step();
  struct Case {
    std::string url;
    bool opened;
  };
  // Only the build's own two pages may open. The refused ones cover an empty address, schemes that
  // are not web pages, a web page of another host, and an address with a space after the scheme.
  const Case cases[] = {
      {BuildSettings::Get().communityUrl, true},
      {BuildSettings::Get().storeUrl, true},
      {"", false},
      {"tel:0101234567", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"https://elsewhere.example/page", false},
      {"https:// cafe.naver.com/delvarin", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // The opened list grows over the cases, so each case is judged by the difference.
    const size_t before = urls.Opened().size();
    link.openURL = c.url;
    ASSERT_TRUE(ui.Click("Screen/Element"));
    world.Step();
    ASSERT_EQ(urls.Opened().size(), before + (c.opened ? 1 : 0));
    if (c.opened) {
      EXPECT_EQ(urls.Opened().back(), c.url);
    } else {
      EXPECT_TRUE(world.log().Contains(std::string(JButton_URL::kRefusedUrl) + c.url));
    }
  }
}

}  // namespace
}  // namespace game
