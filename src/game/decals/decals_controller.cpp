/*
 * Bakes the decal editor's layers into one texture for the car body and keeps the layout on disk.
 * Init builds an off-screen camera and one container per UV area; layers are created under those
 * containers, and LateUpdate redraws the target when a snapshot of what is drawn differs from the
 * last one. Editing goes through the shared current area, category and layer, and adding a layer
 * needs Init to have run. Saving reads the layout back from the layers, while loading parses the
 * file into a DecalConfig and rebuilds the layers through ApplyConfig.
 */
#include "game/decals/decals_controller.h"

#include <algorithm>
#include <system_error>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/platform/background_writer.h"
#include "engine/platform/culture.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/files.h"
#include "engine/platform/number_format.h"
#include "engine/platform/png.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/material.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/render_system.h"
#include "engine/render/scene/render_texture.h"
#include "engine/render/scene/texture_2d.h"
#include "game/data/singleton.h"
#include "game/decals/decal_layer.h"
#include "game/decals/decal_material.h"
#include "game/decals/decal_texture_file.h"
#include "game/decals/decal_touch.h"

namespace game {

namespace fs = std::filesystem;
using engine::Log;

engine::Ref<DecalsController> DecalsController::instance;

void DecalsController::Awake() { ClaimInstance(instance, this); }

void DecalsController::Start() { Init(); }

void DecalsController::Init() {
  // A second run would build another camera and empty the areas' layer lists.
  if (isInit_) return;
  decalTouch = GetComponent<DecalTouch>();

  rtDiffuse_ = std::make_shared<engine::RenderTexture>(resolution, resolution, 0);
  rtDiffuse_->name = "RT_Diffuse";
  // Made at once where there is a device to make it on (otherwise when it is first drawn).
  if (engine::RenderSystem::Main().device()) rtDiffuse_->Create();
  engine::GameObject* cameraObject = engine::GameObject::Create("CameraDiffuse");
  engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = engine::Color::Clear();
  camera->targetTexture = rtDiffuse_;
  camera->orthographic = true;
  // Half the view's height, so the square target covers -0.5 to 0.5 on both axes.
  camera->orthographicSize = 0.5f;
  camera->nearClipPlane = 0.0f;
  camera->farClipPlane = 100.0f;
  camera->cullingMask = kDecalCullingMask;
  // Drawn by RenderIfChanged, not by every frame's cameras.
  camera->setEnabled(false);
  camDiffuse_ = camera;

  engine::Transform* root = engine::GameObject::Create("Layers", cameraObject->transform())->transform();
  // With the root in the corner, x runs from 0 to 1 and y from 0 down to -1 across the view: local
  // (0.25, -0.25) lands at (-0.25, 0.25) before the camera.
  root->setLocalPosition({-0.5f, 0.5f, 0.0f});
  // Containers are kept in the order of uvAreas, because LayersContainer is indexed by the area's
  // number.
  layersContainers_.clear();
  for (const UVArea& area : uvAreas) {
    engine::Transform* container = engine::GameObject::Create("Layers " + area.name, root)->transform();
    container->setLocalPosition({0, 0, 0});
    layersContainers_.push_back(container);
  }

  if (bodyMaterial) bodyMaterial->SetTexture(kDecalTexProperty, rtDiffuse_);
  for (UVArea& area : uvAreas) area.layers.clear();
  // Points into the vector's own storage, so uvAreas must not be resized or reassigned from here
  // on.
  currentUVArea_ = uvAreas.empty() ? nullptr : &uvAreas.front();
  isInit_ = true;

  // By the end of the first frame the editor screen has built its per-area lists, which the
  // loader fills.
  if (SaveExists(saveFileName)) StartCoroutine(LoadAtEndOfFrame());
}

// Works on either side of Init: before it the material is only stored and Init binds the target;
// after it the target exists and is bound here.
void DecalsController::SetBodyMaterial(std::shared_ptr<engine::Material> material) {
  bodyMaterial = std::move(material);
  if (bodyMaterial && rtDiffuse_) bodyMaterial->SetTexture(kDecalTexProperty, rtDiffuse_);
}

engine::Coroutine DecalsController::LoadAtEndOfFrame() {
  co_await engine::WaitForEndOfFrame();
  LoadConfiguration();
}

void DecalsController::LateUpdate() {
  if (isInit_) RenderIfChanged();
}

// Flattens what affects the picture into a list of numbers, so that two states can be compared
// with ==. A layer lacking its quad or material shows up only in its area's count. A new property
// that changes the picture has to be pushed here too, or editing it will not cause a redraw.
std::vector<float> DecalsController::DrawnState() const {
  std::vector<float> state;
  for (const UVArea& area : uvAreas) {
    state.push_back(static_cast<float>(area.layers.size()));
    for (const auto& layer : area.layers) {
      engine::Transform* quad = layer->transform1_Diffuse;
      engine::Material* material = layer->material();
      if (!quad || !material) continue;
      const engine::Matrix4 m = quad->localToWorldMatrix();
      for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) state.push_back(m[c][r]);
      }
      const engine::Color color = material->color();
      const engine::Vector2 scale = material->mainTextureScale();
      const engine::Vector4 rect = material->GetVector(kRectProperty);
      state.insert(state.end(), {color.r, color.g, color.b, color.a, scale.x, scale.y, rect.x, rect.y, rect.z, rect.w});
      // The image by its address in memory: two floats hold a pointer exactly.
      const auto image = reinterpret_cast<std::uintptr_t>(material->mainTexture().get());
      // A float holds integers of up to 24 bits exactly, so the address is cut into pieces of 24,
      // 24 and 16 bits: 0x123456789ABC gives 0x789ABC, 0x123456 and 0. Converted whole it would be
      // rounded, and two nearby addresses could compare equal.
      state.push_back(static_cast<float>(image & 0xFFFFFFu));
      state.push_back(static_cast<float>((image >> 24) & 0xFFFFFFu));
      state.push_back(static_cast<float>(image >> 48));
      state.push_back(layer->rend1_Diffuse && layer->rend1_Diffuse->enabled() ? 1.0f : 0.0f);
    }
  }
  return state;
}

