#pragma once

#include <string_view>

// The GLSL ES 3.00 text of the built-in programs. Each stage is compiled as
// "#version 300 es" + the shared prelude + the stage's own text. Uniforms named like material
// properties ("_Color", "_MainTex" and its "_MainTex_ST" scale/offset) are filled from the draw's
// parameter block; "u_" uniforms are the device's own. The software back end (soft_program.cpp)
// repeats this arithmetic in C++; the two must change together. "HAS_<property>" is defined
// when a material gives that property (see GlShaderRegistry): without it a program leaves out
// the texture fetch or test, which gives what the property's fallback would.

namespace engine::glsl {

inline constexpr std::string_view kVertexPrelude = R"glsl(
precision highp float;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform mat4 u_modelViewProjection;  // u_viewProjection * u_model, multiplied once per draw
uniform mat3 u_normalMatrix;
)glsl";

inline constexpr std::string_view kFragmentPrelude = R"glsl(
precision highp float;
precision highp sampler2D;
out vec4 o_color;
// Whether a world position lies outside a clipping rectangle (left, top, width, height in world
// x/y; y grows upwards).
bool OutsideRect(vec3 p, vec4 r) {
  return p.x < r.x || p.x > r.x + r.z || p.y > r.y || p.y < r.y - r.w;
}
)glsl";

// Shared by "unlit" and "ui": world position, transformed UV and vertex colour.
inline constexpr std::string_view kFlatVertex = R"glsl(
uniform vec4 _MainTex_ST;
out vec3 v_world;
out vec2 v_uv;
out vec4 v_color;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
  v_color = a_color;
  gl_Position = u_viewProjection * world;
}
)glsl";

inline constexpr std::string_view kUnlitFragment = R"glsl(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _Rect;  // left, top, width, height in world x/y
in vec3 v_world;
in vec2 v_uv;
in vec4 v_color;
void main() {
#ifdef HAS__Rect
  if (OutsideRect(v_world, _Rect)) discard;
#endif
#ifdef HAS__MainTex
  o_color = texture(_MainTex, v_uv) * _Color;
#else
  o_color = _Color;
#endif
}
)glsl";

inline constexpr std::string_view kUiFragment = R"glsl(
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec3 v_world;
in vec2 v_uv;
in vec4 v_color;
void main() {
#ifdef HAS__MainTex
  o_color = v_color * texture(_MainTex, v_uv) * _Color;
#else
  o_color = v_color * _Color;
#endif
}
)glsl";

// The lit program is the one most triangles go through, and a software GL shades vertices and
// sets up triangles on one thread but shades pixels on all of them: so the vertex stage does
// the least it can (one matrix for the position) and hands on the fewest values to interpolate
// (the mesh's own UV; each texture's scale and offset, affine, are applied per pixel instead,
// which gives the same coordinates).
inline constexpr std::string_view kLitVertex = R"glsl(
out vec2 v_uv;
out vec3 v_normal;
void main() {
  v_uv = a_uv;
  v_normal = u_normalMatrix * a_normal;
  gl_Position = u_modelViewProjection * vec4(a_position, 1.0);
}
)glsl";

inline constexpr std::string_view kLitFragment = R"glsl(
uniform sampler2D _MainTex;
uniform sampler2D _DecalTex;
uniform vec4 _MainTex_ST;
uniform vec4 _DecalTex_ST;
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform vec3 u_lightDirection;  // normalised, the way the light travels
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
in vec2 v_uv;
in vec3 v_normal;
void main() {
#ifdef HAS__MainTex
  vec4 albedo = texture(_MainTex, v_uv * _MainTex_ST.xy + _MainTex_ST.zw) * _Color;
#else
  vec4 albedo = _Color;
#endif
#ifdef HAS__DecalTex
  vec4 decal = texture(_DecalTex, v_uv * _DecalTex_ST.xy + _DecalTex_ST.zw);
  vec3 base = albedo.rgb * (1.0 - decal.a) + decal.rgb;  // the overlay is premultiplied
#else
  vec3 base = albedo.rgb;
#endif
  float len = length(v_normal);
  float diffuse = len > 0.0 ? max(dot(v_normal / len, -u_lightDirection), 0.0) : 0.0;
  o_color = vec4(base * (u_ambient + u_lightColor * diffuse) + _EmissionColor.rgb, albedo.a);
}
)glsl";

}  // namespace engine::glsl
