#pragma once

#include <gtest/gtest.h>

#include "engine/render/render_device.h"
#include "engine/render/render_test_util.h"

namespace engine::test {

// Draws the same picture on any device into a new width x height target and returns it. It uses
// what the decal camera and the UI need: tinted, mirrored, offset, clipped, blended, depth-sorted
// and rotated quads, a render target texture shown in another draw, point and bilinear sampling,
// vertex colours with a scissor, and a lit quad under a perspective camera. Sizes are chosen so
// that no point-sampled texel edge falls exactly on a pixel centre, where either answer is right.
inline Image DrawParityScene(RenderDevice& device, int width, int height) {
  namespace mp = material_property;
  RenderTargetHandle target = device.CreateRenderTarget({width, height, true});
  RenderTargetHandle baked = device.CreateRenderTarget({16, 16, false});
  MeshHandle quad = device.CreateMesh(QuadMesh());
  MeshData coloured = QuadMesh();
  coloured.colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 0.5f}};
  MeshHandle colouredQuad = device.CreateMesh(coloured);
  TextureHandle pointPicture =
      device.CreateTexture(FourColors(), {TextureWrap::Repeat, TextureWrap::Repeat, TextureFilter::Point, 1});
  TextureHandle smoothPicture =
      device.CreateTexture(FourColors(), {TextureWrap::Repeat, TextureWrap::Repeat, TextureFilter::Bilinear, 1});
  Image checker(8, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) checker.Set(x, y, (x + y) % 2 ? Rgba8{240, 200, 40, 255} : Rgba8{30, 60, 200, 160});
  }
  TextureHandle checkerTexture =
      device.CreateTexture(checker, {TextureWrap::Mirror, TextureWrap::Clamp, TextureFilter::Point, 1});
  EXPECT_TRUE(target && baked && quad && colouredQuad && pointPicture && smoothPicture && checkerTexture);

  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  const glm::mat4 ortho = OrthoCamera(0.5f * aspect, 0.5f);
  ShaderHandle unlit = device.FindShader("unlit");
  auto draw = [&](MeshHandle mesh, ShaderHandle shader, const MaterialParams& material, const glm::mat4& model,
                  BlendMode blend = BlendMode::Opaque, bool depthTest = false) {
    DrawCall call;
    call.mesh = mesh;
    call.shader = shader;
    call.material = &material;
    call.model = model;
    call.viewProjection = ortho;
    call.blend = blend;
    call.depthTest = depthTest;
    EXPECT_TRUE(device.Draw(call));
    return call;
  };

  // A decal bake: a mirrored, tinted layer and a clipped, half-transparent layer over it.
  EXPECT_TRUE(device.SetRenderTarget(baked));
  device.Clear({glm::vec4(0), std::nullopt});
  const glm::mat4 bakeCamera = OrthoCamera(0.5f, 0.5f);
  MaterialParams layer1, layer2;
  layer1.SetTexture(mp::kMainTexture, pointPicture);
  layer1.SetTextureScale(mp::kMainTexture, {-1, 1});
  layer1.SetColor(mp::kColor, {1, 0.8f, 0.6f, 1});
  layer2.SetTexture(mp::kMainTexture, checkerTexture);
  layer2.SetVector(mp::kClipRect, {-0.3f, 0.3f, 0.45f, 0.5f});
  DrawCall bake = draw(quad, unlit, layer1, QuadAt(0, 0, 1.01f, 0.75f, 0.75f));
  bake.viewProjection = bakeCamera;
  bake.material = &layer2;
  bake.model = QuadAt(0.05f, 0, 1.0f, 0.8f, 0.7f, 30);
  bake.blend = BlendMode::Alpha;
  EXPECT_TRUE(device.Draw(bake));

  EXPECT_TRUE(device.SetRenderTarget(target));
  device.Clear({glm::vec4(0.1f, 0.2f, 0.3f, 1), 1.0f});

  MaterialParams tinted;
  tinted.SetTexture(mp::kMainTexture, pointPicture);
  tinted.SetColor(mp::kColor, {0.9f, 0.7f, 1, 1});
  draw(quad, unlit, tinted, QuadAt(-0.3f * aspect, 0.25f, 2, 0.35f, 0.4f));

  MaterialParams mirrored;
  mirrored.SetTexture(mp::kMainTexture, smoothPicture);
  mirrored.SetTextureScale(mp::kMainTexture, {-1, -1});
  mirrored.SetTextureOffset(mp::kMainTexture, {0.25f, 0});
  draw(quad, unlit, mirrored, QuadAt(0.05f, 0.25f, 2, 0.4f, 0.4f, 15));

  MaterialParams shownBake;
  shownBake.SetTexture(mp::kMainTexture, device.RenderTargetTexture(baked));
  draw(quad, unlit, shownBake, QuadAt(0.3f * aspect, -0.2f, 2, 0.45f, 0.45f), BlendMode::Alpha);

  // Depth: the nearer quad is drawn first and must still cover the farther one.
  MaterialParams nearMaterial, farMaterial;
  nearMaterial.SetColor(mp::kColor, {0.9f, 0.2f, 0.2f, 1});
  farMaterial.SetColor(mp::kColor, {0.2f, 0.9f, 0.2f, 1});
  draw(quad, unlit, nearMaterial, QuadAt(-0.25f, -0.2f, 1.5f, 0.3f, 0.3f), BlendMode::Opaque, true);
  draw(quad, unlit, farMaterial, QuadAt(-0.15f, -0.25f, 1.6f, 0.3f, 0.3f), BlendMode::Opaque, true);

  MaterialParams glass;
  glass.SetColor(mp::kColor, {1, 1, 1, 0.35f});
  draw(quad, unlit, glass, QuadAt(-0.2f, -0.1f, 1.2f, 0.5f, 0.15f), BlendMode::Alpha);

  // UI: vertex colours and a scissor.
  MaterialParams ui;
  ui.SetTexture(mp::kMainTexture, checkerTexture);
  ui.SetColor(mp::kColor, {1, 1, 1, 0.9f});
  DrawCall uiCall = draw(colouredQuad, device.FindShader("ui"), ui, QuadAt(0, -0.38f, 0.5f, 0.87f * aspect, 0.2f),
                         BlendMode::Alpha);
  uiCall.scissor = PixelRect{width / 4, 0, width / 2, height};
  uiCall.model = QuadAt(0, 0.42f, 0.5f, 0.87f * aspect, 0.12f);
  EXPECT_TRUE(device.Draw(uiCall));

  // A lit, textured quad seen in perspective, with a decal overlay.
  MaterialParams lit;
  lit.SetTexture(mp::kMainTexture, checkerTexture);
  lit.SetTextureScale(mp::kMainTexture, {2, 2});
  lit.SetColor(mp::kColor, {0.8f, 0.8f, 0.8f, 1});
  lit.SetTexture(mp::kDecalTexture, device.RenderTargetTexture(baked));
  lit.SetColor(mp::kEmission, {0.05f, 0, 0, 1});
  device.SetLighting({glm::vec3(0.3f, -0.5f, 0.8f), glm::vec3(0.9f, 0.85f, 0.8f), glm::vec3(0.15f, 0.15f, 0.2f)});
  DrawCall litCall;
  litCall.mesh = quad;
  litCall.shader = device.FindShader("lit");
  litCall.material = &lit;
  litCall.model = glm::rotate(QuadAt(0.15f, 0.0f, 2.2f, 1.0f, 1.0f), glm::radians(55.0f), glm::vec3(0, 1, 0));
  litCall.viewProjection = PerspectiveCamera(50, aspect);
  litCall.cull = CullMode::Back;
  EXPECT_TRUE(device.Draw(litCall));

  std::optional<Image> result = device.ReadPixels(target);
  EXPECT_TRUE(result);
  device.DestroyRenderTarget(target);
  device.DestroyRenderTarget(baked);
  return result ? *result : Image();
}

}  // namespace engine::test
