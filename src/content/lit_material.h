#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/scene/material.h"

namespace content {

// A material of the "lit" program in one colour, glowing in `emission` when that is not black.
std::shared_ptr<engine::Material> LitMaterial(std::string name, const engine::Color& color,
                                              const engine::Color& emission = engine::Color::Black());

}  // namespace content
