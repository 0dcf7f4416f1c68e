#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/component.h"

namespace engine {
class Texture;
}

namespace game {

// On the player's car in the level scenes: when the car is created it lays the decal texture the
// garage baked (Tex/0tex.png in the data directory) over the body paint ("_DecalTex" of the
// ModifiedCar's carMaterial on the same object). Without that file, or when it cannot be read,
// the car wears `emptyTex` (none: plain paint).
class DecalTexInGame : public engine::Component {
 public:
  std::shared_ptr<engine::Texture> emptyTex;
  std::string fileName = "0tex.png";

  // The baked texture is at most this many pixels a side (the garage bakes 1024); a larger file
  // is not decoded.
  static constexpr int kMaxSide = 4096;

  void Awake() override;

  std::filesystem::path GetSavePath() const;
  // The PNG at `filePath` as a texture clamped at its edges, mipmapped with anisotropic filtering
  // 9; null (logged) when it is missing, not a PNG, or larger than kMaxSide.
  static std::shared_ptr<engine::Texture> LoadImage(const std::filesystem::path& filePath);

 private:
  std::string filePath_ = "Tex";
};

}  // namespace game
