#pragma once

// Font Awesome 4.7 pictograms the menu needs beyond the theme's set.
namespace content::ui_kit::icons_extra {

inline constexpr char32_t kRandom = 0xF074;     // crossing arrows: weaving through slalom gates
inline constexpr char32_t kFire = 0xF06D;       // drift: hot tyres
inline constexpr char32_t kSignOut = 0xF08B;    // the garage's open-door button
inline constexpr char32_t kSuitcase = 0xF0F2;   // the garage's boot button
inline constexpr char32_t kQuestion = 0xF059;   // a question pop-up
inline constexpr char32_t kHourglass = 0xF254;  // loading
inline constexpr char32_t kCheckSquare = 0xF046;

}  // namespace content::ui_kit::icons_extra
