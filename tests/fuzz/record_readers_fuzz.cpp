// The game's record readers and the preferences reader on any text: a record, or nothing, and a
// record read is written back in a form the same reader reads again to the same record.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/platform/preferences.h"
#include "fuzz/fuzz_target.h"
#include "game/data/record_json.h"

namespace {

template <class Record>
void RoundTrip(std::string_view text) {
  auto record = game::ParseRecord<Record>(text);
  if (!record) return;
  std::string again = game::ToJson(*record);
  auto reread = game::ParseRecord<Record>(again);
  if (!reread || game::ToJson(*reread) != again) __builtin_trap();
}

// The preferences store reads its file from a folder of this process's own, removed at exit
// (held on the heap so that it outlives the statics destroyed before the exit handlers run).
const std::filesystem::path& PreferencesFolder() {
  static const std::filesystem::path* folder = [] {
    auto* path = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                           ("marvek-fuzz-preferences-" + std::to_string(::getpid())));
    std::filesystem::create_directories(*path);
    engine::Preferences::SetDirectory(*path);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(PreferencesFolder(), ignored);
    });
    return path;
  }();
  return *folder;
}

void ReadPreferences(std::string_view text) {
  const auto& folder = PreferencesFolder();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / engine::Preferences::kFileName, std::ios::binary).write(text.data(), text.size());
  engine::Preferences::Reload();
  engine::Preferences::GetInt("control", 1);
  engine::Preferences::GetFloat("sf0", 0.24f);
  engine::Preferences::GetString("plate0");
  engine::Preferences::HasKey("firstCar");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  RoundTrip<game::GameData>(text);
  RoundTrip<game::CarData>(text);
  RoundTrip<game::CarDataSlots>(text);
  RoundTrip<game::FirstCarFeatures>(text);
  ReadPreferences(text);
  return 0;
}
