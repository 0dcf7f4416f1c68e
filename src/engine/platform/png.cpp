#include "engine/platform/png.h"

#include <png.h>

#include <string_view>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

// libpng's simplified API keeps its state in png_image; this frees it on every path out.
struct PngImage {
  png_image image{};
  PngImage() {
    image.version = PNG_IMAGE_VERSION;
    image.opaque = nullptr;
  }
  ~PngImage() { png_image_free(&image); }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;
};

png_int_32 RowStride(const Image& image) { return image.Width() * 4; }

}  // namespace

std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes) {
  PngImage png;
  if (bytes.empty() || !png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size())) {
    Log::Error("cannot decode PNG: {}", bytes.empty() ? "no data" : png.image.message);
    return std::nullopt;
  }
  if (png.image.width == 0 || png.image.height == 0 || png.image.width > kMaxPngSide ||
      png.image.height > kMaxPngSide) {
    Log::Error("cannot decode PNG: size {} x {} is out of range", png.image.width, png.image.height);
    return std::nullopt;
  }
  png.image.format = PNG_FORMAT_RGBA;
  // Without this, 16-bit files lacking gamma information are taken as linear light and
  // re-encoded; the game's pictures are sRGB at every bit depth.
  png.image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  Image image(static_cast<int>(png.image.width), static_cast<int>(png.image.height));
  if (!png_image_finish_read(&png.image, nullptr, image.Pixels().data(), RowStride(image), nullptr)) {
    Log::Error("cannot decode PNG: {}", png.image.message);
    return std::nullopt;
  }
  return image;
}

std::optional<std::vector<std::uint8_t>> EncodePng(const Image& image) {
  if (image.Empty()) {
    Log::Error("cannot encode an empty image as PNG");
    return std::nullopt;
  }
  PngImage png;
  png.image.width = static_cast<png_uint_32>(image.Width());
  png.image.height = static_cast<png_uint_32>(image.Height());
  png.image.format = PNG_FORMAT_RGBA;
  const void* pixels = image.Pixels().data();
  // Room for the worst case up front, so the picture is compressed once (asking libpng for the
  // exact size first would compress it twice).
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png.image);
  std::vector<std::uint8_t> bytes(size);
  if (!png_image_write_to_memory(&png.image, bytes.data(), &size, 0, pixels, RowStride(image), nullptr)) {
    Log::Error("cannot encode PNG: {}", png.image.message);
    return std::nullopt;
  }
  bytes.resize(size);
  return bytes;
}

std::optional<Image> LoadPng(const std::filesystem::path& path) {
  auto bytes = files::ReadBytes(path);
  if (!bytes) {
    Log::Error("cannot read PNG file {}", path.string());
    return std::nullopt;
  }
  auto image = DecodePng(*bytes);
  if (!image) Log::Error("{} is not a readable PNG", path.string());
  return image;
}

bool SavePng(const std::filesystem::path& path, const Image& image) {
  auto bytes = EncodePng(image);
  if (!bytes) return false;
  return files::WriteAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

}  // namespace engine
