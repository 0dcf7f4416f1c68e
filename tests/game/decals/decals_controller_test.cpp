/*
 * Checks the decal controller from setting up its scene, through selecting and saving layers, to
 * loading them in a new scene. The tests edit the quads directly, save, and then compare the text,
 * the baked picture or the rebuilt layers with what was there before. The text can be read as soon
 * as the save returns, but the picture goes through the background writer, which must be flushed
 * before its file is opened. Loading happens at the end of a new controller's first frame, so a
 * restart has to run one frame before layers can be counted.
 */
#include "game/decals/decals_controller.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/transform.h"
#include "engine/platform/background_writer.h"
#include "engine/platform/culture.h"
#include "engine/platform/files.h"
#include "engine/platform/png.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/material.h"
#include "game/decals/decal_layer.h"
#include "game/decals/decal_touch.h"
#include "game/decals/decal_world.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Vector3;

class DecalsControllerTest : public test::DecalWorld {
 protected:
  // Two layers in area 2 and one in area 0, moved, turned, recoloured and mirrored as the touch
  // handler and the editor leave them.
  void EditSome() {
    DecalLayer* a = Add(2, 4, 0);
    // The quad is moved without telling the controller, so saving has to read the transform. Its z
    // is kept because it carries the stacking depth.
    a->transform1_Diffuse->setLocalPosition({0.3f, -0.85f, a->GetPosition().z});
    DecalLayer* b = Add(2, 1, 1);
    b->transform1_Diffuse->setLocalEulerAngles({0, 0, -30});
    b->transform1_Diffuse->setLocalScale({0.25f, 0.125f, 1});
    b->SetColor({1, 0, 0, 1});
    b->FlipHorizontally(true);
    DecalLayer* c = Add(0, 0, 0);
    c->SetColor({0, 0.5f, 1, 0.75f});
  }

  // Holds plain values and no layer pointers, so it can still be compared after the scene it came
  // from is destroyed.
  struct Look {
    int category, image;
    Vector3 position;
    float rotation, width, height;
    engine::Color color;
    bool mirrored;
    int index;
  };
  std::vector<std::vector<Look>> Looks() const {
    std::vector<std::vector<Look>> looks;
    for (const UVArea& area : controller->uvAreas) {
      auto& list = looks.emplace_back();
      for (const auto& l : area.layers) {
        list.push_back({l->category->index, l->textureIndex, l->GetPosition(), l->GetRotation(), l->GetWidth(),
                        l->GetHeight(), l->color, l->flippedH, l->GetIndex()});
      }
    }
    return looks;
  }

  static void ExpectSameLooks(const std::vector<std::vector<Look>>& a, const std::vector<std::vector<Look>>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
      // The sizes must match before the lists are walked together. A fatal check leaves this
      // helper only; the calling test carries on.
      ASSERT_EQ(a[k].size(), b[k].size()) << "area " << k;
      for (std::size_t j = 0; j < a[k].size(); ++j) {
        const Look &x = a[k][j], &y = b[k][j];
        EXPECT_EQ(x.category, y.category);
        EXPECT_EQ(x.image, y.image);
        // Positions and colours are saved with three decimals, so rounding can shift them by up to
        // 0.0005. Sizes are compared more tightly.
        EXPECT_NEAR(x.position.x, y.position.x, 0.0005f);
        EXPECT_NEAR(x.position.y, y.position.y, 0.0005f);
        EXPECT_NEAR(x.position.z, y.position.z, 0.0005f);
        EXPECT_NEAR(x.rotation, y.rotation, 0.001f);
        EXPECT_FLOAT_EQ(x.width, y.width);
        EXPECT_FLOAT_EQ(x.height, y.height);
        EXPECT_NEAR(x.color.r, y.color.r, 0.0005f);
        EXPECT_NEAR(x.color.a, y.color.a, 0.0005f);
        EXPECT_EQ(x.mirrored, y.mirrored);
        EXPECT_EQ(x.index, y.index);
      }
    }
  }

  // A new scene's controller reading the files the last one wrote, at the end of its first frame.
  DecalsController* Restart() {
    // Ends the old scene first, so two controllers never exist together. The fixture's folder, log
    // sink and image source stay, which is how files and errors carry over to the new scene.
    harness.reset();
    harness = std::make_unique<engine::HeadlessHarness>();
    engine::RenderSystem::Main().SetDevice(&device, false);
    controller = MakeController();
    harness->Frames(1);
    return controller;
  }

  // A missing file reads as empty text, so a comparison fails with a message instead of stopping
  // the run.
  std::string ConfigText() const { return engine::files::ReadText(DecalsController::ConfigurationFile()).value_or(""); }
};

