/*
 * Finds decal categories by list position or by name and builds image addresses. A lookup returns
 * null on a miss, otherwise a pointer into the vector, valid only while that vector is left
 * unchanged.
 */
#include "game/decals/decal_category.h"

#include <string>

namespace game {

const DecalCategory* DecalCategoryData::At(int index) const {
  if (index < 0 || index >= static_cast<int>(categories.size())) return nullptr;
  return &categories[static_cast<std::size_t>(index)];
}

const DecalCategory* DecalCategoryData::Find(std::string_view name) const {
  const DecalCategory* found = nullptr;
  for (const DecalCategory& category : categories) {
    if (category.name == name) found = &category;
  }
  return found;
}

std::string ImageAddress(std::string_view categoryName, int image) {
  return std::string(categoryName) + "/" + std::to_string(image) + ".png";
}

}  // namespace game
