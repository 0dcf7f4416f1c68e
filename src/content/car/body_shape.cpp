#include "content/car/body_shape.h"

#include <algorithm>
#include <cmath>

#include "content/car/car_dimensions.h"
#include "content/car/profile_curve.h"

namespace content::car {
namespace body {
namespace {

using engine::mathf::Deg2Rad;

constexpr float kShoulderRadius = 0.035f;
constexpr float kLedge = 0.035f;  // flat top of the door below the glass
constexpr float kLipRadius = 0.045f;
constexpr float kTumblehome = 0.30f;  // inward lean of the glasshouse side per metre of height
constexpr float kWellX = 0.57f;       // wheel-well wall
constexpr float kWheelCentreY = dims::kWheelRadius;
// Heights of the side skin's rows: the door's lower shut line (two rows), then up the door.
constexpr std::array<float, 8> kSideRows = {dims::kDoorBottomY, dims::kDoorBottomY + 2 * dims::kSeamHalfGap,
                                            0.40f, 0.49f, 0.58f, 0.67f, 0.76f, 0.83f};
// Where the glasshouse starts and ends along the car (its side meets the belt there).
constexpr float kGreenhouseFront = 0.86f;
constexpr float kGreenhouseRear = -1.52f;

const ProfileCurve& SideFactor() {
  static const ProfileCurve curve({{0.20f, 0.955f}, {0.30f, 0.985f}, {0.45f, 0.998f}, {0.55f, 1.0f}, {0.70f, 0.99f},
                                   {0.85f, 0.972f}, {0.95f, 0.955f}, {1.0f, 0.945f}});
  return curve;
}

// Slightly narrower towards the ends.
const ProfileCurve& PlanCurve() {
  static const ProfileCurve curve({{dims::kBodyRearZ + kRearCorner, dims::kHalfWidth - 0.012f}, {-1.5f, dims::kHalfWidth},
                                   {1.5f, dims::kHalfWidth}, {dims::kBodyFrontZ - kFrontCorner, dims::kHalfWidth - 0.012f}});
  return curve;
}

const ProfileCurve& BeltCurve() {
  static const ProfileCurve curve({{dims::kBodyRearZ, 0.935f}, {-1.6f, 0.955f}, {-1.0f, 0.93f}, {0.0f, 0.895f},
                                   {kGreenhouseFront, 0.88f}, {1.5f, 0.835f}, {dims::kBodyFrontZ, 0.79f}});
  return curve;
}

// The glasshouse line: windscreen, roof, rear window.
const ProfileCurve& GreenhouseCurve() {
  static const ProfileCurve curve({{kGreenhouseFront, 0.88f}, {0.60f, 1.045f}, {0.35f, 1.20f}, {0.15f, 1.31f},
                                   {0.06f, 1.342f}, {-0.05f, 1.355f}, {-0.5f, 1.36f}, {-0.88f, 1.35f},
                                   {-0.97f, 1.33f}, {-1.05f, 1.29f}, {-1.30f, 1.105f}, {kGreenhouseRear, 0.955f}});
  return curve;
}

const ProfileCurve& CrownCurve() {
  static const ProfileCurve curve({{dims::kBodyRearZ, 0.03f}, {-1.55f, 0.04f}, {-1.0f, 0.04f},
                                   {kGreenhouseFront, 0.045f}, {1.4f, 0.05f}, {dims::kBodyFrontZ, 0.04f}});
  return curve;
}

const ProfileCurve& BottomCurve() {
  static const ProfileCurve curve({{dims::kBodyRearZ, 0.36f}, {-1.85f, 0.26f}, {-1.6f, 0.22f}, {1.75f, 0.22f},
                                   {1.95f, 0.28f}, {dims::kBodyFrontZ, 0.33f}});
  return curve;
}

float SmoothStep(float edge0, float edge1, float x) {
  float t = engine::mathf::Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

// Exponent of the top's superellipse: a gentle curve on the bonnet and boot lid, a roof edge
// that rounds over sharply on the glasshouse.
float TopExponent(float z) { return 2.0f + 2.5f * SmoothStep(0.0f, 0.12f, RoofEdge(z) - Belt(z)); }

float TopCurve(float t, float exponent) {
  t = engine::mathf::Clamp01(t);
  return std::pow(std::max(0.0f, 1.0f - std::pow(t, exponent)), 1.0f / exponent);
}

}  // namespace

float LoftEnd(bool front) { return front ? dims::kBodyFrontZ - kFrontCorner : dims::kBodyRearZ + kRearCorner; }

float PlanHalfWidth(float z) { return PlanCurve()(z); }

float SideX(float z, float y) { return PlanHalfWidth(z) * SideFactor()(y); }

float Bottom(float z) { return BottomCurve()(z); }

float Belt(float z) { return BeltCurve()(z); }

float RoofEdge(float z) {
  float belt = Belt(z);
  if (z >= kGreenhouseFront || z <= kGreenhouseRear) return belt;
  return std::max(belt, GreenhouseCurve()(z));
}

float Top(float z) { return RoofEdge(z) + CrownCurve()(z); }

float ArchTop(float z) {
  float bottom = Bottom(z);
  for (float axle : {dims::kFrontAxleZ, dims::kRearAxleZ}) {
    float d = z - axle;
    if (std::abs(d) < dims::kArchRadius) {
      return std::max(bottom, kWheelCentreY + std::sqrt(dims::kArchRadius * dims::kArchRadius - d * d));
    }
  }
  return bottom;
}

float GreenhouseX(float z, float y) {
  float belt = Belt(z);
  float base = SideX(z, belt - kShoulderRadius) - kShoulderRadius - kLedge;
  return base - std::max(0.0f, y - belt) * kTumblehome;
}

float TopHeightAt(float z, float x) {
  float edge = RoofEdge(z);
  float edgeX = GreenhouseX(z, edge);
  return edge + (Top(z) - edge) * TopCurve(std::abs(x) / edgeX, TopExponent(z));
}

std::array<Vector2, kSectionPoints> HalfSection(float z) {
  std::array<Vector2, kSectionPoints> p{};
  const float bottom = Bottom(z), arch = ArchTop(z), belt = Belt(z), edge = RoofEdge(z), top = Top(z);
  auto side = [&](float y) { return SideX(z, y); };
  const float rl = kLipRadius, rs = kShoulderRadius;
  const float xLip = side(arch + rl) - rl;
  const float xWell = std::min(kWellX, 0.8f * xLip);

  // Floor, wheel-well wall and arch roof (the wall has no height outside the arches).
  for (int k = 0; k <= 4; ++k) p[k] = {xWell * static_cast<float>(k) / 4.0f, bottom};
  for (int k = 1; k <= 3; ++k) p[4 + k] = {xWell, bottom + (arch - bottom) * static_cast<float>(k) / 3.0f};
  p[8] = {(xWell + xLip) * 0.5f, arch};
  p[9] = {xLip, arch};
  // Sill, or the arch's rolled lip.
  for (int k = 1; k <= 3; ++k) {
    float a = (-90.0f + 30.0f * static_cast<float>(k)) * Deg2Rad;
    p[9 + k] = {xLip + rl * std::cos(a), arch + rl + rl * std::sin(a)};
  }
  p[12].x = side(arch + rl);
  // Side skin.
  for (std::size_t k = 0; k < kSideRows.size(); ++k) {
    float y = std::clamp(kSideRows[k], arch + rl, belt - rs);
    p[13 + k] = {side(y), y};
  }
  p[21] = {side(belt - rs), belt - rs};
  // Shoulder and ledge.
  const Vector2 shoulder(p[21].x - rs, belt - rs);
  for (int k = 1; k <= 3; ++k) {
    float a = 30.0f * static_cast<float>(k) * Deg2Rad;
    p[21 + k] = shoulder + Vector2(std::cos(a), std::sin(a)) * rs;
  }
  p[24] = {shoulder.x, belt};
  p[25] = {shoulder.x - kLedge, belt};
  // Glasshouse side: seal, glass, frame, the door's upper shut line, roof rail.
  const float height = edge - belt;
  const float scale = std::min(1.0f, height / 0.09f);
  const float glassBottom = belt + 0.022f * scale, glassTop = edge - 0.045f * scale;
  const float ys[7] = {glassBottom,
                       glassBottom + (glassTop - glassBottom) / 3.0f,
                       glassBottom + (glassTop - glassBottom) * 2.0f / 3.0f,
                       glassTop,
                       edge - 0.022f * scale,
                       edge - 0.015f * scale,
                       edge};
  for (int k = 0; k < 7; ++k) p[26 + k] = {GreenhouseX(z, ys[k]), ys[k]};
  // Top: roof, windscreen, rear window, bonnet or boot lid.
  const float edgeX = p[32].x, crown = top - edge, exponent = TopExponent(z);
  constexpr float kTopT[8] = {0.985f, 0.95f, 0.88f, 0.73f, 0.57f, 0.41f, 0.25f, 0.10f};
  for (int k = 0; k < 8; ++k) p[33 + k] = {edgeX * kTopT[k], edge + crown * TopCurve(kTopT[k], exponent)};
  p[41] = {0.0f, top};
  return p;
}

std::vector<OutlinePoint> EndOutline(bool front, float y, float sideReach, int cornerSteps) {
  const float radius = front ? kFrontCorner : kRearCorner;
  const float sign = front ? 1.0f : -1.0f;
  const float loftEnd = LoftEnd(front);
  const float halfWidth = SideX(loftEnd, y);
  std::vector<OutlinePoint> right;  // from the middle of the end face round to the right side
  right.push_back({{0, y, loftEnd + sign * radius}, {0, 0, sign}});
  right.push_back({{(halfWidth - radius) * 0.5f, y, loftEnd + sign * radius}, {0, 0, sign}});
  for (int k = cornerSteps; k >= 0; --k) {
    float a = 0.5f * engine::mathf::Pi * static_cast<float>(k) / static_cast<float>(cornerSteps);
    right.push_back({{halfWidth - radius * (1 - std::cos(a)), y, loftEnd + sign * radius * std::sin(a)},
                     glm::normalize(Vector3(std::cos(a), 0, sign * std::sin(a)))});
  }
  for (int k = 1; k <= 3; ++k) {
    float z = loftEnd - sign * sideReach * static_cast<float>(k) / 3.0f;
    right.push_back({{SideX(z, y), y, z}, {1, 0, 0}});
  }
  std::vector<OutlinePoint> outline;
  for (auto it = right.rbegin(); it != right.rend(); ++it) {
    if (it->position.x == 0) continue;
    outline.push_back({{-it->position.x, y, it->position.z}, {-it->normal.x, 0, it->normal.z}});
  }
  outline.insert(outline.end(), right.begin(), right.end());
  return outline;
}

std::vector<float> Stations(const CarDetail& detail) {
  std::vector<float> z;
  const float front = LoftEnd(true), rear = LoftEnd(false);
  for (float s = rear; s < front; s += detail.stationSpacing) z.push_back(s);
  z.push_back(front);
  for (float seam : {dims::kFrontDoorFrontZ, dims::kDoorSplitZ, dims::kRearDoorRearZ, dims::kLidFrontZ,
                     dims::kLidRearZ}) {
    z.push_back(seam - dims::kSeamHalfGap);
    z.push_back(seam + dims::kSeamHalfGap);
  }
  // Edges of glass, pillars and seals.
  for (float edge : {0.77f, 0.84f, 0.89f, 0.10f, -0.08f, -0.16f, -0.77f, -0.99f, -1.47f, -1.52f}) z.push_back(edge);
  // Wheel arches: evenly in angle round the opening, with a sharp step at each end.
  for (float axle : {dims::kFrontAxleZ, dims::kRearAxleZ}) {
    const float r = dims::kArchRadius;
    const float step = 90.0f / static_cast<float>(detail.archSteps);
    for (int k = -detail.archSteps; k <= detail.archSteps; ++k) {
      z.push_back(axle + r * std::sin(static_cast<float>(k) * step * Deg2Rad));
    }
    for (float sign : {-1.0f, 1.0f}) {
      z.push_back(axle + sign * (r - 0.001f));
      z.push_back(axle + sign * (r + 0.001f));
    }
  }
  std::sort(z.begin(), z.end());
  std::vector<float> kept;
  for (float s : z) {
    if (s < LoftEnd(false) - 1e-6f || s > LoftEnd(true) + 1e-6f) continue;
    if (!kept.empty() && s - kept.back() < 0.0006f) continue;
    kept.push_back(s);
  }
  return kept;
}

}  // namespace body

namespace {

using body::kSectionPoints;
constexpr int kRing = 2 * (kSectionPoints - 1);  // points round a whole section
constexpr int kGapTag = -1;

int Tag(ShellPart part, ShellMaterial material) {
  return static_cast<int>(part) * kShellMaterials + static_cast<int>(material);
}

// Segment numbers of the half section (segment s runs from point s to point s + 1).
namespace seg {
constexpr int kLastUnder = 8;      // floor, well wall, arch roof
constexpr int kLastSill = 12;      // sill or arch lip
constexpr int kDoorBottomGap = 13;
constexpr int kLastLedge = 24;     // side skin, shoulder, ledge; then the window seal (25)
constexpr int kFirstGlass = 26;
constexpr int kLastGlass = 28;     // then the window frame (29)
constexpr int kDoorTopGap = 30;
constexpr int kTopEdge = 32;       // first strip of the top; the lid's side shut line
constexpr int kFirstTopGlass = 35;
}  // namespace seg

bool Near(float z, float line) { return std::abs(z - line) < dims::kSeamHalfGap; }

struct Classified {
  ShellPart part = ShellPart::Body;
  ShellMaterial material = ShellMaterial::Paint;
  bool gap = false;
};

// What the quad between two stations (centre zm) on segment s of the right (or left) half is.
Classified Classify(int s, float zm, bool left) {
  Classified c;
  auto material = [&](ShellMaterial m) {
    c.material = m;
    return c;
  };
  if (s <= seg::kLastUnder) return material(ShellMaterial::Under);
  if (s <= seg::kLastSill) return material(ShellMaterial::Paint);

  const bool frontDoor = zm > dims::kDoorSplitZ && zm < dims::kFrontDoorFrontZ;
  const bool rearDoor = zm > dims::kRearDoorRearZ && zm < dims::kDoorSplitZ;
  if ((frontDoor || rearDoor) && s <= seg::kDoorTopGap) {
    if (s == seg::kDoorBottomGap || s == seg::kDoorTopGap || Near(zm, dims::kFrontDoorFrontZ) ||
        Near(zm, dims::kDoorSplitZ) || Near(zm, dims::kRearDoorRearZ)) {
      c.gap = true;
      return c;
    }
    c.part = frontDoor ? (left ? ShellPart::DoorFrontLeft : ShellPart::DoorFrontRight)
                       : (left ? ShellPart::DoorRearLeft : ShellPart::DoorRearRight);
    if (s <= seg::kLastLedge) return material(ShellMaterial::Paint);
    const bool window = frontDoor ? (zm > -0.08f && zm < 0.77f) : (zm > -0.77f && zm < -0.16f);
    if (window && s >= seg::kFirstGlass && s <= seg::kLastGlass) return material(ShellMaterial::Glass);
    return material(ShellMaterial::Trim);
  }
  if (s <= seg::kLastLedge) return material(ShellMaterial::Paint);
  if (s < seg::kTopEdge) {
    // Glasshouse side off the doors: the black corner ahead of the front door, else the C-pillar.
    return material(zm > dims::kFrontDoorFrontZ && zm < 0.89f ? ShellMaterial::Trim : ShellMaterial::Paint);
  }
  const bool lid = zm > dims::kLidRearZ && zm < dims::kLidFrontZ;
  if (lid || Near(zm, dims::kLidRearZ) || Near(zm, dims::kLidFrontZ)) {
    if (s == seg::kTopEdge || !lid) {
      c.gap = true;
      return c;
    }
    c.part = ShellPart::Lid;
    return material(ShellMaterial::Paint);
  }
  if (zm > 0.84f && zm < 0.89f) return material(ShellMaterial::Trim);           // wiper cowl
  if (s == seg::kTopEdge && zm > 0.89f) return material(ShellMaterial::Trim);   // bonnet shut line
  if (zm > -1.52f && zm < -1.47f) return material(ShellMaterial::Trim);         // rear window seal
  if (s >= seg::kFirstTopGlass && ((zm > 0.10f && zm < 0.84f) || (zm > -1.47f && zm < -0.99f))) {
    return material(ShellMaterial::Glass);
  }
  return material(ShellMaterial::Paint);
}

Vector3 RingPoint(const std::array<Vector2, kSectionPoints>& half, int k, float z) {
  if (k < kSectionPoints) return {half[static_cast<std::size_t>(k)].x, half[static_cast<std::size_t>(k)].y, z};
  const Vector2& p = half[static_cast<std::size_t>(kRing - k)];
  return {-p.x, p.y, z};
}

// The end of the body: `steps` rings drawn in towards the middle and forward (backward at the
// rear) by `depth`, then a flat face. Points on the sides are drawn in by `depth` too (a round plan
// corner), points on the top and bottom by `kEndEdge` only. `direction` is +1 at the front (the
// rings go on past the last section) and -1 at the rear; the faces wind as the loft's quads do.
void AddEndCap(MeshData& mesh, std::vector<int>& tags, const std::vector<std::uint32_t>& ring, float direction,
               float depth, int steps) {
  const std::size_t n = ring.size();
  std::vector<Vector3> base(n);
  for (std::size_t i = 0; i < n; ++i) base[i] = mesh.positions[ring[i]];
  // Inward direction in the section's plane at every point, from its nearest distinct neighbours.
  std::vector<Vector3> inward(n);
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t a = i, b = i;
    for (std::size_t k = 1; k < n && glm::distance(base[a], base[i]) < 1e-6f; ++k) a = (i + n - k) % n;
    for (std::size_t k = 1; k < n && glm::distance(base[b], base[i]) < 1e-6f; ++k) b = (i + k) % n;
    Vector3 t = base[b] - base[a];
    Vector3 in(-t.y, t.x, 0.0f);
    float length = glm::length(in);
    inward[i] = length > 0 ? in / length : Vector3(0);
  }
  Vector3 centre(0);
  for (const Vector3& p : base) centre += p;
  centre /= static_cast<float>(n);
  std::size_t probe = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (glm::length(inward[i]) > 0) {
      probe = i;
      break;
    }
  }
  if (glm::dot(inward[probe], centre - base[probe]) < 0) {
    for (Vector3& v : inward) v = -v;
  }
  const int tag = Tag(ShellPart::Body, ShellMaterial::Paint);
  std::vector<std::uint32_t> previous = ring;
  for (int step = 1; step <= steps; ++step) {
    float a = 0.5f * engine::mathf::Pi * static_cast<float>(step) / static_cast<float>(steps);
    std::vector<std::uint32_t> next(n);
    for (std::size_t i = 0; i < n; ++i) {
      float sideways = inward[i].x * inward[i].x;
      float radius = body::kEndEdge + (depth - body::kEndEdge) * sideways;
      next[i] = AddVertex(mesh, base[i] + inward[i] * radius * (1 - std::cos(a)) +
                                    Vector3(0, 0, direction * depth * std::sin(a)));
    }
    for (std::size_t i = 0; i < n; ++i) {
      std::size_t j = (i + 1) % n;
      if (direction > 0) {
        AddQuad(mesh, previous[i], previous[j], next[j], next[i]);
      } else {
        AddQuad(mesh, next[i], next[j], previous[j], previous[i]);
      }
      tags.push_back(tag);
      tags.push_back(tag);
    }
    previous = std::move(next);
  }
  Vector3 faceCentre(0);
  for (std::uint32_t v : previous) faceCentre += mesh.positions[v];
  std::uint32_t middle = AddVertex(mesh, faceCentre / static_cast<float>(n));
  for (std::size_t i = 0; i < n; ++i) {
    if (direction > 0) {
      AddTriangle(mesh, previous[i], previous[(i + 1) % n], middle);
    } else {
      AddTriangle(mesh, middle, previous[(i + 1) % n], previous[i]);
    }
    tags.push_back(tag);
  }
}

}  // namespace

