#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/image.h"

namespace engine {
class RenderTexture;
class Texture2D;
}  // namespace engine

namespace game {

// The decal render target holds colours premultiplied by their alpha (layers are blended over a
// clear target); the baked texture keeps them as a PNG does, not premultiplied: a half-covered
// red pixel is (255, 0, 0, 128), and a pixel no decal covers is transparent black.
void UnpremultiplyAlpha(engine::Image& image);

// The other way: each colour times its alpha, as the render target holds them and the lit
// shader's "_DecalTex" overlay expects (a premultiplied picture also filters without dark or
// light fringes where it fades out).
void PremultiplyAlpha(engine::Image& image);

// The target's pixels, top row first (the texture's top edge, y = 0), not premultiplied; an
// empty picture (and an error line) when the target cannot be read.
engine::Image ReadDecalTarget(engine::RenderTexture& target);

// A PNG file read into a texture of premultiplied colours (see PremultiplyAlpha), clamped at
// its edges, mipmapped with anisotropic filtering 9;
// null when the file does not exist, is not a PNG or is wider or higher than `maxSide` (the
// last two logged). The size is read from the file's header before anything is decoded.
std::shared_ptr<engine::Texture2D> LoadDecalImage(const std::filesystem::path& filePath, int maxSide = 16384);

}  // namespace game
