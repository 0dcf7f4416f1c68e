#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Work that gives the same result on every start (the painted pictures, the synthesised sounds)
// is made once and kept in files of a cache directory, then read back on later starts instead of
// being made again.
//
// Each file is named after what it holds and starts with a header: a tag, the version of the code
// that made it (kArtVersion: a hash of that code's source files, taken when the game is built),
// the payload's size and a checksum. A file that is missing, of another version, cut short or
// damaged is ignored, and the result is made afresh and written again, silently: a broken cache
// costs the time of making, never a wrong picture. Files are replaced by renaming a complete
// temporary file over them, so a run killed while writing leaves the old file or none.
//
// Without a directory (UseDirectory not called, as in tests and tools) everything is made as
// before and nothing is written. Main thread only.
namespace content::cache {

// Where the files go: the app passes its data directory's "cache" folder. Empty: no caching.
void UseDirectory(const std::filesystem::path& directory);
const std::filesystem::path& Directory();

// The payload kept under `name` (letters, digits, '-' and '_'), when there is a directory and
// its file is whole and of this version; nothing otherwise.
std::optional<std::vector<std::uint8_t>> Read(std::string_view name);
// Keeps `payload` under `name` (nothing without a directory). A failure is logged as a warning:
// the next start makes the result again.
void Write(std::string_view name, std::span<const std::uint8_t> payload);

// The file that keeps `name`.
std::filesystem::path FileFor(std::string_view name);

namespace detail {
void Count(bool read);
}

// Read, decoded by `decode` (nothing for a payload it cannot take), or else made by `make`,
// encoded by `encode` and written.
template <class T, class Make, class Encode, class Decode>
T MadeOnce(std::string_view name, Make make, Encode encode, Decode decode) {
  if (Directory().empty()) {
    detail::Count(false);
    return make();
  }
  if (std::optional<std::vector<std::uint8_t>> payload = Read(name)) {
    if (std::optional<T> value = decode(std::span<const std::uint8_t>(*payload))) {
      detail::Count(true);
      return std::move(*value);
    }
  }
  T value = make();
  Write(name, encode(value));
  detail::Count(false);
  return value;
}

// How many results the last runs took from files and how many were made (for tests and the
// start-up notes).
struct Counts {
  int read = 0;
  int made = 0;
};
Counts counts();

}  // namespace content::cache