bool DecalsController::RenderIfChanged() {
  engine::Camera* camera = camDiffuse_;
  const engine::AttachedDevice device = engine::RenderSystem::Main().attachedDevice();
  if (!camera || !device) return false;
  std::vector<float> state = DrawnState();
  // Drawing is skipped only if all four hold: drawn before, on this same device, with an equal
  // snapshot, and the target still exists. A new device or a lost target forces a redraw although
  // no layer changed.
  if (drawn_ && device.serial == drawnDevice_ && state == drawnState_ && rtDiffuse_->IsCreated()) return false;
  if (!camera->Render()) return false;
  // Stored only after a successful render, so that a failed one is not taken for the target's
  // content.
  drawnState_ = std::move(state);
  drawnDevice_ = device.serial;
  drawn_ = true;
  return true;
}

engine::Camera* DecalsController::camDiffuse() const { return camDiffuse_.get(); }

// Null for -1, which GetCurrentAreaIndex gives when no area is selected, and for any index before
// Init fills the list. AddLayer and AddLayerNew rely on this as their range check.
engine::Transform* DecalsController::LayersContainer(int areaIndex) const {
  if (areaIndex < 0 || areaIndex >= static_cast<int>(layersContainers_.size())) return nullptr;
  return layersContainers_[static_cast<std::size_t>(areaIndex)].get();
}

int DecalsController::GetCurrentAreaIndex() const {
  if (!currentUVArea_ || uvAreas.empty()) return -1;
  // The distance from the first element is the area's number: a pointer to the third area gives 2.
  return static_cast<int>(currentUVArea_ - uvAreas.data());
}

void DecalsController::UpdateZ(UVArea& area) {
  for (auto& layer : area.layers) layer->UpdateZ();
}

DecalLayer* DecalsController::AddLayer(int texIndex) {
  const int areaIndex = GetCurrentAreaIndex();
  engine::Transform* container = LayersContainer(areaIndex);
  if (!container || !currentCategory_) return nullptr;
  DecalLayer::Create(*currentUVArea_, *currentCategory_, layerPrefab, container, defaultDecalColor_, texIndex);
  // Fetches the new layer by sibling index 0, the topmost place, so it relies on Create putting
  // the quad there. The literal 0 picks the int overload, an exact match, over the pointer one.
  SetCurrentLayer(0);
  UpdateZ(*currentUVArea_);
  return currentLayer_;
}

