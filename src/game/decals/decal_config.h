#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {
struct Culture;
}

namespace game {

struct DecalCategoryData;

// One layer as the configuration file keeps it.
struct DecalLayerRecord {
  int category = 0;                   // "g=": the category's index
  engine::Vector3 position{0, 0, 0};  // "p=": the quad's local position
  float rotation = 0;                 // "r=": degrees, 0 to below 360
  float width = 0, height = 0;        // "w=", "h="
  engine::Color color = engine::Color::White();  // "c="
  bool mirrored = false;                          // "f=": mirrored horizontally
  int image = 0;                                  // "s=": image index in the category

  bool operator==(const DecalLayerRecord&) const = default;
};

// The decal layout: per area (in area order) its layers, bottom-most first.
struct DecalConfig {
  std::vector<std::vector<DecalLayerRecord>> areas;

  int layerCount() const;
  bool operator==(const DecalConfig&) const = default;
};

// The configuration file's text: "a=" and the area count, then per area "l=" and its layer count
// followed by its layers, eight lines each ("g=", "p=", "r=", "w=", "h=", "c=", "f=", "s="), every
// line ended by a line feed. Numbers in `culture`: positions and colours with three decimals
// joined by "*", rotation, width and height in the general format (up to seven significant
// digits).
std::string WriteDecalConfig(const DecalConfig& config, const engine::Culture& culture);

// What a reading checks besides the form of each line.
struct DecalConfigRules {
  // The most areas the file may have (the scene's areas); below 0: any number.
  int areaCount = -1;
  // Categories and images must exist in it; null: any index of 0 or more.
  const DecalCategoryData* categories = nullptr;
  // Most layers one area may hold.
  int maxLayersPerArea = 1000;
  // An exact copy of a livery: the area count must equal `areaCount`, "f=" must be 0 or 1 and
  // nothing may follow the last layer (one final line feed aside).
  bool exact = false;
};

// Where and why a reading stopped. `line` counts from 1.
struct DecalConfigProblem {
  int line = 0;
  std::string reason;
};

struct DecalConfigReading {
  // Every layer read before the first problem (all of them without one), in its area.
  DecalConfig config;
  std::optional<DecalConfigProblem> problem;
};

// Reads a configuration text. Each line must have its expected key; numbers are read with
// either decimal separator (a file written under a culture with a decimal comma reads back under
// any culture); counts, indices and values must be in range. Reading stops at the first line that
// breaks a rule and keeps the complete layers before it. A line feed before each line may be
// preceded by a carriage return; a byte-order mark at the start is skipped.
DecalConfigReading ReadDecalConfig(std::string_view text, const DecalConfigRules& rules);

// The ranges a layer's values must lie in.
namespace decal_limits {
inline constexpr float kMinX = -1.0f, kMaxX = 2.0f;  // decal space: the texture is 0..1
inline constexpr float kMinY = -2.0f, kMaxY = 1.0f;  // and -1..0
inline constexpr float kMinZ = 0.0f, kMaxZ = 10.0f;
inline constexpr float kMaxRotation = 360.0f;        // -360 to 360 degrees
inline constexpr float kMaxSize = 10.0f;             // width and height above 0, at most this
}  // namespace decal_limits

}  // namespace game
