#pragma once

// The decal editor's pictograms (Font Awesome), beside the theme's own (theme/icons.h).
namespace content::decal_editor::icons {
inline constexpr char32_t kRedo = 0xF01E;
inline constexpr char32_t kLayers = 0xF24D;       // stacked sheets: the layer list
inline constexpr char32_t kArrowsH = 0xF07E;      // lock the width
inline constexpr char32_t kArrowsV = 0xF07D;      // lock the height
inline constexpr char32_t kMirror = 0xF0EC;       // two opposed arrows: mirror
inline constexpr char32_t kCaretLeft = 0xF0D9;    // the left side
inline constexpr char32_t kCaretRight = 0xF0DA;   // the right side
inline constexpr char32_t kCaretDown = 0xF0D7;    // the roof, seen from above
inline constexpr char32_t kHandPointer = 0xF25A;  // the gesture hint
}  // namespace content::decal_editor::icons
