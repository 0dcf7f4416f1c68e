#pragma once

#include <string>

#include "engine/core/utf8.h"

// Code points of the Font Awesome 4.7 pictograms the screens use. The text faces fall back to
// the icon face, so an icon can open a label: IconText(kPlay) + " PLAY".
namespace content::theme::icons {

// Menu and navigation.
inline constexpr char32_t kPlay = 0xF04B;
inline constexpr char32_t kPlayCircle = 0xF144;
inline constexpr char32_t kPause = 0xF04C;
inline constexpr char32_t kRefresh = 0xF021;  // restart a level
inline constexpr char32_t kHome = 0xF015;
inline constexpr char32_t kArrowLeft = 0xF060;  // back
inline constexpr char32_t kChevronLeft = 0xF053;
inline constexpr char32_t kChevronRight = 0xF054;
inline constexpr char32_t kClose = 0xF00D;
inline constexpr char32_t kPowerOff = 0xF011;  // quit
inline constexpr char32_t kInfoCircle = 0xF05A;

// Settings.
inline constexpr char32_t kCog = 0xF013;
inline constexpr char32_t kCogs = 0xF085;
inline constexpr char32_t kMusic = 0xF001;
inline constexpr char32_t kVolumeUp = 0xF028;
inline constexpr char32_t kVolumeOff = 0xF026;
inline constexpr char32_t kGamepad = 0xF11B;
inline constexpr char32_t kSteeringWheel = 0xF1CD;  // the life ring, which reads as a wheel
inline constexpr char32_t kArrows = 0xF07E;          // arrow-button steering
inline constexpr char32_t kMobile = 0xF10B;          // tilt steering
inline constexpr char32_t kSliders = 0xF1DE;         // graphics quality
inline constexpr char32_t kGlobe = 0xF0AC;
inline constexpr char32_t kLanguage = 0xF1AB;

// Garage and modes.
inline constexpr char32_t kCar = 0xF1B9;
inline constexpr char32_t kWrench = 0xF0AD;
inline constexpr char32_t kPaintBrush = 0xF1FC;
inline constexpr char32_t kTint = 0xF043;
inline constexpr char32_t kImage = 0xF03E;
inline constexpr char32_t kTrash = 0xF1F8;
inline constexpr char32_t kUndo = 0xF0E2;
inline constexpr char32_t kPlus = 0xF067;
inline constexpr char32_t kMinus = 0xF068;
inline constexpr char32_t kTachometer = 0xF0E4;
inline constexpr char32_t kRoad = 0xF018;
inline constexpr char32_t kFlagCheckered = 0xF11E;
inline constexpr char32_t kClock = 0xF017;
inline constexpr char32_t kPlane = 0xF072;     // the airport map
inline constexpr char32_t kBuilding = 0xF1AD;  // the city map

// Rewards, shop and progress.
inline constexpr char32_t kTrophy = 0xF091;
inline constexpr char32_t kStar = 0xF005;
inline constexpr char32_t kStarEmpty = 0xF006;
inline constexpr char32_t kGift = 0xF06B;
inline constexpr char32_t kMoney = 0xF0D6;
inline constexpr char32_t kShoppingCart = 0xF07A;
inline constexpr char32_t kCheck = 0xF00C;
inline constexpr char32_t kCheckCircle = 0xF058;
inline constexpr char32_t kLock = 0xF023;
inline constexpr char32_t kUnlock = 0xF09C;

// Social channels and the store.
inline constexpr char32_t kFacebook = 0xF09A;
inline constexpr char32_t kInstagram = 0xF16D;
inline constexpr char32_t kYoutubePlay = 0xF16A;
inline constexpr char32_t kAndroid = 0xF17B;  // the store page

// The UTF-8 text of an icon.
inline std::string IconText(char32_t icon) { return engine::EncodeUtf8(icon); }

}  // namespace content::theme::icons
