#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace game {

// The four pages the social rewards open, by channel: 0 Facebook, 1 Instagram, 2 YouTube,
// 3 the store's rating page. They are configuration, read from a small JSON file of the form
// {"facebook": url, "instagram": url, "youtube": url, "rate": url}.
struct SocialLinks {
  static constexpr int kChannelCount = 4;
  // The file members, which are also the preference keys of the rewards, in channel order.
  static constexpr std::array<const char*, kChannelCount> kChannelKeys{"facebook", "instagram", "youtube",
                                                                       "rate"};

  std::array<std::string, kChannelCount> urls;

  // Reads the file; nothing (with an error line) when it is missing or not a JSON object. A
  // member that is absent or not a string leaves its channel empty, with a warning.
  static std::optional<SocialLinks> Load(const std::filesystem::path& file);

  // The file the rewards read their links from (the start-up code points it at the assets);
  // LoadConfigured gives empty links, with a warning, while it is unset or unreadable.
  static void SetConfigFile(std::filesystem::path file);
  static const std::filesystem::path& ConfigFile();
  static SocialLinks LoadConfigured();
};

}  // namespace game
