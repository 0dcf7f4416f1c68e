#pragma once

// Font Awesome 4.7 pictograms of the level screens beyond the theme's set.
namespace content::level_ui::hud_icons {

inline constexpr char32_t kHeadlight = 0xF0EB;    // the light bulb
inline constexpr char32_t kSignalLeft = 0xF0D9;   // a left-pointing triangle, as on the dashboard
inline constexpr char32_t kSignalRight = 0xF0DA;
inline constexpr char32_t kHazard = 0xF071;       // the warning triangle
inline constexpr char32_t kHorn = 0xF0A1;         // the bullhorn
inline constexpr char32_t kCamera = 0xF03D;       // the video camera: change the view
inline constexpr char32_t kResetCar = 0xF0E2;     // turn back: put the car back on its wheels

}  // namespace content::level_ui::hud_icons
