#include "engine/render/device_checks.h"

#include "engine/core/log.h"
#include "engine/render/shader_catalog.h"

namespace engine {
namespace {
// The GL ES 3.0 minimum texture size is 2048; desktop drivers and llvmpipe offer far more. This
// bound keeps the software device's buffers reasonable as well.
constexpr int kMaxTargetSide = 16384;
}  // namespace

bool CheckMeshData(std::string_view backend, const MeshData& data) {
  std::string problem = data.Validate();
  if (problem.empty()) return true;
  Log::Error("{} device: bad mesh data: {}", backend, problem);
  return false;
}

bool CheckTextureImage(std::string_view backend, const Image& image) {
  if (!image.Empty()) return true;
  Log::Error("{} device: a texture needs a non-empty image", backend);
  return false;
}

bool CheckRenderTargetDesc(std::string_view backend, const RenderTargetDesc& desc) {
  if (desc.width > 0 && desc.height > 0 && desc.width <= kMaxTargetSide && desc.height <= kMaxTargetSide) {
    return true;
  }
  Log::Error("{} device: render target size {} x {} is out of range", backend, desc.width, desc.height);
  return false;
}

std::optional<IndexRange> ResolveIndexRange(std::string_view backend, const DrawCall& call,
                                            std::uint32_t indexCount) {
  IndexRange range{call.firstIndex, call.indexCount == 0 && call.firstIndex < indexCount
                                        ? indexCount - call.firstIndex
                                        : call.indexCount};
  if (range.count == 0 || range.count % 3 != 0 || range.first > indexCount ||
      range.count > indexCount - range.first) {
    Log::Error("{} device: index range {} + {} does not fit a mesh of {} indices", backend, call.firstIndex,
               call.indexCount, indexCount);
    return std::nullopt;
  }
  return range;
}

void LogStaleHandle(std::string_view backend, std::string_view what, std::string_view operation) {
  Log::Error("{} device: {} refused: no such {} (never made, or destroyed)", backend, operation, what);
}

ShaderHandle FindShaderOrLog(std::string_view backend, std::string_view name) {
  ShaderHandle handle = BuiltInShaderHandle(name);
  if (!handle) Log::Error("{} device: no program named \"{}\"", backend, name);
  return handle;
}

}  // namespace engine
