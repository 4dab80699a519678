/*
 * Checks how a world's online services start: Initialize leaves the state at Initializing, and the
 * answer reaches the callback at a following world step. Record ties a callback to an Answer by
 * reference, so the Answer has to live for as long as a step may still deliver to it. Platform
 * hands out the service and can swap it, here for a scripted one that fails on demand.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/services/OnlineServices.h"
#include "engine/services/Platform.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

struct Answer {
  int calls = 0;
  bool ok = false;
  std::string error;
};

Callback<bool, std::string> Record(Answer& a) {
  return [&a](bool ok, std::string error) {
    ++a.calls;
    a.ok = ok;
    a.error = std::move(error);
  };
}

TEST(OnlineServicesTest, TheLocalServicesStartInALaterFrameAndOnlyOnce) {
  TestWorld world;
  OnlineServices& online = Platform::Of(world.world()).online();
  Answer first, second;
  online.Initialize({"production"}, Record(first));
  EXPECT_EQ(online.State(), OnlineServicesState::Initializing);
  EXPECT_EQ(first.calls, 0);
  world.Step();
  EXPECT_EQ(first.calls, 1);
  EXPECT_TRUE(first.ok);
  EXPECT_EQ(online.State(), OnlineServicesState::Initialized);
  EXPECT_EQ(online.Environment(), "production");

  // A request after a successful start is answered ok but starts nothing: Starts() stays 1 and the
  // first environment is kept.
  online.Initialize({"staging"}, Record(second));
  world.Step();
  EXPECT_EQ(second.calls, 1);
  EXPECT_TRUE(second.ok);
  EXPECT_EQ(online.Starts(), 1);
  EXPECT_EQ(online.Environment(), "production");
}

TEST(OnlineServicesTest, AFailedStartReportsItsErrorAndMayBeRetried) {
  TestWorld world;
  auto& online = Platform::Of(world.world()).Install<ScriptedOnlineServices>();
  online.FailWith("no network");
  Answer failed, retried;
  online.Initialize({"production"}, Record(failed));
  world.Step();
  EXPECT_EQ(failed.calls, 1);
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.error, "no network");
  EXPECT_EQ(online.State(), OnlineServicesState::Failed);

  online.FailWith("");
  online.Initialize({"production"}, Record(retried));
  world.Step();
  EXPECT_TRUE(retried.ok);
  // The failed attempt counts as a start too, so the retry makes two.
  EXPECT_EQ(online.Starts(), 2);
}

TEST(OnlineServicesTest, AnAnswerOwedByAReplacedServiceIsDropped) {
  TestWorld world;
  Answer a;
  Platform::Of(world.world()).online().Initialize({"production"}, Record(a));
  Platform::Of(world.world()).Install<ScriptedOnlineServices>();
  // Three steps give the owed answer ample time to arrive if it were still queued.
  world.Step(3);
  EXPECT_EQ(a.calls, 0);
}

}  // namespace
}  // namespace eng
