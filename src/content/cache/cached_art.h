#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/platform/image.h"

// The game's pictures and sounds through the start-up cache (made_once.h): the exact pixels and
// samples that painting or synthesising gives, kept under a name.
namespace content::cache {

// A picture and the numbers painted with it (a slicing border, a shadow's margin).
struct PaintedPicture {
  engine::Image image;
  std::vector<float> numbers;
};

engine::Image PaintOnce(std::string_view name, const std::function<engine::Image()>& paint);
PaintedPicture PaintPictureOnce(std::string_view name, const std::function<PaintedPicture()>& paint);

using Clip = std::shared_ptr<const engine::AudioClip>;
// A clip that cannot be made (null) is not kept.
Clip SynthesiseOnce(std::string_view name, const std::function<Clip()>& make);

}  // namespace content::cache
