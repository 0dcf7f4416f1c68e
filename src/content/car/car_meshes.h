#pragma once

#include <array>
#include <memory>

#include "content/car/car_materials.h"
#include "content/car/mesh_builder.h"
#include "engine/render/scene/mesh.h"

namespace content::car {

using MeshPtr = std::shared_ptr<engine::Mesh>;

// Material slots of the body mesh (submesh i is drawn with slot i).
enum class BodySlot { Paint, Window, Body, Under, Interior, Seat, Chrome, HeadlightLens, TailLens, IndicatorLens, ReverseLens };
inline constexpr int kBodySlots = 11;
// Slots of a door, in its hinge's space.
enum class DoorSlot { Paint, Window, Body, Interior, Chrome };
inline constexpr int kDoorSlots = 5;
// Slots of a boot lid, in its hinge's space.
enum class LidSlot { Paint, Body, Under, Chrome };
inline constexpr int kLidSlots = 4;
// Slots of the boot's contents.
enum class BootSlot { Carpet, Body, Chrome, Under };
inline constexpr int kBootSlots = 4;

// A place on the car: position and rotation in the space of the object it belongs to.
struct MountPose {
  Vector3 position{0};
  engine::Quaternion rotation{1, 0, 0, 0};
};

// Every mesh of the compact saloon, built once on first use (a few tens of milliseconds) and
// shared by all cars. Positions are in the car's space unless said otherwise.
//
// Get() is the player's car at full detail; Parked() the same set at kParkedDetail, for cars
// that are only seen from outside (see car_detail.h). Both have the same parts, slots and
// mount poses.
struct CarMeshes {
  MeshPtr body;  // shell, bumpers, lamps' lenses, grille backing, wipers, interior; BodySlot
  std::array<MeshPtr, 4> doors;  // front left, front right, rear left, rear right; DoorSlot
  std::array<Vector3, 4> doorHinges;
  std::array<MeshPtr, 2> lids;  // the two boot lids; LidSlot
  Vector3 lidHinge{0};
  std::array<MeshPtr, 2> bootInsides;  // carpet with spare-wheel cover, or a speaker box; BootSlot
  std::array<MeshPtr, 2> grills;       // in the grill mount's space, one slot
  MeshPtr tyre;
  std::array<MeshPtr, 3> rims;
  std::array<MeshPtr, 4> stickers;  // the sticker's strip on each door, in the door's space, one slot
  MeshPtr plate;    // number plate centred on its own origin, facing -z, one slot
  MeshPtr shadow;   // a quad on the ground under the car, one slot
  // Glowing lamps, one slot each (headlight: 0 headlamps, 1 tail lamps).
  MeshPtr headlight, brakeLight, reverseLight, leftSignal, rightSignal;

  MountPose hood, exhaust, grill;  // car space
  MountPose spoiler;               // in the boot lid hinge's space
  MountPose plateFront, plateRear, windowText;
  MountPose driverView, hoodView;

  static const CarMeshes& Get();
  static const CarMeshes& Parked();
};

// The number plate's size, in metres.
inline constexpr float kPlateWidth = 0.52f;
inline constexpr float kPlateHeight = 0.11f;

}  // namespace content::car