DecalLayer* DecalsController::AddLayerNew(int areaIndex, int texIndex, int cat) {
  engine::Transform* container = LayersContainer(areaIndex);
  const DecalCategory* category = categoryData.At(cat);
  if (!container || !category) return nullptr;
  UVArea& area = uvAreas[static_cast<std::size_t>(areaIndex)];
  DecalLayer::Create(area, *category, layerPrefab, container, defaultDecalColor_, texIndex);
  // Searches the current area, not `area`, so the new layer is found only when areaIndex is
  // already current.
  SetCurrentLayer(0);
  UpdateZ(area);
  return currentLayer_;
}

void DecalsController::RemoveCurrentLayer() {
  if (!currentLayer_ || !currentLayer_->area) return;
  // Taken now because the layer holding this pointer is destroyed by the erase below.
  UVArea& area = *currentLayer_->area;
  // The scene objects go while the layer is still alive. currentLayer_ can be cleared only after
  // the erase, which compares against it.
  currentLayer_->RemoveRelatedObjects();
  std::erase_if(area.layers, [this](const std::unique_ptr<DecalLayer>& l) { return l.get() == currentLayer_; });
  currentLayer_ = nullptr;
  UpdateZ(area);
}

// An index out of range changes nothing. A valid one also drops the current layer, so later edits
// do not reach a layer of the area just left.
void DecalsController::SetCurrentArea(int index) {
  if (index < 0 || index >= static_cast<int>(uvAreas.size())) return;
  currentUVArea_ = &uvAreas[static_cast<std::size_t>(index)];
  currentLayer_ = nullptr;
}

void DecalsController::SetCurrentLayer(int index) {
  if (index < 0) {
    currentLayer_ = nullptr;
    return;
  }
  // An index that no layer has yields null, which leaves no layer current.
  SetCurrentLayer(GetLayerByIndex(index));
}

void DecalsController::SetCurrentLayer(DecalLayer* layer) {
  currentLayer_ = layer;
  // Clearing the selection leaves the category and the touch handler as they were.
  if (!layer) return;
  currentCategory_ = layer->category;
  if (DecalTouch* touch = decalTouch) {
    touch->decal = layer->obj1_Diffuse;
    touch->canGetInput = true;
  }
}

// Matches the quad's sibling index, which runs opposite to the list: with three layers, index 0 is
// the last list entry.
DecalLayer* DecalsController::GetLayerByIndex(int i) const {
  if (!currentUVArea_) return nullptr;
  for (const auto& layer : currentUVArea_->layers) {
    if (layer->GetIndex() == i) return layer.get();
  }
  return nullptr;
}

void DecalsController::SetCurrentLayerPositionByCoordinate(const engine::Vector2& coord) {
  if (currentLayer_) currentLayer_->SetPositionByCoordinate(coord);
}

void DecalsController::SetCurrentCategory(int index) {
  // An index without a category keeps the previous one.
  if (const DecalCategory* category = categoryData.At(index)) currentCategory_ = category;
}

void DecalsController::SetCurrentLayerImage(const DecalCategory& category, int index) {
  if (currentLayer_) currentLayer_->AssignTexture(category, index, false);
}

void DecalsController::FlipCurrentLayerHorizontally(bool flipped) {
  if (currentLayer_) currentLayer_->FlipHorizontally(flipped);
}

void DecalsController::StopFingerInput() {
  if (DecalTouch* touch = decalTouch) touch->canGetInput = false;
}

int DecalsController::GetCurrentAreaLayerCount() const { return currentUVArea_ ? currentUVArea_->layerCount() : 0; }

// Scene objects are removed before the lists that own the layers are cleared. The current area and
// category stay selected, but currentLayer_ would dangle if it were kept.
void DecalsController::Reset() {
  for (UVArea& area : uvAreas) {
    for (auto& layer : area.layers) layer->RemoveRelatedObjects();
    area.layers.clear();
  }
  currentLayer_ = nullptr;
}

