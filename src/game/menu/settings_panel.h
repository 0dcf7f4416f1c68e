#pragma once

#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
struct Sprite;
}  // namespace ui
}  // namespace engine

namespace game {

// What the two settings panels share: the music, sound, control, quality and language choices,
// each kept in the preferences store, and SetUserPrefs, which shows the stored choices and
// applies them to the sound and the texts. A panel names its own buttons and marks (Controls)
// and says what a button press adds (AfterButton) and how the stored control is shown
// (ShowStoredControl).
class SettingsPanel : public engine::Component {
 public:
  // The choices shown.
  int controlIndex = 0;
  int languageIndex = 0;
  int qualityIndex = 0;
  // Unselected and selected button colours.
  engine::Color grey = engine::Color::FromBytes(200, 200, 200, 255);
  engine::Color green = engine::Color::FromBytes(167, 195, 0, 255);

  void MusicToggle();
  void SoundToggle();
  // Control types 0 (steering wheel), 1 (arrow buttons) and 2 (tilt).
  void Steering();
  void Arrow();
  void Slider();
  // Quality levels 0, 1 and 2.
  void High();
  void Medium();
  void Low();
  // Switches between English and Turkish.
  void SelectLanguage();
  // Shows every stored choice and applies it to the sound and the texts.
  void SetUserPrefs();

 protected:
  struct Controls {
    engine::ui::Image* languageImg = nullptr;
    engine::ui::Image* arrowImg = nullptr;
    engine::ui::Image* sliderImg = nullptr;
    engine::ui::Image* steeringImg = nullptr;
    engine::ui::Image* lowImg = nullptr;
    engine::ui::Image* midImg = nullptr;
    engine::ui::Image* highImg = nullptr;
    engine::GameObject* musicTick = nullptr;
    engine::GameObject* soundTick = nullptr;
    std::shared_ptr<engine::ui::Sprite> flagEN;
    std::shared_ptr<engine::ui::Sprite> flagTR;
  };
  virtual Controls View() const = 0;
  // Runs at the end of every button operation.
  virtual void AfterButton() {}
  // Reads the stored control type into controlIndex and marks its button.
  virtual void ShowStoredControl();

 private:
  // The buttons of one choice, in the order of their values.
  using Buttons = std::array<engine::ui::Image*, 3>;
  Buttons ControlButtons() const;  // steering wheel, arrows, tilt
  Buttons QualityButtons() const;  // high, medium, low
  // Shows and stores a choice made with a button.
  void Choose(int& shown, const char* key, int value, const Buttons& buttons);
  // Colours the button of `value` green and the other two grey.
  void MarkChoice(const Buttons& buttons, int value);
  void ShowLanguage(int language);
  // Starts or stops the music, or unmutes or mutes the interface sounds, and sets the tick.
  void ApplyMusic(bool on);
  void ApplySound(bool on);
};

}  // namespace game
