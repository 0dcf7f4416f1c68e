#include "content/car/drivable_body_colliders.h"

#include "content/car/car_dimensions.h"
#include "engine/physics/primitive_colliders.h"

namespace content::car {
namespace {

struct Box {
  engine::Vector3 center;
  engine::Vector3 size;
};

// Measured on the body's shape: sills at 0.22 m, bonnet and window line 0.83 to 0.95 m, the
// glasshouse from the rear window's foot (z -1.45) to the windscreen's (z 0.85), flat roof at
// 1.40 m between z -0.9 and 0.1, the glasshouse about 0.15 m narrower each side than the body.
constexpr float kSillY = 0.24f;
constexpr float kBeltY = 0.90f;
constexpr float kRoofY = 1.38f;
constexpr float kCabinRearZ = -1.15f;
constexpr float kCabinFrontZ = 0.55f;
constexpr float kCabinWidth = 1.36f;

constexpr Box kLowerBody{{0.0f, 0.5f * (kSillY + kBeltY), 0.0f}, {dims::kWidth, kBeltY - kSillY, dims::kLength}};
constexpr Box kCabin{{0.0f, 0.5f * (kBeltY + kRoofY), 0.5f * (kCabinRearZ + kCabinFrontZ)},
                     {kCabinWidth, kRoofY - kBeltY, kCabinFrontZ - kCabinRearZ}};

void AddBox(engine::GameObject* car, std::string_view name, const Box& box, const std::string& tag) {
  engine::GameObject* object = engine::GameObject::Create(std::string(name), car->transform());
  object->tag = tag;
  object->transform()->setLocalPosition(box.center);
  object->AddComponent<engine::BoxCollider>()->setSize(box.size);
}

}  // namespace

void AddBodyColliders(engine::GameObject* car, const std::string& tag, const std::string& cabinTag) {
  AddBox(car, kLowerBodyCollider, kLowerBody, tag);
  AddBox(car, kCabinCollider, kCabin, cabinTag);
}

}  // namespace content::car