DecalConfig DecalsController::CurrentConfig() const {
  DecalConfig config;
  for (const UVArea& area : uvAreas) {
    // Added even for an area without layers, so that a position in the configuration stays the
    // area's number.
    auto& records = config.areas.emplace_back();
    // Bottom-most first: the highest sibling index first, which is the list's own order.
    std::vector<const DecalLayer*> layers;
    for (const auto& layer : area.layers) layers.push_back(layer.get());
    std::stable_sort(layers.begin(), layers.end(),
                     [](const DecalLayer* a, const DecalLayer* b) { return a->GetIndex() > b->GetIndex(); });
    for (const DecalLayer* layer : layers) {
      records.push_back({layer->category ? layer->category->index : 0, layer->GetPosition(), layer->GetRotation(),
                         layer->GetWidth(), layer->GetHeight(), layer->color, layer->flippedH, layer->textureIndex});
    }
  }
  return config;
}

// Records run bottom-most first and each layer is added on top, which restores the stack: of A, B
// and C, the last one, C, ends at sibling index 0. Areas beyond the shorter of the two lists are
// ignored.
void DecalsController::ApplyConfig(const DecalConfig& config) {
  Reset();
  // The area left selected is the last one that received a layer, or number 2 when none did.
  // Layers in areas 0 and 3 select 3; an empty layout with two areas gives min(2, 1) = 1.
  int finalArea = 2;
  const int areas = std::min(static_cast<int>(config.areas.size()), static_cast<int>(uvAreas.size()));
  for (int k = 0; k < areas; ++k) {
    SetCurrentArea(k);
    for (const DecalLayerRecord& r : config.areas[static_cast<std::size_t>(k)]) {
      DecalLayer* layer = AddLayerNew(k, r.image, r.category);
      if (!layer) continue;
      layer->SetPosition(r.position);
      layer->SetRotation(r.rotation);
      layer->SetWidth(r.width);
      layer->SetHeight(r.height);
      layer->SetColor(r.color);
      layer->FlipHorizontally(r.mirrored);
      // Announced once the look is applied, so a listener sees the finished layer.
      onLayerLoaded.Invoke(layer, r.image);
      finalArea = k;
    }
  }
  // Adding layers has changed the current category, so it goes back to the first. SetCurrentArea
  // then clears the current layer; with no areas it gets -1 and does nothing.
  SetCurrentCategory(0);
  SetCurrentArea(std::min(finalArea, static_cast<int>(uvAreas.size()) - 1));
}

void DecalsController::SaveConfiguration() {
  const fs::path data = GetSavePath();
  std::error_code ec;
  fs::create_directories(data, ec);
  const std::string text = WriteDecalConfig(CurrentConfig(), engine::Culture::Current());
  // A failed write is logged, and the texture is still saved afterwards.
  if (!engine::files::WriteAtomic(data / saveFileName, text)) {
    Log::Error("decal configuration {} could not be written", (data / saveFileName).string());
  }
  (void)SaveTexture(GetSavePathTexture() / saveTextureName);
}

void DecalsController::LoadConfiguration() {
  Reset();
  const fs::path path = ConfigurationFile();
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path, ec);
  std::optional<std::string> text;
  std::optional<DecalConfigProblem> problem;
  // A missing file also ends here and is reported as a problem; Init checks SaveExists before it
  // schedules a load. The size is tested before reading, so an oversized file is not brought into
  // memory.
  if (ec) {
    problem = DecalConfigProblem{1, "the file cannot be read"};
  } else if (size > kMaxConfigBytes) {
    problem = DecalConfigProblem{1, fmt::format("the file is {} bytes, far more than a layout takes", size)};
  } else if (!(text = engine::files::ReadText(path))) {
    problem = DecalConfigProblem{1, "the file cannot be read"};
  }
  DecalConfig config;
  // A reading can carry both the layers before the first bad line and the problem found there.
  // Without text, config stays empty and the editor ends up with no layers.
  if (text) {
    DecalConfigRules rules;
    rules.areaCount = static_cast<int>(uvAreas.size());
    rules.categories = &categoryData;
    DecalConfigReading reading = ReadDecalConfig(*text, rules);
    config = std::move(reading.config);
    problem = reading.problem;
  }
  ApplyConfig(config);
  if (problem) {
    std::optional<fs::path> aside = engine::files::MoveAside(path);
    Log::Error("decal configuration {}: line {}: {}; kept the {} layers before it; {}", path.string(), problem->line,
               problem->reason, config.layerCount(),
               aside ? "the file is kept as " + aside->string() : std::string("the file could not be moved aside"));
  }
  // Sent after a failed reading too, once the layers that could be kept are in place.
  onLayoutLoaded.Invoke();
}

