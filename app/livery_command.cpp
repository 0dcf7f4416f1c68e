#include "app/livery_command.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <system_error>

#include "content/decals/decal_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/background_writer.h"
#include "engine/render/scene/render_system.h"
#include "engine/render/soft/soft_device.h"
#include "engine/runtime/headless_harness.h"
#include "game/decals/decal_config.h"
#include "game/decals/decals_controller.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using game::DecalsController;

// A livery is a few kilobytes; anything far larger is not one.
constexpr std::uintmax_t kMaxLiveryBytes = 1u << 20;

// The text of the file the player named, or the reason it cannot be had.
std::optional<std::string> ReadNamedFile(const fs::path& path, std::string& error) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (ec || !fs::exists(status)) {
    error = "there is no such file";
    return std::nullopt;
  }
  if (!fs::is_regular_file(status)) {
    error = "it is not a file";
    return std::nullopt;
  }
  if (fs::file_size(path, ec) > kMaxLiveryBytes || ec) {
    error = "it is far larger than a livery";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    error = "it cannot be read";
    return std::nullopt;
  }
  return text;
}

// Collects the error lines of the work below (the command speaks for itself on err); the
// diagnostic lines of a game run (which assets folder, say) are not shown.
class Diagnostics {
 public:
  explicit Diagnostics(std::vector<std::string>& errors)
      : previous_(engine::Log::SetSink([&errors](engine::LogLevel level, std::string_view line) {
          if (level == engine::LogLevel::Error) errors.emplace_back(line);
        })) {}
  ~Diagnostics() { engine::Log::SetSink(std::move(previous_)); }
  Diagnostics(const Diagnostics&) = delete;
  Diagnostics& operator=(const Diagnostics&) = delete;

 private:
  engine::Log::Sink previous_;
};

int Export(const fs::path& file, std::ostream& out, std::ostream& err) {
  std::vector<std::string> quiet;
  Diagnostics diagnostics(quiet);
  const fs::path stored = DecalsController::ConfigurationFile();
  std::string error;
  std::optional<std::string> text = ReadNamedFile(stored, error);
  if (!text) {
    err << "marvek livery export: no livery is stored (" << stored.string() << ": " << error << ")\n";
    return 1;
  }
  game::DecalConfigReading reading = game::ReadDecalConfig(*text, content::decals::LiveryRules());
  if (reading.problem) {
    err << "marvek livery export: the stored livery " << stored.string() << " is damaged at line "
        << reading.problem->line << ": " << reading.problem->reason << "\n";
    return 1;
  }
  std::ofstream copy(file, std::ios::binary | std::ios::trunc);
  copy << *text;
  copy.close();
  if (!copy) {
    err << "marvek livery export: " << file.string() << " cannot be written\n";
    return 1;
  }
  out << "exported " << reading.config.layerCount() << " decals to " << file.string() << "\n";
  return 0;
}

int Import(const fs::path& file, std::ostream& out, std::ostream& err) {
  std::vector<std::string> quiet;
  Diagnostics diagnostics(quiet);
  std::string error;
  std::optional<std::string> text = ReadNamedFile(file, error);
  if (!text) {
    err << "marvek livery import: " << file.string() << ": " << error << "; the stored livery is unchanged\n";
    return 2;
  }
  game::DecalConfigReading reading = game::ReadDecalConfig(*text, content::decals::LiveryRules());
  if (reading.problem) {
    err << "marvek livery import: " << file.string() << ": line " << reading.problem->line << ": "
        << reading.problem->reason << "; the stored livery is unchanged\n";
    return 2;
  }

  // Baked as the garage bakes it: the layers drawn by the software device into the decal target.
  const std::size_t before = quiet.size();
  {
    engine::HeadlessHarness harness;
    engine::SoftwareDevice device(8, 8);
    engine::RenderSystem::Main().SetDevice(&device, false);
    DecalsController* controller = content::decals::MakeDecalsController(engine::GameObject::Create("DecalSystem"));
    controller->Init();
    controller->ApplyConfig(reading.config);
    controller->SaveConfig();
    engine::RenderSystem::Main().SetDevice(nullptr);
  }
  engine::BackgroundWriter::Shared().Flush();
  for (const engine::BackgroundWriter::Outcome& outcome : engine::BackgroundWriter::Shared().TakeOutcomes()) {
    if (!outcome.ok()) quiet.push_back(outcome.error);
  }
  if (quiet.size() > before) {
    err << "marvek livery import: " << quiet[before] << "\n";
    return 1;
  }
  out << "imported " << reading.config.layerCount() << " decals from " << file.string() << "\n";
  return 0;
}

}  // namespace

int RunLiveryCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  if (words.size() != 2 || (words[0] != "export" && words[0] != "import")) {
    err << "marvek livery: use \"livery export FILE\" or \"livery import FILE\"\n";
    return 2;
  }
  if (words[1].empty()) {
    err << "marvek livery " << words[0] << ": FILE is empty\n";
    return 2;
  }
  return words[0] == "export" ? Export(words[1], out, err) : Import(words[1], out, err);
}

}  // namespace app
