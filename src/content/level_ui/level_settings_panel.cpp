// The settings panel of the level scenes, in two columns: music, sound effects, graphics quality
// and language on the left, the steering control choice as three large tiles on the right with
// the switch of the reverse view under them. The
// level settings component colours the choices and sets the ticks and the flag whenever the
// panel is shown; the back button returns to the pause panel.

#include <algorithm>

#include "content/level_ui/hud_parts.h"
#include "content/level_ui/hud_widgets.h"
#include "content/ui_kit/buttons.h"
#include "content/ui_kit/panels.h"
#include "engine/core/game_object.h"
#include "game/driving/reverse_view_toggle.h"
#include "game/menu/settings_game.h"

namespace content::level_ui {

using namespace ui_kit;

namespace {

using Operation = void (game::SettingsPanel::*)();

// Narrow enough for a 4:3 screen (1440 units wide).
constexpr Vector2 kWindowSize{1380, 800};
constexpr float kColumnWidth = 620;
constexpr float kLeftX = -(kColumnWidth + 36) / 2;
constexpr float kRightX = (kColumnWidth + 36) / 2;
constexpr float kRowHeight = 108;
constexpr float kQualityHeight = 190;
// What a choice button shows until the settings component colours it.
constexpr Color kUnchosen = Color::FromBytes(200, 200, 200);

struct Builder {
  game::SettingsGame* settings;
  RectTransform* window;

  // A whole row that is one button: a switch or the language.
  RectTransform* RowButton(std::string name, float y, Operation operation) const {
    ButtonParts row = Row(std::move(name), kLeftX, y);
    OnClick(row.button, settings, operation);
    return row.rect;
  }

  ButtonParts Row(std::string name, float x, float y) const {
    ButtonParts row = FaceButton(std::move(name), window, ThemeSprite::Card, palette::kCard);
    Place(row.rect, anchor::kCenter, {x, y}, {kColumnWidth, kRowHeight});
    return row;
  }

  // The reverse view's switch, in the right column.
  void ReverseView(float y) const {
    ButtonParts row = Row("ReverseView", kRightX, y);
    engine::ui::Text* caption = AddRowCaption(row.rect, icons::kUndo, "settings_reverse_view", 510);
    caption->bestFit = true;  // clear of the tick in either language
    caption->minFontSize = caption->fontSize * 0.75f;
    auto* toggle = row.rect->gameObject()->AddComponent<game::ReverseViewToggle>();
    toggle->tick = AddTickBox(Place(Element("Check", row.rect), anchor::kRight, {-20, 0}, {76, 76}), true);
    OnClick(row.button, toggle, &game::ReverseViewToggle::Toggle);
  }

  // A switch row with its tick box at the right end. Returns the tick.
  engine::GameObject* Switch(std::string name, float y, char32_t icon, std::string key, Operation operation) const {
    RectTransform* row = RowButton(std::move(name), y, operation);
    AddRowCaption(row, icon, std::move(key), 520);
    return AddTickBox(Place(Element("Check", row), anchor::kRight, {-20, 0}, {76, 76}), true);
  }

  // A light choice button whose face the settings component colours.
  ButtonParts Choice(RectTransform* group, std::string name, const Anchor& at, Vector2 position, Vector2 size,
                     Operation operation) const {
    ButtonParts choice = FaceButton(std::move(name), group, ThemeSprite::ButtonSquare, kUnchosen);
    Place(choice.rect, at, position, size);
    OnClick(choice.button, settings, operation);
    return choice;
  }

  // A dark group with its icon and caption along the top; its choices go below.
  RectTransform* Group(std::string name, float x, float top, float height, char32_t icon, std::string key) const {
    RectTransform* group =
        Place(Element(std::move(name), window), anchor::kCenter, {x, top - height / 2}, {kColumnWidth, height});
    AddRow(group);
    RectTransform* heading = Place(Element("Heading", group), anchor::kTop, {0, -8}, {kColumnWidth, kRowHeight - 16});
    AddRowCaption(heading, icon, std::move(key), kColumnWidth - 40);
    return group;
  }

  void Quality(float top) const {
    RectTransform* group = Group("Quality", kLeftX, top, kQualityHeight, icons::kSliders, "settings_quality");
    struct Level {
      const char* name;
      const char* key;
      Operation operation;
      engine::Ref<engine::ui::Image> game::SettingsGame::*image;
    } const levels[] = {
        {"Low", "quality_low", &game::SettingsPanel::Low, &game::SettingsGame::lowImg},
        {"Medium", "quality_mid", &game::SettingsPanel::Medium, &game::SettingsGame::midImg},
        {"High", "quality_high", &game::SettingsPanel::High, &game::SettingsGame::highImg},
    };
    constexpr Vector2 kSize{180, 76};
    float x = -(kSize.x + 16);
    for (const Level& level : levels) {
      ButtonParts choice = Choice(group, level.name, anchor::kBottom, {x, 18}, kSize, level.operation);
      AddLabel(Layer("Caption", choice.rect, {4, 7, 4, 0}), level.key, Bold(typography::kCaptionSize + 2, palette::kTextOnLight))
          ->wrap = false;
      settings->*level.image = choice.face;
      x += kSize.x + 16;
    }
  }

