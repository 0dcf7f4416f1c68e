#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/car/body_shape.h"
#include "content/car/car_dimensions.h"
#include "content/car/car_meshes.h"
#include "content/car/car_test_support.h"

namespace content::car {
namespace {

struct NamedMesh {
  std::string name;
  MeshPtr mesh;
};

std::vector<NamedMesh> AllCarMeshes(const CarMeshes& m) {
  std::vector<NamedMesh> all = {{"body", m.body},           {"tyre", m.tyre},
                                {"plate", m.plate},         {"shadow", m.shadow},
                                {"headlight", m.headlight}, {"brake", m.brakeLight},
                                {"reverse", m.reverseLight}, {"left signal", m.leftSignal},
                                {"right signal", m.rightSignal}};
  for (std::size_t i = 0; i < 4; ++i) {
    all.push_back({"door " + std::to_string(i), m.doors[i]});
    all.push_back({"sticker " + std::to_string(i), m.stickers[i]});
  }
  for (std::size_t i = 0; i < 2; ++i) {
    all.push_back({"lid " + std::to_string(i), m.lids[i]});
    all.push_back({"boot " + std::to_string(i), m.bootInsides[i]});
    all.push_back({"grill " + std::to_string(i), m.grills[i]});
  }
  for (std::size_t i = 0; i < 3; ++i) all.push_back({"rim " + std::to_string(i), m.rims[i]});
  return all;
}

// Both sets: the player's car at full detail and the parked cars' coarser one.
struct DetailCase {
  const char* name;
  const CarMeshes& meshes;
  const CarDetail& detail;
};
std::vector<DetailCase> Details() {
  return {{"full", CarMeshes::Get(), kFullDetail}, {"parked", CarMeshes::Parked(), kParkedDetail}};
}

TEST(CarGeometry, EveryMeshIsValidWithUnitNormalsThatAgreeWithItsWinding) {
  for (const DetailCase& set : Details()) {
    for (const NamedMesh& named : AllCarMeshes(set.meshes)) {
      SCOPED_TRACE(std::string(set.name) + " " + named.name);
      ASSERT_NE(named.mesh, nullptr);
      const MeshData& data = named.mesh->data();
      EXPECT_TRUE(data.Validate().empty()) << data.Validate();
      EXPECT_FALSE(data.indices.empty());
      EXPECT_EQ(data.normals.size(), data.positions.size());
      EXPECT_EQ(data.uvs.size(), data.positions.size());
      EXPECT_EQ(CountBadNormals(data), 0u);
      EXPECT_EQ(CountWindingAgainstNormals(data), 0u);
    }
  }
}

TEST(CarGeometry, BodyHasTheSaloonsMeasures) {
  for (const DetailCase& set : Details()) {
    SCOPED_TRACE(set.name);
    const BodyShell shell = BuildBodyShell(set.detail);
    const engine::Bounds panels = BoundsOf(shell[ShellPart::Body][ShellMaterial::Paint]);
    EXPECT_NEAR(panels.size().x, dims::kWidth, 0.005f);
    EXPECT_NEAR(panels.max.z, dims::kBodyFrontZ, 0.005f);
    EXPECT_NEAR(panels.min.z, dims::kBodyRearZ, 0.005f);
    // Bumpers, mouldings and lamps stand out a little; the bumpers make the length.
    const engine::Bounds body = set.meshes.body->bounds();
    EXPECT_NEAR(body.size().z, dims::kLength, 0.01f);
    EXPECT_NEAR(body.center().z, 0.0f, 0.01f);
    EXPECT_GE(body.size().x, dims::kWidth);
    EXPECT_LT(body.size().x, dims::kWidth + 0.04f);
    EXPECT_NEAR(body.center().x, 0.0f, 1e-4f);
    EXPECT_NEAR(body.max.y, dims::kHeight, 0.01f);
    EXPECT_GT(body.min.y, 0.15f) << "ground clearance";
    // With the doors (and their mirrors) the car grows only by the mirrors.
    engine::Bounds all = body;
    for (std::size_t i = 0; i < 4; ++i) {
      engine::Bounds door = set.meshes.doors[i]->bounds();
      all.Encapsulate(door.min + set.meshes.doorHinges[i]);
      all.Encapsulate(door.max + set.meshes.doorHinges[i]);
    }
    EXPECT_GT(all.size().x, dims::kWidth + 0.1f);
    EXPECT_LT(all.size().x, dims::kWidth + 0.35f);
    EXPECT_NEAR(all.max.y, dims::kHeight, 0.01f);
  }
}

// The parked set has every part and slot of the full one, in the same places, at a fraction of
// the triangles.
TEST(CarGeometry, ParkedSetIsTheSameCarCutCoarser) {
  const CarMeshes& full = CarMeshes::Get();
  const CarMeshes& parked = CarMeshes::Parked();
  std::vector<NamedMesh> fullMeshes = AllCarMeshes(full), parkedMeshes = AllCarMeshes(parked);
  ASSERT_EQ(fullMeshes.size(), parkedMeshes.size());
  std::size_t fullTriangles = 0, parkedTriangles = 0;
  for (std::size_t i = 0; i < fullMeshes.size(); ++i) {
    SCOPED_TRACE(fullMeshes[i].name);
    const engine::Mesh& a = *fullMeshes[i].mesh;
    const engine::Mesh& b = *parkedMeshes[i].mesh;
    ASSERT_EQ(a.subMeshCount(), b.subMeshCount());
    for (int s = 0; s < a.subMeshCount(); ++s) {
      EXPECT_EQ(a.GetSubMesh(s).indexCount == 0, b.GetSubMesh(s).indexCount == 0) << "slot " << s;
    }
    EXPECT_LT(glm::distance(a.bounds().min, b.bounds().min), 0.012f);
    EXPECT_LT(glm::distance(a.bounds().max, b.bounds().max), 0.012f);
    EXPECT_LE(b.data().indices.size(), a.data().indices.size());
    fullTriangles += a.data().indices.size() / 3;
    parkedTriangles += b.data().indices.size() / 3;
  }
  EXPECT_LT(parkedTriangles, fullTriangles * 3 / 5);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(parked.doorHinges[i], full.doorHinges[i]);
  EXPECT_EQ(parked.lidHinge, full.lidHinge);
  EXPECT_EQ(parked.plateFront.position, full.plateFront.position);
  EXPECT_EQ(parked.grill.position, full.grill.position);
}

TEST(CarGeometry, ShellIsClosedExceptWhereTheDoorsAndTheLidOpen) {
  for (const DetailCase& set : Details()) {
    SCOPED_TRACE(set.name);
    BodyShell shell = BuildBodyShell(set.detail);
    // Paint, glass, underbody and trim (which takes the jambs round the openings) together.
    MeshData fixed;
    for (ShellMaterial m : {ShellMaterial::Paint, ShellMaterial::Glass, ShellMaterial::Under, ShellMaterial::Trim}) {
      Append(fixed, shell[ShellPart::Body][m]);
    }
    std::vector<std::pair<Vector3, Vector3>> open = BoundaryEdges(fixed);
    ASSERT_FALSE(open.empty());
    std::size_t stray = 0;
    for (const auto& [a, b] : open) {
      Vector3 m = (a + b) * 0.5f;
      bool doorOpening = std::abs(m.x) > 0.5f && m.z > dims::kRearDoorRearZ - 0.06f &&
                         m.z < dims::kFrontDoorFrontZ + 0.06f && m.y > dims::kDoorBottomY - 0.06f;
      bool lidOpening = m.z > dims::kLidRearZ - 0.06f && m.z < dims::kLidFrontZ + 0.06f && m.y > 0.85f;
      if (!doorOpening && !lidOpening) ++stray;
    }
    EXPECT_EQ(stray, 0u) << "of " << open.size() << " open edges";
    // The whole shell with doors and lid in place encloses a car's volume.
    MeshData whole;
    for (const BodyShell::Piece& piece : shell.parts) {
      for (ShellMaterial m : {ShellMaterial::Paint, ShellMaterial::Glass, ShellMaterial::Under})
        Append(whole, piece[m]);
    }
    EXPECT_GT(SignedVolume(whole), 5.0f);
    EXPECT_LT(SignedVolume(whole), dims::kLength * dims::kWidth * dims::kHeight * 0.8f);
  }
}

TEST(CarGeometry, TyreIsClosedAndTouchesTheGroundFromTheWheelCentre) {
  const MeshData& tyre = CarMeshes::Get().tyre->data();
  engine::SubMesh rubber = CarMeshes::Get().tyre->GetSubMesh(0);
  MeshData rubberOnly;
  rubberOnly.positions = tyre.positions;
  rubberOnly.indices.assign(tyre.indices.begin() + rubber.firstIndex,
                            tyre.indices.begin() + rubber.firstIndex + rubber.indexCount);
  EXPECT_TRUE(BoundaryEdges(rubberOnly).empty());
  EXPECT_GT(SignedVolume(rubberOnly), 0.0f);
  engine::Bounds b = CarMeshes::Get().tyre->bounds();
  EXPECT_NEAR(b.min.y, -dims::kWheelRadius, 0.002f);
  EXPECT_NEAR(b.max.z, dims::kWheelRadius, 0.002f);
  EXPECT_NEAR(b.size().x, 0.19f, 0.01f);
  // Rims sit inside the tyre.
  for (const MeshPtr& rim : CarMeshes::Get().rims) {
    EXPECT_LT(rim->bounds().max.y, 0.2f);
    EXPECT_LT(rim->bounds().max.x, b.max.x);
  }
}

TEST(CarGeometry, WheelsFitInsideTheArches) {
  for (float axle : {dims::kFrontAxleZ, dims::kRearAxleZ}) {
    // Clearance over the tyre at its top, and room to its front and back at hub height.
    EXPECT_GT(body::ArchTop(axle), 2 * dims::kWheelRadius + 0.04f);
    EXPECT_NEAR(body::ArchTop(axle + dims::kWheelRadius), body::ArchTop(axle - dims::kWheelRadius), 1e-4f);
    EXPECT_GT(body::ArchTop(axle + dims::kWheelRadius), dims::kWheelRadius + 0.15f);
    // The tyre's outer face stays within the body's side.
    EXPECT_LT(dims::kWheelX + dims::kTyreWidth * 0.5f, body::SideX(axle, dims::kWheelRadius + 0.3f));
  }
  EXPECT_FLOAT_EQ(dims::kFrontAxleZ - dims::kRearAxleZ, dims::kWheelbase);
}

}  // namespace
}  // namespace content::car
