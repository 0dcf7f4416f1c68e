#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/platform/image.h"
#include "game/decals/decal_category.h"

namespace engine {
class Texture2D;
}

namespace content::decals {

// The shipped decal categories: names, prices and colour flags from assets/decals/categories.json
// (kAssetFile), the images of each drawn by code (decal_art.h), a thumbnail per image. Built on
// first use and kept.
const game::DecalCategoryData& DecalCategories();

inline constexpr std::string_view kAssetFile = "decals/categories.json";

// Reads a categories file; the categories without thumbnails. Nothing (logged) when it is
// missing or malformed, or names a category no art exists for.
std::optional<game::DecalCategoryData> LoadCategories(const std::filesystem::path& file);

// The picture of image `index` of a category at its full size (long side 512 or, for the long
// side pieces, 1024 pixels), painted once and kept in the start-up cache. Empty for an unknown
// category or index.
engine::Image DecalPicture(std::string_view category, int index);

// The texture at an image address ("<category>/<index>.png"); null when the address names no
// image. Textures in use are shared.
std::shared_ptr<engine::Texture2D> DecalTexture(std::string_view address);

// Makes DecalTexture the source of the decal layers' image loads.
void InstallDecalImages();

}  // namespace content::decals
