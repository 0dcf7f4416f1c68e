#pragma once

namespace engine {

// Installs the frame systems every run needs, in their frame order: input, UI events, physics, tweens.
// Installing again does nothing. The window or headless loop adds rendering and sound on top.
void InstallFrameSystems();

}  // namespace engine
