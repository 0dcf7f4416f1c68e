#include "engine/canvas_renderer/canvas_renderer.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/scene/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {

PixelClip ToPixelClip(const Rect& clip, Vector2 pixelsPerUnit) {
  return {static_cast<int>(std::lround(clip.xMin() * pixelsPerUnit.x)),
          static_cast<int>(std::lround(clip.yMin() * pixelsPerUnit.y)),
          static_cast<int>(std::lround(clip.xMax() * pixelsPerUnit.x)),
          static_cast<int>(std::lround(clip.yMax() * pixelsPerUnit.y))};
}

}  // namespace

CanvasRenderer::CanvasRenderer() : texts_(fonts_) {}

CanvasRenderer::~CanvasRenderer() { ReleaseDeviceResources(); }

CanvasRenderer& CanvasRenderer::Main() {
  // Never destroyed: its device resources go with the device at exit.
  static CanvasRenderer* renderer = new CanvasRenderer();
  return *renderer;
}

CanvasRenderer& CanvasRenderer::Install(int overlayOrder) {
  CanvasRenderer& renderer = Main();
  if (renderer.overlayId_ == 0) {
    renderer.overlayId_ = RenderSystem::Main().AddOverlay(
        [&renderer](RenderDevice& device) { renderer.DrawOverlay(device); }, overlayOrder);
  }
  return renderer;
}

void CanvasRenderer::Uninstall() {
  CanvasRenderer& renderer = Main();
  if (renderer.overlayId_ == 0) return;
  RenderSystem::Main().RemoveOverlay(renderer.overlayId_);
  renderer.overlayId_ = 0;
}

void CanvasRenderer::DrawOverlay(RenderDevice& device) {
  const AttachedDevice attached = RenderSystem::Main().attachedDevice();
  if (attached.device == &device) Render(attached);
}

FontCatalog& CanvasRenderer::fonts() {
  LoadFontsOnce();
  return fonts_;
}

void CanvasRenderer::LoadFontsOnce() {
  if (fontsLoaded_) return;
  fontsLoaded_ = true;
  fonts_.LoadBundled();
}

void CanvasRenderer::Bind(const AttachedDevice& device) {
  if (device.serial == deviceSerial_) return;
  ReleaseDeviceResources();
  deviceSerial_ = device.serial;
  shader_ = device.device->FindShader("ui");
  if (!shader_) {
    Log::Error("canvas renderer: the {} device has no \"ui\" program; the UI is not drawn",
               device.device->BackendName());
  }
}

void CanvasRenderer::ReleaseDeviceResources() {
  RenderDevice* device = deviceSerial_ ? device_registry::Find(deviceSerial_) : nullptr;
  textures_.Release(device);
  if (device) {
    for (MeshHandle mesh : meshes_) {
      if (mesh) device->DestroyMesh(mesh);
    }
  }
  meshes_.clear();
  deviceSerial_ = 0;
  shader_ = {};
}

void CanvasRenderer::Render(const AttachedDevice& attached) {
  if (!attached) return;
  Bind(attached);
  RenderDevice& device = *attached.device;
  LoadFontsOnce();
  const glm::ivec2 size = device.TargetSize(device.CurrentRenderTarget());
  stats_ = {};
  if (size.x <= 0 || size.y <= 0 || !shader_) return;

  batcher_.Begin(size.x, size.y);
  texts_.BeginFrame(Time::unscaledTime);
  for (Canvas* canvas : Canvas::ActiveRootCanvases()) BuildCanvas(*canvas, size.x, size.y, device);
  Submit(device, size.x, size.y);
  texts_.EndFrame();
  textures_.EndFrame(device, fonts_.Atlas());
  stats_.textureUploads = textures_.TakeUploadCount();
  stats_.textLayouts = texts_.TakeLayoutCount();
}

void CanvasRenderer::BuildCanvas(const Canvas& canvas, int width, int height, RenderDevice& device) {
  const Vector2 canvasSize = canvas.size();
  if (!(canvasSize.x > 0) || !(canvasSize.y > 0)) return;
  // Canvas units fill the target; with the screen size the canvas was laid out for this is its
  // scale factor on both axes.
  const Vector2 pixelsPerUnit = Vector2(static_cast<float>(width), static_cast<float>(height)) / canvasSize;
  items_.clear();
  canvas.BuildDrawList(items_);
  ++stats_.canvases;
  for (const DrawItem& item : items_) BuildItem(item, pixelsPerUnit, device);
}

void CanvasRenderer::BuildItem(const DrawItem& item, Vector2 pixelsPerUnit, RenderDevice& device) {
  ++stats_.graphics;
  if (!(item.color.a > 0.0f) || !item.graphic) return;
  const PixelTransform toPixels = PixelTransform::FromPlacement(item.localToCanvas, pixelsPerUnit);
  if (toPixels.IsDegenerate()) return;
  UiMaterialKey key;
  if (item.clipped) {
    key.clipped = true;
    key.clip = ToPixelClip(item.clipRect, pixelsPerUnit);
    if (key.clip.x1 <= key.clip.x0 || key.clip.y1 <= key.clip.y0) return;
  }
  const Vector4 color(item.color.r, item.color.g, item.color.b, std::min(item.color.a, 1.0f));

  if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
    if (image->sprite && image->sprite->texture) key.texture = textures_.Sprite(device, image->sprite->texture);
    batcher_.BeginPiece(key);
    images_.Build(*image, item.rect, toPixels, color, batcher_.geometry());
    batcher_.EndPiece();
  } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
    texts_.Build(*text, item.rect, toPixels, pixelsPerUnit.y, color, key, batcher_);
  }
}

void CanvasRenderer::Submit(RenderDevice& device, int width, int height) {
  const std::vector<UiRun>& runs = batcher_.MakeRuns();
  stats_.pieces = static_cast<int>(batcher_.pieceCount());
  if (runs.size() > meshData_.size()) {
    meshData_.resize(runs.size());
    materials_.resize(runs.size());
  }
  if (runs.size() > meshes_.size()) meshes_.resize(runs.size());

  DrawCall call;
  call.shader = shader_;
  call.viewProjection = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
  call.blend = BlendMode::Alpha;
  call.depthTest = false;
  call.depthWrite = false;
  call.cull = CullMode::None;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const UiRun& run = runs[r];
    MeshData& data = meshData_[r];
    batcher_.FillMesh(run, data);
    if (!meshes_[r] || !device.UpdateMesh(meshes_[r], data)) {
      if (meshes_[r]) device.DestroyMesh(meshes_[r]);
      meshes_[r] = device.CreateMesh(data);
    }
    if (!meshes_[r]) continue;
    MaterialParams& material = materials_[r];
    material.SetTexture(
        material_property::kMainTexture,
        run.key.atlasPage >= 0 ? textures_.AtlasPage(device, fonts_.Atlas(), run.key.atlasPage) : run.key.texture);
    call.mesh = meshes_[r];
    call.material = &material;
    call.scissor.reset();
    if (run.key.clipped) {
      const PixelClip& c = run.key.clip;
      call.scissor = PixelRect{c.x0, height - c.y1, c.x1 - c.x0, c.y1 - c.y0};
    }
    if (device.Draw(call)) ++stats_.drawCalls;
    stats_.vertices += static_cast<int>(run.vertexCount);
  }
}

}  // namespace engine::ui
