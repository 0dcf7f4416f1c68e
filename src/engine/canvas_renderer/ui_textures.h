#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/platform/image.h"
#include "engine/render/render_device.h"

namespace engine {
class GlyphAtlas;
}

namespace engine::ui {

// The device textures the UI samples: one per sprite picture, uploaded when first drawn and
// dropped once the picture is gone or has not been drawn for a while, and one per glyph atlas
// page, uploaded again whenever the page's version changes. All live on one device at a time.
class UiTextures {
 public:
  // Frames a sprite texture stays on the device without being drawn.
  static constexpr int kUnusedFrames = 600;

  // The texture of a picture on `device`, uploaded on first use (empty when the device refuses).
  TextureHandle Sprite(RenderDevice& device, const std::shared_ptr<const engine::Image>& picture);
  // The texture of an atlas page, uploaded first when the page changed since (empty for a page
  // the atlas does not have).
  TextureHandle AtlasPage(RenderDevice& device, const GlyphAtlas& atlas, int page);

  // Ends a frame: textures of pictures that are gone, or unused for kUnusedFrames, go, and so
  // do those of atlas pages the atlas no longer has.
  void EndFrame(RenderDevice& device, const GlyphAtlas& atlas);
  // Destroys every texture on `device` (null: the device is gone; the handles are forgotten).
  void Release(RenderDevice* device);

  // Uploads done since the counter was last taken.
  int TakeUploadCount() {
    int n = uploads_;
    uploads_ = 0;
    return n;
  }
  std::size_t spriteTextureCount() const { return sprites_.size(); }

 private:
  struct SpriteEntry {
    std::weak_ptr<const engine::Image> picture;  // tells a picture freed (and its address reused) apart
    TextureHandle texture;
    int lastUsed = 0;
  };
  struct PageEntry {
    TextureHandle texture;
    std::uint64_t version = 0;
  };

  std::unordered_map<const engine::Image*, SpriteEntry> sprites_;
  const engine::Image* lastPicture_ = nullptr;  // the previous lookup, which the next often repeats
  SpriteEntry* lastEntry_ = nullptr;
  std::vector<PageEntry> pages_;
  int frame_ = 0;
  int uploads_ = 0;
};

// A copy of a picture whose fully transparent pixels take the colour of their visible
// neighbours, so that filtering at a shape's edge fades its own colour out instead of blending
// towards the (usually black) colour of the empty pixels.
engine::Image BleedIntoTransparent(const engine::Image& picture);

}  // namespace engine::ui
