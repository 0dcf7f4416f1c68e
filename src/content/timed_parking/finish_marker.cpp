#include "content/timed_parking/finish_marker.h"

#include <cmath>
#include <memory>

#include "content/car/mesh_builder.h"
#include "content/lit_material.h"
#include "content/parking/markings.h"
#include "content/parking/parking_meshes.h"
#include "content/timed_parking/timed_layout_def.h"
#include "engine/core/time.h"

namespace content::timed_parking {

namespace {

using parking::GroundPose;
using parking::Vector2;

constexpr float kFrameWidth = 0.22f;
constexpr float kChevronLength = 1.2f;

// The marker's paints, each its own copy: the manager tints the face of the one marker.
struct MarkerPaints {
  std::shared_ptr<engine::Material> face, frame, chevron;
};

MarkerPaints Paints() {
  MarkerPaints p;
  p.face = LitMaterial("finishFace", {1.0f, 0.62f, 0.10f, 0.42f}, {0.30f, 0.14f, 0.0f});
  p.face->SetTransparent(true);
  p.frame = LitMaterial("finishFrame", {0.35f, 0.30f, 0.0f}, {1.0f, 0.80f, 0.10f});
  p.chevron = LitMaterial("finishChevron", {0.40f, 0.30f, 0.0f}, {1.0f, 0.72f, 0.05f});
  return p;
}

}  // namespace

engine::GameObject* BuildFinishMarker(engine::Transform* parent) {
  engine::GameObject* marker = engine::GameObject::Create("Finish", parent);
  const MarkerPaints paints = Paints();
  const GroundPose middle{};
  const float hw = 0.5f * kBayWidth, hl = 0.5f * kBayLength;

  // The face first: it is the renderer the manager finds under the marker.
  car::MeshBuilder face(1);
  face.Add(0, parking::GroundPatch(parking::RectAt(middle, kBayWidth - kFrameWidth, kBayLength - kFrameWidth),
                                   parking::kPaintY + 0.012f));
  parking::DrawnChild(marker->transform(), "Face", face, {paints.face});

  car::MeshBuilder frame(1);
  const Vector2 corners[4] = {middle.Local(-hw, -hl), middle.Local(hw, -hl), middle.Local(hw, hl), middle.Local(-hw, hl)};
  for (int i = 0; i < 4; ++i) {
    const Vector2 a = corners[i], b = corners[(i + 1) % 4];
    const Vector2 d = glm::normalize(b - a) * (0.5f * kFrameWidth);
    frame.Add(0, parking::Stripe(a - d, b + d, kFrameWidth, parking::kPaintY + 0.016f));
  }
  parking::DrawnChild(marker->transform(), "Frame", frame, {paints.frame});

  // The chevron: a flat arrow stood on its tip, pointing down at the bay, twice and crossed, each
  // in two faces back to back, so it shows from every side and is never seen edge on.
  engine::GameObject* bob = engine::GameObject::Create("Chevron", marker->transform());
  bob->transform()->setLocalPosition({0.0f, MarkerBob::kHeight, 0.0f});
  bob->AddComponent<MarkerBob>();
  car::MeshBuilder arrow(1);
  arrow.Add(0, parking::ArrowMesh(GroundPose{}, kChevronLength, 0.0f));
  for (float side : {0.0f, 90.0f, 180.0f, 270.0f}) {
    engine::GameObject* face = parking::DrawnChild(bob->transform(), "Face", arrow, {paints.chevron});
    // The arrow's +z (its tip) turned to point down, its face turned to `side`.
    face->transform()->setLocalEulerAngles({90.0f, side, 0.0f});
  }
  return marker;
}

void MarkerBob::Update() {
  const float t = engine::Time::time;
  transform()->setLocalPosition({0.0f, kHeight + kBob * std::sin(t * kBobSpeed), 0.0f});
  transform()->setLocalEulerAngles({0.0f, std::fmod(t * kTurnSpeed, 360.0f), 0.0f});
}

}  // namespace content::timed_parking
