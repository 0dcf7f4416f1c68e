#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class Texture2D;
}

namespace game {

// The decal images by address ("<category>/<image>.png", see ImageAddress). The content installs
// the source that makes them; a load hands the result to its completion, which may run at once
// (an image already made) or later on the main thread, and is given null when the address names
// no image.
class DecalImages {
 public:
  using Texture = std::shared_ptr<engine::Texture2D>;
  using Source = std::function<Texture(std::string_view address)>;
  using Completion = std::function<void(Texture)>;

  // Replaces the source (an empty one: every load completes with null). Returns the previous one.
  static Source SetSource(Source source);
  static void Load(std::string_view address, const Completion& done);
};

}  // namespace game
