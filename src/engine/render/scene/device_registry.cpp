#include "engine/render/scene/device_registry.h"

#include <algorithm>
#include <vector>

namespace engine::device_registry {
namespace {

struct Entry {
  std::uint64_t serial;
  RenderDevice* device;
};

// Few devices are ever attached at once (usually one), so a list beats a map. Never destroyed:
// assets and the renderer may release resources during static destruction.
std::vector<Entry>& Entries() {
  static auto* entries = new std::vector<Entry>();
  return *entries;
}

std::uint64_t nextSerial = 1;

}  // namespace

AttachedDevice Attach(RenderDevice& device) {
  std::uint64_t serial = nextSerial++;
  Entries().push_back({serial, &device});
  return {&device, serial};
}

void Detach(std::uint64_t serial) {
  std::erase_if(Entries(), [serial](const Entry& e) { return e.serial == serial; });
}

RenderDevice* Find(std::uint64_t serial) {
  if (serial == 0) return nullptr;
  for (const Entry& e : Entries()) {
    if (e.serial == serial) return e.device;
  }
  return nullptr;
}

}  // namespace engine::device_registry
