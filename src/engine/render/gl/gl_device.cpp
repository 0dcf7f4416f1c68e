#include "engine/render/gl/gl_device.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/device_checks.h"

namespace engine {
namespace {

// From GL_EXT_texture_filter_anisotropic, which GLES3/gl3.h does not declare.
constexpr GLenum kMaxTextureMaxAnisotropy = 0x84FF;

constexpr std::string_view kName = "gl";

bool HasExtension(std::string_view wanted) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const GLubyte* name = glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i));
    if (name && wanted == reinterpret_cast<const char*>(name)) return true;
  }
  return false;
}

void ApplyBlend(BlendMode mode) {
  switch (mode) {
    case BlendMode::Opaque: glDisable(GL_BLEND); return;
    case BlendMode::Alpha:
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
  }
  glBlendEquation(GL_FUNC_ADD);
}

void ApplyCull(CullMode mode) {
  if (mode == CullMode::None) {
    glDisable(GL_CULL_FACE);
    return;
  }
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glCullFace(mode == CullMode::Back ? GL_BACK : GL_FRONT);
}

}  // namespace

std::unique_ptr<GlDevice> GlDevice::Create(GlContext& context) {
  std::optional<GlShaderRegistry> programs = GlShaderRegistry::Build();
  if (!programs) {
    Log::Error("gl device: the built-in programs do not build on {}", context.Renderer());
    return nullptr;
  }
  return std::unique_ptr<GlDevice>(new GlDevice(context, std::move(*programs)));
}

GlDevice::GlDevice(GlContext& context, GlShaderRegistry programs)
    : context_(context), programs_(std::move(programs)) {
  if (HasExtension("GL_EXT_texture_filter_anisotropic")) glGetFloatv(kMaxTextureMaxAnisotropy, &maxAnisotropy_);
  glDepthFunc(GL_LEQUAL);
  SetRenderTarget({});
}

GlDevice::~GlDevice() {
  meshes_.ForEach([](Mesh& mesh) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vertices);
    glDeleteBuffers(1, &mesh.indices);
  });
  textures_.ForEach([](Texture& texture) { glDeleteTextures(1, &texture.id); });
  targets_.ForEach([](Target& target) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteRenderbuffers(1, &target.depth);
  });
  for (auto& [color, id] : fallbackTextures_) glDeleteTextures(1, &id);
}

ShaderHandle GlDevice::FindShader(std::string_view name) { return FindShaderOrLog(kName, name); }

// ---- render targets

RenderTargetHandle GlDevice::CreateRenderTarget(const RenderTargetDesc& desc) {
  if (!CheckRenderTargetDesc(kName, desc)) return {};
  Texture texture;
  texture.ownedByTarget = true;
  texture.settings = desc.sampling;
  glGenTextures(1, &texture.id);
  Upload(texture, Image(desc.width, desc.height));

  Target target;
  target.width = desc.width;
  target.height = desc.height;
  glGenFramebuffers(1, &target.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id, 0);
  if (desc.depth) {
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, desc.width, desc.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
  }
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("gl device: render target {} x {} is incomplete (status 0x{:x})", desc.width, desc.height, status);
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteRenderbuffers(1, &target.depth);
    glDeleteTextures(1, &texture.id);
    BindTarget(current_);
    return {};
  }
  target.texture = textures_.Add(texture);
  RenderTargetHandle handle = targets_.Add(target);
  BindTarget(current_);
  return handle;
}

TextureHandle GlDevice::RenderTargetTexture(RenderTargetHandle handle) const {
  const Target* target = targets_.Get(handle);
  return target ? target->texture : TextureHandle{};
}

void GlDevice::DestroyRenderTarget(RenderTargetHandle handle) {
  std::optional<Target> target = targets_.Remove(handle);
  if (!target) return;
  if (std::optional<Texture> texture = textures_.Remove(target->texture)) glDeleteTextures(1, &texture->id);
  glDeleteFramebuffers(1, &target->framebuffer);
  glDeleteRenderbuffers(1, &target->depth);
  if (current_ == handle) SetRenderTarget({});
}

void GlDevice::BindTarget(RenderTargetHandle handle) {
  const Target* target = targets_.Get(handle);
  glBindFramebuffer(GL_FRAMEBUFFER, target ? target->framebuffer : 0);
}

bool GlDevice::SetRenderTarget(RenderTargetHandle handle) {
  if (handle && !targets_.Get(handle)) {
    LogStaleHandle(kName, "render target", "SetRenderTarget");
    return false;
  }
  current_ = handle;
  BindTarget(handle);
  glm::ivec2 size = TargetSize(handle);
  SetViewport({0, 0, size.x, size.y});
  return true;
}

