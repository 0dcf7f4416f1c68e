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

// The target's pixels, top row first (the texture's top edge, y = 0), not premultiplied; an
// empty picture (and an error line) when the target cannot be read.
engine::Image ReadDecalTarget(engine::RenderTexture& target);

// A PNG file read into a texture, clamped at its edges; null when the file does not exist or is
// not a PNG (logged).
std::shared_ptr<engine::Texture2D> LoadDecalImage(const std::filesystem::path& filePath);

}  // namespace game
