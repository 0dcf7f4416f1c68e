#include "game/menu/settings_panel.h"

#include <cstddef>

#include "engine/audio/audio_service.h"
#include "engine/core/game_object.h"
#include "engine/platform/localization.h"
#include "engine/platform/preferences.h"
#include "engine/ui/image.h"
#include "game/data/settings_keys.h"
#include "game/menu/sound_manager.h"

namespace game {
namespace {
using engine::Preferences;

using K = SettingsKeys;

void SetLocalization(int language) {
  if (engine::Localization* texts = engine::Localization::Instance()) {
    texts->SetLanguage(language == K::kTurkish ? "Turkish" : "English");
  }
}

}  // namespace

void SettingsPanel::MusicToggle() {
  bool on = Preferences::GetInt(K::kMusic, 1) == 0;
  ApplyMusic(on);
  Preferences::SetInt(K::kMusic, on ? 1 : 0);
  AfterButton();
}

void SettingsPanel::SoundToggle() {
  bool on = Preferences::GetInt(K::kSfx, 1) == 0;
  ApplySound(on);
  Preferences::SetInt(K::kSfx, on ? 1 : 0);
  AfterButton();
}

// A level started on its own (a test, --scene) has no sound manager; the ticks still follow.
void SettingsPanel::ApplyMusic(bool on) {
  if (SoundManager* sound = SoundManager::instance) {
    if (on) {
      sound->StartMusic();
    } else {
      sound->StopMusic();
    }
  }
  View().musicTick->SetActive(on);
}

void SettingsPanel::ApplySound(bool on) {
  if (SoundManager* sound = SoundManager::instance) {
    if (on) {
      sound->UnmuteSfx();
    } else {
      sound->MuteSfx();
    }
  }
  View().soundTick->SetActive(on);
}

void SettingsPanel::Steering() { Choose(controlIndex, K::kControl, K::kSteeringWheel, ControlButtons()); }
void SettingsPanel::Arrow() { Choose(controlIndex, K::kControl, K::kArrows, ControlButtons()); }
void SettingsPanel::Slider() { Choose(controlIndex, K::kControl, K::kTilt, ControlButtons()); }

void SettingsPanel::High() { Choose(qualityIndex, K::kQuality, K::kHigh, QualityButtons()); }
void SettingsPanel::Medium() { Choose(qualityIndex, K::kQuality, K::kMedium, QualityButtons()); }
void SettingsPanel::Low() { Choose(qualityIndex, K::kQuality, K::kLow, QualityButtons()); }

void SettingsPanel::Choose(int& shown, const char* key, int value, const Buttons& buttons) {
  shown = value;
  MarkChoice(buttons, value);
  Preferences::SetInt(key, value);
  AfterButton();
}

void SettingsPanel::MarkChoice(const Buttons& buttons, int value) {
  // Both choices number their buttons 0, 1, 2; a value outside them marks button 0.
  std::size_t chosen = value == 1 || value == 2 ? static_cast<std::size_t>(value) : 0;
  for (std::size_t k = 0; k < buttons.size(); ++k) buttons[k]->color = k == chosen ? green : grey;
}

SettingsPanel::Buttons SettingsPanel::ControlButtons() const {
  Controls view = View();
  return {view.steeringImg, view.arrowImg, view.sliderImg};
}

SettingsPanel::Buttons SettingsPanel::QualityButtons() const {
  Controls view = View();
  return {view.highImg, view.midImg, view.lowImg};
}

void SettingsPanel::SelectLanguage() {
  languageIndex = languageIndex == K::kTurkish ? K::kEnglish : K::kTurkish;
  SetLocalization(languageIndex);
  ShowLanguage(languageIndex);
  Preferences::SetInt(K::kLanguage, languageIndex);
  AfterButton();
}

void SettingsPanel::ShowLanguage(int language) {
  Controls view = View();
  view.languageImg->sprite = language == K::kTurkish ? view.flagTR : view.flagEN;
}

void SettingsPanel::SetUserPrefs() {
  engine::AudioService::Instance().SetGlobalVolume(1.0f);
  ApplyMusic(Preferences::GetInt(K::kMusic, 1) == 1);
  ApplySound(Preferences::GetInt(K::kSfx, 1) == 1);

  languageIndex = Preferences::GetInt(K::kLanguage, K::kEnglish);
  SetLocalization(languageIndex);
  ShowLanguage(languageIndex);

  ShowStoredControl();

  qualityIndex = Preferences::GetInt(K::kQuality, K::kHigh);
  MarkChoice(QualityButtons(), qualityIndex);
}

void SettingsPanel::ShowStoredControl() {
  controlIndex = Preferences::GetInt(K::kControl, K::kArrows);
  MarkChoice(ControlButtons(), controlIndex);
}

}  // namespace game