glm::ivec2 GlDevice::TargetSize(RenderTargetHandle handle) const {
  if (!handle) return context_.DrawableSize();
  const Target* target = targets_.Get(handle);
  return target ? glm::ivec2(target->width, target->height) : glm::ivec2(0);
}

GLint GlDevice::BottomUpY(const PixelRect& rect) const { return TargetSize(current_).y - (rect.y + rect.height); }

void GlDevice::SetViewport(const PixelRect& viewport) {
  viewport_ = viewport;
  glViewport(viewport.x, BottomUpY(viewport), std::max(viewport.width, 0), std::max(viewport.height, 0));
}

void GlDevice::Clear(const ClearValues& values) {
  GLbitfield mask = 0;
  if (values.color) {
    const glm::vec4& c = *values.color;
    glClearColor(c.r, c.g, c.b, c.a);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    mask |= GL_COLOR_BUFFER_BIT;
  }
  if (values.depth) {
    glClearDepthf(*values.depth);
    glDepthMask(GL_TRUE);
    mask |= GL_DEPTH_BUFFER_BIT;
  }
  if (!mask) return;
  // Clearing ignores the viewport in GL; the scissor keeps it inside.
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport_.x, BottomUpY(viewport_), std::max(viewport_.width, 0), std::max(viewport_.height, 0));
  glClear(mask);
  glDisable(GL_SCISSOR_TEST);
}

// ---- drawing

bool GlDevice::Draw(const DrawCall& call) {
  const Mesh* mesh = FindOrLog(kName, meshes_, call.mesh, "mesh", "Draw");
  if (!mesh) return false;
  const GlProgram* program = programs_.Find(call.shader, call.material);
  if (!program) {
    LogStaleHandle(kName, "program", "Draw");
    return false;
  }
  auto range = ResolveIndexRange(kName, call, mesh->indexCount);
  if (!range) return false;

  glUseProgram(program->Id());
  glUniformMatrix4fv(program->uniforms.model, 1, GL_FALSE, glm::value_ptr(call.model));
  glUniformMatrix4fv(program->uniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(call.viewProjection));
  if (program->uniforms.modelViewProjection >= 0) {
    glm::mat4 modelViewProjection = call.viewProjection * call.model;
    glUniformMatrix4fv(program->uniforms.modelViewProjection, 1, GL_FALSE, glm::value_ptr(modelViewProjection));
  }
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(call.model)));
  glUniformMatrix3fv(program->uniforms.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform3fv(program->uniforms.lightDirection, 1, glm::value_ptr(LightTravelDirection(lighting_)));
  glUniform3fv(program->uniforms.lightColor, 1, glm::value_ptr(lighting_.color));
  glUniform3fv(program->uniforms.ambient, 1, glm::value_ptr(lighting_.ambient));
  for (const GlProgram::PropertySlot& slot : program->Properties()) {
    const ShaderProperty& property = *slot.property;
    if (property.type == ShaderPropertyType::Texture) {
      TextureBinding binding = PropertyTexture(property, call.material);
      glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(slot.textureUnit));
      glBindTexture(GL_TEXTURE_2D, TextureFor(slot, binding));
      glUniform1i(slot.location, slot.textureUnit);
      glUniform4f(slot.scaleOffsetLocation, binding.scale.x, binding.scale.y, binding.offset.x, binding.offset.y);
    } else if (property.type == ShaderPropertyType::Float) {
      glUniform1f(slot.location, PropertyValue(property, call.material).x);
    } else {
      glUniform4fv(slot.location, 1, glm::value_ptr(PropertyValue(property, call.material)));
    }
  }

  ApplyBlend(call.blend);
  ApplyCull(call.cull);
  if (call.depthTest) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(call.depthWrite ? GL_TRUE : GL_FALSE);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  if (call.scissor) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(call.scissor->x, BottomUpY(*call.scissor), std::max(call.scissor->width, 0),
              std::max(call.scissor->height, 0));
  } else {
    glDisable(GL_SCISSOR_TEST);
  }

  glBindVertexArray(mesh->vao);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range->count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(static_cast<std::uintptr_t>(range->first) * sizeof(std::uint32_t)));
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  return true;
}

std::optional<Image> GlDevice::ReadPixels(RenderTargetHandle handle) {
  if (handle && !targets_.Get(handle)) {
    LogStaleHandle(kName, "render target", "ReadPixels");
    return std::nullopt;
  }
  glm::ivec2 size = TargetSize(handle);
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  Image image(size.x, size.y);
  while (glGetError() != GL_NO_ERROR) {
  }  // drop errors of earlier calls so that only the read is checked
  BindTarget(handle);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
  BindTarget(current_);
  if (GLenum error = glGetError(); error != GL_NO_ERROR) {
    Log::Error("gl device: reading pixels failed (GL error 0x{:x})", error);
    return std::nullopt;
  }
  image.FlipVertically();
  return image;
}

}  // namespace engine
