#pragma once

namespace content {

// Registers the builder of every scene number with the scene manager.
void RegisterScenes();

}  // namespace content
