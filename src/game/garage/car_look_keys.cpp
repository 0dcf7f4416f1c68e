#include "game/garage/car_look_keys.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"

namespace game::car_look_keys {
namespace {

float ReadWithin(const std::string& key, float fallback, float least, float most) {
  const float value = engine::Preferences::GetFloat(key, fallback);
  if (std::isfinite(value) && value >= least && value <= most) return value;
  engine::Log::Warning("car look: preference \"{}\" holds {}, outside {} to {}; {} is used", key, value, least, most,
                       fallback);
  return fallback;
}

}  // namespace

float ReadSuspension(const std::string& key) {
  return ReadWithin(key, kDefaultSuspension, kSuspensionMin, kSuspensionMax);
}

float ReadCamber(const std::string& key) { return ReadWithin(key, kDefaultCamber, kCamberMin, kCamberMax); }

}  // namespace game::car_look_keys
