#pragma once

#include <cstdint>
#include <utility>

#include "engine/render/render_device.h"

namespace engine {

// A device as scene assets see it: the device and the serial it was attached under. Serials are
// never reused, so a resource made on a device that has since been detached (and perhaps
// destroyed, with a new device at the same address) is recognised as foreign and made again.
struct AttachedDevice {
  RenderDevice* device = nullptr;
  std::uint64_t serial = 0;

  explicit operator bool() const { return device != nullptr; }
};

// The devices the scene renderer currently draws with. A RenderSystem attaches its device when it
// is given one and detaches it before letting it go; assets look devices up here to release
// their resources, and leave them alone once the device is gone.
namespace device_registry {
AttachedDevice Attach(RenderDevice& device);
void Detach(std::uint64_t serial);
// The device attached under `serial`; null once it was detached.
RenderDevice* Find(std::uint64_t serial);
}  // namespace device_registry

// One asset's resource on one device (a mesh, texture or render target handle) and the version
// of the asset's data it holds. The owning asset releases it when it goes away.
template <class Handle>
class DeviceResource {
 public:
  DeviceResource() = default;
  DeviceResource(const DeviceResource&) = delete;
  DeviceResource& operator=(const DeviceResource&) = delete;

  // The handle when it lives on `device`, else empty.
  Handle On(const AttachedDevice& device) const { return device.serial == serial_ ? handle_ : Handle{}; }
  std::uint64_t version() const { return version_; }
  void SetVersion(std::uint64_t version) { version_ = version; }

  // Records a new handle on `device`, releasing the previous one (on whatever device it was) with
  // `destroy(RenderDevice&, Handle)` while that device is still attached.
  template <class Destroy>
  void Reset(const AttachedDevice& device, Handle handle, std::uint64_t version, Destroy&& destroy) {
    Release(destroy);
    serial_ = device.serial;
    handle_ = handle;
    version_ = version;
  }

  template <class Destroy>
  void Release(Destroy&& destroy) {
    if (handle_) {
      if (RenderDevice* owner = device_registry::Find(serial_)) destroy(*owner, handle_);
    }
    serial_ = 0;
    handle_ = {};
    version_ = 0;
  }

  // The device the handle lives on, while it is attached.
  RenderDevice* Owner() const { return handle_ ? device_registry::Find(serial_) : nullptr; }
  Handle handle() const { return handle_; }

 private:
  std::uint64_t serial_ = 0;
  Handle handle_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
