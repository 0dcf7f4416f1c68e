#include "engine/render/material_params.h"

namespace engine {

TextureBinding& MaterialParams::Binding(std::string_view name) {
  for (auto& [key, binding] : textures_) {
    if (key == name) return binding;
  }
  return textures_.emplace_back(std::string(name), TextureBinding{}).second;
}

}  // namespace engine
