// The garage's free settings: plate and window texts, ride height and camber (stored in the
// preferences at once, read by the level car), and the doors and boot lid of the display car.

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/wheel_collider.h"
#include "engine/platform/preferences.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "game/garage/car_label.h"
#include "game/garage/car_look_keys.h"
#include "game/garage/customize.h"
#include "game/menu/menu_car.h"
#include "game/menu/sound_manager.h"
#include "game/menu/ui_manager.h"

namespace game {
namespace {

using engine::Preferences;
namespace keys = car_look_keys;

// The doors and the lid share the shorter time, and the slower one is used when the boot screen
// lifts the lid. Angles are in degrees.
constexpr float kSwingSeconds = 0.8f;
constexpr float kScreenLidSeconds = 1.0f;
constexpr float kDoorAngle = 36.0f;
constexpr float kLidAngle = 60.0f;

// An angle of [0, 360) as a signed one, so a door turned back a little reads negative.
float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

// The left door stands for both, since the two are swung together. A door at 350 degrees reads as
// -10, which the callers' threshold of 1 degree counts as closed. A car without a left door reads
// 0, closed too.
float DoorAngle(const MenuCar& car) { return car.doorL ? Signed(car.doorL->localEulerAngles().y) : 0.0f; }
// The lid turns about x where the doors turn about y. No lid reads as 0, closed.
float LidAngle(const MenuCar& car) {
  return car.baggage ? Signed(car.baggage->transform()->localEulerAngles().x) : 0.0f;
}

// The target is an absolute local rotation, not a step from the current one, so a swing begun
// halfway through another still ends at the right angle. A missing part is skipped, which lets a
// car with one door move that door alone.
void Swing(engine::Transform* part, const engine::Vector3& euler, float seconds) {
  if (part) engine::TweenLocalRotation(part, engine::EulerToQuaternion(euler), seconds).SetEase(engine::Ease::OutQuart);
}

void PlayDoor(bool open) {
  SoundManager* sound = SoundManager::instance;
  if (!sound) return;
  if (open) sound->PlayOpenDoor();
  else sound->PlayCloseDoor();
}

std::string FieldText(const engine::Ref<engine::ui::InputField>& field) { return field ? field->text() : std::string(); }

// Sets the travel of two neighbouring wheels: `first` 0 covers wheels 0 and 1 (front), 2 covers
// wheels 2 and 3 (back). The bound on the list size and the tests for a missing wheel or collider
// make it do nothing where there is nothing to set. Storing the value is left to the caller.
void SetSuspension(MenuCar* car, std::size_t first, float value) {
  if (!car) return;
  for (std::size_t i = first; i < first + 2 && i < car->wc.size(); ++i) {
    if (!car->wc[i]) continue;
    if (auto* wheel = car->wc[i]->GetComponent<engine::WheelCollider>()) wheel->suspensionDistance = value;
  }
}

}  // namespace

// Both plates get the same text, and it is stored under the current car's key. An empty or missing
// input field gives an empty text, which is stored like any other.
void Customize::PlateSet() {
  MenuCar* car = Car();
  UIManager* ui = UIManager::instance;
  if (!car || !ui) return;
  const std::string text = FieldText(ui->plateInput);
  for (CarLabel* plate : {car->plateTextF.get(), car->plateTextB.get()}) {
    if (!plate) continue;
    // PlateRemove only empties the labels, but a plate may also be inactive, and its text would
    // then not show.
    plate->gameObject()->SetActive(true);
    plate->SetText(text);
  }
  Preferences::SetString(keys::Plate(carIndex), text);
}

// Works without a UI manager, unlike PlateSet, because the new text is known to be empty. The
// labels stay active.
void Customize::PlateRemove() {
  MenuCar* car = Car();
  UIManager* ui = UIManager::instance;
  if (!car) return;
  for (CarLabel* plate : {car->plateTextF.get(), car->plateTextB.get()}) {
    if (plate) plate->SetText("");
  }
  Preferences::SetString(keys::Plate(carIndex), "");
  // The field is cleared too, or the next PlateSet would read the removed text and put it back.
  if (ui && ui->plateInput) ui->plateInput->setText("");
}

void Customize::SetWindowText() { HandleWindowText(); }

void Customize::HandleWindowText() {
  MenuCar* car = Car();
  UIManager* ui = UIManager::instance;
  // A car without a window label stores nothing, so the preference changes only along with a
  // visible label.
  if (!car || !ui || !car->windowText) return;
  const std::string text = FieldText(ui->windowInput);
  car->windowText->SetText(text);
  if (!car->windowText->gameObject()->activeSelf()) car->windowText->gameObject()->SetActive(true);
  Preferences::SetString(keys::WindowText(carIndex), text);
}

void Customize::SetSuspensionF() { HandleSuspensionF(); }
void Customize::SetSuspenionB() { HandleSuspensionB(); }
void Customize::SetCamber() { HandleCamber(); }

// The slider is the only requirement: SetSuspension accepts a null car, so the value is stored
// even when there is no car to show it on.
void Customize::HandleSuspensionF() {
  UIManager* ui = UIManager::instance;
  if (!ui || !ui->suspensionFSlider) return;
  const float value = ui->suspensionFSlider->value();
  SetSuspension(Car(), 0, value);
  Preferences::SetFloat(keys::SuspensionFront(carIndex), value);
}

void Customize::HandleSuspensionB() {
  UIManager* ui = UIManager::instance;
  if (!ui || !ui->suspensionBSlider) return;
  const float value = ui->suspensionBSlider->value();
  SetSuspension(Car(), 2, value);
  Preferences::SetFloat(keys::SuspensionBack(carIndex), value);
}

// The ride height goes on before the wheel count is checked, so a car with fewer than four wheels
// still gets it and only the camber is left out.
void Customize::ApplyStance(float front, float back, float camber) {
  MenuCar* car = Car();
  SetSuspension(car, 0, front);
  SetSuspension(car, 2, back);
  if (!car || car->wc.size() < 4) return;
  // Only wheels 0 and 1 are read, and both before the loop writes to them. Wheels 2 and 3 take
  // over the x and y angles of 0 and 1, so each side keeps one heading.
  const engine::Vector3 e0 = engine::QuaternionToEuler(car->wc[0]->transform()->rotation());
  const engine::Vector3 e1 = engine::QuaternionToEuler(car->wc[1]->transform()->rotation());
  for (std::size_t i = 0; i < 4; ++i) {
    const engine::Vector3& e = i % 2 == 0 ? e0 : e1;
    // The z angle is replaced, not added to, so repeated calls don't build up. The sign alternates
    // to mirror the sides: a camber of 5 gives 5 to wheels 0 and 2 and -5 to wheels 1 and 3.
    car->wc[i]->transform()->setRotation(engine::EulerToQuaternion({e.x, e.y, i % 2 == 0 ? camber : -camber}));
  }
}

// Does the same wheel turning as ApplyStance, but with the slider's value, and stores it. With
// fewer than four wheels it returns early and stores nothing.
void Customize::HandleCamber() {
  UIManager* ui = UIManager::instance;
  MenuCar* car = Car();
  if (!ui || !ui->camberSlider || !car || car->wc.size() < 4) return;
  const float v = ui->camberSlider->value();
  const engine::Vector3 e0 = engine::QuaternionToEuler(car->wc[0]->transform()->rotation());
  const engine::Vector3 e1 = engine::QuaternionToEuler(car->wc[1]->transform()->rotation());
  for (std::size_t i = 0; i < 4; ++i) {
    const engine::Vector3& e = i % 2 == 0 ? e0 : e1;
    car->wc[i]->transform()->setRotation(engine::EulerToQuaternion({e.x, e.y, i % 2 == 0 ? v : -v}));
  }
  Preferences::SetFloat(keys::Camber(carIndex), v);
}

// A toggle decided by one reading taken before either door moves. At 0 degrees the right door goes
// to -36 and the left to 36 with the opening sound; at 36 both go back to 0 with the closing
// sound. A press in mid-swing, say at 10 degrees, counts as open and closes them.
void Customize::OpenDoors() {
  MenuCar* car = menuCars.empty() ? nullptr : menuCars[0].get();
  if (!car) return;
  const bool closed = DoorAngle(*car) < 1.0f;
  Swing(car->doolR, {0, closed ? -kDoorAngle : 0, 0}, kSwingSeconds);
  Swing(car->doorL, {0, closed ? kDoorAngle : 0, 0}, kSwingSeconds);
  PlayDoor(closed);
}

// Toggles the lid between 0 and 60 degrees by its present angle, without a sound.
void Customize::OpenBaggage() {
  MenuCar* car = menuCars.empty() ? nullptr : menuCars[0].get();
  if (!car || !car->baggage) return;
  Swing(car->baggage->transform(), {LidAngle(*car) < 1.0f ? kLidAngle : 0, 0, 0}, kSwingSeconds);
}

// Acts only on a lid raised by more than 1 degree, so CheckDoors can call it at any time without a
// closing sound from a lid that is already down.
void Customize::CloseBaggage() {
  MenuCar* car = menuCars.empty() ? nullptr : menuCars[0].get();
  if (!car || !car->baggage || LidAngle(*car) <= 1.0f) return;
  Swing(car->baggage->transform(), {0, 0, 0}, kSwingSeconds);
  PlayDoor(false);
}

// A lid that is already up by 1 degree or more is left alone, so reopening the boot screen doesn't
// restart the swing.
void Customize::OpenBaggageForScreen() {
  MenuCar* car = menuCars.empty() ? nullptr : menuCars[0].get();
  if (!car || !car->baggage || LidAngle(*car) >= 1.0f) return;
  Swing(car->baggage->transform(), {kLidAngle, 0, 0}, kScreenLidSeconds);
}

// Shuts whatever is open on the display car. The lid and the doors are tested separately, and each
// plays its own closing sound.
void Customize::CheckDoors() {
  MenuCar* car = menuCars.empty() ? nullptr : menuCars[0].get();
  if (!car) return;
  CloseBaggage();
  if (DoorAngle(*car) > 1.0f) {
    Swing(car->doolR, {0, 0, 0}, kSwingSeconds);
    Swing(car->doorL, {0, 0, 0}, kSwingSeconds);
    PlayDoor(false);
  }
}

}  // namespace game
