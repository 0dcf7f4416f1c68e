/*
 * Puts a picture, a broken file or nothing at the controller's texture path, then builds a car and
 * looks at what its material holds as _DecalTex. The car comes after the file in each case, since
 * the overlay is chosen while the car wakes. A file that can't be used must leave the caller's
 * fallback on the paint and log an error; a missing one logs nothing.
 */
#include "game/decals/decal_tex_in_game.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/files.h"
#include "engine/platform/png.h"
#include "engine/render/scene/material.h"
#include "engine/render/scene/texture_2d.h"
#include "game/decals/decal_world.h"
#include "game/garage/modified_car.h"

namespace game {
namespace {

// The in-level car's decal overlay, on a car object that carries only its body material.
class DecalTexInGameTest : public test::DecalWorld {
 protected:
  engine::Material* Car(std::shared_ptr<engine::Texture> emptyTex = nullptr) {
    engine::GameObject* car = engine::GameObject::Create("PlayerCar");
    car->SetActive(false);  // Awake waits for the fields, as in a template
    auto* look = car->AddComponent<ModifiedCar>();
    look->carMaterial = std::make_shared<engine::Material>("lit");
    look->setEnabled(false);
    car->AddComponent<DecalTexInGame>()->emptyTex = std::move(emptyTex);
    car->SetActive(true);
    // The car's ModifiedCar holds the material, so this bare pointer is good only while that car
    // exists.
    return look->carMaterial.get();
  }
  static std::filesystem::path Baked() { return DecalsController::TextureFile(); }
};

TEST_F(DecalTexInGameTest, TheBakedFileIsLaidOverThePaint) {
  engine::Image picture(4, 2, {10, 20, 30, 128});
  ASSERT_TRUE(engine::SavePng(Baked(), picture));
  auto overlay = std::dynamic_pointer_cast<engine::Texture2D>(Car()->GetTexture("_DecalTex"));
  ASSERT_TRUE(overlay);
  // Colour is scaled by alpha, 128 / 255, and alpha itself stays: 10 becomes 5.02 and is stored as
  // 5, 20 becomes 10, 30 becomes 15.
  EXPECT_EQ(overlay->image(), engine::Image(4, 2, {5, 10, 15, 128})) << "premultiplied, as the lit shader takes it";
  EXPECT_EQ(overlay->wrapModeU(), engine::TextureWrap::Clamp);
  EXPECT_EQ(overlay->anisoLevel(), 9);
}

TEST_F(DecalTexInGameTest, WithoutAUsableFileTheCarWearsTheEmptyTexture) {
  auto empty = std::make_shared<engine::Texture2D>(engine::Image(1, 1));
  EXPECT_EQ(Car(empty)->GetTexture("_DecalTex"), empty) << "no file";
  EXPECT_TRUE(errors.empty());

  ASSERT_TRUE(engine::files::WriteAtomic(Baked(), "\x89PNG\r\n\x1a\n but not really"));
  EXPECT_EQ(Car(empty)->GetTexture("_DecalTex"), empty) << "not a picture";
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find(Baked().string()), std::string::npos) << errors.back();
  errors.clear();

  // A header claiming 20000 x 20000 pixels is refused before anything is decoded.
  std::string huge = "\x89PNG\r\n\x1a\n";
  // The length is passed because the bytes contain zeros, where a plain C string would end. 0x4e20
  // is 20000.
  huge += std::string("\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20\x08\x06\0\0\0", 21);
  ASSERT_TRUE(engine::files::WriteAtomic(Baked(), huge));
  EXPECT_EQ(Car(empty)->GetTexture("_DecalTex"), empty) << "too large";
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("20000 x 20000"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace game
