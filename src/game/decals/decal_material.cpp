#include "game/decals/decal_material.h"

#include "engine/render/decal_clip_program.h"

namespace game {

std::optional<engine::Shader> DecalClippingShader() {
  static const bool registered = engine::Shader::AddAlias(kDecalClippingShader, engine::kDecalClipProgram);
  if (!registered) return std::nullopt;
  return engine::Shader::Find(kDecalClippingShader);
}

}  // namespace game
