#include "content/car/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

namespace content::car {
namespace {

constexpr float kWeldStep = 1.0e-5f;
constexpr float kMinDoubleArea = 1.0e-9f;  // twice the smallest triangle area kept, in square metres

struct CellKey {
  std::int64_t x, y, z;
  bool operator==(const CellKey&) const = default;
};

struct CellHash {
  std::size_t operator()(const CellKey& k) const {
    std::uint64_t h = static_cast<std::uint64_t>(k.x) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint64_t>(k.y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= static_cast<std::uint64_t>(k.z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
    return static_cast<std::size_t>(h);
  }
};

CellKey Cell(const Vector3& p) {
  return {std::llround(p.x / kWeldStep), std::llround(p.y / kWeldStep), std::llround(p.z / kWeldStep)};
}

bool HasAttributes(const MeshData& mesh) { return !mesh.normals.empty() || !mesh.uvs.empty(); }

// Makes sure a mesh carries one normal and one UV per position.
void FillAttributes(MeshData& mesh) {
  mesh.normals.resize(mesh.positions.size(), Vector3(0, 1, 0));
  mesh.uvs.resize(mesh.positions.size(), Vector2(0));
}

Vector3 Corner(const MeshData& mesh, std::size_t triangle, int k) {
  return mesh.positions[mesh.indices[triangle * 3 + static_cast<std::size_t>(k)]];
}

}  // namespace

Vector3 TriangleNormal(const Vector3& a, const Vector3& b, const Vector3& c) { return glm::cross(c - a, b - a); }

engine::Matrix4 Pose(const Vector3& position, const engine::Quaternion& rotation, const Vector3& scale) {
  engine::Matrix4 m = glm::mat4_cast(rotation);
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = engine::Vector4(position, 1.0f);
  return m;
}

engine::Matrix4 Pose(const Vector3& position, const Vector3& eulerDegrees, const Vector3& scale) {
  return Pose(position, engine::EulerToQuaternion(eulerDegrees), scale);
}

std::uint32_t AddVertex(MeshData& mesh, const Vector3& position, const Vector3& normal, const Vector2& uv) {
  mesh.positions.push_back(position);
  mesh.normals.push_back(normal);
  mesh.uvs.push_back(uv);
  return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void AddQuad(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

void Append(MeshData& into, const MeshData& piece) {
  if (piece.indices.empty()) return;
  const bool attributes = HasAttributes(piece) || HasAttributes(into);
  if (attributes) FillAttributes(into);
  auto base = static_cast<std::uint32_t>(into.positions.size());
  into.positions.insert(into.positions.end(), piece.positions.begin(), piece.positions.end());
  if (attributes) {
    if (piece.normals.empty()) {
      into.normals.resize(into.positions.size(), Vector3(0, 1, 0));
    } else {
      into.normals.insert(into.normals.end(), piece.normals.begin(), piece.normals.end());
    }
    if (piece.uvs.empty()) {
      into.uvs.resize(into.positions.size(), Vector2(0));
    } else {
      into.uvs.insert(into.uvs.end(), piece.uvs.begin(), piece.uvs.end());
    }
  }
  into.indices.reserve(into.indices.size() + piece.indices.size());
  for (std::uint32_t i : piece.indices) into.indices.push_back(base + i);
}

MeshData Transformed(MeshData mesh, const engine::Matrix4& matrix) {
  engine::TransformMesh(mesh, matrix);
  return mesh;
}

void FlipFaces(MeshData& mesh) {
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
  for (Vector3& n : mesh.normals) n = -n;
}

void RemoveDegenerate(MeshData& mesh, std::vector<int>* tags) {
  std::vector<std::uint32_t> kept;
  std::vector<int> keptTags;
  kept.reserve(mesh.indices.size());
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    Vector3 n = TriangleNormal(Corner(mesh, t / 3, 0), Corner(mesh, t / 3, 1), Corner(mesh, t / 3, 2));
    if (glm::dot(n, n) > kMinDoubleArea * kMinDoubleArea) {
      kept.insert(kept.end(), mesh.indices.begin() + static_cast<std::ptrdiff_t>(t),
                  mesh.indices.begin() + static_cast<std::ptrdiff_t>(t + 3));
      if (tags && t / 3 < tags->size()) keptTags.push_back((*tags)[t / 3]);
    }
  }
  mesh.indices = std::move(kept);
  if (tags) *tags = std::move(keptTags);
}

std::vector<std::uint32_t> WeldIds(const std::vector<Vector3>& positions) {
  std::unordered_map<CellKey, std::uint32_t, CellHash> cells;
  cells.reserve(positions.size());
  std::vector<std::uint32_t> ids(positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    auto [it, added] = cells.try_emplace(Cell(positions[i]), static_cast<std::uint32_t>(cells.size()));
    ids[i] = it->second;
  }
  return ids;
}

void ComputeNormals(MeshData& mesh, float creaseDegrees, std::vector<int>* tags) {
  RemoveDegenerate(mesh, tags);
  const std::size_t triangles = mesh.indices.size() / 3;
  const std::vector<std::uint32_t> ids = WeldIds(mesh.positions);
  const std::uint32_t idCount = ids.empty() ? 0 : *std::max_element(ids.begin(), ids.end()) + 1;

  std::vector<Vector3> faceUnit(triangles);
  std::vector<float> cornerAngle(mesh.indices.size());
  for (std::size_t t = 0; t < triangles; ++t) {
    faceUnit[t] = glm::normalize(TriangleNormal(Corner(mesh, t, 0), Corner(mesh, t, 1), Corner(mesh, t, 2)));
    for (int k = 0; k < 3; ++k) {
      Vector3 p = Corner(mesh, t, k);
      Vector3 e1 = Corner(mesh, t, (k + 1) % 3) - p, e2 = Corner(mesh, t, (k + 2) % 3) - p;
      float d = glm::dot(e1, e2) / std::max(glm::length(e1) * glm::length(e2), 1e-20f);
      cornerAngle[t * 3 + static_cast<std::size_t>(k)] = std::acos(std::clamp(d, -1.0f, 1.0f));
    }
  }
  // The corners at each welded position, as compressed rows.
  std::vector<std::uint32_t> start(idCount + 1, 0);
  for (std::uint32_t i : mesh.indices) ++start[ids[i] + 1];
  for (std::uint32_t i = 0; i < idCount; ++i) start[i + 1] += start[i];
  std::vector<std::uint32_t> around(mesh.indices.size());
  std::vector<std::uint32_t> fill(start.begin(), start.end() - 1);
  for (std::size_t c = 0; c < mesh.indices.size(); ++c) around[fill[ids[mesh.indices[c]]]++] = static_cast<std::uint32_t>(c);

  // Each face around a position counts by its angle there (a face split into more triangles
  // does not count more).
  const float cosCrease = std::cos(creaseDegrees * engine::mathf::Deg2Rad);
  MeshData out;
  out.positions.reserve(mesh.positions.size());
  out.indices.reserve(mesh.indices.size());
  // Per source vertex: the normals given out so far and their new vertices.
  std::vector<std::vector<std::pair<Vector3, std::uint32_t>>> made(mesh.positions.size());
  for (std::size_t c = 0; c < mesh.indices.size(); ++c) {
    const std::size_t t = c / 3;
    const std::uint32_t v = mesh.indices[c];
    const std::uint32_t id = ids[v];
    Vector3 sum(0);
    for (std::uint32_t k = start[id]; k < start[id + 1]; ++k) {
      std::uint32_t other = around[k];
      const Vector3& n = faceUnit[other / 3];
      if (glm::dot(faceUnit[t], n) >= cosCrease) sum += n * cornerAngle[other];
    }
    float length = glm::length(sum);
    Vector3 normal = length > 0 ? sum / length : faceUnit[t];
    std::uint32_t index = UINT32_MAX;
    for (auto& [n, i] : made[v]) {
      if (glm::dot(n, normal) > 0.99999f) {
        index = i;
        break;
      }
    }
    if (index == UINT32_MAX) {
      index = AddVertex(out, mesh.positions[v], normal, mesh.uvs.empty() ? Vector2(0) : mesh.uvs[v]);
      if (!mesh.colors.empty()) out.colors.push_back(mesh.colors[v]);
      made[v].emplace_back(normal, index);
    }
    out.indices.push_back(index);
  }
  mesh = std::move(out);
}

float SignedVolume(const MeshData& mesh) {
  double volume = 0;
  for (std::size_t t = 0; t < mesh.indices.size() / 3; ++t) {
    glm::dvec3 a = Corner(mesh, t, 0), b = Corner(mesh, t, 1), c = Corner(mesh, t, 2);
    volume += glm::dot(a, glm::cross(c, b));
  }
  return static_cast<float>(volume / 6.0);
}

void OrientOutward(MeshData& mesh) {
  if (SignedVolume(mesh) < 0) FlipFaces(mesh);
}

std::vector<std::pair<Vector3, Vector3>> BoundaryEdges(const MeshData& mesh) {
  const std::vector<std::uint32_t> ids = WeldIds(mesh.positions);
  // Count each undirected edge; remember the corner positions of its first use.
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::pair<int, std::pair<std::uint32_t, std::uint32_t>>> edges;
  for (std::size_t t = 0; t < mesh.indices.size() / 3; ++t) {
    for (int k = 0; k < 3; ++k) {
      std::uint32_t a = mesh.indices[t * 3 + static_cast<std::size_t>(k)];
      std::uint32_t b = mesh.indices[t * 3 + static_cast<std::size_t>((k + 1) % 3)];
      if (ids[a] == ids[b]) continue;
      auto key = std::minmax(ids[a], ids[b]);
      auto [it, added] = edges.try_emplace(key, 0, std::make_pair(a, b));
      ++it->second.first;
    }
  }
  std::vector<std::pair<Vector3, Vector3>> open;
  for (const auto& [key, use] : edges) {
    if (use.first == 1) open.emplace_back(mesh.positions[use.second.first], mesh.positions[use.second.second]);
  }
  return open;
}

MeshData ExtractTagged(const MeshData& mesh, const std::vector<int>& tags, int tag) {
  MeshData out;
  std::vector<std::uint32_t> remap(mesh.positions.size(), UINT32_MAX);
  for (std::size_t t = 0; t < mesh.indices.size() / 3 && t < tags.size(); ++t) {
    if (tags[t] != tag) continue;
    for (int k = 0; k < 3; ++k) {
      std::uint32_t v = mesh.indices[t * 3 + static_cast<std::size_t>(k)];
      if (remap[v] == UINT32_MAX) {
        remap[v] = AddVertex(out, mesh.positions[v], mesh.Normal(v), mesh.Uv(v));
      }
      out.indices.push_back(remap[v]);
    }
  }
  return out;
}

MeshData EdgeStrips(const MeshData& surface, float depth) {
  const std::vector<std::uint32_t> ids = WeldIds(surface.positions);
  std::map<std::pair<std::uint32_t, std::uint32_t>, int> uses;
  for (std::size_t c = 0; c < surface.indices.size(); ++c) {
    std::uint32_t a = ids[surface.indices[c]];
    std::uint32_t b = ids[surface.indices[c - c % 3 + (c + 1) % 3]];
    if (a != b) ++uses[std::minmax(a, b)];
  }
  MeshData strips;
  for (std::size_t t = 0; t < surface.indices.size() / 3; ++t) {
    for (int k = 0; k < 3; ++k) {
      std::uint32_t a = surface.indices[t * 3 + static_cast<std::size_t>(k)];
      std::uint32_t b = surface.indices[t * 3 + static_cast<std::size_t>((k + 1) % 3)];
      std::uint32_t c = surface.indices[t * 3 + static_cast<std::size_t>((k + 2) % 3)];
      if (ids[a] == ids[b] || uses[std::minmax(ids[a], ids[b])] != 1) continue;
      Vector3 pa = surface.positions[a], pb = surface.positions[b];
      Vector3 qa = pa - surface.Normal(a) * depth, qb = pb - surface.Normal(b) * depth;
      // The strip faces away from the triangle it borders.
      Vector3 edge = pb - pa;
      Vector3 away = (pa + pb) * 0.5f - surface.positions[c];
      away -= edge * (glm::dot(away, edge) / std::max(glm::dot(edge, edge), 1e-12f));
      Vector3 facing = glm::normalize(TriangleNormal(pa, pb, qb) + TriangleNormal(pa, qb, qa));
      std::uint32_t i0 = AddVertex(strips, pa), i1 = AddVertex(strips, pb);
      std::uint32_t i2 = AddVertex(strips, qb), i3 = AddVertex(strips, qa);
      if (glm::dot(facing, away) >= 0) {
        AddQuad(strips, i0, i1, i2, i3);
      } else {
        AddQuad(strips, i0, i3, i2, i1);
      }
    }
  }
  ComputeNormals(strips, 50.0f);
  return strips;
}

Thickened Thicken(const MeshData& surface, float depth) {
  Thickened result;
  result.inner = surface;
  FillAttributes(result.inner);
  for (std::size_t i = 0; i < result.inner.positions.size(); ++i) {
    result.inner.positions[i] -= result.inner.normals[i] * depth;
  }
  FlipFaces(result.inner);
  // Where the surface curves tighter than `depth`, the moved copy folds over: drop the folded
  // triangles (they face against their own normals).
  MeshData& inner = result.inner;
  std::vector<std::uint32_t> kept;
  kept.reserve(inner.indices.size());
  for (std::size_t t = 0; t + 2 < inner.indices.size(); t += 3) {
    std::uint32_t a = inner.indices[t], b = inner.indices[t + 1], c = inner.indices[t + 2];
    Vector3 n = TriangleNormal(inner.positions[a], inner.positions[b], inner.positions[c]);
    if (glm::dot(n, inner.normals[a] + inner.normals[b] + inner.normals[c]) > 0) kept.insert(kept.end(), {a, b, c});
  }
  inner.indices = std::move(kept);
  result.rim = EdgeStrips(surface, depth);
  return result;
}

MeshBuilder::MeshBuilder(int subMeshCount) : parts_(static_cast<std::size_t>(std::max(subMeshCount, 1))) {}

void MeshBuilder::Add(int subMesh, const MeshData& piece) {
  if (subMesh < 0 || subMesh >= subMeshCount()) return;
  MeshData& part = parts_[static_cast<std::size_t>(subMesh)];
  FillAttributes(part);
  MeshData filled = piece;
  FillAttributes(filled);
  Append(part, filled);
}

void MeshBuilder::Add(int subMesh, const MeshData& piece, const engine::Matrix4& matrix) {
  Add(subMesh, Transformed(piece, matrix));
}

MeshData MeshBuilder::Merge(std::vector<engine::SubMesh>* subMeshes) const {
  MeshData merged;
  FillAttributes(merged);
  if (subMeshes) subMeshes->clear();
  for (const MeshData& part : parts_) {
    auto first = static_cast<std::uint32_t>(merged.indices.size());
    Append(merged, part);
    if (subMeshes) subMeshes->push_back({first, static_cast<std::uint32_t>(merged.indices.size()) - first});
  }
  return merged;
}

std::shared_ptr<engine::Mesh> MeshBuilder::Build(std::string name) const {
  std::vector<engine::SubMesh> ranges;
  MeshData merged = Merge(&ranges);
  auto mesh = std::make_shared<engine::Mesh>(std::move(merged), std::move(name));
  mesh->SetSubMeshes(std::move(ranges));
  return mesh;
}

}  // namespace content::car
