#pragma once

#include "engine/core/math.h"

// The colour scheme of the game's screens: deep blue backdrops, a vivid orange for the main
// action, white text, and the usual meanings for green, red and gold. The sprites of the theme
// are white where they are meant to be tinted with one of these.
namespace content::theme::palette {

using engine::Color;

// Backdrops, from the top of the screen to the bottom.
inline constexpr Color kBackdropTop = Color::FromBytes(22, 64, 132);
inline constexpr Color kBackdropMiddle = Color::FromBytes(12, 38, 88);
inline constexpr Color kBackdropBottom = Color::FromBytes(5, 14, 38);
// The dimming layer laid over the menu behind a pop-up panel.
inline constexpr Color kScrim = Color::FromBytes(3, 8, 22, 200);

// Panels and cards.
inline constexpr Color kPanelTop = Color::FromBytes(26, 52, 104, 245);
inline constexpr Color kPanelBottom = Color::FromBytes(14, 31, 68, 245);
inline constexpr Color kPanelBorder = Color::FromBytes(66, 122, 214);
inline constexpr Color kCard = Color::FromBytes(34, 66, 126);
inline constexpr Color kCardSelected = Color::FromBytes(46, 96, 178);
inline constexpr Color kDivider = Color::FromBytes(255, 255, 255, 40);

// Actions.
inline constexpr Color kAccent = Color::FromBytes(255, 122, 24);       // the main call to action
inline constexpr Color kAccentLight = Color::FromBytes(255, 168, 64);
inline constexpr Color kHighlight = Color::FromBytes(38, 198, 255);    // focus, selection, links
inline constexpr Color kConfirm = Color::FromBytes(52, 199, 89);
inline constexpr Color kCancel = Color::FromBytes(255, 59, 78);
inline constexpr Color kNeutralButton = Color::FromBytes(58, 92, 150);
inline constexpr Color kDisabled = Color::FromBytes(92, 108, 138);

// Money, rewards and ranks.
inline constexpr Color kMoney = Color::FromBytes(255, 201, 60);
inline constexpr Color kMoneyDark = Color::FromBytes(196, 132, 12);
inline constexpr Color kStar = Color::FromBytes(255, 214, 10);

// Text.
inline constexpr Color kText = Color::White();
inline constexpr Color kTextMuted = Color::FromBytes(168, 186, 220);
inline constexpr Color kTextOnLight = Color::FromBytes(12, 26, 54);
inline constexpr Color kTextShadow = Color::FromBytes(0, 8, 24, 150);

// Shadows under panels and buttons.
inline constexpr Color kShadow = Color::FromBytes(0, 6, 20, 150);

// Progress bars.
inline constexpr Color kTrack = Color::FromBytes(6, 16, 40, 220);
inline constexpr Color kProgress = kHighlight;

// Social brands, for the buttons of the reward panel.
inline constexpr Color kFacebook = Color::FromBytes(24, 119, 242);
inline constexpr Color kInstagram = Color::FromBytes(225, 48, 108);
inline constexpr Color kYoutube = Color::FromBytes(255, 0, 0);

}  // namespace content::theme::palette
