#pragma once

#include <string>
#include <vector>

#include "content/parking/ground_geometry.h"
#include "content/parking/route.h"

namespace content::parking {

// The obstacles a layout is built from. Each stands on the ground at its pose; `size` is its
// extent across (along the pose's right axis) and along its heading, for the kinds that take
// one (the others have a standard size and ignore it).
enum class PropKind {
  Cone,     // traffic cone
  Bollard,  // yellow and black post
  Pillar,   // concrete column with a hazard-striped foot
  Barrier,  // run of red and white plastic barrier segments; size: length, depth
  Wall,     // low concrete wall with a cap; size: length, thickness
  Kerb,     // raised kerb in yellow and grey; size: length, width
  Planter,  // kerbed island with grass and a shrub; size: width, length
};

struct Prop {
  PropKind kind = PropKind::Cone;
  GroundPose pose;
  Vector2 size{0.0f};
};

// Which ends of a painted bay get a line; the long sides always do.
enum class BayLines {
  Front,  // the end the parked car faces (entered forwards from behind)
  Back,   // the end behind the parked car (entered in reverse)
  Sides,  // neither end
  Both,   // both ends (parallel bays along a kerb)
};

// A painted parking bay. `pose` is the middle of the bay and the heading of a car parked in it.
struct Bay {
  GroundPose pose;
  float width = 2.7f;
  float length = 5.2f;
  BayLines lines = BayLines::Front;
};

// The bay the player must park in. `pose` is where the car ends: its middle in the middle of
// the bay, facing the way it should face. A forward bay is open behind that pose, a reverse bay
// ahead of it (the car backs in, so its front ends towards the open end).
struct TargetBay {
  GroundPose pose;
  float width = 3.0f;
  float length = 5.5f;
  bool reverse = false;
};

// A painted line on the asphalt (lane edges, hatching, stop lines).
struct PaintLine {
  Vector2 a{0.0f};
  Vector2 b{0.0f};
  float width = 0.12f;
  bool yellow = false;
};

// One parking level as data: the builder makes the objects from it and the tests check it.
struct Layout {
  std::string name;  // the name the level list refers to, "parking_01" ...
  std::string idea;  // what the level asks of the player, for whoever tunes it
  GroundPose start;  // where the car starts, facing along the pose
  TargetBay target;
  // The spots the parked-car filler uses, in filling order: at least 6, the first two (always
  // filled) beside the target bay where that makes the level harder.
  std::vector<Bay> spots;
  std::vector<Bay> parked;  // bays that always hold a parked car
  std::vector<Bay> empty;   // painted bays left free
  std::vector<Prop> props;
  std::vector<PaintLine> lines;
  std::vector<GroundPose> arrows;  // painted lane arrows, pointing along their heading
  Route route;                     // how the player drives in; the tests sweep the car along it
};

}  // namespace content::parking