TEST_F(DecalsControllerTest, InitBuildsTheCameraTargetAndContainers) {
  engine::Camera* camera = controller->camDiffuse();
  ASSERT_TRUE(camera);
  EXPECT_EQ(camera->gameObject()->name, "CameraDiffuse");
  EXPECT_TRUE(camera->orthographic);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 0.5f);
  // Only layer 31 is drawn, which keeps the rest of the scene out of the decal texture.
  EXPECT_EQ(camera->cullingMask, 1u << 31);
  EXPECT_EQ(camera->backgroundColor, engine::Color::Clear());
  EXPECT_EQ(camera->targetTexture, controller->RT_Diffuse());
  EXPECT_EQ(controller->RT_Diffuse()->width(), kResolution);
  EXPECT_EQ(controller->RT_Diffuse()->depth(), 0);
  EXPECT_EQ(controller->LayersContainer(1)->gameObject()->name, "Layers Roof");
  // Moves the origin to the view's top-left corner, so a place (u, v) in the texture is the local
  // position (u, -v).
  EXPECT_EQ(controller->LayersContainer(1)->parent()->localPosition(), Vector3(-0.5f, 0.5f, 0));
  EXPECT_EQ(body->GetTexture("_DecalTex"), controller->RT_Diffuse()) << "the car shows every edit at once";
  EXPECT_EQ(controller->GetCurrentAreaIndex(), 0);
  EXPECT_EQ(DecalsController::instance.get(), controller);
}

TEST_F(DecalsControllerTest, SelectingALayerHandsItsQuadToTheTouchHandler) {
  auto* touch = controller->gameObject()->AddComponent<DecalTouch>();
  // The handler has to be connected before the first Add, which selects the new layer and passes
  // its quad on.
  controller->decalTouch = touch;
  DecalLayer* first = Add(1, 0, 1);
  EXPECT_EQ(touch->decal.get(), first->obj1_Diffuse.get());
  EXPECT_TRUE(touch->canGetInput);
  controller->StopFingerInput();
  EXPECT_FALSE(touch->canGetInput);
  Add(1, 0, 0);
  // Index 0 is the layer on top, so after the second Add the first layer has moved to index 1.
  // Selecting it also brings back its category.
  controller->SetCurrentLayer(1);
  EXPECT_EQ(controller->GetCurrentLayer(), first);
  EXPECT_EQ(controller->GetCurrentCategory(), &controller->categoryData.categories[1]);
  controller->SetCurrentLayer(-1);
  EXPECT_EQ(controller->GetCurrentLayer(), nullptr);
  // Selects a layer again, so that changing the area has a selection to clear.
  controller->SetCurrentLayer(0);
  controller->SetCurrentArea(2);
  EXPECT_EQ(controller->GetCurrentLayer(), nullptr) << "a new area has no current layer";
  EXPECT_EQ(controller->GetCurrentAreaLayerCount(), 0);
}

TEST_F(DecalsControllerTest, ThreeEmptyAreasSaveFourLines) {
  controller->SaveConfig();
  // The first line counts the areas; then each area gives its number of layers, even when that is
  // zero.
  EXPECT_EQ(ConfigText(), "a=3\nl=0\nl=0\nl=0\n");
  EXPECT_EQ(DecalsController::ConfigurationFile(), dataDir / "Zentho" / "646563616c" / "636f6e666967.sv");
}

TEST_F(DecalsControllerTest, SavingWritesTheQuadsAsTouchLeftThemBottomMostFirst) {
  EditSome();
  controller->SaveConfiguration();
  const std::string text = ConfigText();
  // Area 0 comes first although its layer was added last: the file follows the order of the areas,
  // not of the edits.
  EXPECT_EQ(text.substr(0, 12), "a=3\nl=1\ng=0\n");
  // The layer beneath has the larger z, 1.010, and the one added over it 1.000, so the file lists
  // layers from the far side to the near one.
  EXPECT_NE(text.find("l=0\nl=2\ng=0\np=0.300*-0.850*1.010\nr=0\nw=0.1\nh=0.1\n"), std::string::npos) << text;
  // The turn of -30 is written as 330. The position was never edited and is the centre of the
  // default rectangle: 0.825 + 0.05 = 0.875, negative because y points up.
  EXPECT_NE(text.find("g=1\np=0.500*-0.875*1.000\nr=330\nw=0.25\nh=0.125\nc=1.000*0.000*0.000*1.000\nf=1\ns=1\n"),
            std::string::npos)
      << text;
}

