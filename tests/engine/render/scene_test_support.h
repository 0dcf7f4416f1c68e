#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_test_util.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/material.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/render_system.h"
#include "engine/render/scene/texture_2d.h"
#include "engine/render/soft/soft_device.h"

namespace engine::test {

// A software device that also keeps a copy of every draw it accepts, with the target it went to.
class RecordingDevice final : public RenderDevice {
 public:
  struct Draw {
    DrawCall call;
    MaterialParams material;
    RenderTargetHandle target;
    float z() const { return call.model[3][2]; }
  };

  RecordingDevice(int width, int height) : inner_(width, height) {}

  std::vector<Draw> draws;

  std::string_view BackendName() const override { return inner_.BackendName(); }
  ShaderHandle FindShader(std::string_view name) override { return inner_.FindShader(name); }
  MeshHandle CreateMesh(const MeshData& data) override {
    ++meshUploads;
    return inner_.CreateMesh(data);
  }
  bool UpdateMesh(MeshHandle mesh, const MeshData& data) override {
    ++meshUploads;
    return inner_.UpdateMesh(mesh, data);
  }
  void DestroyMesh(MeshHandle mesh) override { inner_.DestroyMesh(mesh); }
  TextureHandle CreateTexture(const Image& image, const TextureSettings& settings) override {
    return inner_.CreateTexture(image, settings);
  }
  bool UpdateTexture(TextureHandle texture, const Image& image) override { return inner_.UpdateTexture(texture, image); }
  bool SetTextureSettings(TextureHandle texture, const TextureSettings& settings) override {
    return inner_.SetTextureSettings(texture, settings);
  }
  glm::ivec2 TextureSize(TextureHandle texture) const override { return inner_.TextureSize(texture); }
  void DestroyTexture(TextureHandle texture) override { inner_.DestroyTexture(texture); }
  RenderTargetHandle CreateRenderTarget(const RenderTargetDesc& desc) override { return inner_.CreateRenderTarget(desc); }
  TextureHandle RenderTargetTexture(RenderTargetHandle target) const override {
    return inner_.RenderTargetTexture(target);
  }
  void DestroyRenderTarget(RenderTargetHandle target) override { inner_.DestroyRenderTarget(target); }
  bool SetRenderTarget(RenderTargetHandle target) override { return inner_.SetRenderTarget(target); }
  RenderTargetHandle CurrentRenderTarget() const override { return inner_.CurrentRenderTarget(); }
  glm::ivec2 TargetSize(RenderTargetHandle target) const override { return inner_.TargetSize(target); }
  void SetViewport(const PixelRect& viewport) override { inner_.SetViewport(viewport); }
  PixelRect Viewport() const override { return inner_.Viewport(); }
  void Clear(const ClearValues& values) override { inner_.Clear(values); }
  void SetLighting(const Lighting& lighting) override {
    lighting_ = lighting;
    inner_.SetLighting(lighting);
  }
  bool Draw(const DrawCall& call) override {
    if (!inner_.Draw(call)) return false;
    draws.push_back({call, call.material ? *call.material : MaterialParams(), inner_.CurrentRenderTarget()});
    draws.back().call.material = nullptr;
    return true;
  }
  std::optional<Image> ReadPixels(RenderTargetHandle target) override { return inner_.ReadPixels(target); }

  const Lighting& lighting() const { return lighting_; }
  int meshUploads = 0;

 private:
  SoftwareDevice inner_;
  Lighting lighting_;
};

inline std::shared_ptr<Material> Unlit(const Color& color, bool transparent = false) {
  auto material = std::make_shared<Material>("unlit");
  material->setColor(color);
  material->SetTransparent(transparent);
  return material;
}

// A fresh world drawn by RenderSystem::Main() on a recording software device of kSize x kSize.
class SceneTest : public testing::Test {
 protected:
  static constexpr int kSize = 64;

  SceneTest() : device(kSize, kSize) {}
  void SetUp() override {
    World::Get().Reset();
    RenderSystem::Main().SetDevice(&device);
  }
  void TearDown() override {
    World::Get().Reset();
    RenderSystem::Main().SetDevice(nullptr);
  }

  RenderSystem& renderer() { return RenderSystem::Main(); }

  // A camera at `position` looking along +z: orthographic with half-height `orthoSize`, or
  // perspective with a 60 degree view when `orthoSize` is 0. It clears to opaque black.
  static Camera* MakeCamera(const Vector3& position, float orthoSize = 0.0f, const char* name = "Camera") {
    GameObject* object = GameObject::Create(name);
    object->transform()->setPosition(position);
    Camera* camera = object->AddComponent<Camera>();
    camera->orthographic = orthoSize > 0.0f;
    camera->orthographicSize = orthoSize;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 100.0f;
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Black();
    return camera;
  }

  // A w x h quad facing a camera that looks along +z, centred at `position`.
  MeshRenderer* MakeQuad(const Vector3& position, float w, float h, std::shared_ptr<Material> material,
                         int layer = 0, Transform* parent = nullptr) {
    GameObject* object = GameObject::Create("Quad", parent);
    object->layer = layer;
    object->transform()->setLocalPosition(position);
    object->transform()->setLocalScale({w, h, 1});
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = quad;
    renderer->setSharedMaterial(std::move(material));
    return renderer;
  }

  Image Frame() {
    renderer().RenderFrame();
    std::optional<Image> screen = device.ReadPixels({});
    EXPECT_TRUE(screen);
    return screen ? *screen : Image();
  }

  RecordingDevice device;
  std::shared_ptr<Mesh> quad = std::make_shared<Mesh>(QuadMesh(), "Quad");
};

inline Rgba8 Byte(const Color& c) {
  auto b = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace engine::test
