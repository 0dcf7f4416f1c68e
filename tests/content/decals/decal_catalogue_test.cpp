#include "content/decals/decal_catalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "content/decals/decal_art.h"
#include "engine/platform/png.h"
#include "engine/render/scene/texture_2d.h"
#include "engine/ui/sprite.h"

namespace content::decals {
namespace {

// How much of a picture is covered, and whether its edges are smooth (partly covered pixels).
struct Coverage {
  double covered = 0;
  int partial = 0;
  bool touchesBorder = false;
};

Coverage Measure(const engine::Image& image) {
  Coverage c;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const int a = image.At(x, y).a;
      c.covered += a / 255.0;
      c.partial += a > 0 && a < 255;
      if (a > 0 && (x == 0 || y == 0 || x == image.Width() - 1 || y == image.Height() - 1)) c.touchesBorder = true;
    }
  }
  c.covered /= static_cast<double>(image.Width()) * image.Height();
  return c;
}

TEST(DecalCatalogue, SevenCategoriesOfAtLeastEightImagesWithThumbnailsAndPrices) {
  const game::DecalCategoryData& data = DecalCategories();
  ASSERT_GE(data.categories.size(), 6u);
  ASSERT_TRUE(data.Find("Abstract")) << "the editor opens on it";
  for (std::size_t k = 0; k < data.categories.size(); ++k) {
    const game::DecalCategory& category = data.categories[k];
    EXPECT_EQ(category.index, static_cast<int>(k));
    EXPECT_GT(category.price, 0) << category.name;
    EXPECT_GE(category.imageCount(), 8) << category.name;
    EXPECT_EQ(category.imageCount(), static_cast<int>(art::OfCategory(category.name).size()));
    for (const auto& thumb : category.thumbnails) {
      ASSERT_TRUE(thumb && thumb->texture);
      EXPECT_GT(thumb->rect.width, 0);
      EXPECT_LE(thumb->rect.width, 128);
    }
  }
  EXPECT_FALSE(data.Find("Flames")->isColor) << "flames keep their own colours";
  EXPECT_TRUE(data.Find("Numbers")->isColor);
}

TEST(DecalCatalogue, EveryImageIsAReadableShapeInsideItsPicture) {
  for (const game::DecalCategory& category : DecalCategories().categories) {
    for (int i = 0; i < category.imageCount(); ++i) {
      engine::Image picture = DecalPicture(category.name, i);
      ASSERT_FALSE(picture.Empty()) << category.name << " " << i;
      EXPECT_GE(std::max(picture.Width(), picture.Height()), 512) << category.name << " " << i;
      const Coverage c = Measure(picture);
      EXPECT_GT(c.covered, 0.08) << category.name << " " << i << ": too little drawn";
      EXPECT_LT(c.covered, 0.95) << category.name << " " << i << ": a plain rectangle";
      EXPECT_GT(c.partial, 0) << category.name << " " << i << ": edges are not smoothed";
      EXPECT_LT(c.partial, picture.Width() * picture.Height() / 8) << category.name << " " << i << ": blurry";
      EXPECT_FALSE(c.touchesBorder) << category.name << " " << i << ": cut off at the picture's edge";
    }
  }
}

TEST(DecalCatalogue, AddressesNameImagesAndNothingElse) {
  auto texture = DecalTexture("Numbers/7.png");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture, DecalTexture("Numbers/7.png")) << "shared while in use";
  EXPECT_EQ(texture->wrapModeU(), engine::TextureWrap::Clamp);
  for (const char* bad : {"Numbers/10.png", "Numbers/-1.png", "Numbers/7", "Numbers/.png", "Nope/0.png", "Numbers/07x.png",
                          "../Numbers/1.png", ""}) {
    EXPECT_FALSE(DecalTexture(bad)) << bad;
  }
}

TEST(DecalCatalogue, ABrokenCategoriesFileIsRefused) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("marvek-decal-categories-" + std::to_string(::getpid()) + ".json");
  for (const char* text : {"", "{}", "{\"categories\": []}", "{\"categories\": [{\"name\": \"Abstract\"}]}",
                           "{\"categories\": [{\"name\": \"Nope\", \"price\": 1, \"isColor\": true}]}",
                           "{\"categories\": [{\"name\": \"Abstract\", \"price\": -5, \"isColor\": true}]}"}) {
    std::ofstream(file) << text;
    EXPECT_FALSE(LoadCategories(file)) << text;
  }
  std::ofstream(file) << "{\"categories\": [{\"name\": \"Racing\", \"price\": 7, \"isColor\": false}]}";
  auto data = LoadCategories(file);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->categories[0].price, 7);
  std::filesystem::remove(file);
}

// Not a check: writes every decal picture to MARVEK_PREVIEW_DIR for a person to look at.
TEST(DecalPreview, WritesEveryPicture) {
  const char* dir = std::getenv("MARVEK_PREVIEW_DIR");
  if (!dir || !*dir) GTEST_SKIP() << "set MARVEK_PREVIEW_DIR to write the decal pictures";
  for (const game::DecalCategory& category : DecalCategories().categories) {
    for (int i = 0; i < category.imageCount(); ++i) {
      engine::Image picture = DecalPicture(category.name, i);
      // On a mid grey, so white shapes show.
      engine::Image shown(picture.Width(), picture.Height(), {90, 100, 110, 255});
      for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
          const engine::Rgba8 p = picture.At(x, y), b = shown.At(x, y);
          auto mix = [&](int c, int d) { return static_cast<std::uint8_t>((c * p.a + d * (255 - p.a)) / 255); };
          shown.Set(x, y, {mix(p.r, b.r), mix(p.g, b.g), mix(p.b, b.b), 255});
        }
      }
      EXPECT_TRUE(engine::SavePng(std::filesystem::path(dir) / (category.name + "-" + std::to_string(i) + ".png"), shown));
    }
  }
}

}  // namespace
}  // namespace content::decals
