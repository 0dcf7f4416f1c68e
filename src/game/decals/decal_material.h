#pragma once

#include <optional>
#include <string_view>

#include "engine/render/scene/shader.h"

namespace game {

// The render layer the decal camera draws, and nothing else does.
inline constexpr int kDecalRenderLayer = 31;
inline constexpr unsigned kDecalCullingMask = 1u << kDecalRenderLayer;

// The shader of every layer quad's material: the image ("_MainTex", mirrored by a texture scale
// of -1 on an axis) tinted by the main colour, alpha-blended, drawn only inside "_Rect" (left,
// top, width and height in the decal camera's plane).
inline constexpr std::string_view kDecalClippingShader = "Marvek/Decal Clipping";
inline constexpr std::string_view kRectProperty = "_Rect";
inline constexpr std::string_view kMainTexProperty = "_MainTex";
// The body material's overlay that shows the decals on the paint.
inline constexpr std::string_view kDecalTexProperty = "_DecalTex";

// The clipping shader (its name is registered for the engine's decal program on first use).
std::optional<engine::Shader> DecalClippingShader();

}  // namespace game
