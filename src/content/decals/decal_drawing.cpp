/*
 * Rasterises lists of vector shapes into an image, and makes point lists for curves, blades and
 * stars that can serve as outlines. The Drawing methods append shapes; Paint then takes them in
 * order, limits each to a pixel rectangle from Bounds, turns the signed distance at the pixel
 * centres into coverage and blends into a float canvas. Polygons go through PaintPolygon instead
 * of Distance, so both must treat grow and hollow the same way. The canvas becomes bytes only
 * after the last shape, so rounding errors do not build up.
 */
#include "content/decals/decal_drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content::decals {
namespace {


// Projects p onto the line through a and b and clamps to the segment, so past an end the distance
// is to that end point. Here len is the squared length; when a and b coincide, h stays 0 and the
// result is the distance to a, without a division by zero.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 pa = p - a, ba = b - a;
  const float len = glm::dot(ba, ba);
  const float h = len > 0 ? std::clamp(glm::dot(pa, ba) / len, 0.0f, 1.0f) : 0.0f;
  return glm::length(pa - ba * h);
}

// Signed distance to a closed outline (negative inside; even-odd rule for its inside).
float PolygonDistance(Vector2 p, const std::vector<Vector2>& v) {
  float d = std::numeric_limits<float>::max();
  bool inside = false;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    d = std::min(d, SegmentDistance(p, v[j], v[i]));
    // An edge counts only when its ends lie on different sides of p.y. The same strict test for
    // both ends keeps a shared corner from counting twice, and it means the two y values differ,
    // so the division below is never by zero.
    const bool crosses = (v[i].y > p.y) != (v[j].y > p.y);
    if (crosses && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x) inside = !inside;
  }
  return inside ? -d : d;
}

float StrokeDistance(Vector2 p, const Shape& s) {
  float d = std::numeric_limits<float>::max();
  const std::size_t n = s.points.size();
  if (n == 1) return glm::length(p - s.points[0]) - s.radius;
  for (std::size_t i = 0; i + 1 < n; ++i) d = std::min(d, SegmentDistance(p, s.points[i], s.points[i + 1]));
  // With two points the closing segment would only repeat the first one, hence n > 2.
  if (s.closed && n > 2) d = std::min(d, SegmentDistance(p, s.points[n - 1], s.points[0]));
  return d - s.radius;
}

float BoxDistance(Vector2 p, const Shape& s) {
  // Turning the point by minus the angle puts it in the box's own axes, where the box is upright.
  const float a = -s.angle * engine::mathf::Deg2Rad;
  Vector2 q = p - s.center;
  q = {q.x * std::cos(a) - q.y * std::sin(a), q.x * std::sin(a) + q.y * std::cos(a)};
  // The box is shrunk by the corner radius and the last line grows it back, so halfSize includes
  // the rounding. With halfSize (0.2, 0.1), radius 0.05 and q = (0.2, 0), d is (0.05, -0.05) and
  // the result is 0.05 + 0 - 0.05 = 0, on the edge.
  Vector2 d = glm::abs(q) - s.halfSize + Vector2(s.radius);
  return glm::length(glm::max(d, Vector2(0))) + std::min(std::max(d.x, d.y), 0.0f) - s.radius;
}

float Distance(Vector2 p, const Shape& s) {
  float d = 0;
  switch (s.kind) {
    case Shape::Kind::Polygon: d = PolygonDistance(p, s.points); break;
    case Shape::Kind::Circle: d = glm::length(p - s.center) - s.radius; break;
    case Shape::Kind::Stroke: d = StrokeDistance(p, s); break;
    case Shape::Kind::Box: d = BoxDistance(p, s); break;
  }
  d -= s.grow;
  // The band lies inward from the grown edge. With hollow 0.1, d = 0 and d = -0.1 both give 0, d =
  // -0.05 gives -0.05 (the middle of the band), and d = -0.2 gives 0.1, outside again.
  if (s.hollow > 0) d = std::abs(d + s.hollow * 0.5f) - s.hollow * 0.5f;
  return d;
}

