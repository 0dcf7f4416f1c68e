#pragma once

namespace game {

// The preference keys of the player's settings, and their values: written by the settings
// screens, read by the controls, the sounds and the levels.
struct SettingsKeys {
  static constexpr const char* kMusic = "music";          // 1 on (default), 0 off
  static constexpr const char* kSfx = "sfx";              // 1 on (default), 0 off
  static constexpr const char* kControl = "control";      // a control type, default arrows
  static constexpr const char* kQuality = "quality";      // a quality level, default high
  static constexpr const char* kLanguage = "language";    // 0 English (default), 1 Turkish
  static constexpr const char* kDefaultLanguage = "defaultLanguage";  // 1 once the system language was applied
  static constexpr const char* kReverseView = "reverseView";  // 1 (default): the chase view looks back in reverse

  static constexpr int kSteeringWheel = 0;
  static constexpr int kArrows = 1;
  static constexpr int kTilt = 2;

  static constexpr int kHigh = 0;
  static constexpr int kMedium = 1;
  static constexpr int kLow = 2;

  static constexpr int kEnglish = 0;
  static constexpr int kTurkish = 1;
};

}  // namespace game
