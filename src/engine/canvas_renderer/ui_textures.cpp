#include "engine/canvas_renderer/ui_textures.h"

#include <algorithm>

#include "engine/text/glyph_atlas.h"

namespace engine::ui {

namespace {

// Sprites are drawn scaled and between pixels, so they are filtered; their edges clamp.
constexpr TextureSettings kUiSampling{TextureWrap::Clamp, TextureWrap::Clamp, TextureFilter::Bilinear, 1};

bool HasTransparentPixels(const engine::Image& picture) {
  return std::any_of(picture.Pixels().begin(), picture.Pixels().end(), [](Rgba8 p) { return p.a == 0; });
}

}  // namespace

engine::Image BleedIntoTransparent(const engine::Image& picture) {
  engine::Image out = picture;
  const int w = picture.Width(), h = picture.Height();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (picture.At(x, y).a != 0) continue;
      int r = 0, g = 0, b = 0, weight = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if (!picture.Contains(x + dx, y + dy)) continue;
          Rgba8 n = picture.At(x + dx, y + dy);
          r += n.r * n.a;
          g += n.g * n.a;
          b += n.b * n.a;
          weight += n.a;
        }
      }
      if (weight == 0) continue;
      out.Set(x, y,
              {static_cast<std::uint8_t>(r / weight), static_cast<std::uint8_t>(g / weight),
               static_cast<std::uint8_t>(b / weight), 0});
    }
  }
  return out;
}

TextureHandle UiTextures::Sprite(RenderDevice& device, const std::shared_ptr<const engine::Image>& picture) {
  const engine::Image* key = picture.get();
  if (!key || key->Empty()) return {};
  SpriteEntry* entry = lastPicture_ == key ? lastEntry_ : nullptr;
  if (!entry) {
    entry = &sprites_[key];
    lastPicture_ = key;
    lastEntry_ = entry;
  }
  // A different picture at the address of one that was freed is a new picture.
  const bool same =
      !entry->picture.owner_before(picture) && !picture.owner_before(entry->picture) && !entry->picture.expired();
  if (!same || !entry->texture) {
    if (entry->texture) device.DestroyTexture(entry->texture);
    entry->picture = picture;
    entry->texture = HasTransparentPixels(*key) ? device.CreateTexture(BleedIntoTransparent(*key), kUiSampling)
                                                : device.CreateTexture(*key, kUiSampling);
    ++uploads_;
  }
  entry->lastUsed = frame_;
  return entry->texture;
}

TextureHandle UiTextures::AtlasPage(RenderDevice& device, const GlyphAtlas& atlas, int page) {
  if (page < 0 || page >= atlas.PageCount()) return {};
  const auto index = static_cast<std::size_t>(page);
  if (pages_.size() <= index) pages_.resize(index + 1);
  PageEntry& entry = pages_[index];
  const std::uint64_t version = atlas.PageVersion(page);
  if (entry.texture && entry.version == version) return entry.texture;
  const engine::Image& pixels = atlas.Page(page);
  if (!entry.texture || !device.UpdateTexture(entry.texture, pixels)) {
    entry.texture = device.CreateTexture(pixels, kUiSampling);
  }
  entry.version = version;
  ++uploads_;
  return entry.texture;
}

void UiTextures::EndFrame(RenderDevice& device, const GlyphAtlas& atlas) {
  ++frame_;
  const auto pageCount = static_cast<std::size_t>(atlas.PageCount());
  for (std::size_t i = pageCount; i < pages_.size(); ++i) {
    if (pages_[i].texture) device.DestroyTexture(pages_[i].texture);
  }
  if (pages_.size() > pageCount) pages_.resize(pageCount);
  for (auto it = sprites_.begin(); it != sprites_.end();) {
    if (it->second.picture.expired() || frame_ - it->second.lastUsed > kUnusedFrames) {
      if (it->second.texture) device.DestroyTexture(it->second.texture);
      it = sprites_.erase(it);
    } else {
      ++it;
    }
  }
  lastPicture_ = nullptr;
  lastEntry_ = nullptr;
}

void UiTextures::Release(RenderDevice* device) {
  if (device) {
    for (auto& [picture, entry] : sprites_) {
      if (entry.texture) device->DestroyTexture(entry.texture);
    }
    for (PageEntry& page : pages_) {
      if (page.texture) device->DestroyTexture(page.texture);
    }
  }
  sprites_.clear();
  pages_.clear();
  lastPicture_ = nullptr;
  lastEntry_ = nullptr;
}

}  // namespace engine::ui
