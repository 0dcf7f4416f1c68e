#include "engine/render/scene/mesh_simplifier.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

// The mesh with vertices of its own for every submesh (a vertex two submeshes share becomes two
// at the same place, which the simplifier treats as a seam it keeps on both sides), and the
// submesh each vertex now belongs to.
struct Unshared {
  MeshData data;
  std::vector<std::uint32_t> subMeshOf;
};

Unshared Unshare(const Mesh& mesh) {
  const MeshData& in = mesh.data();
  Unshared out;
  std::vector<std::uint32_t> remap(in.positions.size(), kNone);
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const SubMesh range = mesh.GetSubMesh(s);
    const std::uint32_t end = range.firstIndex + range.indexCount / 3 * 3;
    std::vector<std::uint32_t> touched;
    for (std::uint32_t i = range.firstIndex; i < end; ++i) {
      const std::uint32_t old = in.indices[i];
      if (remap[old] == kNone) {
        remap[old] = static_cast<std::uint32_t>(out.data.positions.size());
        touched.push_back(old);
        out.data.positions.push_back(in.positions[old]);
        if (!in.normals.empty()) out.data.normals.push_back(in.normals[old]);
        if (!in.uvs.empty()) out.data.uvs.push_back(in.uvs[old]);
        if (!in.colors.empty()) out.data.colors.push_back(in.colors[old]);
        out.subMeshOf.push_back(static_cast<std::uint32_t>(s));
      }
      out.data.indices.push_back(remap[old]);
    }
    for (std::uint32_t old : touched) remap[old] = kNone;
  }
  return out;
}

// The same mesh with every vertex that repeats another of its submesh exactly (position,
// normal, UV and colour) merged into it: meshes are often built a quad at a time, each with
// corners of its own, and the simplifier can only collapse an edge whose triangles share it.
void Weld(Unshared& mesh) {
  struct Vertex {
    glm::vec3 position, normal;
    glm::vec2 uv;
    glm::vec4 color;
    std::uint32_t subMesh;
  };
  MeshData& data = mesh.data;
  const std::size_t count = data.positions.size();
  std::vector<Vertex> vertices(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Built field by field into zeroed memory, so that padding never tells two equal vertices apart.
    std::memset(&vertices[i], 0, sizeof(Vertex));
    vertices[i].position = data.positions[i];
    vertices[i].normal = data.Normal(i);
    vertices[i].uv = data.Uv(i);
    vertices[i].color = data.Color(i);
    vertices[i].subMesh = mesh.subMeshOf[i];
  }
  std::vector<std::uint32_t> remap(count);
  const std::size_t unique = meshopt_generateVertexRemap(remap.data(), data.indices.data(), data.indices.size(),
                                                         vertices.data(), count, sizeof(Vertex));
  Unshared welded;
  welded.data.indices.resize(data.indices.size());
  meshopt_remapIndexBuffer(welded.data.indices.data(), data.indices.data(), data.indices.size(), remap.data());
  welded.data.positions.resize(unique);
  if (!data.normals.empty()) welded.data.normals.resize(unique);
  if (!data.uvs.empty()) welded.data.uvs.resize(unique);
  if (!data.colors.empty()) welded.data.colors.resize(unique);
  welded.subMeshOf.resize(unique);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t to = remap[i];
    if (to == kNone) continue;  // used by no triangle
    welded.data.positions[to] = data.positions[i];
    if (!data.normals.empty()) welded.data.normals[to] = data.normals[i];
    if (!data.uvs.empty()) welded.data.uvs[to] = data.uvs[i];
    if (!data.colors.empty()) welded.data.colors[to] = data.colors[i];
    welded.subMeshOf[to] = mesh.subMeshOf[i];
  }
  mesh = std::move(welded);
}

// Keeps only the vertices `indices` use, in the order of first use (what the vertex fetch
// likes), and renumbers the indices to match.
MeshData Compact(const MeshData& in, std::vector<std::uint32_t> indices) {
  MeshData out;
  std::vector<std::uint32_t> remap(in.positions.size(), kNone);
  for (std::uint32_t& index : indices) {
    if (remap[index] == kNone) {
      remap[index] = static_cast<std::uint32_t>(out.positions.size());
      out.positions.push_back(in.positions[index]);
      if (!in.normals.empty()) out.normals.push_back(in.normals[index]);
      if (!in.uvs.empty()) out.uvs.push_back(in.uvs[index]);
      if (!in.colors.empty()) out.colors.push_back(in.colors[index]);
    }
    index = remap[index];
  }
  out.indices = std::move(indices);
  return out;
}

}  // namespace

int TriangleCount(const Mesh& mesh) {
  int triangles = 0;
  for (int s = 0; s < mesh.subMeshCount(); ++s) triangles += static_cast<int>(mesh.GetSubMesh(s).indexCount / 3);
  return triangles;
}

std::shared_ptr<Mesh> SimplifiedMesh(const Mesh& mesh, const SimplifyOptions& options, std::string name) {
  if (name.empty()) name = mesh.name;
  Unshared unshared = Unshare(mesh);
  Weld(unshared);
  const std::vector<glm::vec3>& positions = unshared.data.positions;
  const std::vector<std::uint32_t>& indices = unshared.data.indices;

  std::vector<std::uint32_t> simplified(indices.size());
  const float keep = std::clamp(options.keepShare, 0.0f, 1.0f);
  if (!indices.empty()) {
    const float scale = meshopt_simplifyScale(&positions[0].x, positions.size(), sizeof(glm::vec3));
    const auto target = static_cast<std::size_t>(static_cast<float>(indices.size() / 3) * keep) * 3;
    const float relativeError = scale > 0.0f ? std::max(options.maxError, 0.0f) / scale : 0.0f;
    const std::size_t count =
        meshopt_simplify(simplified.data(), indices.data(), indices.size(), &positions[0].x, positions.size(),
                         sizeof(glm::vec3), target, relativeError, 0u, nullptr);
    simplified.resize(count);
  }

  // Every triangle left belongs to the submesh of its corners (they never mix: seams keep each
  // side's own vertices); grouped again in submesh order, each group ordered for the cache.
  const int subMeshes = mesh.subMeshCount();
  std::vector<std::vector<std::uint32_t>> groups(static_cast<std::size_t>(subMeshes));
  for (std::size_t t = 0; t + 2 < simplified.size(); t += 3) {
    auto& group = groups[unshared.subMeshOf[simplified[t]]];
    group.insert(group.end(), simplified.begin() + static_cast<std::ptrdiff_t>(t),
                 simplified.begin() + static_cast<std::ptrdiff_t>(t + 3));
  }
  std::vector<std::uint32_t> ordered;
  ordered.reserve(simplified.size());
  std::vector<SubMesh> ranges;
  for (std::vector<std::uint32_t>& group : groups) {
    ranges.push_back({static_cast<std::uint32_t>(ordered.size()), static_cast<std::uint32_t>(group.size())});
    if (!group.empty()) meshopt_optimizeVertexCache(group.data(), group.data(), group.size(), positions.size());
    ordered.insert(ordered.end(), group.begin(), group.end());
  }

  auto result = std::make_shared<Mesh>(Compact(unshared.data, std::move(ordered)), std::move(name));
  result->SetSubMeshes(std::move(ranges));
  return result;
}

}  // namespace engine
