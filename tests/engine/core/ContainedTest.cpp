/*
 * Runs callables that succeed, throw a standard exception or throw an int through the containing
 * calls, and checks that no exception gets out. One table of cases feeds three tests: the plain
 * functions, the world's own form, and a listener called while a scene loads. Each form must tell
 * whether the call completed and report a failure once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Contained.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

// One callable and what each form must report for it; the fields for a completed call equal the
// starting values in the test, since no handler runs then.
struct ThrowCase {
  const char* name;
  std::function<void()> fn;
  bool completes;
  const char* text;  // what the failure reports
  bool standard;
  const char* logged;  // what the logging form writes, "" for nothing
};

const ThrowCase kThrowCases[] = {
    {"no failure", [] {}, true, "", true, ""},
    {"a standard exception", [] { throw std::runtime_error("boom"); }, false, "boom", true,
     "step failed: boom"},
    {"anything else", [] { throw 42; }, false, "unknown error", false, "step failed"},
};

TEST(ContainedTest, ReportsWhatWasThrownAndWhetherTheCallCompleted) {
  for (const auto& c : kThrowCases) {
    SCOPED_TRACE(c.name);
    int failures = 0;
    std::string text;
    // Starts as true so that a false can only come from the handler, as with the thrown int.
    bool standard = true;
    const bool completed = Contained(c.fn, [&](const ContainedFailure& f) {
      ++failures;
      text = std::string(f.text);
      standard = f.standard;
    });
    EXPECT_EQ(completed, c.completes);
    EXPECT_EQ(failures, c.completes ? 0 : 1);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(standard, c.standard);

    LogCapture log;
    EXPECT_EQ(Contained("step failed", c.fn), c.completes);
    if (c.completes) {
      EXPECT_TRUE(log.Texts().empty());
    } else {
      EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{c.logged});
    }
  }
}

// The world's form logs "exception in <where>: <text>", counts the failure, and asks a callable
// `where` only when something failed.
TEST(ContainedTest, TheWorldsFormCountsAndNamesTheFailure) {
  for (const auto& c : kThrowCases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    // Tells the test world how many contained failures to expect in this case.
    world.ExpectContainedExceptions(c.completes ? 0 : 1);
    // Counts how often the name is asked for; it must stay 0 when the step completes, so building
    // a costly name costs nothing then.
    int asked = 0;
    const bool completed = world->RunContained(
        [&] {
          ++asked;
          return std::string("the step");
        },
        c.fn);
    EXPECT_EQ(completed, c.completes);
    EXPECT_EQ(asked, c.completes ? 0 : 1);
    EXPECT_EQ(world->ContainedExceptionCount(), c.completes ? 0 : 1);
    if (!c.completes) {
      EXPECT_EQ(world.log().Texts(LogLevel::Error),
                std::vector<std::string>{"exception in the step: " + std::string(c.text)});
    }
  }
}

// A scene-loaded listener is contained like every other step, whatever it throws.
TEST(ContainedTest, ASceneLoadedListenerThrowingAnythingIsContained) {
  for (const auto& c : kThrowCases) {
    // The case without a failure is left out because one contained exception is expected below.
    if (c.completes) continue;
    SCOPED_TRACE(c.name);
    TestWorld world;
    world.ExpectContainedExceptions(1);
    world->RegisterScene("Main", [](World& w, Scene&) { w.CreateObject("MainRoot"); });
    Connection listener = world->SceneLoaded().Connect([&](Scene&, LoadSceneMode) { c.fn(); });
    ASSERT_TRUE(world.LoadScene("Main"));
    // The scene's own object exists, so the load went through although the listener threw.
    EXPECT_NE(world->Find("MainRoot"), nullptr);
    EXPECT_TRUE(world.log().Contains("exception in scene loaded listener: " + std::string(c.text)));
  }
}

}  // namespace
}  // namespace eng
