#include "game/garage/customize.h"

#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/platform/number_format.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/data/car_data.h"
#include "game/data/save_manager.h"
#include "game/data/singleton.h"
#include "game/garage/car_look_keys.h"
#include "game/garage/garage_catalogue.h"
#include "game/garage/rent_car_part.h"
#include "game/menu/menu_car.h"
#include "game/menu/ui_manager.h"
#include "game/data/utils_economy.h"
#include "game/menu/utils_transitions.h"
#include "game/progression/first_car_data.h"

namespace game {
namespace {

CarDataSlots* RecordOf(int carIndex) {
  SaveManager* save = SaveManager::instance;
  if (!save || !save->carData) return nullptr;
  auto& cars = save->carData->carDatas;
  if (carIndex < 0 || static_cast<std::size_t>(carIndex) >= cars.size()) return nullptr;
  return &cars[static_cast<std::size_t>(carIndex)];
}

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

int PoolSize(CarParts kind, const Customize& c) {
  switch (kind) {
    case CarParts::SPOILER: return static_cast<int>(c.spoilers.size());
    case CarParts::CAR_COLOR: return static_cast<int>(c.carColorData.colors.size());
    case CarParts::RIM: return static_cast<int>(c.wheelsFR.size());
    case CarParts::STICKER: return static_cast<int>(c.stickerData.stickers.size()) + 1;
    case CarParts::HOOD: return static_cast<int>(c.hoods.size());
    case CarParts::EXHAUST: return static_cast<int>(c.exhausts.size());
    case CarParts::BAGGAGE: return 4;
    case CarParts::WINDOW_COLOR: return static_cast<int>(c.windowColorData.colors.size());
    case CarParts::GRILL: return 4;
  }
  return 0;
}

}  // namespace

void Customize::Awake() { ClaimInstance(instance, this); }

void Customize::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void Customize::Start() {
  if (SaveManager* save = SaveManager::instance) carIndex = save->OwnedCarIndex();
}

bool Customize::Prepare() {
  if (ready_ || building_) return ready_;
  building_ = true;
  if (build) build(*this);
  building_ = false;
  if (SaveManager* save = SaveManager::instance) carIndex = save->OwnedCarIndex();
  for (std::size_t i = 0; i < cars.size(); ++i) Show(cars[i], static_cast<int>(i) == carIndex);
  InitCustomize();
  ready_ = Car() != nullptr;
  if (ready_) SetCurrentCarOnly();
  return ready_;
}

MenuCar* Customize::Car() const {
  if (carIndex < 0 || static_cast<std::size_t>(carIndex) >= menuCars.size()) return nullptr;
  return menuCars[static_cast<std::size_t>(carIndex)];
}

void Customize::InitCustomize() {
  spoilerIndex = carColorIndex = rimIndex = stickerIndex = hoodIndex = exhaustIndex = baggageIndex =
      windowColorIndex = 0;
  menuCars.clear();
  for (const auto& car : cars) menuCars.emplace_back(car ? car->GetComponent<MenuCar>() : nullptr);

  auto fill = [](GameObjects& pool, const std::vector<engine::Prefab>& templates, engine::Transform* holder) {
    pool.clear();
    for (const auto& prefab : templates) {
      engine::GameObject* copy = engine::Instantiate(prefab, holder);
      Show(copy, false);
      pool.emplace_back(copy);
    }
  };
  fill(wheelsFR, rimData.rims, rimParent);
  fill(wheelsFL, rimData.rims, rimParent);
  fill(wheelsRR, rimData.rims, rimParent);
  fill(wheelsRL, rimData.rims, rimParent);
  fill(spoilers, spoilerData.spoilers, spoiler);
  fill(hoods, hoodData.hoods, hood);
  fill(exhausts, exhaustData.exhausts, exhaust);

  // The sliders show the stored free settings (customize_settings.cpp reads them the same way).
  // A stored value outside a slider's range shows the default and is not written back.
  const float front = car_look_keys::ReadSuspension(car_look_keys::SuspensionFront(carIndex));
  const float back = car_look_keys::ReadSuspension(car_look_keys::SuspensionBack(carIndex));
  const float camber = car_look_keys::ReadCamber(car_look_keys::Camber(carIndex));
  if (UIManager* ui = UIManager::instance) {
    auto set = [](engine::ui::Slider* slider, float value) {
      if (slider) slider->SetValueWithoutNotify(value);
    };
    set(ui->suspensionFSlider, front);
    set(ui->suspensionBSlider, back);
    set(ui->camberSlider, camber);
  }
  ApplyStance(front, back, camber);
  if (SaveManager* save = SaveManager::instance) save->PlayerMoney(save->PlayerMoney());
}

void Customize::ShowPooled(GameObjects& pool, int& shown, int newIndex, engine::Transform* holder,
                           engine::Transform* mount) {
  auto at = [&pool](int i) -> engine::GameObject* {
    return i >= 0 && static_cast<std::size_t>(i) < pool.size() ? pool[static_cast<std::size_t>(i)].get() : nullptr;
  };
  if (engine::GameObject* previous = at(shown)) {
    previous->SetActive(false);
    previous->transform()->SetParent(holder, false);
  }
  if (engine::GameObject* next = at(newIndex); next && mount) {
    next->transform()->SetParent(mount, false);
    next->transform()->setLocalPosition(engine::Vector3(0.0f));
    next->transform()->setLocalRotation({1, 0, 0, 0});
    next->SetActive(true);
  }
  shown = newIndex;
}

void Customize::HandleSpoiler(int newIndex) {
  if (MenuCar* car = Car()) ShowPooled(spoilers, spoilerIndex, newIndex, spoiler, car->spoiler);
  carParts = CarParts::SPOILER;
  spoilerIndex = newIndex;
}

void Customize::HandleCarColor(int newIndex) {
  MenuCar* car = Car();
  if (car && car->carPaintMat && newIndex >= 0 && static_cast<std::size_t>(newIndex) < carColorData.colors.size()) {
    car->carPaintMat->setColor(carColorData.colors[static_cast<std::size_t>(newIndex)]);
    car->carPaintIndex = newIndex;
  }
  carParts = CarParts::CAR_COLOR;
  carColorIndex = newIndex;
}

void Customize::HandleRims(int newIndex) {
  MenuCar* car = Car();
  if (car) {
    int shown = rimIndex;
    GameObjects* pools[4] = {&wheelsFR, &wheelsFL, &wheelsRR, &wheelsRL};
    engine::Transform* mounts[4] = {car->FR, car->FL, car->RR, car->RL};
    for (int k = 0; k < 4; ++k) {
      shown = rimIndex;
      ShowPooled(*pools[k], shown, newIndex, rimParent, mounts[k]);
      auto& pool = *pools[k];
      if (newIndex >= 0 && static_cast<std::size_t>(newIndex) < pool.size() && (k == 1 || k == 3)) {
        pool[static_cast<std::size_t>(newIndex)]->transform()->setLocalEulerAngles({0, 180, 0});
      }
    }
    car->rimIndex = newIndex;
  }
  carParts = CarParts::RIM;
  rimIndex = newIndex;
}

void Customize::HandleSticker(int newIndex) {
  MenuCar* car = Car();
  if (car && car->sticker) {
    if (newIndex == 0) {
      car->sticker->SetActive(false);
    } else if (newIndex > 0 && static_cast<std::size_t>(newIndex) <= stickerData.stickers.size()) {
      car->sticker->SetActive(true);
      auto* renderer = car->sticker->GetComponent<engine::MeshRenderer>();
      if (renderer && renderer->sharedMaterial()) {
        renderer->sharedMaterial()->setMainTexture(stickerData.stickers[static_cast<std::size_t>(newIndex - 1)]);
      }
    }
  }
  carParts = CarParts::STICKER;
  stickerIndex = newIndex;
}

void Customize::HandleHood(int newIndex) {
  if (MenuCar* car = Car()) ShowPooled(hoods, hoodIndex, newIndex, hood, car->hood ? car->hood->transform() : nullptr);
  carParts = CarParts::HOOD;
  hoodIndex = newIndex;
}

void Customize::HandleExhaust(int newIndex) {
  if (MenuCar* car = Car()) {
    ShowPooled(exhausts, exhaustIndex, newIndex, exhaust, car->exhaust ? car->exhaust->transform() : nullptr);
  }
  carParts = CarParts::EXHAUST;
  exhaustIndex = newIndex;
}

void Customize::HandleBaggage(int newIndex) {
  MenuCar* car = Car();
  if (car && newIndex >= 0 && newIndex <= 3) {
    const bool secondLid = (newIndex & 1) != 0, secondInside = (newIndex & 2) != 0;
    Show(car->baggageDoor1, !secondLid);
    Show(car->baggageDoor2, secondLid);
    Show(car->baggageInside1, !secondInside);
    Show(car->baggageInside2, secondInside);
  }
  carParts = CarParts::BAGGAGE;
  baggageIndex = newIndex;
}

void Customize::HandleWindowColor(int newIndex) {
  MenuCar* car = Car();
  if (car && car->windowMat && newIndex >= 0 && static_cast<std::size_t>(newIndex) < windowColorData.colors.size()) {
    car->windowMat->setColor(windowColorData.colors[static_cast<std::size_t>(newIndex)]);
  }
  carParts = CarParts::WINDOW_COLOR;
  windowColorIndex = newIndex;
}

void Customize::HandleGrill(int newIndex) {
  MenuCar* car = Car();
  if (car && newIndex >= 0 && newIndex <= 3) {
    engine::GameObject* shown = (newIndex & 2) ? car->grill1.get() : car->grill0.get();
    Show(car->grill0, shown == car->grill0.get());
    Show(car->grill1, shown == car->grill1.get());
    if (shown) {
      if (auto* renderer = shown->GetComponent<engine::MeshRenderer>(); renderer && !renderer->sharedMaterials.empty()) {
        renderer->sharedMaterials[0] = (newIndex & 1) ? car->carPaintMat : car->carBodyMat;
      }
    }
  }
  carParts = CarParts::GRILL;
  grillIndex = newIndex;
}

void Customize::Handle(CarParts kind, int newIndex) {
  switch (kind) {
    case CarParts::SPOILER: HandleSpoiler(newIndex); break;
    case CarParts::CAR_COLOR: HandleCarColor(newIndex); break;
    case CarParts::RIM: HandleRims(newIndex); break;
    case CarParts::STICKER: HandleSticker(newIndex); break;
    case CarParts::HOOD: HandleHood(newIndex); break;
    case CarParts::EXHAUST: HandleExhaust(newIndex); break;
    case CarParts::BAGGAGE: HandleBaggage(newIndex); break;
    case CarParts::WINDOW_COLOR: HandleWindowColor(newIndex); break;
    case CarParts::GRILL: HandleGrill(newIndex); break;
  }
}

void Customize::SetCurrentCarOnly() {
  CarDataSlots* record = RecordOf(carIndex);
  if (!record) return;
  for (CarParts kind : kAllCarParts) {
    int index = *SlotOf(*record, kind)->selected;
    const int count = PoolSize(kind, *this);
    if (index < 0 || index >= count) {
      // A record naming a part the catalogue does not have: show part 0, leave the record.
      engine::Log::Warning("garage: the car record's {} index {} is not in the catalogue ({} entries); {} 0 is shown",
                           EnumName(kind), index, count, EnumName(kind));
      index = 0;
    }
    Handle(kind, index);
  }
}

void Customize::UpdateCurrentCarAtMenu() {
  SaveManager* save = SaveManager::instance;
  if (!save || save->OwnedCarIndex() == carIndex) return;
  if (carIndex >= 0 && static_cast<std::size_t>(carIndex) < cars.size()) Show(cars[static_cast<std::size_t>(carIndex)], false);
  carIndex = save->OwnedCarIndex();
  if (carIndex >= 0 && static_cast<std::size_t>(carIndex) < cars.size()) Show(cars[static_cast<std::size_t>(carIndex)], true);
  SetCurrentCarOnly();
}

bool Customize::CheckIfRented(int partIndex) const {
  RentCarPart* rent = RentCarPart::instance;
  if (!rent || rent->list.empty()) return false;
  for (const RentPart& part : rent->list) {
    if (part.type == static_cast<int>(carParts) && part.index == partIndex) return true;
  }
  return false;
}

void Customize::Select(CarParts kind, int i) {
  if (!Prepare()) return;
  if (kind == CarParts::BAGGAGE) OpenBaggageForScreen();
  Handle(kind, i);
  CarDataSlots* record = RecordOf(carIndex);
  UIManager* ui = UIManager::instance;
  if (!record) return;
  auto slot = SlotOf(*record, kind);
  if (IsOwned(*slot->owned, i) || CheckIfRented(i)) {
    *slot->selected = i;
    if (ui && ui->buyPart) ui->buyPart->SetActive(false);
    return;
  }
  currentPartIndex = i;
  currentPartPrice = PriceOf(priceData, kind, i);
  if (ui && ui->buyPart) ui->buyPart->SetActive(true);
  if (ui && ui->buyPartPrice) ui->buyPartPrice->text = engine::Format("{0:n0}", currentPartPrice);
  Show(notEnoughMoney, false);
}

void Customize::SelectSpoiler(int i) { Select(CarParts::SPOILER, i); }
void Customize::SelectCarColor(int i) { Select(CarParts::CAR_COLOR, i); }
void Customize::SelectRim(int i) { Select(CarParts::RIM, i); }
void Customize::SelectSticker(int i) { Select(CarParts::STICKER, i); }
void Customize::SelectHood(int i) { Select(CarParts::HOOD, i); }
void Customize::SelectExhaust(int i) { Select(CarParts::EXHAUST, i); }
void Customize::SelectBaggage(int i) { Select(CarParts::BAGGAGE, i); }
void Customize::SelectWindowColor(int i) { Select(CarParts::WINDOW_COLOR, i); }
void Customize::SelectGrill(int i) { Select(CarParts::GRILL, i); }

void Customize::BuyCarPart() {
  SaveManager* save = SaveManager::instance;
  UIManager* ui = UIManager::instance;
  if (!save || !ui) return;
  if (save->PlayerMoney() < currentPartPrice) {
    // Nothing is bought and nothing opens; the player is told why.
    ShowNotEnoughMoney();
    return;
  }
  Utils::AlphaMenu(ui->blackBackground, ui->buyPopUp, 0.8f);
}

void Customize::BuyYes() {
  UIManager* ui = UIManager::instance;
  SaveManager* save = SaveManager::instance;
  if (ui) Utils::AlphaMenuOff(ui->blackBackground, ui->buyPopUp);
  if (ui && ui->buyPart) ui->buyPart->SetActive(false);
  // The pop-up only opens when the part is affordable; a second tap while it fades, or money
  // spent elsewhere since, must not buy on credit.
  if (!save || save->PlayerMoney() < currentPartPrice) {
    ShowNotEnoughMoney();
    return;
  }
  Utils::BuySomething(carParts, carIndex, currentPartPrice, currentPartIndex);
  UpdateLocks();
}

void Customize::BuyCancel() {
  if (UIManager* ui = UIManager::instance) Utils::AlphaMenuOff(ui->blackBackground, ui->buyPopUp);
}

void Customize::PartLockAction(CarParts kind, int partIndex) {
  if (OnPartLockAction.Count() > 0) OnPartLockAction.Invoke(kind, partIndex);
}

void Customize::UpdateLocks() { PartLockAction(carParts, currentPartIndex); }

void Customize::PurchaseAllParts() { Utils::UnlockAllParts(carIndex); }

void Customize::SetFirstCarDetails(const FirstCarData& data) {
  Prepare();
  for (auto [kind, n] : PartsOf(data)) {
    Handle(kind, n);
    if (n == 0) continue;
    Utils::GetFreeSomething(kind, carIndex, n);
    PartLockAction(kind, n);
  }
  if (SaveManager* save = SaveManager::instance) save->SaveCars();
}

void Customize::ShowNotEnoughMoney() {
  if (!notEnoughMoney) return;
  notEnoughMoney->SetActive(true);
  Utils::SimpleTextUp(notEnoughMoney->GetComponentInChildren<engine::ui::Text>());
}

}  // namespace game
