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

  // Compiles and links, with `defines` ("#define" lines) before both stages' text; nothing (and
  // the driver's log as an error line) when that fails.
  static std::optional<GlProgram> Build(const ShaderInfo& info, std::string_view vertexSource,
                                        std::string_view fragmentSource, std::string_view defines = {});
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

// The GLSL text of a program's two stages.
struct GlSources {
  std::string_view vertex, fragment;
};

// The built-in programs, compiled for a context, in BuiltInShaders() order.
//
// A program's text may test "HAS_<property>" (HAS__MainTex, HAS__Rect) for properties that a
// material may leave to their fallback; it must then draw without the property exactly what it
// draws with the fallback (a white texture's sample is 1, a clear one's 0, the no-clip rect
// clips nothing). Each combination of such properties given (a texture bound, a vector set to
// another value) is its own variant, built when first drawn with: a software driver pays per
// pixel for every texture fetched and every discard test, given or not.
class GlShaderRegistry {
 public:
  // Nothing when any program fails to build.
  static std::optional<GlShaderRegistry> Build();
  // The variant of `handle`'s program for what `material` gives; null for a handle of no
  // built-in program.
  const GlProgram* Find(ShaderHandle handle, const MaterialParams* material);

 private:
  struct Entry {
    const ShaderInfo* info;
    GlSources sources;
    std::vector<const ShaderProperty*> optional;  // the properties the text tests, bit i of a key
    std::vector<std::optional<GlProgram>> variants;  // by key; the last, every property given, always built
    std::vector<bool> failed;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
