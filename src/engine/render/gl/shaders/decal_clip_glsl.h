#pragma once

#include <string_view>

// The GLSL ES 3.00 text of the decal clipping program (see decal_clip_program.h); compiled with
// the preludes of glsl_sources.h. soft/soft_decal_clip.h repeats it in C++.

namespace engine::glsl {

inline constexpr std::string_view kDecalClipVertex = R"glsl(
uniform vec4 _MainTex_ST;
out vec3 v_world;
out vec2 v_uv;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_uv = mix(a_uv, vec2(1.0) - a_uv, vec2(lessThan(_MainTex_ST.xy, vec2(0.0))));
  gl_Position = u_viewProjection * world;
}
)glsl";

inline constexpr std::string_view kDecalClipFragment = R"glsl(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _Rect;  // left, top, width, height in world x/y
in vec3 v_world;
in vec2 v_uv;
void main() {
  if (OutsideRect(v_world, _Rect)) discard;
  vec4 color = texture(_MainTex, v_uv) * _Color;
  if (color.a <= 0.0) discard;
  o_color = color;
}
)glsl";

}  // namespace engine::glsl
