#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Diagnostic log lines go to standard error. Tests install a sink to read them.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view message);

  template <class... A>
  static void Info(fmt::format_string<A...> f, A&&... args) {
    Write(LogLevel::Info, fmt::format(f, std::forward<A>(args)...));
  }
  template <class... A>
  static void Warning(fmt::format_string<A...> f, A&&... args) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<A>(args)...));
  }
  template <class... A>
  static void Error(fmt::format_string<A...> f, A&&... args) {
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(args)...));
  }

  // Replaces the sink; an empty function restores standard error. Returns the previous sink.
  static Sink SetSink(Sink sink);
  // Info lines are dropped unless verbose (warnings and errors always pass).
  static void SetVerbose(bool verbose);
};

}  // namespace engine
