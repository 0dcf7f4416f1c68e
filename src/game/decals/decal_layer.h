#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "game/decals/decal_rect.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class Texture2D;
class Transform;
}  // namespace engine

namespace game {

struct DecalCategory;
class UVArea;

// One decal image placed in a UV area: a quad (a copy of the layer template) on the decal render
// layer, under the area's container, with a material of its own that tints, mirrors and clips
// the image to the area.
//
// Decal space is the area containers' local space: x = u (0 at the texture's left edge, 1 at its
// right edge), y = minus the distance from the top edge (0 at the top, -1 at the bottom), z = depth
// in front of the decal camera. Width and height are the quad's local x and y scale in the same
// units.
//
// The quad's transform is the authority for position, rotation and size: the touch handler moves
// it directly, so `position`, `rotation`, `width`, `height` and `scale` may be stale, and what must
// be current reads the quad through GetPosition, GetRotation, GetWidth and GetHeight. `color`,
// `flippedH`, `textureIndex` and `category` change only through the layer.
class DecalLayer {
 public:
  // Creates a layer and its quad on top of `uvarea` (appended to its layers, the first child of
  // `parentDiffuse`), at the area's default decal rectangle, tinted `color`, showing image
  // `texIndex` of `cat` at that size once it is loaded. The area owns the layer.
  static DecalLayer* Create(UVArea& uvarea, const DecalCategory& cat, const engine::Prefab& o1_diff,
                            engine::Transform* parentDiffuse, const engine::Color& color, int texIndex);
  ~DecalLayer();
  DecalLayer(const DecalLayer&) = delete;
  DecalLayer& operator=(const DecalLayer&) = delete;

  static constexpr std::string_view kDefaultName = "NewLayer";
  // The short side of a layer sized by its image's aspect.
  static constexpr float kShortSide = 0.1f;

  const DecalCategory* category = nullptr;
  std::string name;
  std::shared_ptr<engine::Texture2D> texture;  // none until its first load completes
  std::int32_t textureIndex = 0;
  UVArea* area = nullptr;
  engine::Ref<engine::GameObject> obj1_Diffuse;
  engine::Ref<engine::Transform> transform1_Diffuse;
  engine::Ref<engine::MeshRenderer> rend1_Diffuse;
  float width = 0, height = 0;
  float rotation = 0;  // degrees about the view axis
  bool flippedH = false, flippedV = false;
  engine::Color color = engine::Color::White();
  engine::Vector3 position{0, 0, 0};
  engine::Vector3 scale{1, 1, 1};
  // Left, top, width and height of the area in the decal camera's plane.
  engine::Vector4 clipRect{0, 0, 0, 0};

  // The layer's own material (null once the quad is gone).
  engine::Material* material() const;

  // Sibling index of the quad in its area container: 0 is the top-most.
  int GetIndex() const;
  // 1 + 0.01 x GetIndex(): the top-most layer is nearest the camera.
  float ComputeLayerDepth() const;
  void UpdateZ();
  void ResetPosition();
  void ResetRotation();
  void ResetScale();
  void SetName(std::string n);
  void SetPosition(const engine::Vector3& pos);
  // `coord` is a texture coordinate from the texture's bottom-left corner; depth is kept.
  void SetPositionByCoordinate(const engine::Vector2& coord);
  void SetRotation(float rot);
  void SetWidth(float w);
  void SetHeight(float h);
  engine::Vector3 GetPosition() const;
  // The quad's rotation about the view axis as the scene graph reports it: 0 to below 360.
  float GetRotation() const;
  float GetWidth() const;
  float GetHeight() const;
  void SetColor(const engine::Color& c);
  void FlipHorizontally(bool flipped);
  void FlipVertically(bool flipped);
  // Requests image `tIndex` of `cat`. With `isLoaded` the layer keeps its size; otherwise the
  // image's aspect sets it (short side kShortSide). The previous image shows until it arrives.
  void AssignTexture(const DecalCategory& cat, int tIndex, bool isLoaded);
  void OnLoadedTexture(std::shared_ptr<engine::Texture2D> result);
  void OnLoadedTextureNotScaled(std::shared_ptr<engine::Texture2D> result);
  // Sizes the layer to an image's aspect: the shorter side kShortSide, the longer one following;
  // a square image keeps the current size.
  void ReScale(float imageWidth, float imageHeight);
  // Destroys the quad at once, so the remaining quads' sibling indices are current right after.
  void RemoveRelatedObjects();

 private:
  DecalLayer() = default;
  // Shows a loaded image; false (logged) when the load gave none.
  bool TakeTexture(std::shared_ptr<engine::Texture2D> result);
  void ShowTexture();

  std::string_view mainTexID_;
  // Read by pending image loads: false once the layer is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The clipping rectangle of an area: its rectangle in the decal camera's plane (left edge, top
// edge, width, height), the decal layer root being at (-0.5, 0.5) of that plane.
engine::Vector4 ClipRectOf(const DecalRect& rect);

}  // namespace game
