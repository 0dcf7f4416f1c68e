#pragma once

// Text sizes of the screens, in units of the 1920 x 1080 reference canvas. Titles and button
// labels use the bold face; the rest the regular one.
namespace content::theme::typography {

inline constexpr float kTitleSize = 88;    // screen titles ("SETTINGS")
inline constexpr float kHeadingSize = 56;  // panel headings, result titles
inline constexpr float kButtonSize = 46;   // labels of large buttons
inline constexpr float kBodySize = 36;     // descriptions, list entries
inline constexpr float kCaptionSize = 28;  // hints, small print, counters under buttons
inline constexpr float kMoneySize = 50;    // the money counter
inline constexpr float kIconSize = 56;     // icons on round buttons
inline constexpr float kMinBestFitSize = 18;

}  // namespace content::theme::typography
