// Speed of the render back ends: software quad fill rate, and a GL offscreen frame drawn and read
// back as a screenshot would be.

#include <benchmark/benchmark.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <memory>

#include "engine/core/log.h"
#include "engine/render/gl/gl_context.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/soft/soft_device.h"

namespace engine {
namespace {

namespace mp = material_property;

glm::mat4 Camera() {
  return glm::ortho(-0.5f, 0.5f, -0.5f, 0.5f, 0.0f, 10.0f) * glm::scale(glm::mat4(1), {1, 1, -1});
}

glm::mat4 Layer(int i, float size) {
  float x = 0.3f * static_cast<float>((i * 37) % 11 - 5) / 5.0f;
  float y = 0.3f * static_cast<float>((i * 53) % 7 - 3) / 3.0f;
  glm::mat4 m = glm::translate(glm::mat4(1), {x, y, 1.0f + 0.01f * static_cast<float>(i)});
  m = glm::rotate(m, glm::radians(17.0f * static_cast<float>(i)), {0, 0, 1});
  return glm::scale(m, {size, size, 1});
}

Image Picture() {
  Image image(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      image.Set(x, y, {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 128,
                       static_cast<std::uint8_t>((x ^ y) * 4)});
    }
  }
  return image;
}

// Draws `layers` alpha-blended, tinted, mirrored, clipped decal quads, each covering `size` x
// `size` of the view, into a square target of range(0) pixels, like a decal bake.
struct DecalScene {
  RenderTargetHandle target;
  MeshHandle quad;
  ShaderHandle unlit;
  MaterialParams material;

  DecalScene(RenderDevice& device, int resolution, TextureFilter filter) {
    target = device.CreateRenderTarget({resolution, resolution, false});
    quad = device.CreateMesh(QuadMesh());
    unlit = device.FindShader("unlit");
    material.SetTexture(mp::kMainTexture,
                        device.CreateTexture(Picture(), {TextureWrap::Repeat, TextureWrap::Repeat, filter, 1}));
    material.SetTextureScale(mp::kMainTexture, {-1, 1});
    material.SetColor(mp::kColor, {1, 0.8f, 0.6f, 0.9f});
    material.SetVector(mp::kClipRect, {-0.45f, 0.45f, 0.9f, 0.9f});
  }

  void Draw(RenderDevice& device, int layers, float size) const {
    device.SetRenderTarget(target);
    device.Clear({glm::vec4(0), std::nullopt});
    DrawCall call;
    call.mesh = quad;
    call.shader = unlit;
    call.material = &material;
    call.viewProjection = Camera();
    call.blend = BlendMode::Alpha;
    call.depthTest = false;
    for (int i = layers - 1; i >= 0; --i) {
      call.model = Layer(i, size);
      device.Draw(call);
    }
  }
};

void BM_SoftwareQuadFill(benchmark::State& state) {
  const int resolution = static_cast<int>(state.range(0));
  const auto filter = state.range(1) ? TextureFilter::Bilinear : TextureFilter::Point;
  SoftwareDevice device(8, 8);
  DecalScene scene(device, resolution, filter);
  constexpr int kLayers = 8;
  constexpr float kSize = 0.5f;
  for (auto _ : state) {
    scene.Draw(device, kLayers, kSize);
    benchmark::ClobberMemory();
  }
  // Each layer covers kSize^2 of the target, less what the clip rectangle removes.
  const double pixels = kLayers * kSize * kSize * resolution * resolution;
  state.counters["pixels/s"] = benchmark::Counter(pixels * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SoftwareQuadFill)->Args({256, 0})->Args({1024, 0})->Args({1024, 1})->Unit(benchmark::kMillisecond);

void BM_SoftwareBakeAndReadBack(benchmark::State& state) {
  SoftwareDevice device(8, 8);
  DecalScene scene(device, 1024, TextureFilter::Bilinear);
  for (auto _ : state) {
    scene.Draw(device, 4, 0.1f);
    benchmark::DoNotOptimize(device.ReadPixels(scene.target));
  }
}
BENCHMARK(BM_SoftwareBakeAndReadBack)->Unit(benchmark::kMillisecond);

// A 1280 x 720 offscreen frame: clear, 50 blended quads, then the read-back a screenshot does.
void BM_GlOffscreenFrameAndReadBack(benchmark::State& state) {
  auto previous = Log::SetSink([](LogLevel, std::string_view) {});
  auto context = GlContext::Create({.offscreen = true, .width = 1280, .height = 720});
  auto device = context ? GlDevice::Create(*context) : nullptr;
  Log::SetSink(std::move(previous));
  if (!device) {
    state.SkipWithError("no offscreen GL context");
    return;
  }
  DecalScene scene(*device, 16, TextureFilter::Bilinear);  // only its quad, program and material
  DrawCall call;
  call.mesh = scene.quad;
  call.shader = scene.unlit;
  call.material = &scene.material;
  call.viewProjection = Camera();
  call.blend = BlendMode::Alpha;
  call.depthTest = false;
  const bool readBack = state.range(0) != 0;
  for (auto _ : state) {
    device->SetRenderTarget({});
    device->Clear({glm::vec4(0.2f, 0.3f, 0.4f, 1), 1.0f});
    for (int i = 0; i < 50; ++i) {
      call.model = Layer(i, 0.4f);
      device->Draw(call);
    }
    if (readBack) {
      benchmark::DoNotOptimize(device->ReadPixels({}));
    } else {
      glFinish();
    }
  }
  state.SetLabel(context->Renderer());
}
BENCHMARK(BM_GlOffscreenFrameAndReadBack)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
