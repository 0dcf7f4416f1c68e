/*
 * Holds one program-wide function that turns addresses into textures and calls it during the load
 * itself, handing the completion null when no function is installed.
 */
#include "game/decals/decal_images.h"

#include <utility>

#include "engine/render/scene/texture_2d.h"

namespace game {
namespace {

DecalImages::Source& CurrentSource() {
  static DecalImages::Source source;
  return source;
}

}  // namespace

DecalImages::Source DecalImages::SetSource(Source source) { return std::exchange(CurrentSource(), std::move(source)); }

void DecalImages::Load(std::string_view address, const Completion& done) {
  Texture texture = CurrentSource() ? CurrentSource()(address) : nullptr;
  if (done) done(std::move(texture));
}

}  // namespace game