// The part of the picture a shape can touch, in units, with room for its edge.
void Bounds(const Shape& s, Vector2& lo, Vector2& hi) {
  lo = Vector2(std::numeric_limits<float>::max());
  hi = Vector2(std::numeric_limits<float>::lowest());
  // Only growth needs room: a negative grow just leaves the bounds larger than necessary, and a
  // hollow band lies inside the edge.
  float margin = std::max(s.grow, 0.0f);
  switch (s.kind) {
    case Shape::Kind::Polygon:
    case Shape::Kind::Stroke:
      for (Vector2 p : s.points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
      }
      if (s.kind == Shape::Kind::Stroke) margin += s.radius;
      break;
    case Shape::Kind::Circle:
      lo = s.center - Vector2(s.radius);
      hi = s.center + Vector2(s.radius);
      break;
    case Shape::Kind::Box: {
      const float r = glm::length(s.halfSize);
      lo = s.center - Vector2(r);
      hi = s.center + Vector2(r);
      break;
    }
  }
  lo -= Vector2(margin);
  hi += Vector2(margin);
}

// Colours are not premultiplied, so each is weighted by its alpha and the sum divided by the
// total. Half-opaque white over opaque black gives 0.5 grey with a = 1; over a clear pixel it
// stays full white with a = 0.5, so the hidden colour does not bleed in.
engine::Color Over(const engine::Color& top, const engine::Color& bottom) {
  const float a = top.a + bottom.a * (1 - top.a);
  if (a <= 0) return {bottom.r, bottom.g, bottom.b, 0};
  auto mix = [&](float t, float b) { return (t * top.a + b * bottom.a * (1 - top.a)) / a; };
  return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a};
}

// Coverage of a polygon over its pixels, fast: the inside of each row from its edge crossings,
// the distance to the edge only from the edges near each 16-pixel tile.
template <class Put>
void PaintPolygon(const Shape& s, float unit, int x0, int y0, int x1, int y1, Put&& put) {
  constexpr int kTile = 16;
  const std::vector<Vector2>& v = s.points;
  const std::size_t n = v.size();
  // Farther than this from the edges, neither grow, hollow nor the smooth pixel edge can matter,
  // and a pixel is simply in or out.
  const float margin = std::abs(s.grow) + s.hollow + 1.5f / unit;
  const int tilesX = (x1 - x0 + kTile - 1) / kTile, tilesY = (y1 - y0 + kTile - 1) / kTile;
  std::vector<std::vector<std::uint32_t>> near(static_cast<std::size_t>(tilesX * tilesY));
  for (std::uint32_t e = 0; e < n; ++e) {
    const Vector2 a = v[e == 0 ? n - 1 : e - 1], b = v[e];
    const int tx0 = std::max(0, static_cast<int>(std::floor((std::min(a.x, b.x) - margin) * unit)) - x0) / kTile;
    const int ty0 = std::max(0, static_cast<int>(std::floor((std::min(a.y, b.y) - margin) * unit)) - y0) / kTile;
    const int tx1 = std::min(tilesX - 1, (static_cast<int>(std::ceil((std::max(a.x, b.x) + margin) * unit)) - x0) / kTile);
    const int ty1 = std::min(tilesY - 1, (static_cast<int>(std::ceil((std::max(a.y, b.y) + margin) * unit)) - y0) / kTile);
    for (int ty = ty0; ty <= ty1; ++ty) {
      for (int tx = tx0; tx <= tx1; ++tx) near[static_cast<std::size_t>(ty * tilesX + tx)].push_back(e);
    }
  }
  std::vector<float> crossings;
  for (int y = y0; y < y1; ++y) {
    const float py = (static_cast<float>(y) + 0.5f) / unit;
    crossings.clear();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
      if ((v[i].y > py) != (v[j].y > py)) crossings.push_back((v[j].x - v[i].x) * (py - v[i].y) / (v[j].y - v[i].y) + v[i].x);
    }
    std::sort(crossings.begin(), crossings.end());
    std::size_t passed = 0;
    for (int x = x0; x < x1; ++x) {
      const Vector2 p{(static_cast<float>(x) + 0.5f) / unit, py};
      while (passed < crossings.size() && crossings[passed] <= p.x) ++passed;
      // An odd number of crossings to the left means inside: with crossings at 0.2 and 0.6, x =
      // 0.4 has passed one and x = 0.7 both. The count never has to go back, because x grows along
      // the row and the crossings are sorted.
      const bool inside = passed % 2 == 1;
      const auto& edges = near[static_cast<std::size_t>(((y - y0) / kTile) * tilesX + (x - x0) / kTile)];
      float coverage;
      if (edges.empty()) {
        coverage = s.hollow > 0 ? 0.0f : (inside ? 1.0f : 0.0f);
      } else {
        float d = std::numeric_limits<float>::max();
        for (std::uint32_t e : edges) d = std::min(d, SegmentDistance(p, v[e == 0 ? n - 1 : e - 1], v[e]));
        d = (inside ? -d : d) - s.grow;
        if (s.hollow > 0) d = std::abs(d + s.hollow * 0.5f) - s.hollow * 0.5f;
        coverage = std::clamp(0.5f - d * unit, 0.0f, 1.0f);
      }
      if (coverage > 0) put(x, y, p, coverage);
    }
  }
}

