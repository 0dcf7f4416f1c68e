#include "engine/render/screenshot.h"

#include "engine/core/log.h"
#include "engine/platform/png.h"

namespace engine {

bool Screenshot(RenderDevice& device, RenderTargetHandle target, const std::filesystem::path& path) {
  std::optional<Image> image = device.ReadPixels(target);
  if (!image) {
    Log::Error("screenshot {} not taken: the target cannot be read", path.string());
    return false;
  }
  if (!target) {
    for (Rgba8& pixel : image->Pixels()) pixel.a = 255;
  }
  return SavePng(path, *image);
}

}  // namespace engine
