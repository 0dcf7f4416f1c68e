#pragma once

#include <string>

namespace game {

// The free settings' preference keys (a prefix and the decimal car index) and what a car shows
// while a key is absent. The garage writes them; the level car reads them for car index 0.
namespace car_look_keys {

inline std::string Plate(int car) { return "plate" + std::to_string(car); }
inline std::string WindowText(int car) { return "windowText" + std::to_string(car); }
inline std::string SuspensionFront(int car) { return "sf" + std::to_string(car); }
inline std::string SuspensionBack(int car) { return "sb" + std::to_string(car); }
inline std::string Camber(int car) { return "cb" + std::to_string(car); }

inline constexpr const char* kDefaultPlate = "Marvek";
inline constexpr float kDefaultSuspension = 0.24f;
inline constexpr float kDefaultCamber = 0.0f;

// The sliders' ranges: a stored value outside them (or not a number) is not used.
inline constexpr float kSuspensionMin = 0.1f;
inline constexpr float kSuspensionMax = 0.4f;
inline constexpr float kCamberMin = -10.0f;
inline constexpr float kCamberMax = 10.0f;
// The input fields' limits, in characters (not bytes: a Turkish letter counts once).
inline constexpr int kPlateLength = 10;
inline constexpr int kWindowTextLength = 16;

// The stored ride height or camber of a car, or the default (with one warning line naming the
// key) when the stored value is outside its slider's range.
float ReadSuspension(const std::string& key);
float ReadCamber(const std::string& key);

}  // namespace car_look_keys
}  // namespace game
