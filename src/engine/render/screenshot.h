#pragma once

#include <filesystem>

#include "engine/render/render_device.h"

namespace engine {

// Reads a target back and writes it as a PNG, replacing the file. For the screen (an empty
// handle) alpha is written opaque, as the picture is shown; a render target keeps its alpha.
// False (and an error line) when the target cannot be read or the file cannot be written. Take
// a window's screenshot after drawing the frame and before GlContext::SwapBuffers.
[[nodiscard]] bool Screenshot(RenderDevice& device, RenderTargetHandle target, const std::filesystem::path& path);

}  // namespace engine
