#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "game/decals/decal_category.h"
#include "game/decals/decal_rect.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class Texture2D;
class Transform;
}  // namespace engine

namespace game {

// The lighter decal layer, for drawing a decal layout outside the editor on a render layer of
// the caller's choosing: no name, no area list, no depth and no vertical mirroring. Its quad is
// parented to the given container and keeps the placement parenting gives it; the image keeps
// the layer's size. The caller owns the layer; the quad stays in the scene.
class DecalLayerSimple {
 public:
  DecalLayerSimple(const DecalRect& uvarea, const DecalCategorySimple& cat, const engine::Prefab& o1_diff,
                   engine::Transform* parentDiffuse, const engine::Color& color, int texIndex, int camLayer);
  ~DecalLayerSimple();
  DecalLayerSimple(const DecalLayerSimple&) = delete;
  DecalLayerSimple& operator=(const DecalLayerSimple&) = delete;

  DecalCategorySimple category;
  std::shared_ptr<engine::Texture2D> texture;
  std::int32_t textureIndex = 0;
  engine::Ref<engine::GameObject> obj1_Diffuse;
  engine::Ref<engine::Transform> transform1_Diffuse;
  engine::Ref<engine::MeshRenderer> rend1_Diffuse;
  float width = 0, height = 0;
  float rotation = 0;
  bool flippedH = false;
  engine::Color color = engine::Color::White();
  engine::Vector3 position{0, 0, 0};
  engine::Vector3 scale{1, 1, 1};
  engine::Vector4 clipRect{0, 0, 0, 0};

  void AssignTexture(const DecalCategorySimple& cat, int tIndex);
  void OnLoadedTexture(std::shared_ptr<engine::Texture2D> result);
  void SetPosition(const engine::Vector3& pos);
  void ResetRotation() { SetRotation(0); }
  void SetRotation(float rot);
  void SetWidth(float w);
  void SetHeight(float h);
  void FlipHorizontally(bool flipped);
  void SetColor(const engine::Color& c);

  // The quad's own material (null once the quad is gone).
  engine::Material* material() const;

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
