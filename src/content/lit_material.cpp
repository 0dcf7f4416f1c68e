#include "content/lit_material.h"

namespace content {

std::shared_ptr<engine::Material> LitMaterial(std::string name, const engine::Color& color,
                                              const engine::Color& emission) {
  auto material = std::make_shared<engine::Material>("lit");
  material->name = std::move(name);
  material->setColor(color);
  if (emission != engine::Color::Black()) material->SetColor("_EmissionColor", emission);
  return material;
}

}  // namespace content
