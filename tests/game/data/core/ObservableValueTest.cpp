#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/data/core/ObservableValue.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace game {

enum class AutoMode { STOP = 0, PAUSE = 1, PLAYING = 2 };
std::string EnumName(AutoMode m) {
  switch (m) {
    case AutoMode::STOP:
      return "STOP";
    case AutoMode::PAUSE:
      return "PAUSE";
    case AutoMode::PLAYING:
      return "PLAYING";
  }
  return "";
}

namespace {

struct ObservableTest : testing::Test {
  eng::TestWorld world;
  std::vector<std::string> heard;
};

TEST_F(ObservableTest, ValueNotifiesEveryWriteOnceSomebodyAsked) {
  ObservableValue<int> counter(0);
  counter.SetValue(5);  // no event yet: silent
  counter.OnChanged().AddListener([this](int v) { heard.push_back("a" + std::to_string(v)); });
  EXPECT_THAT(heard, IsEmpty());  // a late listener is not told the current value
  EXPECT_EQ(counter.Value(), 5);

  counter.SetValue(5);  // the same value notifies again
  counter.SetValue(7);
  counter.Reset();  // back to the default, notifying
  counter.Reset();  // already at the default: still notifies
  EXPECT_THAT(heard, ElementsAre("a5", "a7", "a0", "a0"));
  const int read = counter;
  EXPECT_EQ(read, 0);
}

TEST_F(ObservableTest, DefaultValueOnlyChangesWhatResetRestores) {
  ObservableValue<int> counter(3);
  counter.OnChanged().AddListener([this](int v) { heard.push_back(std::to_string(v)); });
  counter.SetDefaultValue(9);
  EXPECT_EQ(counter.Value(), 3);
  EXPECT_THAT(heard, IsEmpty());
  counter.Reset();
  EXPECT_EQ(counter.Value(), 9);
  EXPECT_THAT(heard, ElementsAre("9"));
}

TEST_F(ObservableTest, EventIsMadeOnFirstRequestAndKept) {
  ObservableValue<AutoMode> mode(AutoMode::STOP);
  ListenerEvent<AutoMode>* first = &mode.OnChanged();
  EXPECT_EQ(first, &mode.OnChanged());
  EXPECT_EQ(mode.ToString(), "STOP");
  mode.SetValue(AutoMode::PLAYING);
  EXPECT_EQ(mode.ToString(), "PLAYING");
  EXPECT_EQ(ObservableValue<int>(-42).ToString(), "-42");
}

TEST_F(ObservableTest, FlagNotifiesOnlyRealChanges) {
  ObservableFlag flag;
  EXPECT_FALSE(flag.Value());
  flag.SetOn();  // before any listener: silent, but stored
  EXPECT_TRUE(flag);
  flag.SetOff();
  flag.OnChanged().AddListener([this](bool v) { heard.push_back(v ? "on" : "off"); });

  flag.SetOn();
  flag.SetOn();  // twice in a row: once
  flag.SetValue(true);
  flag.Toggle();  // always a change
  flag.Toggle();
  flag.SetOff();
  flag.SetOff();
  EXPECT_THAT(heard, ElementsAre("on", "off", "on", "off"));
}

// Buttons call the three setters without arguments through bound callbacks.
TEST_F(ObservableTest, FlagSettersBindAsButtonActions) {
  ObservableFlag flag;
  flag.OnChanged().AddListener([this](bool v) { heard.push_back(v ? "on" : "off"); });
  eng::Action toggle = eng::Bind<&ObservableFlag::Toggle>(&flag);
  eng::Action on = eng::Bind<&ObservableFlag::SetOn>(&flag);
  toggle();
  on();
  toggle();
  EXPECT_THAT(heard, ElementsAre("on", "off"));
}

}  // namespace
}  // namespace game
