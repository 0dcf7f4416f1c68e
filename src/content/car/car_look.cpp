#include "content/car/car_look.h"

#include "engine/core/game_object.h"

namespace content::car {

void StickerSurface::OnEnable() {
  ShowStrips(true);
  LateUpdate();
}

void StickerSurface::OnDisable() { ShowStrips(false); }

void StickerSurface::LateUpdate() {
  auto* own = GetComponent<engine::MeshRenderer>();
  if (!own) return;
  std::shared_ptr<engine::Material> material = own->sharedMaterial();
  for (engine::MeshRenderer* strip : strips) {
    if (strip && strip->sharedMaterial() != material) strip->setSharedMaterial(material);
  }
}

void StickerSurface::ShowStrips(bool shown) {
  for (engine::MeshRenderer* strip : strips) {
    if (strip) strip->gameObject()->SetActive(shown);
  }
}

void PaintedPart::OnEnable() {
  CarLook* look = gameObject()->GetComponentInParent<CarLook>();
  if (!look || !look->paint) return;
  for (engine::MeshRenderer* renderer : renderers) {
    if (!renderer || renderer->sharedMaterials.empty()) continue;
    renderer->sharedMaterials[0] = look->paint;
  }
}

}  // namespace content::car
