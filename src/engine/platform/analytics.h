#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One parameter value of an analytics event.
using AnalyticsValue = std::variant<std::int64_t, double, bool, std::string>;
using AnalyticsParams = std::map<std::string, AnalyticsValue, std::less<>>;

// Records named custom events with parameters for later study. There is no network service
// behind it: each event becomes one line of JSON appended to analytics.jsonl in the data
// directory,
//
//   {"event":"skill level","params":{"i":3},"time":"2024-05-01T12:34:56.789Z"}
//
// with the time in UTC to the millisecond. Lines are appended rather than the file being
// replaced (as files::WriteAtomic would): the file is a log that only grows, and rewriting it
// for every event would cost more with every line. Each line goes out in a single append-mode
// write, so lines never interleave; a crash can at worst leave a torn last line, which a reader
// skips as it reads the file line by line. Strings should be UTF-8; invalid bytes are written as
// U+FFFD, and non-finite numbers as null.
//
// Failure (an empty event name, a directory that cannot be written) is logged and reported by
// the return value; the game goes on. Main thread only.
class Analytics {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  static bool CustomEvent(std::string_view name, const AnalyticsParams& params = {});

  // Where the file goes: the data directory unless a directory is set here (tests and tools);
  // an empty path goes back to the data directory.
  static void SetDirectory(std::filesystem::path directory);
  static std::filesystem::path File();
};

}  // namespace engine
