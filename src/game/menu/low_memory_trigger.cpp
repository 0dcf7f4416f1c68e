#include "game/menu/low_memory_trigger.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace game {

void LowMemoryTrigger::Start() {
  if (token_ != 0) return;
  engine::Ref<LowMemoryTrigger> self(this);
  token_ = engine::Application::SubscribeLowMemory([self] {
    if (self) self->OnLowMemory();
  });
}

void LowMemoryTrigger::OnDestroy() {
  if (token_ == 0) return;
  engine::Application::UnsubscribeLowMemory(token_);
  token_ = 0;
}

void LowMemoryTrigger::OnLowMemory() {
  if (!unloadUnusedAssets) {
    engine::Log::Info("low memory: no asset cache to unload");
    return;
  }
  int freed = unloadUnusedAssets();
  engine::Log::Info("low memory: unloaded {} unused assets", freed);
}

}  // namespace game
