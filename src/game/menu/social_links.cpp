#include "game/menu/social_links.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace game {
namespace {
std::filesystem::path& ConfiguredFile() {
  static std::filesystem::path file;
  return file;
}
}  // namespace

std::optional<SocialLinks> SocialLinks::Load(const std::filesystem::path& file) {
  auto text = engine::files::ReadText(file);
  if (!text) {
    engine::Log::Error("social links file {} cannot be read", file.string());
    return std::nullopt;
  }
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    engine::Log::Error("social links file {} is not a JSON object", file.string());
    return std::nullopt;
  }
  SocialLinks links;
  for (int k = 0; k < kChannelCount; ++k) {
    auto member = json.find(kChannelKeys[k]);
    if (member != json.end() && member->is_string()) {
      links.urls[k] = member->get<std::string>();
    } else {
      engine::Log::Warning("social links file {} has no link for {}", file.string(), kChannelKeys[k]);
    }
  }
  return links;
}

void SocialLinks::SetConfigFile(std::filesystem::path file) { ConfiguredFile() = std::move(file); }

const std::filesystem::path& SocialLinks::ConfigFile() { return ConfiguredFile(); }

SocialLinks SocialLinks::LoadConfigured() {
  if (ConfiguredFile().empty()) {
    engine::Log::Warning("no social links file is set; the social pages cannot be opened");
    return {};
  }
  return Load(ConfiguredFile()).value_or(SocialLinks{});
}

}  // namespace game
