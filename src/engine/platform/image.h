#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// One pixel of 8-bit red, green, blue and alpha, not premultiplied.
struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

// A CPU-side RGBA8 picture. Row 0 is the top row; pixels of a row are left to right and rows are
// stored one after another without padding.
class Image {
 public:
  Image() = default;
  // A width x height picture filled with `fill`; negative sizes give an empty picture.
  Image(int width, int height, Rgba8 fill = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return pixels_.empty(); }

  // Pixel access; the coordinates must lie inside the picture.
  Rgba8 At(int x, int y) const { return pixels_[Index(x, y)]; }
  void Set(int x, int y, Rgba8 color) { pixels_[Index(x, y)] = color; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  std::span<Rgba8> Pixels() { return pixels_; }
  std::span<const Rgba8> Pixels() const { return pixels_; }
  std::span<Rgba8> Row(int y) { return Pixels().subspan(Index(0, y), static_cast<std::size_t>(width_)); }
  std::span<const Rgba8> Row(int y) const {
    return Pixels().subspan(Index(0, y), static_cast<std::size_t>(width_));
  }

  void Fill(Rgba8 color);
  // Swaps the top and bottom rows, and so on inwards (GL reads and writes bottom row first).
  void FlipVertically();

  friend bool operator==(const Image&, const Image&) = default;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba8> pixels_;
};

static_assert(sizeof(Rgba8) == 4, "Rgba8 pixels are uploaded to the GPU as packed bytes");

}  // namespace engine
