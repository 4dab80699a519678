#pragma once
// SIGINT, SIGTERM and SIGHUP ask the run to stop instead of ending the process at once: the frame loop
// ends after the current frame and the game quits (and saves) as at the end of a run. The handler only
// records the signal; the loop polls it. The app installs them before anything else, so a signal in
// its first moments is a stop too.
namespace app {

// Installs the handlers (again, if called again) and unblocks the three signals, so that one sent
// while a parent had them blocked is taken now.
void InstallStopSignals();
// The signal that asked for a stop, or 0.
int StopSignal();
inline bool StopRequested() { return StopSignal() != 0; }
// Forgets a recorded signal.
void ClearStopRequest();

// SIGXFSZ is ignored: a write past the file-size limit (RLIMIT_FSIZE) then fails with EFBIG and is
// reported like a full disk, instead of ending the process.
void IgnoreFileSizeSignal();

}  // namespace app
