#include "content/ui_kit/panels.h"

#include "engine/core/game_object.h"

namespace content::ui_kit {

namespace {
constexpr float kRibbonHeight = 104;
constexpr float kTickBoxLip = 4;
}  // namespace

WindowParts Window(std::string name, engine::Transform* parent, Vector2 size, char32_t icon, std::string titleKey,
                   float ribbonWidth) {
  WindowParts parts;
  parts.root = Place(Element(std::move(name), parent), anchor::kCenter, {0, 0}, size);
  AddShape(parts.root, ThemeSprite::Panel, Color::White(), "Frame");

  parts.title = Ribbon(parts.root, {{0.5f, 1}, {0.5f, 0.5f}}, {0, 0}, icon, std::move(titleKey), ribbonWidth);
  return parts;
}

engine::ui::Text* Ribbon(RectTransform* parent, const Anchor& at, Vector2 position, char32_t icon, std::string titleKey,
                         float width) {
  RectTransform* ribbon = Place(Element("Ribbon", parent), at, position, {width, kRibbonHeight});
  AddShape(ribbon, ThemeSprite::Button, palette::kAccent, "Face")->raycastTarget = false;
  RectTransform* title = Layer("Title", ribbon, {20, 7, 20, 0});
  engine::ui::Text* text = AddLabel(title, std::move(titleKey), Bold(typography::kHeadingSize - 4), IconPrefix(icon));
  text->wrap = false;
  return text;
}

RectTransform* PlaceOnBottomEdge(RectTransform* rect, Vector2 size, float x) {
  return Place(rect, {{0.5f, 0}, {0.5f, 0.5f}}, {x, 0}, size);
}

engine::ui::Image* AddRow(RectTransform* rect, Color color) {
  engine::ui::Image* row = AddShape(rect, ThemeSprite::Card, color, "Row");
  row->raycastTarget = false;
  return row;
}

engine::ui::Text* AddRowCaption(RectTransform* row, char32_t icon, std::string key, float width) {
  RectTransform* symbol = Place(Element("Icon", row), anchor::kLeft, {28, 0}, {64, 64});
  AddIcon(symbol, icon, 44, palette::kHighlight);
  RectTransform* caption = Place(Element("Caption", row), anchor::kLeft, {108, 0}, {width - 108, 64});
  engine::ui::Text* text = AddLabel(caption, std::move(key), Aligned(Regular(typography::kBodySize + 4), engine::ui::TextAnchor::MiddleLeft));
  text->wrap = false;
  return text;
}

engine::GameObject* AddTickBox(RectTransform* rect, bool on) {
  AddShape(rect, ThemeSprite::ButtonSquare, palette::kTrack, "Box")->raycastTarget = false;
  RectTransform* tick = Layer("Tick", rect, {8, 8 + kTickBoxLip, 8, 8});
  AddImage(tick, ThemeSprites::Get().Sprite(ThemeSprite::CheckMark), palette::kConfirm)->preserveAspect = true;
  tick->gameObject()->SetActive(on);
  return tick->gameObject();
}

engine::ui::Text* AddMoneyPill(RectTransform* rect) {
  AddShape(rect, ThemeSprite::ProgressTrack, Color::White(), "Back")->raycastTarget = false;
  const float height = rect->sizeDelta().y;
  AddCoin(Place(Element("Coin", rect), anchor::kLeft, {10, 0}, {height - 20, height - 20}), height * 0.37f);
  RectTransform* value = Place(Element("Value", rect), anchor::kRight, {-26, 0}, {rect->sizeDelta().x - height - 20, height});
  return AddText(value, "0", Aligned(Bold(typography::kMoneySize), TextAnchor::MiddleRight));
}

BarParts ProgressBar(std::string name, engine::Transform* parent, Color color, float amount) {
  BarParts parts;
  parts.root = Element(std::move(name), parent);
  AddShape(parts.root, ThemeSprite::ProgressTrack, Color::White(), "Track")->raycastTarget = false;
  RectTransform* fill = Layer("Fill", parts.root, {6, 6, 6, 6});
  parts.fill = AddImage(fill, ThemeSprites::Get().Sprite(ThemeSprite::ProgressFill), color,
                        engine::ui::ImageType::Filled);
  parts.fill->fillMethod = engine::ui::FillMethod::Horizontal;
  parts.fill->fillOrigin = static_cast<int>(engine::ui::OriginHorizontal::Left);
  parts.fill->fillAmount = amount;
  return parts;
}

}  // namespace content::ui_kit
