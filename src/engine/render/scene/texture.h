#pragma once

#include <string>

#include "engine/render/render_types.h"
#include "engine/render/scene/device_registry.h"

namespace engine {

// Anything a material can sample: a picture (Texture2D) or a render target (RenderTexture).
// Shared between materials through std::shared_ptr.
class Texture {
 public:
  virtual ~Texture() = default;

  std::string name;

  virtual int width() const = 0;
  virtual int height() const = 0;

  // The texture on `device`, made or brought up to date there as needed; empty when the device
  // refuses it.
  virtual TextureHandle DeviceTexture(const AttachedDevice& device) = 0;
};

}  // namespace engine
