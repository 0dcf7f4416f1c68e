#include "content/car/mesh_shapes.h"

#include <algorithm>
#include <cmath>

namespace content::car {
namespace {

using engine::mathf::Pi;

float Cross2(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }

float SignedArea(const std::vector<Vector2>& polygon) {
  float area = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) area += Cross2(polygon[i], polygon[(i + 1) % polygon.size()]);
  return area * 0.5f;
}

bool InTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
  float d1 = Cross2(b - a, p - a), d2 = Cross2(c - b, p - b), d3 = Cross2(a - c, p - c);
  return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

void ReverseWinding(MeshData& mesh) {
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
}

// Makes the faces of a piece point the way `expected` says for its first proper triangle,
// turning the normals with them (for pieces whose normals follow their winding), or not.
void FaceTowards(MeshData& mesh, const std::function<Vector3(std::size_t triangle)>& expected,
                 bool turnNormals = true) {
  for (std::size_t t = 0; t < mesh.indices.size() / 3; ++t) {
    Vector3 a = mesh.positions[mesh.indices[t * 3]], b = mesh.positions[mesh.indices[t * 3 + 1]],
            c = mesh.positions[mesh.indices[t * 3 + 2]];
    Vector3 n = TriangleNormal(a, b, c);
    Vector3 want = expected(t);
    if (glm::dot(n, n) < 1e-14f || glm::dot(want, want) < 1e-12f) continue;
    if (glm::dot(n, want) < 0) {
      if (turnNormals) {
        FlipFaces(mesh);
      } else {
        ReverseWinding(mesh);
      }
    }
    return;
  }
}

}  // namespace

std::vector<std::uint32_t> TriangulatePolygon(const std::vector<Vector2>& polygon) {
  std::vector<std::uint32_t> result;
  const std::size_t n = polygon.size();
  if (n < 3) return result;
  const bool counterClockwise = SignedArea(polygon) >= 0;
  // Work on a counter-clockwise copy of the index order.
  std::vector<std::uint32_t> ring(n);
  for (std::size_t i = 0; i < n; ++i) ring[i] = static_cast<std::uint32_t>(counterClockwise ? i : n - 1 - i);
  auto at = [&](std::size_t k) { return polygon[ring[k]]; };
  std::size_t guard = 0;
  while (ring.size() > 3 && guard++ < n * n) {
    bool clipped = false;
    for (std::size_t k = 0; k < ring.size(); ++k) {
      std::size_t prev = (k + ring.size() - 1) % ring.size(), next = (k + 1) % ring.size();
      Vector2 a = at(prev), b = at(k), c = at(next);
      if (Cross2(b - a, c - b) <= 1e-12f) continue;  // reflex or flat corner
      bool empty = true;
      for (std::size_t m = 0; m < ring.size() && empty; ++m) {
        if (m == prev || m == k || m == next) continue;
        Vector2 p = at(m);
        if (p != a && p != b && p != c && InTriangle(p, a, b, c)) empty = false;
      }
      if (!empty) continue;
      result.insert(result.end(), {ring[prev], ring[k], ring[next]});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
      clipped = true;
      break;
    }
    if (!clipped) break;  // not a simple polygon; keep what was clipped
  }
  if (ring.size() == 3) result.insert(result.end(), {ring[0], ring[1], ring[2]});
  if (!counterClockwise) {
    for (std::size_t t = 0; t + 2 < result.size(); t += 3) std::swap(result[t + 1], result[t + 2]);
  }
  return result;
}

MeshData Grid(const GridShape& shape, float creaseDegrees) {
  MeshData mesh;
  if (shape.rows < 1 || shape.columns < 1 || !shape.point) return mesh;
  const int columnCount = shape.columns + (shape.wrapColumns ? 1 : 0);
  const int rowCount = shape.rows + (shape.wrapRows ? 1 : 0);
  for (int r = 0; r < rowCount; ++r) {
    for (int c = 0; c < columnCount; ++c) {
      Vector2 uv(columnCount > 1 ? static_cast<float>(c) / static_cast<float>(columnCount - 1) : 0.0f,
                 rowCount > 1 ? static_cast<float>(r) / static_cast<float>(rowCount - 1) : 0.0f);
      AddVertex(mesh, shape.point(r % shape.rows, c % shape.columns), Vector3(0, 1, 0), uv);
    }
  }
  auto index = [&](int r, int c) { return static_cast<std::uint32_t>(r * columnCount + c); };
  for (int r = 0; r + 1 < rowCount; ++r) {
    for (int c = 0; c + 1 < columnCount; ++c) {
      if (shape.keepCell && !shape.keepCell(r, c)) continue;
      // Columns along +x and rows along +y give a quad facing -z in this order.
      if (shape.flip) {
        AddQuad(mesh, index(r, c), index(r + 1, c), index(r + 1, c + 1), index(r, c + 1));
      } else {
        AddQuad(mesh, index(r, c), index(r, c + 1), index(r + 1, c + 1), index(r + 1, c));
      }
    }
  }
  ComputeNormals(mesh, creaseDegrees);
  return mesh;
}

