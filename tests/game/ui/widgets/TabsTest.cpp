/*
 * Drives a JTap_Controller strip through simulated clicks, direct index calls and world steps,
 * checking the selected index, the raised events, the button states and the click sound together.
 * Build assembles the strip but leaves it unstarted, so SelectedIndex stays -1 until the first
 * world.Step() selects tab 0 and raises the event. Tests that look only at later behaviour
 * therefore step once and clear the recorded events before acting. The last test skips Build and
 * uses a lone JTap to show how it obtains its button.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/content/UiBuild.h"
#include "game/core/JSoundManager.h"
#include "game/ui/widgets/JTap_Controller.h"

using testing::ElementsAre;

namespace game {
namespace {

constexpr int32_t kClickSound = 11;

// A strip of three tab buttons on a canvas; a recorder that subscribed at creation notes each event
// with the index it read, and the click sound has a clip of its own.
struct TabsFixture : testing::Test {
  eng::TestWorld world;
  eng::UiDriver ui{world};
  eng::SceneObject* strip = nullptr;
  JTap_Controller* tabs = nullptr;
  std::vector<int> events;

  // `with_tap[i]` false leaves child i without a JTap.
  void Build(std::vector<bool> with_tap = {true, true, true}) {
    // The tabs have to be in place before the controller is added, because it gathers them during
    // AddComponent: a test below finds the missing-tab message logged and TapCount() settled
    // without any step.
    eng::SceneObject& root = world.Spawn("Screen");
    content::MakeCanvas(root, 0);
    strip = &content::Box(root, "Strip", {900, 120});
    for (size_t i = 0; i < with_tap.size(); ++i) {
      // With three children the x offsets come out as -300, 0 and 300, so buttons 280 wide leave a
      // gap of 20 between neighbours.
      eng::Button& button = content::MakeButton(*strip, "Tab" + std::to_string(i), "", {280, 120},
                                                {(static_cast<float>(i) - 1) * 300, 0});
      if (with_tap[i]) button.gameObject().AddComponent<JTap>();
    }
    tabs = &strip->AddComponent<JTap_Controller>();
    tabs->codeClickSound = kClickSound;
    // Subscribing before the first step is what lets events catch the selection made at start.
    tabs->onIndexChange.Add([this] { events.push_back(tabs->SelectedIndex()); });
    JSoundManager::Instance()->RegistAudio(kClickSound,
                                           eng::AudioClip::Register(world.world(), "Test/click", 0.1f));
  }
  int Clicks() { return world->System<eng::AudioSystem>().Count(eng::AudioEventKind::kOneShot, "click"); }
  std::vector<bool> Interactable() {
    std::vector<bool> out;
    // GetTap counts list positions, so a child without a JTap has no entry here and later entries
    // move down by one.
    for (int i = 0; i < tabs->TapCount(); ++i) out.push_back(tabs->GetTap(i)->Button()->interactable());
    return out;
  }
  std::string Tab(int i) { return "Screen/Strip/Tab" + std::to_string(i); }
};

TEST_F(TabsFixture, FirstStartSelectsTheFirstTabForEarlyListeners) {
  Build();
  EXPECT_EQ(tabs->SelectedIndex(), -1);
  EXPECT_TRUE(events.empty());
  world.Step();
  EXPECT_EQ(tabs->SelectedIndex(), 0);
  EXPECT_THAT(events, ElementsAre(0));
  EXPECT_THAT(Interactable(), ElementsAre(false, true, true));
  EXPECT_EQ(Clicks(), 0) << "the first selection is silent";
}

TEST_F(TabsFixture, TapSelectsTheTabThenPlaysTheClick) {
  Build();
  world.Step();
  events.clear();
  // Starts at -1 so that a listener that never ran can't be mistaken for one that ran and counted
  // 0 clicks.
  int clicks_at_event = -1;
  tabs->onIndexChange.Add([&] { clicks_at_event = Clicks(); });
  ASSERT_TRUE(ui.Click(Tab(2)));
  world.Step();
  EXPECT_EQ(tabs->SelectedIndex(), 2);
  EXPECT_THAT(events, ElementsAre(2));
  EXPECT_THAT(Interactable(), ElementsAre(true, true, false));
  EXPECT_EQ(clicks_at_event, 0) << "the listeners run before the sound";
  EXPECT_EQ(Clicks(), 1);
  EXPECT_THAT(ui.AudioLog(), testing::Contains(testing::HasSubstr("click vol=1 scale=1")));
  EXPECT_FALSE(ui.IsInteractable(Tab(2)));
}

TEST_F(TabsFixture, LockedStripIgnoresTapsButNotCode) {
  Build();
  world.Step();
  events.clear();
  tabs->IsLock = true;
  // The click itself still succeeds on a locked strip; IsLock stops the selection that would
  // follow, not the button press.
  ASSERT_TRUE(ui.Click(Tab(1)));
  world.Step();
  EXPECT_EQ(tabs->SelectedIndex(), 0);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Clicks(), 0);
  tabs->SetSelectedIndex(1);
  EXPECT_EQ(tabs->SelectedIndex(), 1);
  EXPECT_THAT(events, ElementsAre(1));
  EXPECT_THAT(Interactable(), ElementsAre(true, false, true));
}

TEST_F(TabsFixture, SettingTheIndexAlwaysRaisesSilently) {
  Build();
  world.Step();
  events.clear();
  // Tab 0 is already selected, yet the event is raised again; the second call with 2 repeats the
  // same check.
  tabs->SetSelectedIndex(0);
  tabs->SetSelectedIndex(2);
  tabs->SetSelectedIndex(2);
  EXPECT_THAT(events, ElementsAre(0, 2, 2));
  EXPECT_EQ(Clicks(), 0);
  tabs->codeClickSound = -1;
  ASSERT_TRUE(ui.Click(Tab(0)));
  world.Step();
  EXPECT_EQ(tabs->SelectedIndex(), 0);
  EXPECT_EQ(Clicks(), 0) << "no sound code, no sound";
}

TEST_F(TabsFixture, TapsBeforeTheFirstStartDoNothing) {
  Build();
  // Looks the button up with GetComponent because JTap::Button() adds the click listener on first
  // use, which would spoil the count of 0.
  for (int i = 0; i < tabs->TapCount(); ++i)
    EXPECT_EQ(
        tabs->taps[static_cast<size_t>(i)]->gameObject().GetComponent<eng::Button>()->onClick.ListenerCount(),
        0u);
  tabs->taps[1]->gameObject().GetComponent<eng::Button>()->Click();
  EXPECT_EQ(tabs->SelectedIndex(), -1);
  EXPECT_TRUE(events.empty());
}

TEST_F(TabsFixture, GetTapOutsideTheStripGivesNone) {
  Build();
  world.Step();
  // TapCount() is 3 here, the first index past the end, so the upper bound is tested exactly as
  // well as far outside.
  for (int index : {tabs->TapCount(), -1, 99}) {
    SCOPED_TRACE(index);
    // Cleared for each index so the expected count of 1 belongs to that call alone.
    world.log().Clear();
    EXPECT_EQ(tabs->GetTap(index), nullptr);
    EXPECT_EQ(world.log().Count("Index Out Of Count"), 1);
  }
  EXPECT_EQ(tabs->GetTap(2), tabs->taps[2].Get());
}

TEST_F(TabsFixture, ChildWithoutATabIsSkippedAndTapsReportTheirChildPosition) {
  Build({true, false, true});
  EXPECT_EQ(world.log().Count("탭 스크립트가 없습니다 : 1"), 1);
  EXPECT_EQ(tabs->TapCount(), 2);
  world.Step();
  events.clear();
  // Tab2 is second in the list, at position 1, but third among the children; the selection must
  // report 2.
  ASSERT_TRUE(ui.Click(Tab(2)));
  world.Step();
  EXPECT_EQ(tabs->SelectedIndex(), 2) << "the child position, not the list position";
  EXPECT_THAT(events, ElementsAre(2));
}

TEST_F(TabsFixture, TabWithoutAButtonGetsOneOnFirstUse) {
  eng::SceneObject& root = world.Spawn("Strip");
  eng::SceneObject& child = world.Spawn("Plain", &root);
  auto& tap = child.AddComponent<JTap>();
  EXPECT_EQ(child.GetComponent<eng::Button>(), nullptr);
  eng::Button* button = tap.Button();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(child.GetComponent<eng::Button>(), button);
  // A second call must return the same button and leave its listener count at 1, otherwise one
  // press would be handled twice.
  EXPECT_EQ(tap.Button(), button);
  EXPECT_EQ(button->onClick.ListenerCount(), 1u) << "wired once";
}

}  // namespace
}  // namespace game
