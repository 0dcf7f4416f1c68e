#include "engine/render/gl/gl_program.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/decal_clip_program.h"
#include "engine/render/gl/shaders/decal_clip_glsl.h"
#include "engine/render/gl/shaders/glsl_sources.h"

namespace engine {
namespace {

constexpr std::string_view kVersion = "#version 300 es\n";

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
  return log.c_str();
}

GLuint Compile(std::string_view program, GLenum stage, std::string_view defines, std::string_view prelude,
               std::string_view body) {
  GLuint shader = glCreateShader(stage);
  const char* parts[] = {kVersion.data(), defines.data(), prelude.data(), body.data()};
  const GLint lengths[] = {static_cast<GLint>(kVersion.size()), static_cast<GLint>(defines.size()),
                           static_cast<GLint>(prelude.size()), static_cast<GLint>(body.size())};
  glShaderSource(shader, 4, parts, lengths);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  Log::Error("GL program \"{}\": the {} stage does not compile: {}", program,
             stage == GL_VERTEX_SHADER ? "vertex" : "fragment", InfoLog(shader, false));
  glDeleteShader(shader);
  return 0;
}

std::optional<GlSources> SourcesOf(std::string_view name) {
  if (name == "lit") return GlSources{glsl::kLitVertex, glsl::kLitFragment};
  if (name == "ui") return GlSources{glsl::kFlatVertex, glsl::kUiFragment};
  if (name == "unlit") return GlSources{glsl::kFlatVertex, glsl::kUnlitFragment};
  if (name == kDecalClipProgram) return GlSources{glsl::kDecalClipVertex, glsl::kDecalClipFragment};
  return std::nullopt;
}

// Whether `property` is given by `material` otherwise than by its fallback: a texture bound, a
// vector of another value.
bool Given(const ShaderProperty& property, const MaterialParams* material) {
  if (property.type == ShaderPropertyType::Texture) return static_cast<bool>(PropertyTexture(property, material).texture);
  return PropertyValue(property, material) != property.fallback;
}

std::string Defines(const std::vector<const ShaderProperty*>& optional, std::size_t key) {
  std::string defines;
  for (std::size_t i = 0; i < optional.size(); ++i) {
    if (key & (std::size_t{1} << i)) defines += "#define HAS_" + std::string(optional[i]->name) + " 1\n";
  }
  return defines;
}

}  // namespace

std::optional<GlProgram> GlProgram::Build(const ShaderInfo& info, std::string_view vertexSource,
                                          std::string_view fragmentSource, std::string_view defines) {
  GLuint vertex = Compile(info.name, GL_VERTEX_SHADER, defines, glsl::kVertexPrelude, vertexSource);
  GLuint fragment =
      vertex ? Compile(info.name, GL_FRAGMENT_SHADER, defines, glsl::kFragmentPrelude, fragmentSource) : 0;
  if (!fragment) {
    glDeleteShader(vertex);
    return std::nullopt;
  }
  GlProgram program;
  program.info_ = &info;
  program.id_ = glCreateProgram();
  glAttachShader(program.id_, vertex);
  glAttachShader(program.id_, fragment);
  glLinkProgram(program.id_);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program.id_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    Log::Error("GL program \"{}\" does not link: {}", info.name, InfoLog(program.id_, true));
    return std::nullopt;
  }

  auto location = [&](std::string_view uniform) { return glGetUniformLocation(program.id_, std::string(uniform).c_str()); };
  program.uniforms = {location("u_model"),          location("u_viewProjection"), location("u_modelViewProjection"),
                      location("u_normalMatrix"),   location("u_lightDirection"), location("u_lightColor"),
                      location("u_ambient")};
  GLint unit = 0;
  for (const ShaderProperty& property : info.properties) {
    bool texture = property.type == ShaderPropertyType::Texture;
    program.properties_.push_back({&property, location(property.name),
                                   texture ? location(std::string(property.name) + "_ST") : -1,
                                   texture ? unit++ : -1});
  }
  return program;
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

GlProgram::GlProgram(GlProgram&& other) noexcept { *this = std::move(other); }

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
  if (this != &other) {
    if (id_) glDeleteProgram(id_);
    id_ = std::exchange(other.id_, 0);
    info_ = other.info_;
    properties_ = std::move(other.properties_);
    uniforms = other.uniforms;
  }
  return *this;
}

std::optional<GlShaderRegistry> GlShaderRegistry::Build() {
  GlShaderRegistry registry;
  for (const ShaderInfo& info : BuiltInShaders()) {
    std::optional<GlSources> sources = SourcesOf(info.name);
    if (!sources) {
      Log::Error("GL program \"{}\" has no GLSL source", info.name);
      return std::nullopt;
    }
    Entry entry{&info, *sources, {}, {}, {}};
    for (const ShaderProperty& property : info.properties) {
      const std::string macro = "HAS_" + std::string(property.name);
      if (sources->vertex.find(macro) != std::string_view::npos || sources->fragment.find(macro) != std::string_view::npos) {
        entry.optional.push_back(&property);
      }
    }
    const std::size_t variants = std::size_t{1} << entry.optional.size();
    entry.variants.resize(variants);
    entry.failed.assign(variants, false);
    // The variant with every property given is built now: it draws anything, and a program that
    // does not build shows at once.
    std::optional<GlProgram> program =
        GlProgram::Build(info, sources->vertex, sources->fragment, Defines(entry.optional, variants - 1));
    if (!program) return std::nullopt;
    entry.variants.back() = std::move(program);
    registry.entries_.push_back(std::move(entry));
  }
  return registry;
}

const GlProgram* GlShaderRegistry::Find(ShaderHandle handle, const MaterialParams* material) {
  const ShaderInfo* info = BuiltInShader(handle);
  if (!info) return nullptr;
  Entry& entry = entries_[handle.index - 1];
  std::size_t key = 0;
  for (std::size_t i = 0; i < entry.optional.size(); ++i) {
    if (Given(*entry.optional[i], material)) key |= std::size_t{1} << i;
  }
  std::optional<GlProgram>& variant = entry.variants[key];
  if (!variant && !entry.failed[key]) {
    variant = GlProgram::Build(*info, entry.sources.vertex, entry.sources.fragment, Defines(entry.optional, key));
    // One error line (from Build); the full variant draws the same from then on.
    entry.failed[key] = !variant;
  }
  return variant ? &*variant : &*entry.variants.back();
}

}  // namespace engine
