// The decal editor's screen on the real layout, over the decal controller of the decal tests:
// panels, prices, counts, views, locks, the colour picker, loading, and the undo history.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/decal_editor/decal_editor.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/data/save_manager.h"
#include "game/decals/color_picker.h"
#include "game/decals/controller_layer_store.h"
#include "game/decals/decal_system_ui.h"
#include "game/decals/decal_touch.h"
#include "game/decals/decal_world.h"

namespace content::decal_editor {
namespace {

using game::DecalLayer;
using game::DecalSystemUI;
using game::LayerSnapshot;

class EditorScreenTest : public game::test::DecalWorld {
 protected:
  void SetUp() override {
    DecalWorld::SetUp();
    touch = controller->gameObject()->AddComponent<game::DecalTouch>();
    controller->decalTouch = touch;
    save = engine::GameObject::Create("SaveManager")->AddComponent<game::SaveManager>();
    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::ui::RectTransform>("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    screen = static_cast<engine::ui::RectTransform*>(
        engine::GameObject::CreateWith<engine::ui::RectTransform>("DecalCanvas", canvas->transform())->transform());
    // Built while hidden, as the menu builds it; the garage shows it later.
    screen->gameObject()->SetActive(false);
    ui = BuildDecalEditor(screen, *controller, controller->gameObject());
    screen->gameObject()->SetActive(true);
    harness->Frames(2);
    ASSERT_TRUE(save->isActiveAndEnabled());
  }

  engine::GameObject* At(const std::string& path) const {
    engine::Transform* found = screen->Find(path);
    return found ? found->gameObject() : nullptr;
  }
  bool Shown(const std::string& path) const {
    engine::GameObject* o = At(path);
    return o && o->activeInHierarchy();
  }
  engine::ui::Button* ButtonAt(const std::string& path) const {
    engine::GameObject* o = At(path);
    return o ? o->GetComponent<engine::ui::Button>() : nullptr;
  }
  void Click(const std::string& path) {
    engine::ui::Button* button = ButtonAt(path);
    ASSERT_NE(button, nullptr) << path;
    button->onClick.Invoke();
  }
  void SetMoney(int money) { save->PlayerMoney(money); }
  std::string Text(engine::ui::Text* text) const { return text ? text->text : std::string("<none>"); }
  std::string CountText() const { return Text(ui->layerCountText); }
  // The layer buttons of an area's container, top of the list first.
  std::vector<engine::GameObject*> Buttons(int area) const {
    std::vector<engine::GameObject*> out;
    engine::Transform* viewport = screen->Find("Main/Layers/List/Viewport");
    if (!viewport || area >= viewport->childCount()) return out;
    engine::Transform* container = viewport->GetChild(area);
    for (int i = 0; i < container->childCount(); ++i) out.push_back(container->GetChild(i)->gameObject());
    return out;
  }
  // Adds a decal through the screen: the add button, a category tab, a thumbnail, OK.
  void Buy(const std::string& category, int image) {
    Click("Main/Layers/Add");
    Click("Category/Band/Tabs/" + category);
    ui->OnThumbnailClicked(image);
    Click("Edit/Panel/Ok");
  }
  std::vector<LayerSnapshot> Area(int area) const {
    std::vector<LayerSnapshot> out;
    for (const auto& layer : controller->uvAreas[static_cast<std::size_t>(area)].layers) {
      out.push_back(game::ControllerLayerStore::Snapshot(*layer));
    }
    return out;
  }

  static void ExpectSameLayers(const std::vector<LayerSnapshot>& got, const std::vector<LayerSnapshot>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(got[i].category, want[i].category);
      EXPECT_EQ(got[i].image, want[i].image);
      EXPECT_NEAR(got[i].position.x, want[i].position.x, 1e-5f);
      EXPECT_NEAR(got[i].position.y, want[i].position.y, 1e-5f);
      EXPECT_NEAR(got[i].position.z, want[i].position.z, 1e-5f);
      EXPECT_NEAR(got[i].width, want[i].width, 1e-5f);
      EXPECT_NEAR(got[i].height, want[i].height, 1e-5f);
      EXPECT_NEAR(engine::mathf::DeltaAngle(got[i].rotation, want[i].rotation), 0.0f, 1e-3f);
      EXPECT_EQ(got[i].color, want[i].color);
      EXPECT_EQ(got[i].mirrored, want[i].mirrored);
    }
  }

