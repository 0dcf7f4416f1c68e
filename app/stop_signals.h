#pragma once

namespace app {

// SIGINT and SIGTERM ask the frame loop to stop after the current frame, windowed or headless,
// so `timeout`, a test runner or Ctrl-C ends a run cleanly (SDL's own handlers, which turn them
// into a quit event that only a window's event loop reads, are switched off). A second signal
// of either kind ends the process at once, for a run stuck inside a frame.
void InstallStopSignals();

// The signal that asked the loop to stop, or 0.
int StopSignal();

// The conventional exit code of a run stopped by a signal: 128 plus its number.
inline int ExitCodeOfSignal(int signal) { return 128 + signal; }

}  // namespace app
