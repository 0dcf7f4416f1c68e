#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/platform/image.h"
#include "engine/render/mesh_data.h"
#include "engine/render/render_device.h"

namespace engine {

// Checks shared by the back ends. Each logs an error line naming `backend` when it fails.

bool CheckMeshData(std::string_view backend, const MeshData& data);
bool CheckTextureImage(std::string_view backend, const Image& image);
bool CheckRenderTargetDesc(std::string_view backend, const RenderTargetDesc& desc);

struct IndexRange {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};
// The draw's index range within a mesh of `indexCount` indices; nothing when it does not fit or
// is not whole triangles.
std::optional<IndexRange> ResolveIndexRange(std::string_view backend, const DrawCall& call,
                                            std::uint32_t indexCount);

// Logs an operation refused for a missing or stale resource of the given kind ("mesh", "texture").
void LogStaleHandle(std::string_view backend, std::string_view what, std::string_view operation);

// The resource behind a handle in a HandlePool, or null after logging the refused operation.
template <class Pool, class Handle>
auto* FindOrLog(std::string_view backend, Pool& pool, Handle handle, std::string_view what,
                std::string_view operation) {
  auto* found = pool.Get(handle);
  if (!found) LogStaleHandle(backend, what, operation);
  return found;
}

// A built-in program's handle, or an empty handle after an error line.
ShaderHandle FindShaderOrLog(std::string_view backend, std::string_view name);

}  // namespace engine