TEST_F(DecalsControllerTest, ATurkishCultureWritesDecimalCommas) {
  EditSome();
  // Holds until the end of the test and then puts the former culture back. The parts of a position
  // are split by asterisks, so decimal commas cannot be mistaken for separators.
  engine::ScopedCulture turkish(engine::Culture::Turkish());
  controller->SaveConfiguration();
  EXPECT_NE(ConfigText().find("p=0,300*-0,850*1,010\nr=0\nw=0,1\n"), std::string::npos) << ConfigText();
}

TEST_F(DecalsControllerTest, TheBakedTextureIsAnRgbaPngOfTheTargetTopRowFirst) {
  DecalLayer* top = Add(0, 0, 0);  // the left side's default rect: u 0.45..0.55, v 0.075..0.175
  top->SetColor({1, 0, 0, 1});
  controller->SaveConfig();
  // The picture is written in the background; without this wait the file might not exist yet or be
  // incomplete.
  engine::BackgroundWriter::Shared().Flush();
  std::optional<engine::Image> png = engine::LoadPng(DecalsController::TextureFile());
  ASSERT_TRUE(png);
  EXPECT_EQ(DecalsController::TextureFile(), dataDir / "Tex" / "0tex.png");
  EXPECT_EQ(png->Width(), kResolution);
  EXPECT_EQ(png->Height(), kResolution);
  // Column 32 and row 7 of 64, well inside the decal, which covers about columns 29 to 35 and rows
  // 5 to 11.
  EXPECT_EQ(At(*png, 0.5f, 0.12f), test::kRed);
  // The same distance from the other end: a picture saved upside down would be red here.
  EXPECT_EQ(At(*png, 0.5f, 0.88f), test::kClear) << "the bottom of the texture is not the top";
  EXPECT_EQ(At(*png, 0.2f, 0.12f), test::kClear);
}

TEST_F(DecalsControllerTest, ARestartRebuildsTheSameLayersAndTheSameBakedPixels) {
  EditSome();
  controller->SaveConfig();
  // Taken before the restart, since the layers go away with the old scene.
  const auto looks = Looks();
  engine::BackgroundWriter::Shared().Flush();
  const std::optional<engine::Image> baked = engine::LoadPng(DecalsController::TextureFile());
  ASSERT_TRUE(baked);

  std::vector<std::pair<DecalLayer*, int>> announced;
  int finished = 0;
  harness.reset();
  harness = std::make_unique<engine::HeadlessHarness>();
  engine::RenderSystem::Main().SetDevice(&device, false);
  controller = MakeController();
  // Listeners must be added after the controller exists and before its first frame, when loading
  // announces the layers. Restart runs that frame itself, so its steps are written out here.
  controller->onLayerLoaded.Subscribe([&](DecalLayer* layer, int image) { announced.emplace_back(layer, image); });
  controller->onLayoutLoaded.Subscribe([&] { ++finished; });
  EXPECT_EQ(controller->uvAreas[2].layerCount(), 0) << "the file is read at the end of the first frame";
  harness->Frames(1);

  ExpectSameLooks(Looks(), looks);
  ASSERT_EQ(announced.size(), 3u);
  EXPECT_EQ(announced[0].second, 0) << "area 0's layer first";
  // Areas load in order and layers from the bottom up, so the last one announced is the top layer
  // of the last filled area.
  EXPECT_EQ(announced[2].first, controller->uvAreas[2].GetTopLayer());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(controller->GetCurrentAreaIndex(), 2) << "the last area with a layer";
  // The last layer loaded was of category 1, yet the controller ends on the first category with no
  // layer selected.
  EXPECT_EQ(controller->GetCurrentCategory(), &controller->categoryData.categories[0]);
  EXPECT_EQ(controller->GetCurrentLayer(), nullptr);
  // The edits use no more than three decimals, so nothing is lost in the text and the pixels can
  // be compared exactly.
  EXPECT_EQ(Bake(), *baked);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DecalsControllerTest, AfterLoadingTheCurrentAreaIsTheLastWithLayersOrTheRightSide) {
  Add(0);
  controller->SaveConfig();
  EXPECT_EQ(Restart()->GetCurrentAreaIndex(), 0);
  // Empties the controller that the restart made, so the next save has no layers and the choice
  // falls to area 2.
  controller->Reset();
  controller->SaveConfig();
  EXPECT_EQ(Restart()->GetCurrentAreaIndex(), 2);
}

