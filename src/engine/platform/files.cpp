#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine::files {

std::optional<std::string> ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(out).str();
}

namespace {

std::string UtcTimestamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::size_t n = std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return std::string(text, n);
}

}  // namespace

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path) {
  const std::string base = path.string() + ".unreadable-" + UtcTimestamp();
  std::filesystem::path target = base;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(target, ec)); ++n) {
    target = base + "-" + std::to_string(n);
  }
  std::filesystem::rename(path, target, ec);
  if (ec) return std::nullopt;
  return target;
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path) {
  auto text = ReadText(path);
  if (!text) return std::nullopt;
  return std::vector<std::uint8_t>(text->begin(), text->end());
}

namespace {
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;  // mkstemp's XXXXXX

// The process's file mode mask, read once while the program starts (reading it means setting it,
// which must not happen while another thread creates files).
const mode_t kProcessUmask = [] {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}();

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}
}  // namespace

std::string TryWriteAtomic(const std::filesystem::path& path, std::string_view data) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::string temp = path.string().append(kTemporaryMark).append(kTemporaryLetters, 'X');
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return "cannot create a temporary file beside " + path.string() + ": " + std::strerror(errno);
  // mkstemp makes the file private; give it the mode a plain new file would get.
  ::fchmod(fd, 0666 & ~kProcessUmask);
  bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
  int savedErrno = errno;
  ok = (::close(fd) == 0) && ok;
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    savedErrno = errno;
    ok = false;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return "cannot write " + path.string() + ": " + std::strerror(savedErrno);
  }
  // Make the rename itself durable.
  if (path.has_parent_path()) {
    int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }
  return {};
}

bool WriteAtomic(const std::filesystem::path& path, std::string_view data) {
  const std::string error = TryWriteAtomic(path, data);
  if (!error.empty()) Log::Error("{}", error);
  return error.empty();
}

bool Exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool IsTemporaryName(std::string_view fileName) {
  const std::size_t mark = fileName.rfind(kTemporaryMark);
  if (mark == fileName.npos || mark == 0) return false;
  std::string_view letters = fileName.substr(mark + kTemporaryMark.size());
  if (letters.size() != kTemporaryLetters) return false;
  for (char c : letters) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!alnum) return false;
  }
  return true;
}

int RemoveStaleTemporaries(const std::filesystem::path& directory) {
  std::error_code ec;
  std::filesystem::directory_iterator it(directory, ec);
  if (ec) return 0;
  int removed = 0;
  for (const auto& entry : it) {
    const std::filesystem::path& path = entry.path();
    if (!IsTemporaryName(path.filename().string())) continue;
    std::error_code typeError;
    const auto status = entry.symlink_status(typeError);
    if (typeError || !(std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status))) continue;
    if (::unlink(path.c_str()) == 0) {
      ++removed;
      Log::Info("removed {}, left by a write that did not finish", path.string());
    } else {
      Log::Warning("cannot remove the unfinished write {}: {}", path.string(), std::strerror(errno));
    }
  }
  return removed;
}

}  // namespace engine::files
