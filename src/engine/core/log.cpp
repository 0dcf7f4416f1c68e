#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
bool verboseLog = true;
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  if (auto& sink = CurrentSink()) {
    sink(level, message);
    return;
  }
  if (level == LogLevel::Info && !verboseLog) return;
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void Log::SetVerbose(bool verbose) { verboseLog = verbose; }

}  // namespace engine
