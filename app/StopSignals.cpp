#include "app/StopSignals.h"

#include <signal.h>

namespace app {

namespace {

volatile sig_atomic_t g_stop_signal = 0;

// Async-signal-safe: one store to a sig_atomic_t.
extern "C" void RecordStopSignal(int signal_number) { g_stop_signal = signal_number; }

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

}  // namespace

void InstallStopSignals() {
  struct sigaction action {};
  action.sa_handler = RecordStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // reads and writes of the frame go on; only the loop looks at the flag
  sigset_t stops;
  sigemptyset(&stops);
  for (int signal_number : kStopSignals) {
    sigaction(signal_number, &action, nullptr);
    sigaddset(&stops, signal_number);
  }
  sigprocmask(SIG_UNBLOCK, &stops, nullptr);
}

int StopSignal() { return g_stop_signal; }

void ClearStopRequest() { g_stop_signal = 0; }

void IgnoreFileSizeSignal() {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  sigaction(SIGXFSZ, &action, nullptr);
}

}  // namespace app
