/*
 * Turns the code-drawn decals into what the game uses: a priced category list with thumbnail
 * sprites, full-size pictures, and textures found by address. DecalCategories takes the list from
 * the JSON file, or the built-in one if that fails, and then adds the thumbnails. A texture
 * request goes from DecalTexture through DecalPicture to art::OfCategory and Paint, with
 * cache::PaintOnce around the painting. The category list stays for the life of the program,
 * whereas textures are only remembered weakly and live as long as their users hold them.
 */
#include "content/decals/decal_catalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string>

#include "content/asset_paths.h"
#include "content/cache/cached_art.h"
#include "content/decals/decal_art.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/render/scene/texture_2d.h"
#include "engine/ui/sprite.h"
#include "game/decals/decal_images.h"

namespace content::decals {
namespace {

constexpr int kThumbnailSize = 128;

// Full size: 512 pixels on the long side, 1024 for pieces at least twice as wide as high, so
// that a side-long stripe stays sharp across the 1024-pixel body texture.
int PictureHeight(float aspect) {
  // An aspect of 4 gives 256 rows for a width of 1024, 1.5 gives 341 for 512, and anything taller
  // than wide gets 512 rows.
  if (aspect >= 2.0f) return static_cast<int>(std::lround(1024.0f / aspect));
  return aspect >= 1.0f ? static_cast<int>(std::lround(512.0f / aspect)) : 512;
}

int ThumbnailHeight(float aspect) {
  // The minimum of 8 rows keeps very flat pieces visible. An aspect of 6 gives 21 rows, and 0.78
  // gives the full 128.
  return aspect >= 1.0f ? std::max(8, static_cast<int>(std::lround(kThumbnailSize / aspect))) : kThumbnailSize;
}

// The thumbnails of a category side by side in one picture (one cache file per category).
std::vector<std::shared_ptr<engine::ui::Sprite>> Thumbnails(const std::string& category) {
  // The drawings are needed even when the sheet comes from the cache, because their count and
  // aspects decide where the sprites are cut below.
  const std::vector<Drawing> drawings = art::OfCategory(category);
  const int count = static_cast<int>(drawings.size());
  const engine::Image sheet = cache::PaintOnce("decal-thumbs-" + category, [&] {
    // At least one cell wide, so a category without drawings does not ask for an image of zero
    // width.
    engine::Image out(kThumbnailSize * std::max(count, 1), kThumbnailSize);
    for (int i = 0; i < count; ++i) {
      const engine::Image thumb = Paint(drawings[static_cast<std::size_t>(i)], ThumbnailHeight(drawings[static_cast<std::size_t>(i)].aspect));
      // Centres the thumbnail in its square cell. The sprite areas below repeat this placement
      // from the aspect alone, so the two must change together.
      const int ox = i * kThumbnailSize + (kThumbnailSize - thumb.Width()) / 2;
      const int oy = (kThumbnailSize - thumb.Height()) / 2;
      for (int y = 0; y < thumb.Height(); ++y) {
        for (int x = 0; x < thumb.Width(); ++x) {
          // ox is negative in the first cell if a thumbnail is at least two pixels wider than it,
          // hence the bounds test.
          if (out.Contains(ox + x, oy + y)) out.Set(ox + x, oy + y, thumb.At(x, y));
        }
      }
    }
    return out;
  });
  // One shared picture serves all the category's sprites, which differ only in their area.
  auto picture = std::make_shared<const engine::Image>(sheet);
  std::vector<std::shared_ptr<engine::ui::Sprite>> sprites;
  for (int i = 0; i < count; ++i) {
    const float h = static_cast<float>(ThumbnailHeight(drawings[static_cast<std::size_t>(i)].aspect));
    // Rounding the height can push the width past the cell: an aspect of 5 gives 26 rows and 130
    // columns, cut to 128. An aspect of 0.78 gives 100 columns, starting 14 into the cell.
    const float w = std::min(static_cast<float>(kThumbnailSize), std::round(h * drawings[static_cast<std::size_t>(i)].aspect));
    const engine::ui::Rect area{static_cast<float>(i * kThumbnailSize) + std::floor((kThumbnailSize - w) / 2),
                                std::floor((kThumbnailSize - h) / 2), w, h};
    sprites.push_back(engine::ui::Sprite::Create(picture, area, {0, 0, 0, 0}, category + "/" + std::to_string(i)));
  }
  return sprites;
}

// Used when the categories file cannot be read: the same list, so the editor still works.
game::DecalCategoryData BuiltInCategories() {
  game::DecalCategoryData data;
  const std::pair<const char*, int> named[] = {{"Abstract", 300}, {"Stripes", 400}, {"Flames", 650}, {"Numbers", 250},
                                               {"Letters", 250},  {"Tribal", 500},  {"Racing", 450}};
  for (const auto& [name, price] : named) {
    // The index is the list's size before the push, hence the entry's own position. The
    // string_view makes the test compare text, not pointers.
    data.categories.push_back({name, static_cast<int>(data.categories.size()), price, std::string_view(name) != "Flames", {}});
  }
  return data;
}

}  // namespace

std::optional<game::DecalCategoryData> LoadCategories(const std::filesystem::path& file) {
  std::optional<std::string> text = engine::files::ReadText(file);
  if (!text) {
    engine::Log::Error("decal categories: {} cannot be read", file.string());
    return std::nullopt;
  }
  // With exceptions off, bad JSON yields a discarded value that is not an object, so syntax errors
  // end in the same check as a missing list.
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  const nlohmann::json* list = json.is_object() && json.contains("categories") ? &json["categories"] : nullptr;
  if (!list || !list->is_array() || list->empty()) {
    engine::Log::Error("decal categories: {} has no list \"categories\"", file.string());
    return std::nullopt;
  }
  game::DecalCategoryData data;
  for (const nlohmann::json& entry : *list) {
    // value() throws on anything but an object, so is_object must come first. A missing key yields
    // null, which fails the type test.
    if (!entry.is_object() || !entry.value("name", nlohmann::json()).is_string() ||
        !entry.value("price", nlohmann::json()).is_number_integer() || !entry.value("isColor", nlohmann::json()).is_boolean()) {
      engine::Log::Error("decal categories: {}: category {} needs a name, a whole price and isColor", file.string(),
                         data.categories.size());
      // One bad entry rejects the whole file, so callers never get a partial list.
      return std::nullopt;
    }
    game::DecalCategory category;
    category.name = entry["name"].get<std::string>();
    category.index = static_cast<int>(data.categories.size());
    // Read as 64 bits so the range test sees the real number: 3000000000 is refused here instead
    // of being narrowed to int first.
    const auto price = entry["price"].get<std::int64_t>();
    if (price < 0 || price > 1'000'000'000 || art::OfCategory(category.name).empty()) {
      engine::Log::Error("decal categories: {}: category \"{}\" has no art or a price out of range", file.string(),
                         category.name);
      return std::nullopt;
    }
    category.price = static_cast<int>(price);
    category.isColor = entry["isColor"].get<bool>();
    data.categories.push_back(std::move(category));
  }
  return data;
}

const game::DecalCategoryData& DecalCategories() {
  static const game::DecalCategoryData data = [] {
    // value_or builds its argument even when the file loads; that is cheap, as thumbnails are only
    // painted in the loop below, for whichever list was chosen.
    game::DecalCategoryData d = LoadCategories(AssetDirectory() / kAssetFile).value_or(BuiltInCategories());
    for (game::DecalCategory& category : d.categories) category.thumbnails = Thumbnails(category.name);
    return d;
  }();
  return data;
}

engine::Image DecalPicture(std::string_view category, int index) {
  std::vector<Drawing> drawings = art::OfCategory(category);
  // Checked before the cache is asked, so an unknown category or index never becomes a cache key.
  if (index < 0 || index >= static_cast<int>(drawings.size())) return {};
  const Drawing& drawing = drawings[static_cast<std::size_t>(index)];
  return cache::PaintOnce("decal-" + std::string(category) + "-" + std::to_string(index),
                          [&] { return Paint(drawing, PictureHeight(drawing.aspect)); });
}

std::shared_ptr<engine::Texture2D> DecalTexture(std::string_view address) {
  // "<category>/<index>.png"
  const std::size_t slash = address.find('/');
  if (slash == std::string_view::npos || !address.ends_with(".png")) return nullptr;
  const std::string_view category = address.substr(0, slash);
  // For "Flames/3.png" the slash is at 6 and the length is 12, leaving one character, "3". The
  // suffix has no slash, so the length cannot go below zero.
  const std::string_view digits = address.substr(slash + 1, address.size() - slash - 1 - 4);
  int index = -1;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // The whole text must be a number, so "3x" or a second slash fails. "-1" does parse, and
  // DecalPicture's range check turns it away.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return nullptr;

  // Weak pointers let a texture go once its last user drops it; the next request paints or fetches
  // it again and overwrites the expired entry. std::less<> allows lookup by string_view without
  // building a string.
  static std::map<std::string, std::weak_ptr<engine::Texture2D>, std::less<>> loaded;
  if (auto it = loaded.find(address); it != loaded.end()) {
    if (auto texture = it->second.lock()) return texture;
  }
  engine::Image picture = DecalPicture(category, index);
  if (picture.Empty()) return nullptr;
  // Mipmapped: a decal is usually drawn well below its full size.
  auto texture = std::make_shared<engine::Texture2D>(
      std::move(picture),
      engine::TextureSettings{engine::TextureWrap::Clamp, engine::TextureWrap::Clamp, engine::TextureFilter::Trilinear, 4});
  texture->name = std::string(address);
  loaded[std::string(address)] = texture;
  return texture;
}

// Hands over the function itself, so no picture is made until an address is asked for.
void InstallDecalImages() { game::DecalImages::SetSource(&DecalTexture); }

}  // namespace content::decals
