#include "game/decals/decal_layer_simple.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/scene/material.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/texture_2d.h"
#include "game/decals/decal_images.h"
#include "game/decals/decal_layer.h"
#include "game/decals/decal_material.h"

namespace game {

DecalLayerSimple::DecalLayerSimple(const DecalRect& uvarea, const DecalCategorySimple& cat, const engine::Prefab& o1_diff,
                                   engine::Transform* parentDiffuse, const engine::Color& c, int texIndex, int camLayer)
    : category(cat), textureIndex(texIndex) {
  std::optional<engine::Shader> shader = DecalClippingShader();
  engine::GameObject* quad = engine::Instantiate(o1_diff);
  if (!quad) quad = engine::GameObject::Create("DecalQuad");
  quad->layer = camLayer;
  obj1_Diffuse = quad;
  transform1_Diffuse = quad->transform();
  engine::MeshRenderer* renderer = quad->GetComponent<engine::MeshRenderer>();
  if (!renderer) renderer = quad->AddComponent<engine::MeshRenderer>();
  rend1_Diffuse = renderer;
  std::shared_ptr<engine::Material> from = renderer->sharedMaterial();
  auto own = from ? std::make_shared<engine::Material>(*from) : std::make_shared<engine::Material>(kDecalClippingShader);
  renderer->setSharedMaterial(own);
  quad->transform()->SetParent(parentDiffuse, false);
  SetRotation(0);
  SetColor(c);
  AssignTexture(cat, texIndex);
  if (shader) own->setShader(*shader);
  own->SetTransparent(true);
  own->cull = engine::CullMode::None;
  clipRect = ClipRectOf(uvarea);
  own->SetVector(kRectProperty, clipRect);
}

DecalLayerSimple::~DecalLayerSimple() { *alive_ = false; }

engine::Material* DecalLayerSimple::material() const {
  engine::MeshRenderer* renderer = rend1_Diffuse;
  return renderer ? renderer->sharedMaterial().get() : nullptr;
}

void DecalLayerSimple::AssignTexture(const DecalCategorySimple& cat, int tIndex) {
  category = cat;
  textureIndex = tIndex;
  std::weak_ptr<bool> alive = alive_;
  DecalImages::Load(ImageAddress(cat.name, tIndex), [this, alive](DecalImages::Texture result) {
    if (auto flag = alive.lock(); flag && *flag) OnLoadedTexture(std::move(result));
  });
  if (engine::Material* m = material()) m->SetTexture(kMainTexProperty, texture);
}

void DecalLayerSimple::OnLoadedTexture(std::shared_ptr<engine::Texture2D> result) {
  if (!result) {
    engine::Log::Error("no sprite in sheet here.");
    return;
  }
  texture = std::move(result);
  if (engine::Material* m = material()) m->SetTexture(kMainTexProperty, texture);
}

void DecalLayerSimple::SetPosition(const engine::Vector3& pos) {
  if (engine::Transform* quad = transform1_Diffuse) quad->setLocalPosition(pos);
  position = pos;
}

void DecalLayerSimple::SetRotation(float rot) {
  rotation = rot;
  if (engine::Transform* quad = transform1_Diffuse) {
    engine::Vector3 euler = quad->localEulerAngles();
    quad->setLocalEulerAngles({euler.x, euler.y, rot});
  }
}

void DecalLayerSimple::SetWidth(float w) {
  if (engine::Transform* quad = transform1_Diffuse) {
    engine::Vector3 s = quad->localScale();
    quad->setLocalScale({w, s.y, s.z});
    scale = quad->localScale();
  }
  width = w;
}

void DecalLayerSimple::SetHeight(float h) {
  if (engine::Transform* quad = transform1_Diffuse) {
    engine::Vector3 s = quad->localScale();
    quad->setLocalScale({s.x, h, s.z});
    scale = quad->localScale();
  }
  height = h;
}

void DecalLayerSimple::FlipHorizontally(bool flipped) {
  flippedH = flipped;
  if (engine::Material* m = material()) {
    engine::Vector2 s = m->GetTextureScale(kMainTexProperty);
    m->SetTextureScale(kMainTexProperty, {flipped ? -1.0f : 1.0f, s.y});
  }
}

void DecalLayerSimple::SetColor(const engine::Color& c) {
  color = c;
  if (engine::Material* m = material()) m->setColor(c);
}

}  // namespace game
