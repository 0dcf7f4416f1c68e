#include "app/stop_signals.h"

#include <SDL.h>

#include <csignal>

namespace app {
namespace {

volatile std::sig_atomic_t stopSignal = 0;

// The first signal asks for the stop; from then on both have their default action again, so a
// second one ends the process at once.
extern "C" void OnStopSignal(int signal) {
  stopSignal = signal;
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
}

}  // namespace

void InstallStopSignals() {
  // Read by SDL_Init: without it SDL replaces these handlers with its own.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int StopSignal() { return stopSignal; }

}  // namespace app
