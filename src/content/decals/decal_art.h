#pragma once

#include <string_view>
#include <vector>

#include "content/decals/decal_drawing.h"

// The decal images of each category, drawn in code. The category names are those of
// assets/decals/categories.json; image i of a category is element i of its list.
namespace content::decals::art {

std::vector<Drawing> Abstract();  // simple shapes
std::vector<Drawing> Stripes();   // long bands and lines for the sides
std::vector<Drawing> Flames();    // hot-rod flame licks in yellow, orange and red
std::vector<Drawing> Numbers();   // racing numerals 0 to 9, white with a black edge
std::vector<Drawing> Letters();   // capitals in the same style
std::vector<Drawing> Tribal();    // mirrored designs of pointed, curling blades
std::vector<Drawing> Racing();    // chequered flags, roundels, chevrons and emblems

// The drawings of the category called `name`; empty for an unknown name.
std::vector<Drawing> OfCategory(std::string_view name);

}  // namespace content::decals::art