  game::DecalTouch* touch = nullptr;
  game::SaveManager* save = nullptr;
  engine::ui::RectTransform* screen = nullptr;
  DecalSystemUI* ui = nullptr;
};

TEST_F(EditorScreenTest, StartsOnTheFirstCategoryWithItsPickerAndTheMainPanel) {
  // No category is called "Abstract" here: the first one is shown, and its tab is marked.
  EXPECT_TRUE(Shown("Main"));
  EXPECT_FALSE(Shown("Edit"));
  EXPECT_FALSE(Shown("Category"));
  EXPECT_FALSE(ButtonAt("Category/Band/Tabs/Shapes")->interactable);
  EXPECT_TRUE(ButtonAt("Category/Band/Tabs/Wide")->interactable);
  EXPECT_TRUE(At("Edit/Panel/Picker")->activeSelf()) << "Shapes offers the colour picker";
  Click("Category/Band/Tabs/Wide");
  EXPECT_FALSE(At("Edit/Panel/Picker")->activeSelf()) << "Wide does not";
  EXPECT_TRUE(ButtonAt("Category/Band/Tabs/Shapes")->interactable);
  EXPECT_FALSE(ButtonAt("Category/Band/Tabs/Wide")->interactable);
  // Each category's thumbnails, one per image.
  engine::Transform* grid = screen->Find("Category/Band/Thumbnails/Viewport");
  ASSERT_EQ(grid->childCount(), 3);
  EXPECT_EQ(grid->GetChild(0)->childCount(), 8);
  EXPECT_EQ(grid->GetChild(1)->childCount(), 3);
  EXPECT_EQ(grid->GetChild(1)->gameObject()->name, "Content Wide");
}

TEST_F(EditorScreenTest, APricedDecalIsPaidAtOkAndRefusedWithoutTheMoney) {
  controller->categoryData.categories[0].price = 1000;
  SetMoney(500);
  ui->RightView();
  Click("Main/Layers/Add");
  EXPECT_TRUE(Shown("Category"));
  ui->OnThumbnailClicked(2);
  EXPECT_TRUE(Shown("Edit"));
  EXPECT_FALSE(Shown("Main/Layers"));
  EXPECT_EQ(Text(ui->okPrice), "1,000");
  EXPECT_EQ(controller->GetCurrentAreaLayerCount(), 1) << "the new decal is on the car before it is paid";

  Click("Edit/Panel/Ok");
  EXPECT_TRUE(Shown("Edit")) << "OK does nothing without the money";
  EXPECT_TRUE(Shown("Edit/Panel/NotEnoughMoney"));
  EXPECT_EQ(save->PlayerMoney(), 500);
  Click("Edit/Panel/Delete");
  EXPECT_TRUE(Shown("Main"));
  EXPECT_EQ(controller->GetCurrentAreaLayerCount(), 0);
  EXPECT_EQ(save->PlayerMoney(), 500);
  EXPECT_FALSE(ui->history().CanUndo()) << "a decal never bought is no step";

  SetMoney(1000);
  Click("Main/Layers/Add");
  ui->OnThumbnailClicked(2);
  Click("Edit/Panel/Ok");
  EXPECT_TRUE(Shown("Main"));
  EXPECT_EQ(save->PlayerMoney(), 0);
  EXPECT_EQ(CountText(), "1/10");
  EXPECT_EQ(ui->history().undoCount(), 1u);
}

TEST_F(EditorScreenTest, TheCountAndTheAddButtonFollowTheLimit) {
  SetMoney(100000);
  ui->RightView();
  for (int i = 0; i < 10; ++i) Buy("Stacked", 0);
  EXPECT_EQ(CountText(), "10/10");
  EXPECT_FALSE(ButtonAt("Main/Layers/Add")->interactable);
  EXPECT_FALSE(Shown("Main/Layers/List/Empty"));
  ASSERT_EQ(Buttons(2).size(), 10u);
  // The top button is the newest layer; editing it and deleting it frees a place.
  ui->OnLayerButtonClicked(0);
  EXPECT_FALSE(ui->isPriced()) << "an existing layer is edited for nothing";
  Click("Edit/Panel/Delete");
  EXPECT_EQ(CountText(), "9/10");
  EXPECT_TRUE(ButtonAt("Main/Layers/Add")->interactable);
  EXPECT_EQ(Buttons(2).size(), 9u);
}

TEST_F(EditorScreenTest, AddingAfterEditingAnotherCategoryAddsTheShownOne) {
  SetMoney(100000);
  ui->RightView();
  Buy("Wide", 1);
  Click("Main/Layers/Add");
  Click("Category/Band/Tabs/Shapes");
  Click("Category/Band/Close");
  ui->OnLayerButtonClicked(0);  // the Wide decal: its category becomes the controller's
  Click("Edit/Panel/Ok");
  const int before = save->PlayerMoney();
  Click("Main/Layers/Add");
  ui->OnThumbnailClicked(5);
  DecalLayer* added = controller->GetCurrentLayer();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->category->name, "Shapes");
  EXPECT_EQ(added->textureIndex, 5);
  Click("Edit/Panel/Ok");
  EXPECT_EQ(save->PlayerMoney(), before - 100);
}

