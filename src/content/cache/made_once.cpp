#include "content/cache/made_once.h"

#include <array>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "engine/core/log.h"

// Set by the build for this file alone: a hash of the sources that make what is cached (see
// src/content/CMakeLists.txt).
#ifndef MARVEK_ART_VERSION
#error "MARVEK_ART_VERSION must be defined by the build"
#endif

namespace content::cache {
namespace {

constexpr std::uint64_t kArtVersion = MARVEK_ART_VERSION;
constexpr std::array<char, 8> kTag = {'M', 'R', 'V', 'K', 'A', 'R', 'T', '1'};

struct Header {
  std::array<char, 8> tag;
  std::uint64_t version;
  std::uint64_t size;
  std::uint64_t checksum;
};
static_assert(sizeof(Header) == 32);

std::filesystem::path& CacheDirectory() {
  static std::filesystem::path directory;
  return directory;
}

Counts& TheCounts() {
  static Counts counts;
  return counts;
}

// A fast 64-bit checksum of the payload, eight bytes at a time: it is there to catch a file cut
// short or overwritten, not an attacker.
std::uint64_t Checksum(std::span<const std::uint8_t> bytes) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ bytes.size();
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + i, 8);
    h = (h ^ word) * 0x100000001B3ull;
    h ^= h >> 29;
  }
  for (; i < bytes.size(); ++i) h = (h ^ bytes[i]) * 0x100000001B3ull;
  return h ^ (h >> 32);
}

bool ValidName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

void UseDirectory(const std::filesystem::path& directory) { CacheDirectory() = directory; }

const std::filesystem::path& Directory() { return CacheDirectory(); }

std::filesystem::path FileFor(std::string_view name) { return CacheDirectory() / (std::string(name) + ".bin"); }

std::optional<std::vector<std::uint8_t>> Read(std::string_view name) {
  if (CacheDirectory().empty() || !ValidName(name)) return std::nullopt;
  std::ifstream in(FileFor(name), std::ios::binary);
  if (!in) return std::nullopt;
  Header header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  if (header.tag != kTag || header.version != kArtVersion) return std::nullopt;
  // Larger than any picture or sound the game makes: a damaged size, not a payload to read.
  constexpr std::uint64_t kMostBytes = 256u << 20;
  if (header.size > kMostBytes) return std::nullopt;
  std::vector<std::uint8_t> payload(static_cast<std::size_t>(header.size));
  if (!in.read(reinterpret_cast<char*>(payload.data()), static_cast<std::streamsize>(payload.size()))) return std::nullopt;
  if (in.peek() != std::char_traits<char>::eof()) return std::nullopt;  // longer than it says
  if (Checksum(payload) != header.checksum) return std::nullopt;
  return payload;
}

void Write(std::string_view name, std::span<const std::uint8_t> payload) {
  if (CacheDirectory().empty()) return;
  if (!ValidName(name)) {
    engine::Log::Warning("cache: '{}' is not a name for a cache file; not kept", name);
    return;
  }
  std::error_code error;
  std::filesystem::create_directories(CacheDirectory(), error);
  const std::filesystem::path target = FileFor(name);
  // A complete file renamed over the old one; no flush to disk: a file lost in a crash is made
  // again on the next start, and the checksum catches one that is cut short.
  std::random_device random;
  const std::filesystem::path temporary = target.string() + ".part-" + std::to_string(random());
  const Header header{kTag, kArtVersion, payload.size(), Checksum(payload)};
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(payload.data()), static_cast<std::streamsize>(payload.size()));
    if (!out.flush()) {
      out.close();
      std::filesystem::remove(temporary, error);
      engine::Log::Warning("cache: cannot write {}; it is made again on the next start", target.string());
      return;
    }
  }
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    engine::Log::Warning("cache: cannot replace {}; it is made again on the next start", target.string());
  }
}

namespace detail {
void Count(bool read) { ++(read ? TheCounts().read : TheCounts().made); }
}  // namespace detail

Counts counts() { return TheCounts(); }

}  // namespace content::cache