MeshData Sweep(const std::vector<Vector2>& profile, const std::vector<SweepFrame>& frames, bool caps,
               float creaseDegrees) {
  MeshData mesh;
  if (profile.size() < 3 || frames.size() < 2) return mesh;
  auto place = [&](const SweepFrame& f, const Vector2& p) { return f.origin + f.xAxis * p.x + f.yAxis * p.y; };
  GridShape side;
  side.rows = static_cast<int>(frames.size());
  side.columns = static_cast<int>(profile.size());
  side.wrapColumns = true;
  side.point = [&](int r, int c) {
    return place(frames[static_cast<std::size_t>(r)], profile[static_cast<std::size_t>(c)]);
  };
  mesh = Grid(side, creaseDegrees);

  MeshData ends;
  std::vector<std::uint32_t> cap = TriangulatePolygon(profile);
  for (std::size_t e = 0; e < 2; ++e) {
    const SweepFrame& f = e == 0 ? frames.front() : frames.back();
    Vector3 facing = glm::normalize(e == 0 ? frames[0].origin - frames[1].origin
                                           : frames.back().origin - frames[frames.size() - 2].origin);
    MeshData face;
    for (const Vector2& p : profile) AddVertex(face, place(f, p), facing, p);
    face.indices = cap;
    FaceTowards(face, [&](std::size_t) { return facing; });
    // Normals of a flat cap are its facing.
    Vector3 real = glm::normalize(TriangleNormal(face.positions[face.indices[0]], face.positions[face.indices[1]],
                                                 face.positions[face.indices[2]]));
    for (Vector3& n : face.normals) n = real;
    Append(ends, face);
  }
  // Orient the whole closed solid, then drop the ends if they are not wanted.
  MeshData closed = mesh;
  Append(closed, ends);
  if (SignedVolume(closed) < 0) {
    FlipFaces(mesh);
    FlipFaces(ends);
  }
  if (caps) Append(mesh, ends);
  return mesh;
}

MeshData ExtrudeX(const std::vector<Vector2>& profileZY, float x0, float x1, float creaseDegrees) {
  std::vector<SweepFrame> frames = {{Vector3(x0, 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0)},
                                    {Vector3(x1, 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0)}};
  return Sweep(profileZY, frames, true, creaseDegrees);
}

MeshData BevelBox(const Vector3& size, float radius, int segments) {
  const Vector3 h = size * 0.5f;
  const float r = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
  segments = r > 0 ? std::max(segments, 1) : 0;
  auto coords = [&](float half) {
    std::vector<float> c;
    for (int i = 0; i <= segments; ++i) c.push_back(-half + r * static_cast<float>(i) / std::max(segments, 1));
    for (int i = 0; i <= segments; ++i) c.push_back(half - r + r * static_cast<float>(i) / std::max(segments, 1));
    c.erase(std::unique(c.begin(), c.end()), c.end());
    return c;
  };
  const Vector3 inner = h - Vector3(r);
  MeshData box;
  for (int axis = 0; axis < 3; ++axis) {
    for (int sign = -1; sign <= 1; sign += 2) {
      const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
      const std::vector<float> us = coords(h[ua]), vs = coords(h[va]);
      Vector3 faceNormal(0);
      faceNormal[axis] = static_cast<float>(sign);
      MeshData face;
      for (std::size_t j = 0; j < vs.size(); ++j) {
        for (std::size_t i = 0; i < us.size(); ++i) {
          Vector3 p;
          p[axis] = h[axis] * static_cast<float>(sign);
          p[ua] = us[i];
          p[va] = vs[j];
          Vector3 c = glm::clamp(p, -inner, inner);
          Vector3 d = p - c;
          Vector3 n = glm::length(d) > 1e-9f && r > 0 ? glm::normalize(d) : faceNormal;
          Vector3 pos = r > 0 ? c + n * r : p;
          AddVertex(face, pos, n,
                    Vector2((us[i] + h[ua]) / (2 * h[ua]), (vs[j] + h[va]) / (2 * h[va])));
        }
      }
      const auto w = static_cast<std::uint32_t>(us.size());
      for (std::uint32_t j = 0; j + 1 < vs.size(); ++j) {
        for (std::uint32_t i = 0; i + 1 < w; ++i) {
          AddQuad(face, j * w + i, j * w + i + 1, (j + 1) * w + i + 1, (j + 1) * w + i);
        }
      }
      RemoveDegenerate(face);
      FaceTowards(face, [&](std::size_t) { return faceNormal; }, false);
      Append(box, face);
    }
  }
  return box;
}