TEST_F(EditorScreenTest, AViewChangeLeavesNoCurrentLayerAndShowsThatAreasList) {
  SetMoney(100000);
  ui->RightView();
  Buy("Shapes", 0);
  Buy("Shapes", 1);
  ui->OnLayerButtonClicked(0);
  Click("Edit/Panel/Ok");
  ASSERT_NE(controller->GetCurrentLayer(), nullptr) << "OK keeps the layer current";
  ui->LeftView();
  EXPECT_EQ(controller->GetCurrentLayer(), nullptr);
  EXPECT_EQ(controller->GetCurrentAreaIndex(), 0);
  EXPECT_EQ(CountText(), "0/10");
  EXPECT_TRUE(Shown("Main/Layers/List/Empty"));
  EXPECT_TRUE(At("Main/Views/Left/Selected/Frame")->activeSelf());
  EXPECT_FALSE(At("Main/Views/Right/Selected/Frame")->activeSelf());
  engine::ui::ScrollRect* list = ui->layersScrollRect;
  ASSERT_TRUE(list && list->content);
  EXPECT_EQ(list->content->gameObject()->name, "Content Left");
  EXPECT_EQ(touch->viewType(), 0);
}

TEST_F(EditorScreenTest, OnlyOneScaleLockAtATime) {
  ui->OnLockX();
  EXPECT_TRUE(ui->isLockedX());
  EXPECT_TRUE(touch->isOnlyX());
  EXPECT_TRUE(At("Edit/Panel/Locks/LockX/On")->activeSelf());
  ui->OnLockY();
  EXPECT_FALSE(ui->isLockedX());
  EXPECT_TRUE(ui->isLockedY());
  EXPECT_FALSE(touch->isOnlyX());
  EXPECT_TRUE(touch->isOnlyY());
  EXPECT_FALSE(At("Edit/Panel/Locks/LockX/On")->activeSelf());
  EXPECT_TRUE(At("Edit/Panel/Locks/LockY/On")->activeSelf());
  ui->OnLockY();
  EXPECT_FALSE(ui->isLockedX());
  EXPECT_FALSE(ui->isLockedY());
  EXPECT_FALSE(touch->isOnlyY());
  EXPECT_FALSE(At("Edit/Panel/Locks/LockY/On")->activeSelf());
}