// Clamped before the cast, since a fill may return values outside 0 to 1, which would not fit a
// byte.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

// The returned reference lets the caller set grow, hollow, cut or fill, but only until the next
// shape is added, which may move the shapes in memory. The same holds for the other shape methods.
Shape& Drawing::Polygon(std::vector<Vector2> points, Color color) {
  Shape& s = shapes.emplace_back();
  s.kind = Shape::Kind::Polygon;
  s.points = std::move(points);
  s.color = color;
  return s;
}

Shape& Drawing::Circle(Vector2 center, float radius, Color color) {
  Shape& s = shapes.emplace_back();
  s.kind = Shape::Kind::Circle;
  s.center = center;
  s.radius = radius;
  s.color = color;
  return s;
}

// The radius is the outer edge, as the band goes inward: radius 0.4 and width 0.1 cover 0.3 to
// 0.4.
Shape& Drawing::Ring(Vector2 center, float radius, float width, Color color) {
  Shape& s = Circle(center, radius, color);
  s.hollow = width;
  return s;
}

Shape& Drawing::Stroke(std::vector<Vector2> points, float halfWidth, Color color) {
  Shape& s = shapes.emplace_back();
  s.kind = Shape::Kind::Stroke;
  s.points = std::move(points);
  s.radius = halfWidth;
  s.color = color;
  return s;
}

Shape& Drawing::Box(Vector2 center, Vector2 halfSize, float cornerRadius, float angle, Color color) {
  Shape& s = shapes.emplace_back();
  s.kind = Shape::Kind::Box;
  s.center = center;
  s.halfSize = halfSize;
  s.radius = cornerRadius;
  s.angle = angle;
  s.color = color;
  return s;
}

Drawing& AddDrawing(std::vector<Drawing>& list, float aspect) {
  Drawing& d = list.emplace_back();
  d.aspect = aspect;
  return d;
}

engine::Image Paint(const Drawing& drawing, int height) {
  const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * drawing.aspect)));
  height = std::max(1, height);
  const float unit = static_cast<float>(height);  // pixels per unit
  std::vector<Color> canvas(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const Color background = drawing.shapes.empty() ? Color::Clear() : drawing.shapes.front().color.WithAlpha(0);
  std::fill(canvas.begin(), canvas.end(), background);

  for (const Shape& shape : drawing.shapes) {
    // Fewer than three points enclose nothing. Empty point lists must stop here in any case,
    // because Bounds would leave its extreme starting limits, which do not fit an int.
    if (shape.kind == Shape::Kind::Polygon && shape.points.size() < 3) continue;
    if (shape.kind == Shape::Kind::Stroke && shape.points.empty()) continue;
    Vector2 lo, hi;
    Bounds(shape, lo, hi);
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x * unit)) - 2);
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y * unit)) - 2);
    const int x1 = std::min(width, static_cast<int>(std::ceil(hi.x * unit)) + 2);
    const int y1 = std::min(height, static_cast<int>(std::ceil(hi.y * unit)) + 2);
    auto put = [&](int x, int y, Vector2 p, float coverage) {
      Color& dst = canvas[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
      if (shape.cut) {
        // Only alpha falls, by the covered share (coverage 0.25 leaves 0.75 of it); the colour
        // stays for filtering.
        dst.a *= 1 - coverage;
        return;
      }
      Color c = shape.fill ? shape.fill(p) : shape.color;
      c.a *= coverage;
      dst = Over(c, dst);
    };
    if (shape.kind == Shape::Kind::Polygon) {
      PaintPolygon(shape, unit, x0, y0, x1, y1, put);
      continue;
    }
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Vector2 p{(static_cast<float>(x) + 0.5f) / unit, (static_cast<float>(y) + 0.5f) / unit};
        // Half a pixel of smooth edge on either side of the outline.
        const float coverage = std::clamp(0.5f - Distance(p, shape) * unit, 0.0f, 1.0f);
        if (coverage > 0) put(x, y, p, coverage);
      }
    }
  }

  engine::Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Color& c = canvas[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
      image.Set(x, y, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
    }
  }
  return image;
}

