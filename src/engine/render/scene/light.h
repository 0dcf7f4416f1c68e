#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class LightType { Directional };

// A light shining along its object's forward (+z) axis. The "lit" program takes one directional
// light: of the enabled ones, the brightest (intensity times its strongest channel; the first
// enabled among equals). With none, lit objects show only the ambient light.
class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1.0f;

  static const std::vector<Light*>& allLights();
  // The light that lights this frame, or null.
  static Light* Brightest();

  void OnEnable() override;
  void OnDisable() override;
};

// Scene-wide lighting values.
struct RenderSettings {
  static constexpr Color kDefaultAmbient{0.2f, 0.2f, 0.2f, 1.0f};
  // Added to every lit surface whatever its facing. A world reset restores the default.
  static inline Color ambientLight = kDefaultAmbient;
};

}  // namespace engine