TEST_F(EditorScreenTest, SelectingARedLayerSetsThePickerAndLeavesItRed) {
  SetMoney(100000);
  ui->RightView();
  Buy("Shapes", 0);
  DecalLayer* layer = controller->uvAreas[2].layers.back().get();
  layer->SetColor({1, 0, 0, 1});
  ui->OnLayerButtonClicked(0);
  EXPECT_FLOAT_EQ(ui->colorPicker->sliderH->value(), 0.0f);
  EXPECT_FLOAT_EQ(ui->colorPicker->sliderS->value(), 1.0f);
  EXPECT_FLOAT_EQ(ui->colorPicker->sliderV->value(), 1.0f);
  EXPECT_EQ(layer->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_FALSE(ui->history().CanRedo());
  EXPECT_EQ(ui->history().undoCount(), 1u) << "selecting is no colour step";
  // The picker recolours the layer and its button.
  ui->colorPicker->sliderH->setValue(1.0f / 3.0f);
  EXPECT_NEAR(layer->color.g, 1.0f, 1e-4f);
  EXPECT_NEAR(layer->color.r, 0.0f, 1e-4f);
  EXPECT_EQ(ui->history().undoCount(), 2u);
}

TEST_F(EditorScreenTest, ANewDecalShowsItsOwnWhiteUnmirroredState) {
  SetMoney(100000);
  ui->RightView();
  Buy("Shapes", 0);
  ui->OnLayerButtonClicked(0);
  ui->colorPicker->sliderS->setValue(1.0f);
  ui->flipHToggle->setIsOn(true);
  Click("Edit/Panel/Ok");
  Click("Main/Layers/Add");
  ui->OnThumbnailClicked(1);
  DecalLayer* added = controller->GetCurrentLayer();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->color, engine::Color::White());
  EXPECT_FALSE(added->flippedH);
  EXPECT_FALSE(ui->flipHToggle->isOn());
  ASSERT_TRUE(ui->flipHToggle->graphic) << "the toggle shows its state by the tick";
  EXPECT_FALSE(ui->flipHToggle->graphic->enabled());
  EXPECT_FLOAT_EQ(ui->colorPicker->sliderS->value(), 0.0f);
  EXPECT_EQ(ui->colorPicker->CurrentColor(), engine::Color::White());
}

TEST_F(EditorScreenTest, LoadedLayersGetButtonsTheLaterReadFirst) {
  controller->SetCurrentArea(2);
  DecalLayer* older = controller->AddLayerNew(2, 1, 0);
  DecalLayer* newer = controller->AddLayerNew(2, 2, 1);
  ASSERT_TRUE(older && newer);
  controller->SaveConfiguration();
  controller->LoadConfiguration();
  harness->Frames();
  const std::vector<engine::GameObject*> buttons = Buttons(2);
  ASSERT_EQ(buttons.size(), 2u);
  const auto& layers = controller->uvAreas[2].layers;
  EXPECT_EQ(ui->ButtonOf(layers[1].get())->gameObject(), buttons[0]);
  EXPECT_EQ(ui->ButtonOf(layers[0].get())->gameObject(), buttons[1]);
  EXPECT_FALSE(touch->canGetInput);
}

