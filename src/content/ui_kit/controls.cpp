#include "content/ui_kit/controls.h"

#include "engine/core/game_object.h"

namespace content::ui_kit {

namespace {
constexpr float kHandleSize = 64;
constexpr float kGrooveInset = 6;
}  // namespace

engine::ui::Slider* AddSlider(std::string name, engine::Transform* parent, float minValue, float maxValue,
                              float value) {
  RectTransform* root = Element(std::move(name), parent);
  AddShape(root, ThemeSprite::ProgressTrack, Color::White(), "Background");

  RectTransform* fillArea = Layer("FillArea", root, {kGrooveInset, kGrooveInset, kGrooveInset, kGrooveInset});
  RectTransform* fill = Layer("Fill", fillArea);
  AddShape(fill, ThemeSprite::Card, palette::kHighlight, "Face")->raycastTarget = false;

  RectTransform* handleArea = Layer("HandleSlideArea", root, {kHandleSize / 2, 0, kHandleSize / 2, 0});
  RectTransform* handle = Element("Handle", handleArea);
  // The slider moves the handle's x anchors with the value; it stays centred on the groove.
  handle->setSizeDelta({kHandleSize, kHandleSize});
  AddImage(Layer("Shadow", handle, {-4, -10, -4, 2}), ThemeSprites::Get().Sprite(ThemeSprite::Circle),
           palette::kShadow);
  engine::ui::Image* knob = AddImage(handle, ThemeSprites::Get().Sprite(ThemeSprite::Circle), Color::White());
  knob->raycastTarget = true;

  auto* slider = root->gameObject()->AddComponent<engine::ui::Slider>();
  slider->fillRect = fill;
  slider->handleRect = handle;
  slider->targetGraphic = knob;
  slider->minValue = minValue;
  slider->maxValue = maxValue;
  slider->SetValueWithoutNotify(value);
  return slider;
}

engine::ui::InputField* AddInputField(std::string name, engine::Transform* parent, std::string placeholderKey,
                                      int characterLimit) {
  RectTransform* root = Element(std::move(name), parent);
  engine::ui::Image* card = AddShape(root, ThemeSprite::Card, Color::White(), "Face");

  const TextStyle typed{typography::kHeadingSize, palette::kTextOnLight, engine::ui::TextAnchor::MiddleCenter, true};
  engine::ui::Text* text = AddText(Layer("Text", root, {24, 0, 24, 0}), {}, typed);
  text->wrap = false;
  TextStyle hint = Regular(typography::kBodySize, palette::kDisabled);
  engine::ui::Text* placeholder = AddLabel(Layer("Placeholder", root, {24, 0, 24, 0}), std::move(placeholderKey), hint);

  auto* field = root->gameObject()->AddComponent<engine::ui::InputField>();
  field->textComponent = text;
  field->placeholder = placeholder;
  field->targetGraphic = card;
  field->characterLimit = characterLimit;
  return field;
}

}  // namespace content::ui_kit
