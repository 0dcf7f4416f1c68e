#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
struct Sprite;
}

namespace game {

// One category of decal images. Its images are addressed by the category name, "/", the image
// index in decimal and ".png" (ImageAddress); thumbnail i previews image i, so the number of
// thumbnails is the number of images.
struct DecalCategory {
  std::string name;
  // Position in the category list: the category at list position k has index k.
  std::int32_t index = 0;
  // Money charged for each decal added from this category.
  std::int32_t price = 0;
  // Whether the colour picker is offered for decals of this category.
  bool isColor = false;
  std::vector<std::shared_ptr<engine::ui::Sprite>> thumbnails;

  int imageCount() const { return static_cast<int>(thumbnails.size()); }
  bool HasImage(int image) const { return image >= 0 && image < imageCount(); }
};

// The decal categories, in index order.
struct DecalCategoryData {
  std::vector<DecalCategory> categories;

  // The category at list position `index`, or null.
  const DecalCategory* At(int index) const;
  // The last category called `name`, or null.
  const DecalCategory* Find(std::string_view name) const;
};

// The lighter form for drawing a decal layout outside the editor: the name alone.
struct DecalCategorySimple {
  std::string name;
};

struct DecalCategorySimpleData {
  std::vector<DecalCategorySimple> categories;
};

// "<category>/<image>.png": the address an image is loaded by.
std::string ImageAddress(std::string_view categoryName, int image);

}  // namespace game
