#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/platform/image.h"

namespace engine {

// PNG files of any colour type and bit depth decode to RGBA8 (grey is widened, palettes expanded,
// missing alpha becomes opaque, 16-bit samples are scaled to 8 bits). Pictures wider or taller
// than this are refused so that a forged header cannot ask for gigabytes.
inline constexpr int kMaxPngSide = 16384;

// Decodes PNG bytes; nothing (and an error line) when the bytes are not a readable PNG.
std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes);
// Encodes an 8-bit RGBA PNG; nothing (and an error line) for an empty image.
std::optional<std::vector<std::uint8_t>> EncodePng(const Image& image);

// File forms of the above. SavePng replaces the file atomically and creates missing folders.
std::optional<Image> LoadPng(const std::filesystem::path& path);
[[nodiscard]] bool SavePng(const std::filesystem::path& path, const Image& image);

}  // namespace engine
