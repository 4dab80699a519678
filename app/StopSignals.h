#pragma once
// SIGINT, SIGTERM and SIGHUP ask the run to stop instead of ending the process at once: the frame loop
// ends after the current frame and the game quits (and saves) as at the end of a run. The handler only
// records the signal; the loop polls it.
namespace app {

// Installs the handlers (again, if called again).
void InstallStopSignals();
// The signal that asked for a stop, or 0.
int StopSignal();
inline bool StopRequested() { return StopSignal() != 0; }
// Forgets a recorded signal.
void ClearStopRequest();

}  // namespace app
