#include "engine/render/scene/camera_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/frustum.h"
#include "engine/render/scene/light.h"
#include "engine/render/scene/lod_group.h"
#include "engine/render/scene/material.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/render_quality.h"
#include "engine/render/scene/render_texture.h"

namespace engine {
namespace {

glm::vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

Lighting SceneLighting() {
  Lighting lighting;
  lighting.ambient = Rgb(RenderSettings::ambientLight);
  if (Light* light = Light::Brightest()) {
    lighting.direction = light->transform()->forward();
    lighting.color = Rgb(light->color) * light->intensity;
  } else {
    lighting.color = glm::vec3(0.0f);
  }
  return lighting;
}

std::optional<ClearValues> ClearFor(const Camera& camera) {
  const Color& c = camera.backgroundColor;
  switch (camera.clearFlags) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor: return ClearValues{glm::vec4(c.r, c.g, c.b, c.a), 1.0f};
    case CameraClearFlags::Depth: return ClearValues{std::nullopt, 1.0f};
    case CameraClearFlags::Nothing: break;
  }
  return std::nullopt;
}

bool InMask(std::uint32_t mask, int layer) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0; }

// Faces are dropped as the camera sees them; a mirroring model matrix turns every face around.
CullMode CullFor(CullMode wanted, const Matrix4& model) {
  if (wanted == CullMode::None || glm::determinant(glm::mat3(model)) >= 0.0f) return wanted;
  return wanted == CullMode::Back ? CullMode::Front : CullMode::Back;
}

}  // namespace

RenderStats& RenderStats::operator+=(const RenderStats& o) {
  cameras += o.cameras;
  drawCalls += o.drawCalls;
  triangles += o.triangles;
  culledByLayer += o.culledByLayer;
  culledByFrustum += o.culledByFrustum;
  culledByDistance += o.culledByDistance;
  return *this;
}

bool CameraRenderer::Render(const Camera& camera, const AttachedDevice& device, RenderStats& stats,
                            RenderTexture* screenTarget) {
  if (!device) return false;
  RenderDevice& dev = *device.device;
  RenderTexture* texture = camera.targetTexture ? camera.targetTexture.get() : screenTarget;
  RenderTargetHandle target;
  if (texture) {
    target = texture->DeviceTarget(device);
    if (!target) return false;
  }
  if (!dev.SetRenderTarget(target)) return false;
  ScreenRect pixels = camera.pixelRect();
  if (texture && !camera.targetTexture) {
    const auto w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    const ScreenRect& r = camera.rect;
    pixels = {std::round(r.x * w), std::round(r.y * h), std::round(r.width * w), std::round(r.height * h)};
  }
  if (pixels.width <= 0 || pixels.height <= 0) return false;
  // Screen rects count from the bottom, device rects from the top.
  const int targetHeight = dev.TargetSize(target).y;
  dev.SetViewport({static_cast<int>(pixels.x), targetHeight - static_cast<int>(pixels.y + pixels.height),
                   static_cast<int>(pixels.width), static_cast<int>(pixels.height)});
  if (std::optional<ClearValues> clear = ClearFor(camera)) dev.Clear(*clear);
  dev.SetLighting(SceneLighting());

  const Matrix4 worldToClip = camera.worldToClipMatrix();
  const bool hasDepth = !texture || texture->depth() > 0;
  Collect(camera, worldToClip, hasDepth, stats);
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.distance != b.distance) return a.backToFront ? a.distance > b.distance : a.distance < b.distance;
    if (a.renderer != b.renderer) return a.renderer->creationIndex() < b.renderer->creationIndex();
    return a.subMesh < b.subMesh;
  });
  for (const Item& item : items_) {
    if (!Draw(item, device, worldToClip)) continue;
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(item.mesh->GetSubMesh(item.subMesh).indexCount / 3);
  }
  ++stats.cameras;
  return true;
}

void CameraRenderer::Collect(const Camera& camera, const Matrix4& worldToClip, bool hasDepth, RenderStats& stats) {
  items_.clear();
  const Frustum frustum(worldToClip);
  const Vector3 eye = camera.transform()->position();
  const Vector3 forward = camera.transform()->forward();
  const bool details = RenderQuality::current.details;
  LodGroup::SelectAll(camera);
  for (MeshRenderer* renderer : MeshRenderer::allRenderers()) {
    Mesh* mesh = renderer->drawnMesh().get();
    if (!mesh || renderer->hiddenByLod() || (renderer->detail && !details)) continue;
    if (!InMask(camera.cullingMask, renderer->gameObject()->layer)) {
      ++stats.culledByLayer;
      continue;
    }
    Matrix4 model = renderer->transform()->localToWorldMatrix();
    Bounds bounds = mesh->bounds().Transformed(model);
    if (renderer->drawDistance > 0.0f && bounds.SqrDistance(eye) > renderer->drawDistance * renderer->drawDistance) {
      ++stats.culledByDistance;
      continue;
    }
    if (!frustum.Intersects(bounds)) {
      ++stats.culledByFrustum;
      continue;
    }
    float distance = glm::dot(bounds.center() - eye, forward);
    for (int i = 0; i < mesh->subMeshCount(); ++i) {
      Material* material = renderer->MaterialFor(i);
      if (!material) continue;
      bool transparent = material->isTransparent();
      items_.push_back({renderer, mesh, material, i, material->renderQueue, transparent || !hasDepth, distance, model});
    }
  }
}

bool CameraRenderer::Draw(const Item& item, const AttachedDevice& device, const Matrix4& worldToClip) {
  SubMesh range = item.mesh->GetSubMesh(item.subMesh);
  if (range.indexCount == 0) return false;  // a count of 0 would mean "to the end" to the device
  DrawCall call;
  call.mesh = item.mesh->DeviceMesh(device);
  call.shader = item.material->DeviceShader(device);
  if (!call.mesh || !call.shader) return false;
  call.material = &item.material->DeviceParams(device);
  call.model = item.model;
  call.viewProjection = worldToClip;
  const bool transparent = item.material->isTransparent();
  call.blend = transparent ? BlendMode::Alpha : BlendMode::Opaque;
  call.depthTest = true;
  call.depthWrite = !transparent;
  call.cull = CullFor(item.material->cull, item.model);
  call.firstIndex = range.firstIndex;
  call.indexCount = range.indexCount;
  return device.device->Draw(call);
}

}  // namespace engine
