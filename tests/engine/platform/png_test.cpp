#include "engine/platform/png.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Every byte value appears in every channel, with transparent and half-transparent pixels.
Image Gradient(int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      auto v = static_cast<std::uint8_t>((x + y * width) % 256);
      image.Set(x, y, {v, static_cast<std::uint8_t>(255 - v), static_cast<std::uint8_t>(v * 7), v});
    }
  }
  return image;
}

// Writes a PNG in another colour format with libpng, as other tools would.
std::vector<std::uint8_t> WriteWithLibpng(const void* pixels, int width, int height, png_uint_32 format) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = format;
  png_alloc_size_t size = 0;
  EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, pixels, 0, nullptr));
  std::vector<std::uint8_t> bytes(size);
  EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, nullptr));
  bytes.resize(size);
  return bytes;
}

// Stores a big-endian 32-bit value, as PNG does.
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// PNG signature (8), IHDR length and type (8), then width and height; the CRC follows the 13
// data bytes. Rewrites the size and fixes the CRC so only the size is wrong.
std::vector<std::uint8_t> WithHeaderSize(std::vector<std::uint8_t> bytes, std::uint32_t width, std::uint32_t height) {
  PutU32(bytes, 16, width);
  PutU32(bytes, 20, height);
  PutU32(bytes, 29, static_cast<std::uint32_t>(crc32(0, bytes.data() + 12, 17)));
  return bytes;
}

class LogSilencer {
 public:
  LogSilencer() : previous_(Log::SetSink([this](LogLevel level, std::string_view) { errors += level == LogLevel::Error; })) {}
  ~LogSilencer() { Log::SetSink(std::move(previous_)); }
  int errors = 0;

 private:
  Log::Sink previous_;
};

TEST(Png, EncodedImagesDecodeToTheSamePixels) {
  for (auto [width, height] : {std::pair{1, 1}, std::pair{17, 5}, std::pair{64, 64}}) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    Image image = Gradient(width, height);
    std::optional<std::vector<std::uint8_t>> bytes = EncodePng(image);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes->begin(), bytes->begin() + 4),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'}));
    std::optional<Image> decoded = DecodePng(*bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, image);
  }
}

TEST(Png, SavedFilesLoadBackAndReplaceOlderOnes) {
  fs::path dir = fs::temp_directory_path() / "marvek_png_test" / "nested";
  fs::remove_all(dir.parent_path());
  fs::path path = dir / "0tex.png";
  ASSERT_TRUE(SavePng(path, Gradient(3, 3)));
  ASSERT_TRUE(SavePng(path, Gradient(8, 2)));
  std::optional<Image> loaded = LoadPng(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded, Gradient(8, 2));
  fs::remove_all(dir.parent_path());
}

TEST(Png, OtherColourFormatsWidenToRgba) {
  const std::uint8_t grey[] = {0, 128, 255, 7};
  std::optional<Image> fromGrey = DecodePng(WriteWithLibpng(grey, 2, 2, PNG_FORMAT_GRAY));
  ASSERT_TRUE(fromGrey);
  EXPECT_EQ(fromGrey->At(1, 0), (Rgba8{128, 128, 128, 255}));
  EXPECT_EQ(fromGrey->At(1, 1), (Rgba8{7, 7, 7, 255}));

  const std::uint8_t rgb[] = {10, 20, 30, 200, 100, 50};
  std::optional<Image> fromRgb = DecodePng(WriteWithLibpng(rgb, 2, 1, PNG_FORMAT_RGB));
  ASSERT_TRUE(fromRgb);
  EXPECT_EQ(fromRgb->At(0, 0), (Rgba8{10, 20, 30, 255}));
  EXPECT_EQ(fromRgb->At(1, 0), (Rgba8{200, 100, 50, 255}));
}

TEST(Png, SixteenBitSamplesScaleWithoutGammaChanges) {
  // A 16-bit file without gamma information, written with libpng's full API.
  fs::path path = fs::temp_directory_path() / "marvek_png_16bit.png";
  FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file);
  png_set_IHDR(png, info, 1, 1, 16, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_byte row[] = {0x80, 0x80, 0x40, 0x40, 0xFF, 0xFF, 0x80, 0x80};  // big-endian samples
  png_write_row(png, row);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);

  std::optional<Image> image = LoadPng(path);
  fs::remove(path);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->At(0, 0), (Rgba8{128, 64, 255, 128}));
}

TEST(Png, BadDataIsRefusedWithAnError) {
  std::vector<std::uint8_t> good = *EncodePng(Gradient(16, 16));
  std::vector<std::uint8_t> corrupt = good;
  for (std::size_t i = good.size() / 2; i < good.size() / 2 + 16; ++i) corrupt[i] ^= 0x5A;
  const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {"no bytes", {}},
      {"text", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}},
      {"signature only", {std::begin(signature), std::end(signature)}},
      {"cut in half", {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)}},
      {"corrupted image data", corrupt},
      {"too wide", WithHeaderSize(good, kMaxPngSide + 1, 16)},
      {"zero height", WithHeaderSize(good, 16, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogSilencer log;
    EXPECT_FALSE(DecodePng(c.bytes));
    EXPECT_GE(log.errors, 1);
  }
  LogSilencer log;
  EXPECT_TRUE(DecodePng(WithHeaderSize(good, 16, 16))) << "the header rewrite alone keeps the file valid";
}

TEST(Png, MissingFilesAndEmptyImagesFailWithAnError) {
  LogSilencer log;
  EXPECT_FALSE(LoadPng(fs::temp_directory_path() / "marvek_no_such_file.png"));
  EXPECT_FALSE(EncodePng(Image()));
  EXPECT_FALSE(SavePng(fs::temp_directory_path() / "marvek_empty.png", Image()));
  EXPECT_FALSE(files::Exists(fs::temp_directory_path() / "marvek_empty.png"));
  EXPECT_EQ(log.errors, 3);
}

}  // namespace
}  // namespace engine
