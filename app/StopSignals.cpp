#include "app/StopSignals.h"

#include <signal.h>

#include <initializer_list>

namespace app {

namespace {

volatile sig_atomic_t g_stop_signal = 0;

// Async-signal-safe: one store to a sig_atomic_t.
extern "C" void RecordStopSignal(int signal_number) { g_stop_signal = signal_number; }

}  // namespace

void InstallStopSignals() {
  struct sigaction action {};
  action.sa_handler = RecordStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // reads and writes of the frame go on; only the loop looks at the flag
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal_number, &action, nullptr);
}

int StopSignal() { return g_stop_signal; }

void ClearStopRequest() { g_stop_signal = 0; }

}  // namespace app
