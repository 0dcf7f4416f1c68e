#pragma once

#include "content/car/body_shape.h"
#include "content/car/car_detail.h"
#include "content/car/car_meshes.h"
#include "content/car/mesh_builder.h"

// The pieces CarMeshes puts together. Everything is in the car's space unless said otherwise.
namespace content::car::parts {

// Lamps whose glow can be switched, by the light object that shows them.
enum class LampGroup { Head, Tail, Brake, Reverse, SignalLeft, SignalRight };

// Exterior trim on the fixed body: bumpers, lamp lenses and bezels, grille backing, wipers.
void AddExteriorTrim(MeshBuilder& body, const CarDetail& detail);
// The bumper round the front (or rear) end.
MeshData EndBumper(bool front, const CarDetail& detail);
// The lenses drawn with `lens` (one of the lens slots), without their bezels.
MeshData LampLenses(BodySlot lens);
// The glow of one group: the lenses' shapes brought a little forward.
MeshData LampGlow(LampGroup group);

// Handle (and mirror, on a front door) of one door.
void AddDoorFittings(MeshBuilder& door, ShellPart part, const CarDetail& detail);
// Extra pieces of a boot lid variant (0 plain, 1 with a black finisher and a chrome strip).
void AddLidDetails(MeshBuilder& lid, int variant);

// Grille variants in the grill mount's space: 0 horizontal bars, 1 fine vertical bars.
MeshData Grill(int variant);
// A thin strip just outside one door's skin, for the sticker. UV u runs 0..1 along the whole
// sticker over both doors of a side (reading forwards on the right, backwards on the left), v
// 0..1 upwards.
MeshData StickerStrip(ShellPart door);
// A number plate, centred on its origin, facing -z, UV 0..1 over its face.
MeshData Plate();

// Cabin: dashboard, steering wheel, seats, shelf, bulkhead, mirror.
void AddCabin(MeshBuilder& body, const CarDetail& detail);
// The empty boot (carpeted walls and floor under the lid's opening).
void AddBootCavity(MeshBuilder& body);
// What lies in the boot: 0 a carpet board with a spare-wheel cover, 1 a speaker box and amplifier.
void AddBootInside(MeshBuilder& boot, int variant);

}  // namespace content::car::parts
