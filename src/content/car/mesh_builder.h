#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh_data.h"
#include "engine/render/scene/mesh.h"

namespace content::car {

using engine::MeshData;
using engine::Vector2;
using engine::Vector3;

// Winding. The engine draws a triangle's front when its corners run counter-clockwise on the
// screen, in its left-handed axes (x right, y up, z forward). Every helper here keeps to that:
// the outward normal of triangle (a, b, c) is cross(c - a, b - a).
Vector3 TriangleNormal(const Vector3& a, const Vector3& b, const Vector3& c);

// A placement matrix: scale, then rotation (Euler degrees applied as everywhere in the engine,
// or a quaternion), then translation.
engine::Matrix4 Pose(const Vector3& position, const Vector3& eulerDegrees = Vector3(0), const Vector3& scale = Vector3(1));
engine::Matrix4 Pose(const Vector3& position, const engine::Quaternion& rotation, const Vector3& scale = Vector3(1));

// Appends a vertex and returns its index.
std::uint32_t AddVertex(MeshData& mesh, const Vector3& position, const Vector3& normal = Vector3(0, 1, 0),
                        const Vector2& uv = Vector2(0));
// Appends a triangle or a quad (a, b, c, d in drawing order) of existing vertices.
void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c);
void AddQuad(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

// Appends `piece` to `into` (both must carry normals and UVs, or neither).
void Append(MeshData& into, const MeshData& piece);
// A copy placed by `matrix` (engine::TransformMesh: a mirroring matrix also reverses the winding,
// so that the faces keep facing outwards).
using engine::TransformMesh;
MeshData Transformed(MeshData mesh, const engine::Matrix4& matrix);
// Turns every face around (winding and normals).
void FlipFaces(MeshData& mesh);
// Drops triangles of (nearly) no area, such as those of collapsed rows of a loft. `tags` (one
// per triangle), when given, is kept in step.
void RemoveDegenerate(MeshData& mesh, std::vector<int>* tags = nullptr);

// One id per vertex: vertices at the same place (to about 10 micrometres) share an id.
std::vector<std::uint32_t> WeldIds(const std::vector<Vector3>& positions);

// Smooth normals: each corner of a face gets the angle-weighted mean of the faces around its
// position whose facing differs from its own by less than `creaseDegrees`; sharper edges keep
// a normal per side (the vertex is split). Degenerate triangles are dropped; UVs are kept per
// vertex, so UV seams stay. Triangles keep their order; `tags` is kept in step.
void ComputeNormals(MeshData& mesh, float creaseDegrees, std::vector<int>* tags = nullptr);

// Volume enclosed by a closed mesh; positive when its faces point outwards.
float SignedVolume(const MeshData& mesh);
// Flips a closed mesh whose faces point inwards.
void OrientOutward(MeshData& mesh);

// Edges used by exactly one triangle (after welding), in the winding of that triangle.
std::vector<std::pair<Vector3, Vector3>> BoundaryEdges(const MeshData& mesh);

// The triangles of `mesh` whose entry of `tags` (one per triangle) equals `tag`, with only the
// vertices they use.
MeshData ExtractTagged(const MeshData& mesh, const std::vector<int>& tags, int tag);

// Gives a surface a thickness: `inner` is the surface moved back along its normals by `depth`
// and turned around; `rim` closes the gap along the surface's open edges.
struct Thickened {
  MeshData inner;
  MeshData rim;
};
Thickened Thicken(const MeshData& surface, float depth);
// Only the strips along the open edges, reaching `depth` back along the normals.
MeshData EdgeStrips(const MeshData& surface, float depth);

// Collects geometry into the submeshes of one mesh (submesh i is drawn with material i).
class MeshBuilder {
 public:
  explicit MeshBuilder(int subMeshCount);

  void Add(int subMesh, const MeshData& piece);
  void Add(int subMesh, const MeshData& piece, const engine::Matrix4& matrix);
  const MeshData& Part(int subMesh) const { return parts_[static_cast<std::size_t>(subMesh)]; }
  int subMeshCount() const { return static_cast<int>(parts_.size()); }

  // The merged geometry; `subMeshes` receives the index range of each part.
  MeshData Merge(std::vector<engine::SubMesh>* subMeshes) const;
  std::shared_ptr<engine::Mesh> Build(std::string name) const;

 private:
  std::vector<MeshData> parts_;
};

}  // namespace content::car
