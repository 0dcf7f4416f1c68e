/*
 * Builds each decal as a quad with a material of its own and keeps the quad in step with the
 * layer's fields. Setters write both; the position, rotation and size getters prefer the quad and
 * fall back on the fields once it is gone. Stacking is held twice, as the order in the area's list
 * and as the quad's sibling index, which run in opposite directions, and depth is computed from
 * the sibling index. Images arrive through a callback that may outlive the layer, so a shared flag
 * guards it.
 */
#include "game/decals/decal_layer.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/scene/material.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/texture_2d.h"
#include "game/decals/decal_category.h"
#include "game/decals/decal_images.h"
#include "game/decals/decal_material.h"
#include "game/decals/uv_area.h"

namespace game {

using engine::Vector3;

// Moves the origin to the middle of the unit square and turns y upwards: a rect at (0.25, 0.25)
// gives (-0.25, 0.25), its size unchanged.
engine::Vector4 ClipRectOf(const DecalRect& rect) { return {rect.x - 0.5f, 0.5f - rect.y, rect.width, rect.height}; }

// The area's list owns the new layer and the returned pointer is borrowed. The area and the
// category are kept by address, so both must outlive the layer.
DecalLayer* DecalLayer::Create(UVArea& uvarea, const DecalCategory& cat, const engine::Prefab& o1_diff,
                               engine::Transform* parentDiffuse, const engine::Color& color, int texIndex) {
  std::optional<engine::Shader> shader = DecalClippingShader();
  auto owned = std::unique_ptr<DecalLayer>(new DecalLayer());
  DecalLayer& layer = *owned;
  layer.area = &uvarea;
  layer.category = &cat;

  engine::GameObject* quad = engine::Instantiate(o1_diff);
  if (!quad) quad = engine::GameObject::Create("DecalQuad");
  quad->layer = kDecalRenderLayer;
  layer.obj1_Diffuse = quad;
  layer.transform1_Diffuse = quad->transform();
  engine::MeshRenderer* renderer = quad->GetComponent<engine::MeshRenderer>();
  if (!renderer) renderer = quad->AddComponent<engine::MeshRenderer>();
  layer.rend1_Diffuse = renderer;
  std::shared_ptr<engine::Material> template_material = renderer->sharedMaterial();
  // The template's material is copied because colour, texture, mirroring and clip rectangle are
  // set on it per decal; a shared one would change every decal using it.
  auto material = template_material ? std::make_shared<engine::Material>(*template_material)
                                     : std::make_shared<engine::Material>(kDecalClippingShader);
  renderer->setSharedMaterial(material);
  // Needed before AssignTexture, which stores the image under this property.
  layer.mainTexID_ = kMainTexProperty;

  quad->transform()->SetParent(parentDiffuse, false);
  // The quad goes first among its siblings while the layer goes last in the list. This has to
  // precede ResetPosition, which derives the depth from the sibling index.
  quad->transform()->SetAsFirstSibling();
  uvarea.layers.push_back(std::move(owned));

  layer.ResetPosition();
  layer.SetRotation(0);
  layer.ResetScale();
  layer.SetName(std::string(kDefaultName));
  layer.SetWidth(uvarea.defaultDecalRect.width);
  layer.SetHeight(uvarea.defaultDecalRect.height);
  layer.SetColor(color);

  layer.textureIndex = texIndex;
  // Passing true keeps the size set above when the image arrives, instead of fitting it to the
  // image's proportions.
  layer.AssignTexture(cat, texIndex, true);

  // When no clipping shader was found, the material keeps the one it was made with.
  if (shader) material->setShader(*shader);
  // Drawn over what lies behind it, never writing depth (the decal target has none).
  material->SetTransparent(true);
  material->cull = engine::CullMode::None;
  layer.clipRect = ClipRectOf(uvarea.rect);
  material->SetVector(kRectProperty, layer.clipRect);
  return &layer;
}

// Image callbacks still pending test this flag before they touch the layer.
DecalLayer::~DecalLayer() { *alive_ = false; }

engine::Material* DecalLayer::material() const {
  engine::MeshRenderer* renderer = rend1_Diffuse;
  return renderer ? renderer->sharedMaterial().get() : nullptr;
}

int DecalLayer::GetIndex() const {
  engine::Transform* quad = transform1_Diffuse;
  return quad ? quad->GetSiblingIndex() : -1;
}

// Sibling 0 lies at 1.00 and sibling 3 at 1.03. Without a quad the index is -1, which gives 0.99.
float DecalLayer::ComputeLayerDepth() const { return 1.0f + 0.01f * static_cast<float>(GetIndex()); }

void DecalLayer::UpdateZ() {
  Vector3 p = GetPosition();
  SetPosition({p.x, p.y, ComputeLayerDepth()});
}

void DecalLayer::ResetPosition() {
  engine::Vector2 c = area->defaultDecalRect.center();
  // The default rectangle measures y downwards and the quad upwards, so a centre of (0.5, 0.5)
  // becomes (0.5, -0.5).
  SetPosition({c.x, -c.y, ComputeLayerDepth()});
}

void DecalLayer::ResetRotation() { SetRotation(0); }

void DecalLayer::ResetScale() {
  SetWidth(area->defaultDecalRect.width);
  SetHeight(area->defaultDecalRect.height);
}

void DecalLayer::SetName(std::string n) {
  name = std::move(n);
  if (engine::GameObject* quad = obj1_Diffuse) quad->name = name + "_Diffuse";
}

void DecalLayer::SetPosition(const Vector3& pos) {
  if (engine::Transform* quad = transform1_Diffuse) quad->setLocalPosition(pos);
  position = pos;
}

void DecalLayer::SetPositionByCoordinate(const engine::Vector2& coord) {
  position.x = coord.x;
  // Maps 0..1 onto the decal space's -1..0: 0.75 becomes -0.25. The depth stays at the last one
  // stored in the field.
  position.y = -(1.0f - coord.y);
  if (engine::Transform* quad = transform1_Diffuse) quad->setLocalPosition(position);
}

void DecalLayer::SetRotation(float rot) {
  rotation = rot;
  if (engine::Transform* quad = transform1_Diffuse) {
    // Only the turn about z is replaced; the quad's other two angles are kept.
    Vector3 euler = quad->localEulerAngles();
    quad->setLocalEulerAngles({euler.x, euler.y, rot});
  }
}

void DecalLayer::SetWidth(float w) {
  if (engine::Transform* quad = transform1_Diffuse) {
    // Width is the quad's x scale and height its y scale, so each setter must carry the other axis
    // over unchanged.
    Vector3 s = quad->localScale();
    quad->setLocalScale({w, s.y, s.z});
    scale = quad->localScale();
  }
  width = w;
}

void DecalLayer::SetHeight(float h) {
  if (engine::Transform* quad = transform1_Diffuse) {
    Vector3 s = quad->localScale();
    quad->setLocalScale({s.x, h, s.z});
    scale = quad->localScale();
  }
  height = h;
}

Vector3 DecalLayer::GetPosition() const {
  engine::Transform* quad = transform1_Diffuse;
  return quad ? quad->localPosition() : position;
}

float DecalLayer::GetRotation() const {
  engine::Transform* quad = transform1_Diffuse;
  return quad ? quad->localEulerAngles().z : rotation;
}

float DecalLayer::GetWidth() const {
  engine::Transform* quad = transform1_Diffuse;
  return quad ? quad->localScale().x : width;
}

float DecalLayer::GetHeight() const {
  engine::Transform* quad = transform1_Diffuse;
  return quad ? quad->localScale().y : height;
}

void DecalLayer::SetColor(const engine::Color& c) {
  color = c;
  if (engine::Material* m = material()) m->setColor(c);
}

void DecalLayer::FlipHorizontally(bool flipped) {
  flippedH = flipped;
  if (engine::Material* m = material()) {
    engine::Vector2 s = m->GetTextureScale(mainTexID_);
    // Mirroring is the sign of the texture's x scale. The y scale is kept so that a vertical flip
    // survives.
    m->SetTextureScale(mainTexID_, {flipped ? -1.0f : 1.0f, s.y});
  }
}

void DecalLayer::FlipVertically(bool flipped) {
  flippedV = flipped;
  if (engine::Material* m = material()) {
    engine::Vector2 s = m->GetTextureScale(mainTexID_);
    m->SetTextureScale(mainTexID_, {s.x, flipped ? -1.0f : 1.0f});
  }
}

void DecalLayer::AssignTexture(const DecalCategory& cat, int tIndex, bool isLoaded) {
  category = &cat;
  textureIndex = tIndex;
  // The callback holds the flag weakly, since the captured this pointer cannot show whether the
  // layer still exists.
  std::weak_ptr<bool> alive = alive_;
  DecalImages::Load(ImageAddress(cat.name, tIndex), [this, alive, isLoaded](DecalImages::Texture result) {
    // A load that completes after the layer is gone has nothing to show on.
    if (auto flag = alive.lock(); !flag || !*flag) return;
    isLoaded ? OnLoadedTextureNotScaled(std::move(result)) : OnLoadedTexture(std::move(result));
  });
  // Covers a load that has not completed yet: the previous image stays in view, or the quad is
  // hidden if there has been none.
  ShowTexture();
}

void DecalLayer::OnLoadedTexture(std::shared_ptr<engine::Texture2D> result) {
  if (!TakeTexture(std::move(result))) return;
  ReScale(static_cast<float>(texture->width()), static_cast<float>(texture->height()));
}

void DecalLayer::OnLoadedTextureNotScaled(std::shared_ptr<engine::Texture2D> result) { TakeTexture(std::move(result)); }

// A null result is logged and leaves the current texture in place; false tells OnLoadedTexture not
// to rescale.
bool DecalLayer::TakeTexture(std::shared_ptr<engine::Texture2D> result) {
  if (!result) {
    engine::Log::Error("no sprite in sheet here.");
    return false;
  }
  texture = std::move(result);
  ShowTexture();
  return true;
}

void DecalLayer::ReScale(float imageWidth, float imageHeight) {
  // A square image leaves the present size alone, and the zero checks protect the divisions below.
  if (imageWidth == imageHeight || imageWidth <= 0 || imageHeight <= 0) return;
  if (imageWidth > imageHeight) {
    // The shorter side becomes kShortSide and the other follows the proportions: a 200 by 100
    // image gets twice kShortSide as its width.
    SetWidth(imageWidth / imageHeight * kShortSide);
    SetHeight(kShortSide);
  } else {
    SetWidth(kShortSide);
    SetHeight(imageHeight / imageWidth * kShortSide);
  }
}

// Clearing the handles after the destruction makes later setters update the fields only and the
// getters answer from them. The layer itself stays in its area's list.
void DecalLayer::RemoveRelatedObjects() {
  engine::DestroyImmediate(obj1_Diffuse.get());
  obj1_Diffuse.reset();
  transform1_Diffuse.reset();
  rend1_Diffuse.reset();
}

void DecalLayer::ShowTexture() {
  // Until its first image arrives a layer draws nothing (rather than the shader's white).
  if (engine::Material* m = material()) m->SetTexture(mainTexID_, texture);
  if (engine::MeshRenderer* renderer = rend1_Diffuse) renderer->setEnabled(texture != nullptr);
}

}  // namespace game
