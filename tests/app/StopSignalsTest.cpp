#include <gtest/gtest.h>
#include <signal.h>

#include <initializer_list>

#include "app/StopSignals.h"

namespace app {
namespace {

// Each signal only records the stop: the process goes on to the quit.
TEST(StopSignalsTest, EachStopSignalIsRecordedInsteadOfEndingTheProcess) {
  InstallStopSignals();
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal_number);
    ClearStopRequest();
    EXPECT_FALSE(StopRequested());
    ASSERT_EQ(raise(signal_number), 0);
    EXPECT_TRUE(StopRequested());
    EXPECT_EQ(StopSignal(), signal_number);
  }
  ClearStopRequest();
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) signal(signal_number, SIG_DFL);
}

}  // namespace
}  // namespace app
