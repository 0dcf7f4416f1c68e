#pragma once

#include <array>
#include <functional>
#include <memory>

#include "content/theme/sliced_picture.h"
#include "engine/ui/sprite.h"

namespace content::theme {

// The theme's pictures. Sprites marked tintable are white (with shading) so that an image's
// colour gives them any palette colour; the others carry their colours.
enum class ThemeSprite {
  Panel,          // large dark-blue panel with a light border and a drop shadow (sliced)
  Card,           // tintable rounded card for list entries and small boxes (sliced)
  Button,         // tintable raised pill button (sliced)
  ButtonSquare,   // tintable raised rounded-square button for icons (sliced)
  Circle,         // tintable disc
  Ring,           // tintable circle outline
  ProgressTrack,  // the dark groove of a progress bar (sliced)
  ProgressFill,   // tintable bar for a horizontally filled image
  Backdrop,       // the screen background gradient, stretched over the screen
  Vignette,       // dark edges laid over the backdrop
  Glow,           // tintable soft spot behind a highlighted item
  CheckMark,      // tintable tick
  Lock,           // tintable padlock
  FlagEnglish,
  FlagTurkish,
};
inline constexpr int kThemeSpriteCount = static_cast<int>(ThemeSprite::FlagTurkish) + 1;

// Every theme picture, made once on first use and shared afterwards: painted on the game's first
// start, read back from the start-up cache (content/cache) on later ones.
class ThemeSprites {
 public:
  static const ThemeSprites& Get();

  // The sprite showing the whole picture, with its slicing border.
  const std::shared_ptr<engine::ui::Sprite>& Sprite(ThemeSprite which) const;
  // The transparent shadow margin around a sliced shape (left, bottom, right, top).
  const engine::Vector4& Padding(ThemeSprite which) const;

  ThemeSprites();

 private:
  void Add(ThemeSprite which, const std::function<SlicedPicture()>& paint, const char* name);

  std::array<std::shared_ptr<engine::ui::Sprite>, kThemeSpriteCount> sprites_;
  std::array<engine::Vector4, kThemeSpriteCount> padding_{};
};

}  // namespace content::theme