MeshData Revolve(const std::vector<Vector2>& profile, int segments, bool closedProfile, float creaseDegrees) {
  MeshData mesh;
  if (profile.size() < 2 || segments < 3) return mesh;
  GridShape grid;
  grid.rows = segments;
  grid.columns = static_cast<int>(profile.size());
  grid.wrapRows = true;
  grid.wrapColumns = closedProfile;
  grid.point = [&](int r, int c) {
    float angle = 2.0f * Pi * static_cast<float>(r) / static_cast<float>(segments);
    const Vector2& p = profile[static_cast<std::size_t>(c)];
    return Vector3(p.x, p.y * std::cos(angle), p.y * std::sin(angle));
  };
  mesh = Grid(grid, creaseDegrees);
  if (closedProfile) {
    OrientOutward(mesh);
  } else {
    // Face left of the profile's direction: the tangent (da, dr) turned a quarter turn.
    FaceTowards(mesh, [&](std::size_t t) {
      Vector3 centre = (mesh.positions[mesh.indices[t * 3]] + mesh.positions[mesh.indices[t * 3 + 1]] +
                        mesh.positions[mesh.indices[t * 3 + 2]]) / 3.0f;
      float radius = std::hypot(centre.y, centre.z);
      Vector3 radial = radius > 1e-9f ? Vector3(0, centre.y, centre.z) / radius : Vector3(0, 1, 0);
      // Find the profile segment nearest to this triangle's axial position and radius.
      std::size_t best = 0;
      float bestDistance = INFINITY;
      for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        Vector2 mid = (profile[i] + profile[i + 1]) * 0.5f;
        float d = std::hypot(mid.x - centre.x, mid.y - radius);
        if (d < bestDistance) {
          bestDistance = d;
          best = i;
        }
      }
      Vector2 tangent = profile[best + 1] - profile[best];
      return Vector3(-tangent.y, 0, 0) + radial * tangent.x;
    });
  }
  return mesh;
}

MeshData Torus(float major, float minor, int majorSegments, int minorSegments) {
  std::vector<Vector2> circle;
  for (int i = 0; i < minorSegments; ++i) {
    float a = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(minorSegments);
    circle.emplace_back(minor * std::cos(a), major + minor * std::sin(a));
  }
  return Revolve(circle, majorSegments, true, 80.0f);
}

MeshData CylinderX(float radius, float x0, float x1, int segments) {
  return Revolve({{x0, 0}, {x0, radius}, {x1, radius}, {x1, 0}}, segments, false, 40.0f);
}

MeshData DiscX(float radius, float x, int segments, bool facingNegative) {
  std::vector<Vector2> profile = {{x, radius}, {x, 0}};
  if (facingNegative) std::swap(profile[0], profile[1]);
  return Revolve(profile, segments, false, 40.0f);
}

std::vector<Vector2> RoundedRect(float width, float height, float radius, int cornerSegments) {
  const float hw = width * 0.5f, hh = height * 0.5f;
  const float r = std::clamp(radius, 0.0f, std::min(hw, hh));
  std::vector<Vector2> points;
  const Vector2 centres[4] = {{hw - r, -hh + r}, {hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}};
  for (int corner = 0; corner < 4; ++corner) {
    float start = -0.5f * Pi + 0.5f * Pi * static_cast<float>(corner);
    int steps = r > 0 ? cornerSegments : 0;
    for (int i = 0; i <= steps; ++i) {
      float a = start + 0.5f * Pi * static_cast<float>(i) / std::max(steps, 1);
      points.push_back(centres[corner] + Vector2(std::cos(a), std::sin(a)) * r);
      if (steps == 0) break;
    }
  }
  return points;
}

std::vector<Vector2> Circle(float radius, int segments) {
  std::vector<Vector2> points;
  for (int i = 0; i < segments; ++i) {
    float a = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(segments);
    points.emplace_back(radius * std::cos(a), radius * std::sin(a));
  }
  return points;
}

}  // namespace content::car
