#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace engine {

// Opens web links with the desktop's opener program (xdg-open by default).
//
// The program is started directly with posix_spawnp, never through a shell, and receives the
// link as its single argument. Only http and https links without spaces or control characters
// are passed on, so text from outside can neither become an option of the opener nor name a
// local file or command. The caller does not wait: a detached thread reaps each opener when it
// exits, so no zombie process is left behind. The opener gets its own process group, so an
// interrupt of the game from its terminal does not reach the browser.
class LinkOpener {
 public:
  static constexpr const char* kDefaultProgram = "xdg-open";

  // Checks the link and starts the opener. False (with an error line) when the link is refused
  // or the program cannot be started; true says the opener was started, not that it succeeded.
  static bool Open(std::string_view url);

  // True for "http://" or "https://" (either case) followed by at least one character, with no
  // space, control character or DEL anywhere.
  static bool IsOpenableUrl(std::string_view url);

  // The program to start: searched on PATH unless it contains a '/'. Empty restores the default.
  // Tests point it at a script that records its arguments.
  static void SetProgram(std::string program);
  static std::string Program();

  // Openers started and not yet reaped.
  static int RunningCount();
  // Waits until every started opener has exited and been reaped, at most `timeout`; true when
  // none is left. For tests and for an orderly shutdown.
  static bool WaitForAll(std::chrono::milliseconds timeout);
};

}  // namespace engine