TEST_F(DecalsControllerTest, ABadFileKeepsTheLayersBeforeItsBadLineAndIsSetAside) {
  EditSome();
  controller->SaveConfig();
  std::string text = ConfigText();
  text.replace(text.find("r=330"), 5, "r=abc");  // the top layer of area 2: line 15
  ASSERT_TRUE(engine::files::WriteAtomic(DecalsController::ConfigurationFile(), text));

  Restart();
  EXPECT_EQ(controller->uvAreas[0].layerCount(), 1);
  EXPECT_EQ(controller->uvAreas[2].layerCount(), 1) << "the layer before the bad line stays";
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(DecalsController::ConfigurationFile().string() + ": line 23"), std::string::npos)
      << errors[0];
  EXPECT_FALSE(fs::exists(DecalsController::ConfigurationFile())) << "moved aside";
  int aside = 0;
  for (const auto& entry : fs::directory_iterator(DecalsController::GetSavePath())) {
    // The name is matched by its start because what follows the last dash differs from case to
    // case. The content must be the damaged text, unchanged.
    if (entry.path().filename().string().starts_with("636f6e666967.sv.unreadable-")) {
      ++aside;
      EXPECT_EQ(engine::files::ReadText(entry.path()), text);
    }
  }
  EXPECT_EQ(aside, 1);
  EXPECT_EQ(controller->GetCurrentAreaIndex(), 2);

  controller->SaveConfig();  // the next save writes what survived and leaves the bad file be
  // Two entries: the new configuration and the file set aside. The baked picture lies in another
  // folder and does not count.
  EXPECT_EQ(std::distance(fs::directory_iterator(DecalsController::GetSavePath()), fs::directory_iterator()), 2);
}

TEST_F(DecalsControllerTest, AHugeFileIsNotReadAtAll) {
  std::string text = "a=3\nl=0\nl=0\nl=0\n";
  // The first four lines are a valid configuration and blank lines follow, so the size, 16 bytes
  // over the limit, is what gets the file refused.
  text.append(DecalsController::kMaxConfigBytes, '\n');
  ASSERT_TRUE(engine::files::WriteAtomic(DecalsController::ConfigurationFile(), text));
  Restart();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("line 1"), std::string::npos) << errors[0];
}

TEST_F(DecalsControllerTest, AnEmptyTexturePathWritesNothing) {
  EXPECT_FALSE(controller->SaveTexture(""));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Empty path. Texture won't be saved.");
}

TEST_F(DecalsControllerTest, AConfigurationThatCannotBeWrittenStillBakesTheTexture) {
  // A file cannot be written over a folder, so saving the text fails while the picture's path
  // stays free.
  fs::create_directories(DecalsController::ConfigurationFile());  // a folder where the file belongs
  controller->SaveConfig();
  EXPECT_FALSE(errors.empty());
  // Even after the failed text the picture is still queued, so its file is looked for only once
  // the writer is done.
  engine::BackgroundWriter::Shared().Flush();
  EXPECT_TRUE(fs::exists(DecalsController::TextureFile()));
}

TEST_F(DecalsControllerTest, MultiplayerTextIsTheFileOrNothing) {
  // Nothing has been saved yet, and a missing file gives an empty string rather than an error.
  EXPECT_EQ(DecalsController::GetDecalForMultiplayer(), "");
  controller->SaveConfig();
  EXPECT_EQ(DecalsController::GetDecalForMultiplayer(), "a=3\nl=0\nl=0\nl=0\n");
  EXPECT_EQ(DecalsController::GetSaveNames(), std::vector<std::string>{});
  // Three decimals are written even for whole numbers, so 1 becomes 1.000.
  EXPECT_EQ(DecalsController::Vector3ToString({0.55f, -0.25f, 1}), "0.550*-0.250*1.000");
  EXPECT_EQ(DecalsController::ColorToString({1, 0.5f, 0, 1}), "1.000*0.500*0.000*1.000");
}

}  // namespace
}  // namespace game
