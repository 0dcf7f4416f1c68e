#include "engine/platform/image.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Row y of the test pictures is filled with the value y.
Image Rows(int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.Set(x, y, {static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x), 0, 255});
  }
  return image;
}

TEST(Image, FlipVerticallyReversesRowsAndKeepsColumns) {
  for (int height : {1, 2, 3, 6}) {
    SCOPED_TRACE(height);
    Image image = Rows(3, height);
    image.FlipVertically();
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < 3; ++x) ASSERT_EQ(image.At(x, y), (Rgba8{static_cast<std::uint8_t>(height - 1 - y), static_cast<std::uint8_t>(x), 0, 255}));
    }
  }
}

TEST(Image, NonPositiveSizesGiveAnEmptyPicture) {
  EXPECT_TRUE(Image(0, 5).Empty());
  EXPECT_TRUE(Image(4, -1).Empty());
  EXPECT_EQ(Image(0, 5).Width(), 0);
  EXPECT_FALSE(Image(1, 1).Empty());
}

}  // namespace
}  // namespace engine
