#pragma once

#include <array>
#include <vector>

#include "content/car/car_detail.h"
#include "content/car/mesh_builder.h"

namespace content::car {

// The lines that shape the body, as functions of the position along the car (z) and the height
// (y). The body is a loft of cross-sections, each running from the middle of the floor out along
// the floor, up a wheel-well wall (inside the arches), round the sill, up the side, over the
// shoulder, up the glasshouse side and over the roof (or bonnet or boot lid) to the middle.
namespace body {

// The body's ends: the loft stops `kFrontCorner` (`kRearCorner`) short of the end face, and the
// end is rounded over that depth: with that radius in plan at the corners, flatter over the
// bonnet and boot edges (`kEndEdge` inwards).
inline constexpr float kFrontCorner = 0.16f;
inline constexpr float kRearCorner = 0.14f;
inline constexpr float kEndEdge = 0.05f;
float LoftEnd(bool front);       // z of the loft's last section at that end

float PlanHalfWidth(float z);    // widest half-width of the section at z
float SideX(float z, float y);   // half-width of the side skin at height y
float Bottom(float z);           // underside height
float Belt(float z);             // top of the lower body: window sill, or bonnet and boot edge
float RoofEdge(float z);         // top of the glasshouse side (equals Belt off the glasshouse)
float Top(float z);              // height on the centre line
float ArchTop(float z);          // height of the wheel-arch opening's edge (Bottom outside the arches)
float TopHeightAt(float z, float x);  // height of the top surface (roof, glass, bonnet, lid) at x
float GreenhouseX(float z, float y);  // half-width of the glasshouse side at height y

// The half cross-section at z: kSectionPoints points from the floor's middle (x = 0) to the top's
// middle (x = 0), x >= 0.
inline constexpr int kSectionPoints = 42;
std::array<Vector2, kSectionPoints> HalfSection(float z);

// The body's outline at height y round its front (or rear) end, with the outward normal, from
// the left side `sideReach` metres back from the corner, round the end (in `cornerSteps` steps
// round each plan corner), to the right side.
struct OutlinePoint {
  Vector3 position;
  Vector3 normal;
};
std::vector<OutlinePoint> EndOutline(bool front, float y, float sideReach, int cornerSteps = kFullDetail.cornerSteps);

// Positions along z at which the loft takes a section: dense where the shape turns and paired
// around every shut line.
std::vector<float> Stations(const CarDetail& detail = kFullDetail);

}  // namespace body

// What a triangle of the body shell is made of and which moving part carries it.
// Lining: the inner faces of the cabin (walls, floor, roof) and of the doors.
enum class ShellMaterial { Paint, Glass, Trim, Under, Lining };
inline constexpr int kShellMaterials = 5;
enum class ShellPart { Body, DoorFrontLeft, DoorFrontRight, DoorRearLeft, DoorRearRight, Lid };
inline constexpr int kShellParts = 6;

// The body shell in the car's space, split by part and material. The doors and the boot lid sit
// in their closed place, with a thickness; the openings they leave in the body are edged with
// jambs (trim).
struct BodyShell {
  struct Piece {
    std::array<MeshData, kShellMaterials> byMaterial;
    MeshData& operator[](ShellMaterial m) { return byMaterial[static_cast<std::size_t>(m)]; }
    const MeshData& operator[](ShellMaterial m) const { return byMaterial[static_cast<std::size_t>(m)]; }
  };
  std::array<Piece, kShellParts> parts;

  Piece& operator[](ShellPart p) { return parts[static_cast<std::size_t>(p)]; }
  const Piece& operator[](ShellPart p) const { return parts[static_cast<std::size_t>(p)]; }
};

BodyShell BuildBodyShell(const CarDetail& detail = kFullDetail);

}  // namespace content::car
