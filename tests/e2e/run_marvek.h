#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace e2e {

struct RunResult {
  int exitCode = -1;
  std::string output;     // standard output and error together
  bool timedOut = false;  // the run was stopped for running past its time limit
  bool killed = false;    // ... and it ignored the stop signal, so it was killed
};

// How long a run may take. Past the limit the run gets `stopSignal`, on which the game stops
// and prints the script command it was playing; a run still alive `grace` later is killed.
// With `stopOnOutput`, the signal goes as soon as the run's output holds that text (a test of
// stopping a run at a known point).
struct RunLimit {
  std::chrono::milliseconds timeout{std::chrono::seconds(120)};
  int stopSignal = SIGTERM;
  std::chrono::milliseconds grace{std::chrono::seconds(10)};
  std::string stopOnOutput{};
};

namespace detail {

inline bool FileHolds(const std::filesystem::path& file, const std::string& text) {
  std::ifstream in(file);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return content.find(text) != std::string::npos;
}

// Waits for the process until `deadline` (or until `file` holds `marker`, when one is given);
// true (and the status) when it ended.
inline bool WaitUntil(pid_t pid, std::chrono::steady_clock::time_point deadline, int& status,
                      const std::filesystem::path& file = {}, const std::string& marker = {}) {
  for (int polls = 0;; ++polls) {
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return true;
    if (done < 0 || std::chrono::steady_clock::now() >= deadline) return done < 0;
    if (!marker.empty() && polls % 5 == 4 && FileHolds(file, marker)) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace detail

// Runs the game binary with arguments and extra environment variables (an empty value removes
// the variable), within a time limit, and collects what it printed. A run past its limit says so
// at the end of its output, after the game's own line naming the script step it was on.
inline RunResult RunMarvek(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                           const std::filesystem::path& logFile, const RunLimit& limit = {}) {
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    std::string name = entry.substr(0, entry.find('='));
    if (!env.count(name)) environment.push_back(entry);
  }
  for (auto& [name, value] : env) {
    if (!value.empty()) environment.push_back(name + "=" + value);
  }
  std::string binary = std::string(MARVEK_BINARY_DIR) + "/marvek";
  std::vector<std::string> argvStrings{binary};
  argvStrings.insert(argvStrings.end(), args.begin(), args.end());
  std::vector<char*> argv, envp;
  for (auto& a : argvStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  RunResult result;
  std::string note;
  if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    auto start = std::chrono::steady_clock::now();
    if (!detail::WaitUntil(pid, start + limit.timeout, status, logFile, limit.stopOnOutput)) {
      result.timedOut = true;
      kill(pid, limit.stopSignal);
      auto ran = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
      note = "\n[run stopped after " + std::to_string(ran.count()) + " ms" +
             (limit.stopOnOutput.empty() ? ": it ran past its time limit]\n" : "]\n");
      if (!detail::WaitUntil(pid, std::chrono::steady_clock::now() + limit.grace, status)) {
        result.killed = true;
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        note += "[and killed: it did not stop on the signal]\n";
      }
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream in(logFile);
  result.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  result.output += note;
  return result;
}

}  // namespace e2e
