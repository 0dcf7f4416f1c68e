#include "game/garage/garage_view.h"

#include "game/data/enums.h"
#include "game/data/save_manager.h"
#include "game/garage/customize.h"

namespace game {

void GarageView::Start() { Apply(false); }

void GarageView::LateUpdate() {
  bool up = false;
  for (const auto& screen : screens) up = up || (screen && screen->activeSelf());
  Apply(up);
}

void GarageView::Apply(bool up) {
  inGarage_ = up;
  Customize* garage = Customize::instance;
  if (up && garage) garage->Prepare();
  if (scenery && scenery->activeSelf() == up) scenery->SetActive(!up);
  // The showroom may have been built while the garage was not up (a first car's parts).
  if (garage && garage->showroom && garage->showroom->activeSelf() != up) garage->showroom->SetActive(up);
}

void PartButtonState::OnEnable() {
  Customize::OnPartLockAction.Subscribe(this, &PartButtonState::OwnedKind);
  Refresh();
}

void PartButtonState::OnDisable() { Customize::OnPartLockAction.Unsubscribe(this, &PartButtonState::OwnedKind); }

void PartButtonState::OwnedKind(CarParts k, int i) {
  if (static_cast<int>(k) == kind && i == index) Refresh();
}

void PartButtonState::Refresh() {
  SaveManager* save = SaveManager::instance;
  const bool owned = save && save->IsOwnedPart(static_cast<CarParts>(kind), 0, index);
  if (price) price->SetActive(!owned);
  if (tick) tick->SetActive(owned);
}

void PartButtonState::LateUpdate() {
  Customize* garage = Customize::instance;
  if (!garage || !selected) return;
  int shown = -1;
  switch (static_cast<CarParts>(kind)) {
    case CarParts::SPOILER: shown = garage->spoilerIndex; break;
    case CarParts::CAR_COLOR: shown = garage->carColorIndex; break;
    case CarParts::RIM: shown = garage->rimIndex; break;
    case CarParts::STICKER: shown = garage->stickerIndex; break;
    case CarParts::HOOD: shown = garage->hoodIndex; break;
    case CarParts::EXHAUST: shown = garage->exhaustIndex; break;
    case CarParts::BAGGAGE: shown = garage->baggageIndex; break;
    case CarParts::WINDOW_COLOR: shown = garage->windowColorIndex; break;
    case CarParts::GRILL: shown = garage->grillIndex; break;
  }
  const bool on = shown == index;
  if (selected->activeSelf() != on) selected->SetActive(on);
}

}  // namespace game
