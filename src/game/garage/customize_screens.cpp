// Opening the garage's part screens: each slides in over the garage's main panel and turns the
// garage camera to the screen's preset view.

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/driving/camera_rotate.h"
#include "game/garage/customize.h"
#include "game/menu/sound_manager.h"
#include "game/menu/ui_manager.h"
#include "game/menu/utils_transitions.h"

namespace game {

// Prepare has to come first, because camRotate is one of the fields that the garage's build step
// fills. The panel argument is worked out by the caller before this body runs, so it comes from
// the UI manager and not from anything Prepare makes. Without a UI manager only the slide is
// skipped; the camera still turns and the button sound still plays.
void Customize::OpenScreen(engine::Transform* panel, const engine::Vector3& view) {
  Prepare();
  UIManager* ui = UIManager::instance;
  // The cast is unchecked, so a caller may only pass a panel that really is a RectTransform.
  if (ui) Utils::ShowMenu(static_cast<engine::ui::RectTransform*>(panel), ui->customize, -500);
  if (CameraRotate* camera = camRotate) camera->SetPosition(view);
  PlayButtonSoundIfAny();
}

void Customize::CustomizeSpoiler() { OpenScreen(UIManager::instance ? UIManager::instance->spoiler.get() : nullptr, garage_views::kSpoiler); }
void Customize::CustomizeCarColor() { OpenScreen(UIManager::instance ? UIManager::instance->carColor.get() : nullptr, garage_views::kCarColor); }
void Customize::CustomizeRim() { OpenScreen(UIManager::instance ? UIManager::instance->rim.get() : nullptr, garage_views::kRims); }
void Customize::CustomizeSticker() { OpenScreen(UIManager::instance ? UIManager::instance->sticker.get() : nullptr, garage_views::kSticker); }
void Customize::CustomizePlate() { OpenScreen(UIManager::instance ? UIManager::instance->plate.get() : nullptr, garage_views::kPlate); }
void Customize::CustomizeWindowText() {
  OpenScreen(UIManager::instance ? UIManager::instance->windowText.get() : nullptr, garage_views::kWindowText);
}
void Customize::CustomizeHood() { OpenScreen(UIManager::instance ? UIManager::instance->hood.get() : nullptr, garage_views::kHood); }
void Customize::CustomizeExhaust() { OpenScreen(UIManager::instance ? UIManager::instance->exhaust.get() : nullptr, garage_views::kExhaust); }
// Prepare is called here as well as in OpenScreen, because the lid is swung before OpenScreen runs
// and OpenBaggageForScreen does nothing while menuCars is empty.
void Customize::CustomizeBaggage() {
  Prepare();
  OpenBaggageForScreen();
  OpenScreen(UIManager::instance ? UIManager::instance->baggage.get() : nullptr, garage_views::kBaggage);
}
void Customize::CustomizeSuspension() {
  OpenScreen(UIManager::instance ? UIManager::instance->suspension.get() : nullptr, garage_views::kSuspension);
}
void Customize::CustomizeCamber() { OpenScreen(UIManager::instance ? UIManager::instance->camber.get() : nullptr, garage_views::kCamber); }
void Customize::CustomizeWindowColor() {
  OpenScreen(UIManager::instance ? UIManager::instance->windowColor.get() : nullptr, garage_views::kWindowColor);
}
void Customize::CustomizeGrill() { OpenScreen(UIManager::instance ? UIManager::instance->grill.get() : nullptr, garage_views::kGrill); }

// The decal editor's canvas opens over the garage, which slides away; the editor's screen shows its
// main panel and, at the end of the frame, the right-hand view.
void Customize::CustomizeDecal() {
  // Unlike the screens that go through OpenScreen, this one gives up entirely without a UI
  // manager: no camera turn, no editor and no sound.
  Prepare();
  UIManager* ui = UIManager::instance;
  if (!ui) return;
  if (ui->decalCanvas) ui->decalCanvas->SetActive(true);
  Utils::MoveXOut(ui->openDoor, -100);
  Utils::MoveXOut(ui->openBaggage, -100);
  Utils::MoveYOut(ui->customize, -500);
  if (CameraRotate* camera = camRotate) camera->SetDecalPosition(garage_views::kDecalRight, false);
  // The callback is set from outside and may still be empty; calling an empty std::function
  // throws, hence the test.
  if (openDecalEditor) openDecalEditor();
  PlayButtonSoundIfAny();
}

}  // namespace game