// Every kind of edit, undone to nothing and redone to the same layers; the history goes when
// the editor closes.
TEST_F(EditorScreenTest, UndoAndRedoEveryEditOfTheScreen) {
  SetMoney(100000);
  ui->RightView();
  Buy("Shapes", 0);
  Buy("Wide", 1);
  ui->TopView();
  Buy("Stacked", 0);
  ui->RightView();
  // Move, scale and turn the Shapes decal by touch.
  ui->OnLayerButtonClicked(1);
  DecalLayer* shapes = controller->GetCurrentLayer();
  ASSERT_EQ(shapes->category->name, "Shapes");
  touch->onEditBegan.Invoke();
  shapes->transform1_Diffuse->setLocalPosition({0.3f, -0.85f, shapes->GetPosition().z});
  shapes->transform1_Diffuse->setLocalScale({0.2f, 0.05f, 1});
  shapes->transform1_Diffuse->setLocalEulerAngles({0, 0, 45});
  touch->onEditEnded.Invoke();
  ui->colorPicker->sliderS->setValue(1.0f);  // red
  engine::ui::Toggle* mirror = ui->flipHToggle;
  mirror->setIsOn(true);
  Click("Edit/Panel/Ok");
  const LayerSnapshot edited = Area(2)[0];
  EXPECT_TRUE(edited.mirrored);
  EXPECT_NEAR(edited.position.x, 0.3f, 1e-6f);
  EXPECT_NEAR(edited.color.g, 0.0f, 1e-6f);
  // Delete the edited decal, under the Wide one: undoing it must put it back underneath.
  const std::vector<LayerSnapshot> beforeDelete = Area(2);
  ui->OnLayerButtonClicked(1);
  Click("Edit/Panel/Delete");
  ASSERT_EQ(Area(2).size(), 1u);
  ASSERT_EQ(ui->history().undoCount(), 7u);  // three adds, touch, colour, mirror, delete

  std::vector<std::vector<LayerSnapshot>> rights;
  rights.push_back(Area(2));
  ui->Undo();
  ExpectSameLayers(Area(2), beforeDelete);
  while (ui->history().CanUndo()) {
    rights.push_back(Area(2));
    ui->Undo();
    EXPECT_EQ(Buttons(2).size(), controller->uvAreas[2].layers.size());
  }
  EXPECT_TRUE(Area(2).empty());
  EXPECT_TRUE(Area(1).empty());
  // Each redo gives back the layers as they were before the same step was undone.
  for (auto state = rights.rbegin(); state != rights.rend(); ++state) {
    ui->Redo();
    ExpectSameLayers(Area(2), *state);
  }
  EXPECT_FALSE(ui->history().CanRedo());
  EXPECT_EQ(Area(1).size(), 1u);
  ASSERT_EQ(Area(2).size(), 1u);
  EXPECT_EQ(Area(2)[0].category, 1);
  EXPECT_EQ(Buttons(2).size(), 1u);
  EXPECT_EQ(controller->GetCurrentAreaIndex(), 2);
  EXPECT_EQ(Text(ui->layerCountText), "1/10");

  ui->OnEditorClosed();
  EXPECT_FALSE(ui->history().CanUndo());
  EXPECT_FALSE(ui->history().CanRedo());
}

TEST_F(EditorScreenTest, AnUndoInAnotherAreaTurnsToItsView) {
  SetMoney(100000);
  ui->TopView();
  Buy("Shapes", 3);
  ui->LeftView();
  ui->Undo();
  EXPECT_EQ(controller->GetCurrentAreaIndex(), 1);
  EXPECT_EQ(touch->viewType(), 1);
  EXPECT_TRUE(At("Main/Views/Top/Selected/Frame")->activeSelf());
  EXPECT_TRUE(Area(1).empty());
}

TEST_F(EditorScreenTest, ClosingTheEditorDropsADecalNotPaidFor) {
  SetMoney(0);
  controller->categoryData.categories[0].price = 50;
  ui->RightView();
  Click("Main/Layers/Add");
  ui->OnThumbnailClicked(0);
  ASSERT_EQ(controller->GetCurrentAreaLayerCount(), 1);
  EXPECT_FALSE(Shown("History")) << "no undo while a new decal waits for OK";
  ui->OnEditorClosed();
  EXPECT_EQ(controller->GetCurrentAreaLayerCount(), 0);
  EXPECT_TRUE(Buttons(2).empty());
  EXPECT_TRUE(Shown("Main"));
  EXPECT_EQ(save->PlayerMoney(), 0);
}

}  // namespace
}  // namespace content::decal_editor
