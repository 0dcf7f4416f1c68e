#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/canvas_renderer/canvas_test_support.h"
#include "engine/core/utf8.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/sprite.h"

namespace canvas_test {

// A white rounded rectangle with a soft one-pixel edge and a slight vertical shade, meant to be
// drawn 9-sliced and tinted.
inline std::shared_ptr<engine::ui::Sprite> RoundedSprite(int size = 64, float radius = 20) {
  auto picture = std::make_shared<engine::Image>(size, size, Rgba8{0, 0, 0, 0});
  const float half = size * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Signed distance from the rounded rectangle's edge (negative inside).
      float qx = std::abs(x + 0.5f - half) - (half - radius), qy = std::abs(y + 0.5f - half) - (half - radius);
      float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
      float alpha = std::clamp(0.5f - outside, 0.0f, 1.0f);
      auto shade = static_cast<std::uint8_t>(255 - 40 * y / size);
      picture->Set(x, y, {shade, shade, shade, static_cast<std::uint8_t>(alpha * 255 + 0.5f)});
    }
  }
  const float border = radius + 2;
  return engine::ui::Sprite::Create(picture, {0, 0, float(size), float(size)}, {border, border, border, border},
                                    "rounded");
}

// A menu-like screen: a sliced panel with a title and icon, buttons with labels in each state,
// a radial progress ring, a horizontal bar, a clipped list, a faded card and a focused input
// field. Everything the renderer draws shows somewhere in it.
inline void BuildShowcase() {
  using engine::Color;
  using engine::ui::ImageType;
  using engine::ui::TextAnchor;
  auto* canvas = MakeCanvas();
  auto sprite = RoundedSprite();

  auto* backdrop = MakePanel(canvas->transform(), {0, 0}, {0, 0}, Color::FromBytes(18, 28, 48));
  backdrop->rectTransform()->StretchToParent();

  auto* panel = MakePanel(canvas->transform(), {0, 0}, {1100, 760}, Color::FromBytes(34, 52, 88));
  panel->sprite = sprite;
  panel->type = ImageType::Sliced;
  auto* title =
      MakeText(panel->transform(), {0, 310}, {1000, 100}, engine::EncodeUtf8(U'\uF1B9') + " GARAJ · Ayarlar", 64);
  title->fontStyle = engine::ui::FontStyle::Bold;
  title->alignment = TextAnchor::MiddleCenter;

  const char* labels[] = {"OYNA", "Basılı", "Kilitli"};
  const Color tints[] = {Color::White(), Color(0.7f, 0.7f, 0.7f), Color(1, 1, 1, 0.45f)};
  for (int i = 0; i < 3; ++i) {
    auto* button = MakePanel(panel->transform(), {-330.0f + 330.0f * static_cast<float>(i), 180}, {300, 100},
                             Color::FromBytes(255, 170, 40));
    button->sprite = sprite;
    button->type = ImageType::Sliced;
    button->tint = tints[i];
    auto* label = MakeText(button->transform(), {0, 0}, {300, 100}, labels[i], 46);
    label->alignment = TextAnchor::MiddleCenter;
    label->color = Color::FromBytes(30, 30, 40);
  }

  auto* ring = MakePanel(panel->transform(), {-400, -40}, {200, 200}, Color::FromBytes(90, 220, 120));
  ring->type = ImageType::Filled;
  ring->fillMethod = engine::ui::FillMethod::Radial360;
  ring->fillOrigin = 2;
  ring->fillAmount = 0.68f;
  ring->cornerRadius = 100;
  auto* hole = MakePanel(ring->transform(), {0, 0}, {150, 150}, Color::FromBytes(34, 52, 88));
  hole->cornerRadius = 75;
  MakeText(ring->transform(), {0, 0}, {150, 80}, "%68", 40)->alignment = TextAnchor::MiddleCenter;

  auto* track = MakePanel(panel->transform(), {150, -10}, {560, 36}, Color::FromBytes(15, 22, 38));
  track->cornerRadius = 18;
  auto* bar = MakePanel(track->transform(), {0, 0}, {560, 36}, Color::FromBytes(80, 170, 255));
  bar->cornerRadius = 18;
  bar->type = ImageType::Filled;
  bar->fillAmount = 0.6f;
  MakeText(panel->transform(), {150, 40}, {560, 50}, "Süspansiyon  ğüşiöç İĞÜŞIÖÇ", 34);

  auto* list = engine::GameObject::CreateWith<RectTransform>("List", panel->transform());
  auto* listRect = static_cast<RectTransform*>(list->transform());
  listRect->setSizeDelta({560, 150});
  listRect->setAnchoredPosition({150, -140});
  list->AddComponent<engine::ui::RectMask2D>();
  for (int i = 0; i < 3; ++i) {
    auto* row = MakePanel(listRect, {0, 40.0f - 70.0f * static_cast<float>(i)}, {560, 60},
                          i % 2 ? Color::FromBytes(50, 74, 120) : Color::FromBytes(60, 90, 140));
    row->cornerRadius = 10;
    MakeText(row->transform(), {0, 0}, {520, 60},
             "Jant " + std::to_string(i + 1) + "  " + engine::EncodeUtf8(U'\uF023'), 32)
        ->alignment = TextAnchor::MiddleLeft;
  }

  auto* card = MakePanel(panel->transform(), {-400, -260}, {200, 120}, Color::FromBytes(240, 80, 90));
  card->cornerRadius = 24;
  card->gameObject()->AddComponent<engine::ui::CanvasGroup>()->alpha = 0.5f;
  card->transform()->setLocalEulerAngles({0, 0, 8});

  auto* field = MakePanel(panel->transform(), {150, -290}, {560, 80}, Color::FromBytes(250, 250, 250));
  field->sprite = sprite;
  field->type = ImageType::Sliced;
  auto* text = MakeText(field->transform(), {0, 0}, {520, 80}, "", 40);
  text->alignment = TextAnchor::MiddleLeft;
  text->color = Color::FromBytes(20, 20, 30);
  auto* input = field->gameObject()->AddComponent<engine::ui::InputField>();
  input->textComponent = text;
  input->SetTextWithoutNotify("34 ABC 06");
  input->ActivateInputField();
}

}  // namespace canvas_test
