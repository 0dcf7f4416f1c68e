/*
 * Chooses, once on waking, the texture laid over the car's body material: the saved image when its
 * file exists and decodes, otherwise the fallback.
 */
#include "game/decals/decal_tex_in_game.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/background_writer.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/files.h"
#include "engine/render/scene/material.h"
#include "engine/render/scene/texture_2d.h"
#include "game/decals/decal_material.h"
#include "game/decals/decal_texture_file.h"
#include "game/garage/modified_car.h"

namespace game {

void DecalTexInGame::Awake() {
  ModifiedCar* car = GetComponent<ModifiedCar>();
  engine::Material* body = car ? car->carMaterial.get() : nullptr;
  if (!body) return;
  const std::filesystem::path path = GetSavePath();
  // Must come before the existence test: a picture still queued for writing would otherwise be
  // missed or read incomplete.
  engine::BackgroundWriter::Shared().Flush();  // a bake still being written
  std::shared_ptr<engine::Texture> texture;
  if (engine::files::Exists(path)) {
    engine::Log::Info("file exists, loading");
    texture = LoadImage(path);
  }
  // A failed load leaves the texture null just as a missing file does, so both end with emptyTex.
  body->SetTexture(kDecalTexProperty, texture ? texture : emptyTex);
}

std::filesystem::path DecalTexInGame::GetSavePath() const {
  return engine::DataDirectory::Get() / filePath_ / fileName;
}

std::shared_ptr<engine::Texture> DecalTexInGame::LoadImage(const std::filesystem::path& filePath) {
  return LoadDecalImage(filePath, kMaxSide);
}

}  // namespace game
