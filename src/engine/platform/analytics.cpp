#include "engine/platform/analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/data_directory.h"

namespace engine {
namespace {

std::filesystem::path& DirectoryOverride() {
  static std::filesystem::path directory;
  return directory;
}

// The current UTC time as 2024-05-01T12:34:56.789Z.
std::string UtcTimestamp() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm utc{};
  ::gmtime_r(&seconds, &utc);
  char text[32];
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  return fmt::format("{}.{:03}Z", std::string_view(text, length), millis);
}

nlohmann::json ToJson(const AnalyticsValue& value) {
  return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

// Appends the whole line with as few writes as the system needs (normally one).
bool AppendLine(const std::filesystem::path& file, const std::string& line) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    Log::Error("analytics: cannot open {}: {}", file.string(), std::strerror(errno));
    return false;
  }
  std::string_view rest = line;
  bool ok = true;
  while (ok && !rest.empty()) {
    const ssize_t n = ::write(fd, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      Log::Error("analytics: cannot write {}: {}", file.string(), std::strerror(errno));
      ok = false;
    } else {
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  return ok;
}

}  // namespace

void Analytics::SetDirectory(std::filesystem::path directory) { DirectoryOverride() = std::move(directory); }

std::filesystem::path Analytics::File() {
  const std::filesystem::path& chosen = DirectoryOverride();
  return (chosen.empty() ? DataDirectory::Get() : chosen) / kFileName;
}

bool Analytics::CustomEvent(std::string_view name, const AnalyticsParams& params) {
  if (name.empty()) {
    Log::Error("analytics: an event without a name is not recorded");
    return false;
  }
  nlohmann::json line = nlohmann::json::object();
  line["event"] = std::string(name);
  line["params"] = nlohmann::json::object();
  for (const auto& [key, value] : params) line["params"][key] = ToJson(value);
  line["time"] = UtcTimestamp();

  const std::filesystem::path file = File();
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  return AppendLine(file, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

}  // namespace engine