// True means the PNG was encoded and handed to the writer, not that it is on disk.
bool DecalsController::SaveTexture(const fs::path& path) {
  if (path.empty()) {
    Log::Error("Empty path. Texture won't be saved.");
    return false;
  }
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  if (!rtDiffuse_) {
    Log::Error("decal texture {} not written: the decal camera was never built", path.string());
    return false;
  }
  // The target already shows the layers when nothing changed since it was drawn.
  RenderIfChanged();
  // The result of RenderIfChanged is not consulted, since false also means that the picture was
  // already up to date.
  engine::Image image = ReadDecalTarget(*rtDiffuse_);
  if (image.Empty()) {
    Log::Error("decal texture {} not written: the decal target cannot be read", path.string());
    return false;
  }
  std::optional<std::vector<std::uint8_t>> png = engine::EncodePng(image);
  if (!png) {
    Log::Error("decal texture {} could not be encoded", path.string());
    return false;
  }
  // The disk's part goes to the background writer, as the records' saves do: leaving the editor
  // does not wait for it (the level car's reader waits for it, see DecalTexInGame).
  engine::BackgroundWriter::Shared().Write(path, std::string(png->begin(), png->end()));
  return true;
}

std::shared_ptr<engine::Texture2D> DecalsController::RenderTexture2Texture2D(engine::RenderTexture& rt) {
  engine::Image image = ReadDecalTarget(rt);
  if (image.Empty()) return nullptr;
  return std::make_shared<engine::Texture2D>(std::move(image));
}

std::shared_ptr<engine::Texture2D> DecalsController::LoadImage(const fs::path& filePath) {
  return LoadDecalImage(filePath);
}

fs::path DecalsController::GetSavePath() { return engine::DataDirectory::Get() / savePathData / saveName; }

fs::path DecalsController::GetSavePathTexture() { return engine::DataDirectory::Get() / savePathTexture; }

bool DecalsController::SaveExists(std::string_view name) { return engine::files::Exists(GetSavePath() / name); }

bool DecalsController::SaveExistsTexture(std::string_view name) {
  return engine::files::Exists(GetSavePathTexture() / name);
}

std::vector<std::string> DecalsController::GetSavePaths() {
  std::vector<std::string> paths;
  std::error_code ec;
  // With an error code, a folder that cannot be opened gives an end iterator instead of throwing,
  // so the list is empty.
  for (const auto& entry : fs::directory_iterator(GetSavePath(), ec)) {
    if (entry.is_directory(ec)) paths.push_back(entry.path().string());
  }
  // Directory iteration has no specified order; sorting makes the list repeatable.
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::vector<std::string> DecalsController::GetSaveNames() {
  std::vector<std::string> names;
  for (const std::string& path : GetSavePaths()) names.push_back(fs::path(path).filename().string());
  return names;
}

// Gives the file's raw text, unparsed. An absent file and an unreadable one both give an empty
// string.
std::string DecalsController::GetDecalForMultiplayer() {
  if (!SaveExists(saveFileName)) return {};
  return engine::files::ReadText(ConfigurationFile()).value_or(std::string());
}

// Joins the parts with "*", the separator that SaveParser splits at.
std::string DecalsController::Vector3ToString(const engine::Vector3& v) {
  return engine::ToString(v.x, "F3") + "*" + engine::ToString(v.y, "F3") + "*" + engine::ToString(v.z, "F3");
}

std::string DecalsController::ColorToString(const engine::Color& c) {
  return engine::ToString(c.r, "F3") + "*" + engine::ToString(c.g, "F3") + "*" + engine::ToString(c.b, "F3") + "*" +
         engine::ToString(c.a, "F3");
}

}  // namespace game
