#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/part_catalogues.h"
#include "game/menu/utils_transitions.h"

// Panel transitions and animated texts. Each helper starts its tweens and returns at once; what a
// helper hides at the end it hides from the completion callback, which holds references that read
// null once the element is gone. Running tweens on the same element are never cancelled: a new
// call simply starts new tweens, and the newest one's value shows while they overlap.

namespace game {

namespace {

using engine::Color;
using engine::Ease;
using engine::Ref;
using engine::Vector3;

constexpr float kSlideSeconds = 0.3f;      // vertical panel slides and eased moves
constexpr float kQuickSeconds = 0.2f;      // backdrop fades and horizontal moves
constexpr float kSlideLeadSeconds = 0.15f;  // how long the outgoing panel leaves alone
constexpr float kPanelRestY = 0.0f;
constexpr float kPanelHiddenY = 500.0f;
constexpr float kBackdropOpacity = 0.8f;
constexpr float kMoneySwellSeconds = 0.5f;
constexpr float kMoneyRiseSeconds = 1.0f;
constexpr float kMoneyRiseHeight = 200.0f;
constexpr float kTextPopSeconds = 0.3f;
constexpr Vector3 kUnitScale{1.0f, 1.0f, 1.0f};

void Activate(engine::Transform* element) { element->gameObject()->SetActive(true); }

// A completion callback that hides the element, if it still exists.
std::function<void()> Deactivator(engine::Transform* element) {
  return [ref = Ref<engine::Transform>(element)] {
    if (ref) ref->gameObject()->SetActive(false);
  };
}

// Fades the backdrop in, then brings the panel up to its resting place.
void FadeInThenSlideUp(Utils::RectTransform* back, Utils::RectTransform* menuRect, float opacity) {
  if (!back || !menuRect) return;
  Activate(back);
  engine::TweenFadeTree(back, opacity, kQuickSeconds).OnComplete([menu = Ref<Utils::RectTransform>(menuRect)] {
    if (!menu) return;
    Activate(menu);
    engine::TweenAnchorPosY(menu, kPanelRestY, kSlideSeconds).SetEase(Ease::OutQuart);
  });
}

// Colours the text, swells its element by ten percent, then turns it white and shrinks it back.
void FlashMoneyText(Utils::Text* text, Color flash) {
  if (!text) return;
  text->color = flash;
  engine::TweenLocalScale(text->transform(), {1.1f, 1.1f, 1.0f}, kMoneySwellSeconds)
      .OnComplete([ref = Ref<Utils::Text>(text)] {
        if (!ref) return;
        ref->color = Color::White();
        engine::TweenLocalScale(ref->transform(), kUnitScale, kMoneySwellSeconds);
      });
}

}  // namespace

void Utils::ShowMenu(RectTransform* on, RectTransform* off, float outPos) {
  if (off) {
    engine::TweenAnchorPosY(off, outPos, kSlideSeconds).SetEase(Ease::OutQuart).OnComplete(Deactivator(off));
  }
  if (on) {
    Activate(on);
    engine::TweenAnchorPosY(on, kPanelRestY, kSlideSeconds).SetEase(Ease::OutQuart).SetDelay(kSlideLeadSeconds);
  }
}

void Utils::AlphaMenu(RectTransform* back, RectTransform* menuRect) { FadeInThenSlideUp(back, menuRect, 1.0f); }

void Utils::AlphaMenu(RectTransform* back, RectTransform* menuRect, float amount) {
  FadeInThenSlideUp(back, menuRect, amount);
}

void Utils::AlphaMenuOff(RectTransform* rect, RectTransform* menuRect) {
  if (menuRect) engine::TweenAnchorPosY(menuRect, kPanelHiddenY, kQuickSeconds).OnComplete(Deactivator(menuRect));
  // The backdrop starts to fade when the panel has left.
  if (rect) engine::TweenFadeTree(rect, 0.0f, kQuickSeconds).SetDelay(kQuickSeconds).OnComplete(Deactivator(rect));
}

void Utils::AlphaRect(RectTransform* rect) {
  if (!rect) return;
  Activate(rect);
  engine::TweenFadeTree(rect, kBackdropOpacity, kQuickSeconds);
}

void Utils::AlphaRect(RectTransform* rect, float to) {
  if (!rect) return;
  Activate(rect);
  engine::TweenFadeTree(rect, to, kQuickSeconds).SetUpdate(true);
}

void Utils::AlphaRectOff(RectTransform* rect) {
  if (!rect) return;
  engine::TweenFadeTree(rect, 0.0f, kQuickSeconds).SetUpdate(true).OnComplete(Deactivator(rect));
}

void Utils::ScaleUp(GameObject* up) {
  if (!up) return;
  up->SetActive(true);
  engine::TweenLocalScale(up->transform(), kUnitScale, kSlideSeconds).SetEase(Ease::InOutQuint);
}

void Utils::MoveX(RectTransform* rect, float xPos) {
  if (!rect) return;
  Activate(rect);
  engine::TweenAnchorPosX(rect, xPos, kQuickSeconds);
}

void Utils::MoveXOut(RectTransform* rect, float xPos) {
  if (!rect) return;
  engine::TweenAnchorPosX(rect, xPos, kQuickSeconds).OnComplete(Deactivator(rect));
}

void Utils::MoveY(RectTransform* rect, float to) { MoveYLate(rect, to, 0.0f); }

// The element is shown at once and waits where it is until the move starts.
void Utils::MoveYLate(RectTransform* rect, float to, float delay) {
  if (!rect) return;
  Activate(rect);
  engine::TweenAnchorPosY(rect, to, kSlideSeconds).SetEase(Ease::InOutBack).SetDelay(delay);
}

void Utils::MoveYOut(RectTransform* rect, float to) {
  if (!rect) return;
  engine::TweenAnchorPosY(rect, to, kSlideSeconds).SetEase(Ease::InOutBack).OnComplete(Deactivator(rect));
}

void Utils::MoneyTextAnimUp(Text* text) { FlashMoneyText(text, Color::FromBytes(50, 255, 0, 255)); }

void Utils::MoneyTextAnimDown(Text* text) { FlashMoneyText(text, Color::FromBytes(255, 0, 0, 255)); }

void Utils::MoneyUpAnim(RectTransform* rect) {
  if (!rect) return;
  rect->setAnchoredPosition({0.0f, 0.0f});
  Activate(rect);
  engine::TweenAnchorPosY(rect, kMoneyRiseHeight, kMoneyRiseSeconds);
  Text* text = rect->gameObject()->GetComponentInChildren<Text>(true);
  if (!text) return;
  auto hide = [element = Ref<RectTransform>(rect), ref = Ref<Text>(text)] {
    if (element) element->gameObject()->SetActive(false);
    if (ref) ref->color = Color::FromBytes(56, 255, 0, 255);  // ready for the next collection
  };
  engine::TweenFade(text, 0.0f, kMoneyRiseSeconds).OnComplete(hide);
}

void Utils::SimpleTextUp(Text* text) {
  if (!text) return;
  engine::TweenLocalScale(text->transform(), {1.2f, 1.2f, 1.0f}, kTextPopSeconds)
      .OnComplete([ref = Ref<engine::Transform>(text->transform())] {
        if (ref) engine::TweenLocalScale(ref, kUnitScale, kTextPopSeconds);
      });
}

Utils::GameObject* Utils::CreateRims(int i, const RimData& rimData, engine::Transform* parent) {
  if (i < 0 || i >= static_cast<int>(rimData.rims.size())) {
    engine::Log::Warning("there is no rim number {} among {}", i, rimData.rims.size());
    return nullptr;
  }
  return engine::Instantiate(rimData.rims[static_cast<std::size_t>(i)], parent);
}

}  // namespace game
