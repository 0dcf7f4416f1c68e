#include "engine/render/gl/gl_program.h"

#include <algorithm>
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

GLuint Compile(std::string_view program, GLenum stage, std::string_view prelude, std::string_view body) {
  GLuint shader = glCreateShader(stage);
  const char* parts[] = {kVersion.data(), prelude.data(), body.data()};
  const GLint lengths[] = {static_cast<GLint>(kVersion.size()), static_cast<GLint>(prelude.size()),
                           static_cast<GLint>(body.size())};
  glShaderSource(shader, 3, parts, lengths);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  Log::Error("GL program \"{}\": the {} stage does not compile: {}", program,
             stage == GL_VERTEX_SHADER ? "vertex" : "fragment", InfoLog(shader, false));
  glDeleteShader(shader);
  return 0;
}

struct Sources {
  std::string_view vertex, fragment;
};

std::optional<Sources> SourcesOf(std::string_view name) {
  if (name == "lit") return Sources{glsl::kLitVertex, glsl::kLitFragment};
  if (name == "ui") return Sources{glsl::kFlatVertex, glsl::kUiFragment};
  if (name == "unlit") return Sources{glsl::kFlatVertex, glsl::kUnlitFragment};
  if (name == kDecalClipProgram) return Sources{glsl::kDecalClipVertex, glsl::kDecalClipFragment};
  return std::nullopt;
}

}  // namespace

std::optional<GlProgram> GlProgram::Build(const ShaderInfo& info, std::string_view vertexSource,
                                          std::string_view fragmentSource) {
  GLuint vertex = Compile(info.name, GL_VERTEX_SHADER, glsl::kVertexPrelude, vertexSource);
  GLuint fragment = vertex ? Compile(info.name, GL_FRAGMENT_SHADER, glsl::kFragmentPrelude, fragmentSource) : 0;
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
    std::optional<Sources> sources = SourcesOf(info.name);
    if (!sources) {
      Log::Error("GL program \"{}\" has no GLSL source", info.name);
      return std::nullopt;
    }
    std::optional<GlProgram> program = GlProgram::Build(info, sources->vertex, sources->fragment);
    if (!program) return std::nullopt;
    registry.programs_.push_back(std::move(*program));
  }
  return registry;
}

const GlProgram* GlShaderRegistry::Find(ShaderHandle handle) const {
  const ShaderInfo* info = BuiltInShader(handle);
  return info ? &programs_[handle.index - 1] : nullptr;
}

}  // namespace engine
