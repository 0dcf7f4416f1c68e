/*
 * Puts together the decal controller and the rules for decal configurations. MakeDecalsController
 * installs the images and registers the shader first, then fills in categories, areas, resolution
 * and the layer template; BuildDecalSystem adds the menu's save hook to that. LiveryRules reads
 * the same area and category tables, so the controller and the rules stay in step.
 */
#include "content/decals/decal_system.h"

#include <memory>

#include "content/car/decal_uv_layout.h"
#include "content/decals/decal_catalogue.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_data.h"
#include "engine/render/scene/material.h"
#include "engine/render/scene/mesh.h"
#include "engine/render/scene/mesh_renderer.h"
#include "game/decals/decal_material.h"
#include "game/decals/decals_controller.h"
#include "game/menu/menu.h"

namespace content::decals {

namespace {

game::DecalRect ToDecalRect(const car::UvRect& r) { return {r.x, r.y, r.width, r.height}; }

// The quad mesh is built on the first call and shared by later ones, while the material is new
// each time, so changing one layer's material leaves the others alone.
engine::GameObject* LayerTemplate(engine::Transform* parent) {
  static const auto quad = std::make_shared<engine::Mesh>(engine::QuadMesh(), "DecalQuad");
  engine::GameObject* object = engine::GameObject::Create("DecalLayer", parent);
  object->layer = game::kDecalRenderLayer;
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->mesh = quad;
  auto material = std::make_shared<engine::Material>(game::kDecalClippingShader);
  material->SetTransparent(true);
  renderer->setSharedMaterial(std::move(material));
  return object;
}

}  // namespace

game::DecalsController* BuildDecalSystem(engine::GameObject* holder, game::Menu& menu) {
  game::DecalsController* controller = MakeDecalsController(holder);
  engine::Ref<game::DecalsController> ref(controller);
  // The hook keeps a Ref and tests it when called, so one that reads as null by then makes it do
  // nothing.
  menu.garageHooks.saveDecalConfiguration = [ref] {
    if (game::DecalsController* c = ref) c->SaveConfig();
  };
  return controller;
}

game::DecalConfigRules LiveryRules() {
  game::DecalConfigRules rules;
  rules.areaCount = static_cast<int>(car::decal_layout::Areas().size());
  // A pointer, not a copy: the category table must outlive the rules.
  rules.categories = &DecalCategories();
  rules.maxLayersPerArea = kMaxLayersPerArea;
  rules.exact = true;
  return rules;
}

game::DecalsController* MakeDecalsController(engine::GameObject* holder) {
  InstallDecalImages();
  game::DecalClippingShader();  // registers the shader's name before the template's material asks for it
  auto* controller = holder->AddComponent<game::DecalsController>();
  controller->categoryData = DecalCategories();
  for (const car::DecalArea& area : car::decal_layout::Areas()) {
    controller->uvAreas.emplace_back(area.id, std::string(area.name), ToDecalRect(area.rect),
                                     ToDecalRect(area.defaultDecalRect), engine::Color::Black(), engine::Color::White(),
                                     0.9f);
  }
  controller->resolution = 1024;
  // The function itself is handed over; no layer object is made here.
  controller->layerPrefab = &LayerTemplate;
  return controller;
}

}  // namespace content::decals