BodyShell BuildBodyShell(const CarDetail& detail) {
  const std::vector<float> stations = body::Stations(detail);
  MeshData mesh;
  std::vector<int> tags;
  std::vector<std::vector<std::uint32_t>> rings;
  for (float z : stations) {
    auto half = body::HalfSection(z);
    std::vector<std::uint32_t> ring(kRing);
    for (int k = 0; k < kRing; ++k) ring[static_cast<std::size_t>(k)] = AddVertex(mesh, RingPoint(half, k, z));
    rings.push_back(std::move(ring));
  }
  // The skin between consecutive sections. Order of the corners does not matter here: the whole
  // closed shell is turned outwards below.
  for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
    const float zm = (stations[i] + stations[i + 1]) * 0.5f;
    for (int k = 0; k < kRing; ++k) {
      const bool left = k >= kSectionPoints - 1;
      const int s = left ? kRing - 1 - k : k;
      Classified c = Classify(s, zm, left);
      int tag = c.gap ? kGapTag : Tag(c.part, c.material);
      auto k1 = static_cast<std::size_t>((k + 1) % kRing), k0 = static_cast<std::size_t>(k);
      AddQuad(mesh, rings[i][k0], rings[i][k1], rings[i + 1][k1], rings[i + 1][k0]);
      tags.push_back(tag);
      tags.push_back(tag);
    }
  }
  AddEndCap(mesh, tags, rings.back(), 1.0f, body::kFrontCorner, detail.endSteps);
  AddEndCap(mesh, tags, rings.front(), -1.0f, body::kRearCorner, detail.endSteps);
  if (SignedVolume(mesh) < 0) FlipFaces(mesh);
  ComputeNormals(mesh, 38.0f, &tags);

  BodyShell shell;
  for (int part = 0; part < kShellParts; ++part) {
    for (int material = 0; material < kShellMaterials; ++material) {
      shell.parts[static_cast<std::size_t>(part)].byMaterial[static_cast<std::size_t>(material)] =
          ExtractTagged(mesh, tags, part * kShellMaterials + material);
    }
  }

  // Cabin lining: the inside of the body's walls, floor and roof round the passenger space.
  std::vector<int> cabin(tags.size(), 0);
  for (std::size_t t = 0; t < tags.size(); ++t) {
    if (tags[t] < 0 || tags[t] / kShellMaterials != static_cast<int>(ShellPart::Body) ||
        tags[t] % kShellMaterials == static_cast<int>(ShellMaterial::Glass)) {
      continue;
    }
    Vector3 c = (mesh.positions[mesh.indices[t * 3]] + mesh.positions[mesh.indices[t * 3 + 1]] +
                 mesh.positions[mesh.indices[t * 3 + 2]]) / 3.0f;
    bool passengers = c.z > -1.30f && c.z < 0.84f;
    bool underRearWindow = c.z > -1.55f && c.z <= -1.30f && c.y > 0.94f;
    cabin[t] = passengers || underRearWindow ? 1 : 0;
  }
  // Jambs round the openings the doors and the lid leave (the shell is closed elsewhere).
  BodyShell::Piece& fixed = shell[ShellPart::Body];
  MeshData whole;
  for (const MeshData& m : fixed.byMaterial) Append(whole, m);
  Append(fixed[ShellMaterial::Trim], EdgeStrips(whole, 0.05f));
  // The lining, and its edges back to the skin round the windows (no seeing through there).
  Thickened lining = Thicken(ExtractTagged(mesh, cabin, 1), 0.02f);
  Append(fixed[ShellMaterial::Lining], lining.inner);
  Append(fixed[ShellMaterial::Lining], lining.rim);

  // Doors: a skin with an inner panel and edges; the glass stays a single sheet.
  for (ShellPart door : {ShellPart::DoorFrontLeft, ShellPart::DoorFrontRight, ShellPart::DoorRearLeft,
                         ShellPart::DoorRearRight}) {
    BodyShell::Piece& piece = shell[door];
    MeshData skin = piece[ShellMaterial::Paint];
    Append(skin, piece[ShellMaterial::Trim]);
    Thickened thick = Thicken(skin, 0.03f);
    Append(piece[ShellMaterial::Lining], thick.inner);
    Append(piece[ShellMaterial::Trim], thick.rim);
  }
  BodyShell::Piece& lid = shell[ShellPart::Lid];
  Thickened lidThick = Thicken(lid[ShellMaterial::Paint], 0.03f);
  Append(lid[ShellMaterial::Under], lidThick.inner);
  Append(lid[ShellMaterial::Trim], lidThick.rim);
  return shell;
}

}  // namespace content::car
