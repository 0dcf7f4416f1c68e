#include "engine/platform/image.h"

#include <algorithm>

namespace engine {

Image::Image(int width, int height, Rgba8 fill) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

void Image::Fill(Rgba8 color) { std::fill(pixels_.begin(), pixels_.end(), color); }

void Image::FlipVertically() {
  for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(Row(top).begin(), Row(top).end(), Row(bottom).begin());
  }
}

}  // namespace engine
