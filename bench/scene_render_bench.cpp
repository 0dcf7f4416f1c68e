// Speed of the scene renderer: one frame of a few hundred lit objects with culling on the GL
// offscreen device, and a decal-style render-texture bake on the software device.

#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/gl/gl_context.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/light.h"
#include "engine/render/scene/material.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/render_system.h"
#include "engine/render/scene/texture_2d.h"
#include "engine/render/soft/soft_device.h"

namespace engine {
namespace {

// A unit cube with a face normal and UVs per corner.
MeshData Box() {
  MeshData box;
  const glm::vec3 normals[] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}};
  for (const glm::vec3& n : normals) {
    glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::cross(glm::vec3(0, 1, 0), n);
    glm::vec3 v = glm::cross(n, u);
    auto base = static_cast<std::uint32_t>(box.positions.size());
    for (glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
      box.positions.push_back(0.5f * (n + c.x * u + c.y * v));
      box.normals.push_back(n);
      box.uvs.push_back((c + 1.0f) * 0.5f);
    }
    box.indices.insert(box.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return box;
}

Image Picture(int size) {
  Image image(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      image.Set(x, y, {static_cast<std::uint8_t>(x * 255 / size), static_cast<std::uint8_t>(y * 255 / size), 128,
                       static_cast<std::uint8_t>(((x ^ y) & 8) ? 255 : 120)});
    }
  }
  return image;
}

// 200 boxes on a 20 x 10 grid before a camera that sees about two thirds of them; a quarter of the
// materials are transparent.
void BuildCity() {
  Camera* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
  camera->transform()->setPosition({0, 6, -4});
  camera->transform()->setEulerAngles({20, 0, 0});
  camera->farClipPlane = 60;
  Light* sun = GameObject::Create("Sun")->AddComponent<Light>();
  sun->transform()->setEulerAngles({50, 30, 0});

  auto box = std::make_shared<Mesh>(Box());
  auto picture = std::make_shared<Texture2D>(Picture(64));
  std::vector<std::shared_ptr<Material>> materials;
  for (int i = 0; i < 8; ++i) {
    auto material = std::make_shared<Material>("lit");
    material->setMainTexture(picture);
    material->setColor(Color(0.4f + 0.07f * static_cast<float>(i), 0.8f, 1.0f - 0.1f * static_cast<float>(i), i % 4 == 3 ? 0.6f : 1.0f));
    material->SetTransparent(i % 4 == 3);
    materials.push_back(material);
  }
  for (int i = 0; i < 200; ++i) {
    int column = i % 20, row = i / 20;
    GameObject* object = GameObject::Create("Box");
    // Columns spread past the sides of the view, so many boxes are culled.
    object->transform()->setPosition({(static_cast<float>(column) - 9.5f) * 4.0f, 0.5f, static_cast<float>(row) * 5.0f + 2.0f});
    object->transform()->setEulerAngles({0, static_cast<float>(i * 17 % 90), 0});
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = box;
    renderer->setSharedMaterial(materials[static_cast<std::size_t>(i) % materials.size()]);
  }
}

void SceneFrameGlOffscreen(benchmark::State& state) {
  Log::SetSink([](LogLevel, std::string_view) {});
  std::unique_ptr<GlContext> context = GlContext::Create({.offscreen = true, .width = 1280, .height = 720});
  std::unique_ptr<GlDevice> device = context ? GlDevice::Create(*context) : nullptr;
  if (!device) {
    state.SkipWithError("no offscreen GL ES 3.0 context");
    Log::SetSink({});
    return;
  }
  World::Get().Reset();
  RenderSystem& renderer = RenderSystem::Main();
  renderer.SetDevice(device.get());
  BuildCity();
  renderer.RenderFrame();  // uploads
  glFinish();
  for (auto _ : state) {
    renderer.RenderFrame();
    glFinish();  // wall time covers the drawing, CPU time mostly the submission
  }
  state.counters["draws"] = renderer.lastFrameStats().drawCalls;
  state.counters["culled"] = renderer.lastFrameStats().culledByFrustum;
  World::Get().Reset();
  renderer.SetDevice(nullptr);
  device.reset();
  context.reset();
  Log::SetSink({});
}
BENCHMARK(SceneFrameGlOffscreen)->Unit(benchmark::kMillisecond)->UseRealTime();

// A decal bake: ten tinted, mirrored, alpha-blended quads on layer 31 rendered on demand into a
// 1024 x 1024 render texture without depth, then read back, all on the CPU.
void SoftwareDecalBake(benchmark::State& state) {
  World::Get().Reset();
  SoftwareDevice device(64, 64);
  RenderSystem& renderer = RenderSystem::Main();
  renderer.SetDevice(&device, false);
  auto target = std::make_shared<RenderTexture>(1024, 1024, 0);
  Camera* camera = GameObject::Create("CameraDiffuse")->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 0.5f;
  camera->nearClipPlane = 0;
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color::Clear();
  camera->cullingMask = 1u << 31;
  camera->targetTexture = target;
  camera->setEnabled(false);
  auto quad = std::make_shared<Mesh>(QuadMesh());
  auto picture = std::make_shared<Texture2D>(Picture(128));
  for (int i = 0; i < 10; ++i) {
    GameObject* layer = GameObject::Create("NewLayer_Diffuse");
    layer->layer = 31;
    float x = 0.3f * static_cast<float>((i * 37) % 11 - 5) / 5.0f;
    float y = 0.3f * static_cast<float>((i * 53) % 7 - 3) / 3.0f;
    layer->transform()->setPosition({x, y, 1.0f + 0.01f * static_cast<float>(i)});
    layer->transform()->setEulerAngles({0, 0, 17.0f * static_cast<float>(i)});
    layer->transform()->setLocalScale({0.4f, 0.3f, 1});
    auto material = std::make_shared<Material>("unlit");
    material->setMainTexture(picture);
    material->setMainTextureScale({i % 2 ? -1.0f : 1.0f, 1});
    material->setColor({1, 0.8f, 0.6f, 0.9f});
    material->SetVector("_Rect", {-0.45f, 0.45f, 0.9f, 0.9f});
    material->SetTransparent(true);
    auto* renderer = layer->AddComponent<MeshRenderer>();
    renderer->mesh = quad;
    renderer->setSharedMaterial(material);
  }
  for (auto _ : state) {
    camera->Render();
    std::optional<Image> baked = target->ReadPixels();
    benchmark::DoNotOptimize(baked);
  }
  World::Get().Reset();
  renderer.SetDevice(nullptr);
}
BENCHMARK(SoftwareDecalBake)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
