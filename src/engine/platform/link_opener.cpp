#include "engine/platform/link_opener.h"

#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/core/log.h"

extern char** environ;

namespace engine {
namespace {

struct OpenerState {
  std::mutex mutex;
  std::condition_variable reaped;
  std::string program = LinkOpener::kDefaultProgram;
  int running = 0;
};

// Never destroyed: a reaper thread may still be waiting for its opener when the game exits.
OpenerState& State() {
  static OpenerState& state = *new OpenerState;
  return state;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// Blocks the reaper thread until the child exits; runs off the main thread.
void Reap(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  OpenerState& state = State();
  {
    std::lock_guard lock(state.mutex);
    --state.running;
  }
  state.reaped.notify_all();
}

// Starts `program url` with default signal handling and an empty signal mask, so settings of
// the game (an ignored SIGPIPE, blocked signals of audio threads) do not leak into the child.
int Spawn(const std::string& program, const std::string& url, pid_t& pid) {
  posix_spawnattr_t attributes;
  if (int error = ::posix_spawnattr_init(&attributes); error != 0) return error;
  sigset_t noSignals;
  sigset_t defaultSignals;
  sigemptyset(&noSignals);
  sigemptyset(&defaultSignals);
  sigaddset(&defaultSignals, SIGPIPE);
  sigaddset(&defaultSignals, SIGINT);
  sigaddset(&defaultSignals, SIGTERM);
  sigaddset(&defaultSignals, SIGCHLD);
  ::posix_spawnattr_setsigmask(&attributes, &noSignals);
  ::posix_spawnattr_setsigdefault(&attributes, &defaultSignals);
  ::posix_spawnattr_setpgroup(&attributes, 0);
  ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  std::string arg0 = program;
  std::string arg1 = url;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  int error = ::posix_spawnp(&pid, program.c_str(), nullptr, &attributes, argv, environ);
  ::posix_spawnattr_destroy(&attributes);
  return error;
}

}  // namespace

bool LinkOpener::IsOpenableUrl(std::string_view url) {
  std::size_t schemeLength = 0;
  if (StartsWithNoCase(url, "https://")) {
    schemeLength = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    schemeLength = 7;
  } else {
    return false;
  }
  if (url.size() == schemeLength) return false;
  for (char c : url) {
    auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return false;
  }
  return true;
}

bool LinkOpener::Open(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    // Quoted and escaped: the text may come from outside and hold control characters.
    Log::Error("refusing to open {:?}: only http and https links are opened", url);
    return false;
  }
  Log::Info("opening {}", url);
  OpenerState& state = State();
  std::string program = Program();
  pid_t pid = 0;
  // Counted before the start so that WaitForAll never misses a child.
  {
    std::lock_guard lock(state.mutex);
    ++state.running;
  }
  if (int error = Spawn(program, std::string(url), pid); error != 0) {
    {
      std::lock_guard lock(state.mutex);
      --state.running;
    }
    state.reaped.notify_all();
    Log::Error("cannot start {} to open {}: {}", program, url, std::strerror(error));
    return false;
  }
  try {
    std::thread(Reap, pid).detach();
  } catch (const std::system_error& error) {
    // No thread to spare: wait here instead (the opener hands over to the browser and exits).
    Log::Warning("cannot start a thread to wait for {}: {}", program, error.what());
    Reap(pid);
  }
  return true;
}

void LinkOpener::SetProgram(std::string program) {
  OpenerState& state = State();
  std::lock_guard lock(state.mutex);
  state.program = program.empty() ? std::string(kDefaultProgram) : std::move(program);
}

std::string LinkOpener::Program() {
  OpenerState& state = State();
  std::lock_guard lock(state.mutex);
  return state.program;
}

int LinkOpener::RunningCount() {
  OpenerState& state = State();
  std::lock_guard lock(state.mutex);
  return state.running;
}

bool LinkOpener::WaitForAll(std::chrono::milliseconds timeout) {
  OpenerState& state = State();
  std::unique_lock lock(state.mutex);
  return state.reaped.wait_for(lock, timeout, [&] { return state.running == 0; });
}

}  // namespace engine
