#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "game/decals/decal_category.h"
#include "game/decals/decal_config.h"
#include "game/decals/uv_area.h"

namespace engine {
class Camera;
class Material;
class RenderTexture;
class Texture2D;
class Transform;
}  // namespace engine

namespace game {

class DecalLayer;
class DecalTouch;

// The decal editor's one controller, on the menu scene's decal object beside the touch handler.
// On the scene's first frame it builds the decal camera ("CameraDiffuse", orthographic with a
// 1 x 1 view at the origin looking along +z, drawing only the decal render layer into
// `RT_Diffuse`, whenever a layer changed: see RenderIfChanged), the decal layer root ("Layers", at the view's top-left corner) and one container
// per area ("Layers <name>"), puts the render target on the garage car's body material as
// "_DecalTex" so every edit shows on the car at once, and at the end of that frame rebuilds the
// layers from the configuration file. It creates, selects and removes layers for the editor
// screen and keeps the current area, category and layer.
//
// Two files in the data directory keep the layout (both written by SaveConfig when the player
// leaves the editor): the configuration file Zentho/646563616c/636f6e666967.sv (decal_config.h)
// and the baked texture Tex/0tex.png, the render target as a PNG that the level cars wear.
//
// A configuration file that cannot be read in full keeps the layers before its first bad line;
// one error line names the file and the line, and the file is moved aside
// ("<name>.unreadable-<time>") so that the next save does not replace what the player made.
class DecalsController : public engine::Component {
 public:
  static engine::Ref<DecalsController> instance;

  // Authored with the scene.
  DecalCategoryData categoryData;
  engine::Ref<DecalTouch> decalTouch;  // taken from the controller's own object at Init
  std::shared_ptr<engine::Material> bodyMaterial;
  std::vector<UVArea> uvAreas;  // an area's position here is its number everywhere
  std::int32_t resolution = 1024;
  engine::Prefab layerPrefab;

  // The editor screen hears of every layer read from the configuration file (with its image),
  // then once the reading is over (to update its layer count).
  engine::Event<DecalLayer*, int> onLayerLoaded;
  engine::Event<> onLayoutLoaded;

  static constexpr std::string_view savePathTexture = "Tex";
  static constexpr std::string_view savePathData = "Zentho";
  static constexpr std::string_view saveName = "646563616c";
  static constexpr std::string_view saveFileName = "636f6e666967.sv";
  static constexpr std::string_view saveTextureName = "0tex.png";
  // A configuration file is a few kilobytes; anything far larger is not one.
  static constexpr std::uintmax_t kMaxConfigBytes = 1u << 20;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  void Init();
  bool isInit() const { return isInit_; }
  // The garage car's body material, when it is made after the controller (the showroom is built
  // when the garage first opens): it shows the decal target as "_DecalTex" from now on.
  void SetBodyMaterial(std::shared_ptr<engine::Material> material);

  // A layer on top of the current area from the current category, made current.
  DecalLayer* AddLayer(int texIndex);
  // The same in area `areaIndex` with the category at list position `cat` (the caller makes that
  // area current first). Null when the area or category does not exist.
  DecalLayer* AddLayerNew(int areaIndex, int texIndex, int cat);
  void RemoveCurrentLayer();
  void SetCurrentArea(int index);
  // Below 0: no current layer. Otherwise the current area's layer whose quad has that sibling
  // index becomes current, with its category, and the touch handler takes its quad.
  void SetCurrentLayer(int index);
  void SetCurrentLayer(DecalLayer* layer);
  DecalLayer* GetLayerByIndex(int i) const;
  void SetCurrentLayerPositionByCoordinate(const engine::Vector2& coord);
  void SetCurrentCategory(int index);
  void SetCurrentLayerImage(const DecalCategory& category, int index);
  void FlipCurrentLayerHorizontally(bool flipped);
  void StopFingerInput();
  UVArea* GetCurrentArea() const { return currentUVArea_; }
  const DecalCategory* GetCurrentCategory() const { return currentCategory_; }
  DecalLayer* GetCurrentLayer() const { return currentLayer_; }
  int GetCurrentAreaIndex() const;
  int GetCurrentAreaLayerCount() const;
  // Every layer's quad destroyed at once and every area emptied; no current layer.
  void Reset();

  // The layout as the configuration file keeps it, read from the quads.
  DecalConfig CurrentConfig() const;
  // Replaces every layer with those of `config` (indices assumed valid: see ReadDecalConfig).
  // Each layer read is announced through onLayerLoaded.
  void ApplyConfig(const DecalConfig& config);

  void SaveConfig() { SaveConfiguration(); }
  void SaveConfiguration();
  void LoadConfiguration();
  // Renders the layers (when they changed since they were drawn) and writes them as a PNG to
  // `path` through the background writer (engine::BackgroundWriter::Shared(), which reports a
  // failed write); false (logged) when there is nothing to write.
  bool SaveTexture(const std::filesystem::path& path);
  std::shared_ptr<engine::Texture2D> RenderTexture2Texture2D(engine::RenderTexture& rt);
  static std::shared_ptr<engine::Texture2D> LoadImage(const std::filesystem::path& filePath);

  static std::filesystem::path GetSavePath();
  static std::filesystem::path GetSavePathTexture();
  static std::filesystem::path ConfigurationFile() { return GetSavePath() / saveFileName; }
  static std::filesystem::path TextureFile() { return GetSavePathTexture() / saveTextureName; }
  static bool SaveExists(std::string_view name);
  static bool SaveExistsTexture(std::string_view name);
  static std::vector<std::string> GetSavePaths();
  static std::vector<std::string> GetSaveNames();
  static std::string GetDecalForMultiplayer();
  static std::string Vector3ToString(const engine::Vector3& v);
  static std::string ColorToString(const engine::Color& c);
  static bool NumberToBool(int num) { return num == 1; }
  static int BoolToInt(bool val) { return val ? 1 : 0; }

  // Draws the layers into the target when anything drawn has changed since they were last drawn
  // (a layer added, removed, moved, resized, turned, recoloured, mirrored or given a new image,
  // or another device drawing); true when it drew. Runs after every frame's updates, so the car
  // shows each edit in the frame it was made, and an unchanged layout costs no drawing at all.
  bool RenderIfChanged();

  // Scene objects built by Init.
  engine::Camera* camDiffuse() const;
  const std::shared_ptr<engine::RenderTexture>& RT_Diffuse() const { return rtDiffuse_; }
  engine::Transform* LayersContainer(int areaIndex) const;

 private:
  engine::Coroutine LoadAtEndOfFrame();
  void UpdateZ(UVArea& area);
  std::vector<float> DrawnState() const;

  engine::Color defaultDecalColor_ = engine::Color::White();
  engine::Ref<engine::Camera> camDiffuse_;
  std::shared_ptr<engine::RenderTexture> rtDiffuse_;
  std::vector<engine::Ref<engine::Transform>> layersContainers_;
  DecalLayer* currentLayer_ = nullptr;
  UVArea* currentUVArea_ = nullptr;
  const DecalCategory* currentCategory_ = nullptr;
  bool isInit_ = false;
  // What the target shows: the layers' drawn state and the device it was drawn on.
  std::vector<float> drawnState_;
  std::uint64_t drawnDevice_ = 0;
  bool drawn_ = false;
};

}  // namespace game
