#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/platform/application.h"

namespace game {

// Answers the platform's low-memory notice by asking for the assets that nothing references any
// more to be unloaded.
class LowMemoryTrigger : public engine::Component {
 public:
  // Frees the loaded assets that nothing references and returns how many it freed. The engine
  // keeps no asset cache yet; until the start-up code installs one here, a notice is only logged.
  static inline std::function<int()> unloadUnusedAssets;

  void Start() override;
  void OnDestroy() override;

  // What a notice does; public so that a notice can be simulated.
  void OnLowMemory();

 private:
  engine::Application::LowMemoryToken token_ = 0;
};

}  // namespace game