void AppendQuadratic(std::vector<Vector2>& out, Vector2 a, Vector2 control, Vector2 b, int steps, bool withStart) {
  for (int i = withStart ? 0 : 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const float u = 1 - t;
    out.push_back(a * (u * u) + control * (2 * u * t) + b * (t * t));
  }
}

void AppendCubic(std::vector<Vector2>& out, Vector2 a, Vector2 c1, Vector2 c2, Vector2 b, int steps, bool withStart) {
  for (int i = withStart ? 0 : 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const float u = 1 - t;
    out.push_back(a * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + b * (t * t * t));
  }
}

std::vector<Vector2> Blade(Vector2 a, Vector2 c1, Vector2 c2, Vector2 b, float width, int steps) {
  std::vector<Vector2> spine;
  AppendCubic(spine, a, c1, c2, b, steps, true);
  std::vector<Vector2> left, right;
  for (std::size_t i = 0; i < spine.size(); ++i) {
    const Vector2 ahead = spine[std::min(i + 1, spine.size() - 1)], behind = spine[i == 0 ? 0 : i - 1];
    Vector2 dir = ahead - behind;
    const float len = glm::length(dir);
    // Coinciding neighbours have no direction, so an arbitrary one stands in and keeps the
    // division from being by zero.
    dir = len > 0 ? dir / len : Vector2(1, 0);
    const Vector2 normal{-dir.y, dir.x};
    // Runs from 0 at the start to 1 at the tip; halfway along, the blade still has sqrt(1 - 0.25),
    // about 0.87, of its width.
    const float t = static_cast<float>(i) / static_cast<float>(spine.size() - 1);
    // Full width for the first part, then narrowing smoothly to the point.
    const float half = width * 0.5f * std::sqrt(std::max(0.0f, 1 - t * t));
    left.push_back(spine[i] + normal * half);
    right.push_back(spine[i] - normal * half);
  }
  std::vector<Vector2> outline(left.begin(), left.end());
  // Up the left side and back down the right, so 24 steps give 25 spine points and 50 outline
  // points. Both sides meet in a doubled point at the tip, whose zero-length edge SegmentDistance
  // can handle.
  outline.insert(outline.end(), right.rbegin(), right.rend());
  return outline;
}

std::vector<Vector2> MirroredX(const std::vector<Vector2>& points, float axis) {
  std::vector<Vector2> out;
  for (auto it = points.rbegin(); it != points.rend(); ++it) out.push_back({2 * axis - it->x, it->y});
  return out;
}

// Even corners are tips and odd ones inner corners, so five points make ten corners 36 degrees
// apart. Using (sin, -cos) puts angle 0 straight up and makes a positive turn clockwise, since y
// grows downwards.
std::vector<Vector2> Star(Vector2 center, int points, float outer, float inner, float turnDegrees) {
  std::vector<Vector2> out;
  const int corners = inner == outer ? points : points * 2;
  for (int i = 0; i < corners; ++i) {
    const float angle = (turnDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(corners)) * engine::mathf::Deg2Rad;
    const float r = (inner == outer || i % 2 == 0) ? outer : inner;
    out.push_back(center + Vector2(std::sin(angle), -std::cos(angle)) * r);
  }
  return out;
}

}  // namespace content::decals
