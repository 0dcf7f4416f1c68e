#include "engine/render/scene/light.h"

#include <algorithm>

#include "engine/render/scene/enabled_list.h"

namespace engine {

const std::vector<Light*>& Light::allLights() { return EnabledList<Light>::All(); }

Light* Light::Brightest() {
  Light* best = nullptr;
  float bestStrength = -1.0f;
  for (Light* light : allLights()) {
    float strength = light->intensity * std::max({light->color.r, light->color.g, light->color.b});
    if (strength > bestStrength) {
      best = light;
      bestStrength = strength;
    }
  }
  return best;
}

void Light::OnEnable() { EnabledList<Light>::Add(this); }

void Light::OnDisable() { EnabledList<Light>::Remove(this); }

}  // namespace engine
