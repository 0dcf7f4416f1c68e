#include "content/menu/scene_config.h"

#include <nlohmann/json.hpp>

#include "content/asset_paths.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace content {
namespace {
// Numbers the menu and the three level modes own.
constexpr int kFirstFreeNumber = 4;

void Read(const nlohmann::json& json, const char* member, int& number, const std::filesystem::path& file) {
  auto it = json.find(member);
  if (it == json.end() || !it->is_number_integer() || it->get<int>() < kFirstFreeNumber) {
    engine::Log::Error("{}: '{}' is not a scene number of 4 or more; using {}", file.string(), member, number);
    return;
  }
  number = it->get<int>();
}
}  // namespace

SceneConfig SceneConfig::Load(const std::filesystem::path& file) {
  SceneConfig config;
  auto text = engine::files::ReadText(file);
  if (!text) {
    engine::Log::Error("cannot read the scene numbers from {}; using the defaults", file.string());
    return config;
  }
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    engine::Log::Error("{} is not a JSON object; using the default scene numbers", file.string());
    return config;
  }
  Read(json, "airport", config.airport, file);
  Read(json, "city", config.city, file);
  Read(json, "timedParking", config.timedParking, file);
  return config;
}

SceneConfig SceneConfig::Configured() { return Load(AssetDirectory() / "config" / "scenes.json"); }

}  // namespace content
