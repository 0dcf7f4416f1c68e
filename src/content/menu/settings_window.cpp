// The settings pop-up of the main menu: music and sound switches with their ticks, the steering
// control and graphics quality choices (coloured by the settings component) and the language
// button with the current language's flag.

#include <array>

#include "content/menu/menu_parts.h"
#include "content/theme/icons.h"
#include "content/theme/theme_sprites.h"
#include "content/ui_kit/buttons.h"
#include "content/ui_kit/panels.h"
#include "engine/core/game_object.h"
#include "game/driving/reverse_view_toggle.h"
#include "game/menu/menu.h"
#include "game/menu/settings_menu.h"
#include "game/menu/ui_manager.h"

namespace content::menu {

using namespace ui_kit;

namespace {

constexpr Vector2 kWindowSize{1180, 900};
constexpr float kRowWidth = 1060;
// The choice buttons' centres from the row's centre, left to right, and their size.
constexpr std::array<float, 3> kChoiceX{-20, 200, 420};
constexpr Vector2 kControlSize{200, 140};
constexpr Vector2 kQualitySize{200, 100};
// What a choice button starts as; the settings component colours it at start.
constexpr Color kUnchosen = Color::FromBytes(200, 200, 200);

using SettingsOperation = void (game::SettingsPanel::*)();

ButtonParts RowButton(MenuParts& parts, RectTransform* window, std::string name, float y, float height,
                      SettingsOperation operation) {
  ButtonParts row = FaceButton(std::move(name), window, ThemeSprite::Card, palette::kCard);
  Place(row.rect, anchor::kCenter, {0, y}, {kRowWidth, height});
  OnClick(row.button, parts.settings, operation);
  return row;
}

RectTransform* RowGroup(RectTransform* window, std::string name, float y, float height) {
  RectTransform* row = Place(Element(std::move(name), window), anchor::kCenter, {0, y}, {kRowWidth, height});
  AddRow(row);
  return row;
}

// A switch row: icon, label and a tick box at the right end. Returns the tick.
engine::GameObject* SwitchRow(MenuParts& parts, RectTransform* window, std::string name, float y, char32_t icon,
                              std::string key, SettingsOperation operation) {
  ButtonParts row = RowButton(parts, window, std::move(name), y, 104, operation);
  AddRowCaption(row.rect, icon, std::move(key));
  return AddTickBox(Place(Element("Check", row.rect), anchor::kRight, {-22, 0}, {76, 76}), true);
}

// A choice button on a row: light grey until chosen, a dark icon and/or caption on it.
engine::ui::Image* Choice(MenuParts& parts, RectTransform* row, std::string name, int slot, Vector2 size,
                          char32_t icon, std::string key, SettingsOperation operation) {
  ButtonParts choice = FaceButton(std::move(name), row, ThemeSprite::ButtonSquare, kUnchosen);
  Place(choice.rect, anchor::kCenter, {kChoiceX[static_cast<std::size_t>(slot)], 0}, size);
  const TextStyle dark = Bold(typography::kCaptionSize, palette::kTextOnLight);
  if (icon) {
    AddIcon(Place(Element("Icon", choice.rect), anchor::kTop, {0, -14}, {size.x, 64}), icon, 52,
            palette::kTextOnLight);
    AddLabel(Place(Element("Caption", choice.rect), anchor::kBottom, {0, 16}, {size.x - 12, 40}), std::move(key), dark)
        ->wrap = false;
  } else {
    AddLabel(Layer("Caption", choice.rect, {6, 7, 6, 0}), std::move(key), Bold(typography::kBodySize, palette::kTextOnLight))
        ->wrap = false;
  }
  OnClick(choice.button, parts.settings, operation);
  return choice.face;
}

// The reverse view's switch, small, under the steering row's caption: a tick box and its text.
void ReverseViewSwitch(RectTransform* row) {
  for (const char* part : {"Icon", "Caption"}) {
    auto* rect = static_cast<RectTransform*>(row->Find(part));
    rect->setAnchoredPosition(rect->anchoredPosition() + Vector2{0, 30});
  }
  ButtonParts button = FaceButton("ReverseView", row, ThemeSprite::Card, palette::kCard);
  Place(button.rect, anchor::kBottomLeft, {14, 14}, {372, 64});
  auto* toggle = button.rect->gameObject()->AddComponent<game::ReverseViewToggle>();
  toggle->buttonSound = true;
  toggle->tick = AddTickBox(Place(Element("Check", button.rect), anchor::kLeft, {8, 0}, {52, 52}), true);
  engine::ui::Text* caption =
      AddLabel(Place(Element("Caption", button.rect), anchor::kLeft, {70, 0}, {296, 52}), "settings_reverse_view",
               Aligned(Regular(typography::kCaptionSize), engine::ui::TextAnchor::MiddleLeft));
  caption->wrap = false;
  caption->bestFit = true;  // within its switch in either language
  caption->minFontSize = caption->fontSize * 0.75f;
  OnClick(button.button, toggle, &game::ReverseViewToggle::Toggle);
}

void ControlRow(MenuParts& parts, RectTransform* window, float y) {
  game::UIManager& ui = *parts.ui;
  RectTransform* row = RowGroup(window, "Controls", y, 180);
  AddRowCaption(row, icons::kGamepad, "settings_controls", 420);
  ReverseViewSwitch(row);
  ui.steeringImg = Choice(parts, row, "Steering", 0, kControlSize, icons::kSteeringWheel, "control_steering",
                          &game::SettingsPanel::Steering);
  ui.arrowImg = Choice(parts, row, "Arrows", 1, kControlSize, icons::kArrows, "control_arrows",
                       &game::SettingsPanel::Arrow);
  ui.sliderImg = Choice(parts, row, "Tilt", 2, kControlSize, icons::kMobile, "control_tilt",
                        &game::SettingsPanel::Slider);
}

void QualityRow(MenuParts& parts, RectTransform* window, float y) {
  game::UIManager& ui = *parts.ui;
  RectTransform* row = RowGroup(window, "Quality", y, 136);
  AddRowCaption(row, icons::kSliders, "settings_quality", 420);
  ui.lowImg = Choice(parts, row, "Low", 0, kQualitySize, 0, "quality_low", &game::SettingsPanel::Low);
  ui.midImg = Choice(parts, row, "Medium", 1, kQualitySize, 0, "quality_mid", &game::SettingsPanel::Medium);
  ui.highImg = Choice(parts, row, "High", 2, kQualitySize, 0, "quality_high", &game::SettingsPanel::High);
}

void LanguageRow(MenuParts& parts, RectTransform* window, float y) {
  game::UIManager& ui = *parts.ui;
  ButtonParts row = RowButton(parts, window, "Language", y, 104, &game::SettingsPanel::SelectLanguage);
  AddRowCaption(row.rect, icons::kGlobe, "settings_language", 420);
  RectTransform* name = Place(Element("Name", row.rect), anchor::kRight, {-170, 0}, {360, 64});
  AddLabel(name, "language_name", Aligned(Bold(typography::kBodySize + 2), TextAnchor::MiddleRight))->wrap = false;
  ui.flagEN = ThemeSprites::Get().Sprite(ThemeSprite::FlagEnglish);
  ui.flagTR = ThemeSprites::Get().Sprite(ThemeSprite::FlagTurkish);
  RectTransform* flag = Place(Element("Flag", row.rect), anchor::kRight, {-28, 0}, {120, 68});
  ui.languageImg = AddImage(flag, ui.flagEN, Color::White());
  ui.languageImg->preserveAspect = true;
}

}  // namespace

void BuildSettingsPanel(MenuParts& parts) {
  game::UIManager& ui = *parts.ui;
  WindowParts window = Window("Settings", parts.canvas, kWindowSize, icons::kCog, "settings_title");
  ui.settings = window.root;

  ui.tMusic = SwitchRow(parts, window.root, "Music", 286, icons::kMusic, "settings_music",
                        &game::SettingsPanel::MusicToggle);
  ui.tSound = SwitchRow(parts, window.root, "Sound", 166, icons::kVolumeUp, "settings_sound",
                        &game::SettingsPanel::SoundToggle);
  ControlRow(parts, window.root, 4);
  QualityRow(parts, window.root, -172);
  LanguageRow(parts, window.root, -312);

  FinishPopUp(parts, window.root, &game::Menu::BackSettings);
}

}  // namespace content::menu
