#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

// Reads a whole file; nothing when it does not exist or cannot be read.
std::optional<std::string> ReadText(const std::filesystem::path& path);
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path);

// Replaces the file's content atomically: the data goes to a temporary file beside it, which is
// flushed to disk and renamed over the target, so a crash at any point leaves either the old or
// the new content. Creates missing parent directories. Returns false (and logs) on failure.
[[nodiscard]] bool WriteAtomic(const std::filesystem::path& path, std::string_view data);
// The same without logging, for threads other than the main one: empty on success, otherwise
// what went wrong ("cannot write PATH: REASON").
[[nodiscard]] std::string TryWriteAtomic(const std::filesystem::path& path, std::string_view data);

bool Exists(const std::filesystem::path& path);

// Moves a file that cannot be used to an unused name beside it, "<name>.unreadable-<UTC time>"
// (with "-2", "-3" ... when taken), so that the next save does not replace it. Returns the new
// path; nothing when the move fails.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);

// Removes the temporary files WriteAtomic leaves behind when the process is killed part way
// ("<name>.tmp-" and six letters or digits) directly in `directory`; nothing else is touched, and
// a symbolic link of that name is removed without following it. Call it when no write of this
// process can be under way. Returns how many it removed.
int RemoveStaleTemporaries(const std::filesystem::path& directory);
// Whether a file name has the form of WriteAtomic's temporary files.
bool IsTemporaryName(std::string_view fileName);

}  // namespace engine::files
