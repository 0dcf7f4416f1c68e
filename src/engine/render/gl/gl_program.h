#pragma once

#include <GLES3/gl3.h>

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/shader_catalog.h"

namespace engine {

// One linked GL program with the uniform locations of its material properties and of the
// device's own uniforms. Locations are -1 for uniforms the compiler removed, which GL ignores.
class GlProgram {
 public:
  struct PropertySlot {
    const ShaderProperty* property;
    GLint location;
    GLint scaleOffsetLocation;  // "<name>_ST" of a texture property
    GLint textureUnit;          // texture properties only
  };

  // Compiles and links; nothing (and the driver's log as an error line) when that fails.
  static std::optional<GlProgram> Build(const ShaderInfo& info, std::string_view vertexSource,
                                        std::string_view fragmentSource);
  ~GlProgram();
  GlProgram(GlProgram&& other) noexcept;
  GlProgram& operator=(GlProgram&& other) noexcept;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint Id() const { return id_; }
  const ShaderInfo& Info() const { return *info_; }
  const std::vector<PropertySlot>& Properties() const { return properties_; }

  // The device's own uniforms.
  struct DeviceUniforms {
    GLint model = -1, viewProjection = -1, modelViewProjection = -1, normalMatrix = -1;
    GLint lightDirection = -1, lightColor = -1, ambient = -1;
  };
  DeviceUniforms uniforms;

 private:
  GlProgram() = default;

  GLuint id_ = 0;
  const ShaderInfo* info_ = nullptr;
  std::vector<PropertySlot> properties_;
};

// The built-in programs, compiled once for a context, in BuiltInShaders() order.
class GlShaderRegistry {
 public:
  // Nothing when any program fails to build.
  static std::optional<GlShaderRegistry> Build();
  const GlProgram* Find(ShaderHandle handle) const;

 private:
  std::vector<GlProgram> programs_;
};

}  // namespace engine
