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

// A stop signal sent while the signals were blocked (as a parent may leave them) is taken once the
// handlers stand; SIGXFSZ is ignored, so a write past the size limit fails instead.
TEST(StopSignalsTest, APendingStopIsTakenAtInstallAndTheFileSizeSignalIsIgnored) {
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal_number);
    ClearStopRequest();
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, signal_number);
    ASSERT_EQ(sigprocmask(SIG_BLOCK, &blocked, nullptr), 0);
    signal(signal_number, SIG_DFL);  // pending, and it would end the process if it were delivered so
    ASSERT_EQ(raise(signal_number), 0);
    EXPECT_FALSE(StopRequested());
    InstallStopSignals();
    EXPECT_EQ(StopSignal(), signal_number);
  }
  ClearStopRequest();
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) signal(signal_number, SIG_DFL);

  IgnoreFileSizeSignal();
  struct sigaction now {};
  ASSERT_EQ(sigaction(SIGXFSZ, nullptr, &now), 0);
  EXPECT_EQ(now.sa_handler, SIG_IGN);
  signal(SIGXFSZ, SIG_DFL);
}

}  // namespace
}  // namespace app