  void Language(float y) const {
    RectTransform* row = RowButton("Language", y, &game::SettingsPanel::SelectLanguage);
    // The caption takes the row's left half; the name, between it and the flag, shrinks rather
    // than run into either.
    AddRowCaption(row, icons::kGlobe, "settings_language", 330);
    RectTransform* name = Place(Element("Name", row), anchor::kRight, {-156, 0}, {130, 64});
    engine::ui::Text* label = AddLabel(name, "language_name", Aligned(Bold(typography::kBodySize), TextAnchor::MiddleRight));
    label->wrap = false;
    label->bestFit = true;
    label->minFontSize = typography::kCaptionSize;
    settings->flagEN = ThemeSprites::Get().Sprite(ThemeSprite::FlagEnglish);
    settings->flagTR = ThemeSprites::Get().Sprite(ThemeSprite::FlagTurkish);
    RectTransform* flag = Place(Element("Flag", row), anchor::kRight, {-24, 0}, {116, 66});
    settings->languageImg = AddImage(flag, settings->flagEN, Color::White());
    settings->languageImg->preserveAspect = true;
  }

  // The steering choice: a tall group with three tiles, each a large pictogram and its name.
  void Steering(float top, float height) const {
    RectTransform* group = Group("Controls", kRightX, top, height, icons::kGamepad, "settings_controls");
    struct Mode {
      const char* name;
      char32_t icon;
      const char* key;
      Operation operation;
      engine::Ref<engine::ui::Image> game::SettingsGame::*image;
    } const modes[] = {
        {"Steering", icons::kSteeringWheel, "control_steering", &game::SettingsPanel::Steering,
         &game::SettingsGame::steeringImg},
        {"Arrows", icons::kArrows, "control_arrows", &game::SettingsPanel::Arrow, &game::SettingsGame::arrowImg},
        {"Tilt", icons::kMobile, "control_tilt", &game::SettingsPanel::Slider, &game::SettingsGame::sliderImg},
    };
    const float below = height - kRowHeight;  // under the heading
    const Vector2 size{192, std::min(below - 40, 330.0f)};
    float x = -(size.x + 12);
    for (const Mode& mode : modes) {
      ButtonParts choice =
          Choice(group, mode.name, anchor::kBottom, {x, (below - size.y) / 2}, size, mode.operation);
      AddIcon(Place(Element("Icon", choice.rect), anchor::kCenter, {0, 40}, {size.x, 130}), mode.icon, 104,
              palette::kTextOnLight);
      AddLabel(Place(Element("Caption", choice.rect), anchor::kBottom, {0, 40}, {size.x - 12, 50}), mode.key,
               Bold(typography::kCaptionSize, palette::kTextOnLight))
          ->wrap = false;
      settings->*mode.image = choice.face;
      x += size.x + 12;
    }
  }
};

}  // namespace

void BuildLevelSettingsPanel(HudParts& parts) {
  WindowParts window = Window("Settings", parts.canvas, kWindowSize, icons::kCog, "settings_title", 620);
  // Hidden before its settings component is added: that component reads its references
  // whenever the panel is shown.
  window.root->gameObject()->SetActive(false);
  parts.hud.settings = window.root->gameObject();
  auto* settings = window.root->gameObject()->AddComponent<game::SettingsGame>();
  const Builder build{settings, window.root};

  // The left column from the top: two switches, the quality group and the language; the steering
  // group beside them is as tall as the whole column.
  constexpr float kTop = 290, kGap = 20;
  settings->tMusic = build.Switch("Music", kTop - kRowHeight / 2, icons::kMusic, "settings_music",
                                  &game::SettingsPanel::MusicToggle);
  settings->tEffect = build.Switch("Sound", kTop - kRowHeight * 1.5f - kGap, icons::kVolumeUp, "settings_sound",
                                   &game::SettingsPanel::SoundToggle);
  const float qualityTop = kTop - 2 * (kRowHeight + kGap);
  build.Quality(qualityTop);
  const float languageTop = qualityTop - kQualityHeight - kGap;
  build.Language(languageTop - kRowHeight / 2);
  const float columnBottom = languageTop - kRowHeight;
  build.Steering(kTop, kTop - columnBottom - kRowHeight - kGap);
  build.ReverseView(columnBottom + kRowHeight / 2);

  ButtonParts back = BackButton(window.root);
  PlaceOnBottomEdge(back.rect, {320, 100});
  BindClick(back.button, parts.actions.settingsBack);
  FinishPanel(window.root);
}

}  // namespace content::level_ui
