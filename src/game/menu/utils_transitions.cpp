#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/part_catalogues.h"
#include "game/menu/utils_transitions.h"

// Panel transitions and animated texts. Each helper starts its tweens and returns at once; what a
// helper hides at the end it hides from the completion callback, which holds references that read
// null once the element is gone.
//
// Running tweens on the same element are never cancelled: a new call simply starts new tweens.
// But a panel or backdrop belongs to the transition that took it last: each show, hide or move
// takes the element (a count kept on it rises), and the tweens and completion callbacks of the
// transitions it took it from go on running without effect. So a fade-out that ends after a
// newer fade-in neither dims nor hides the backdrop the newer one showed, and a panel that is
// brought back while it is still leaving is not hidden under the player's finger.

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

using engine::Tween;
using engine::Tweens;
using engine::ui::RectTransform;

// The count of transitions that have taken an element, kept on the element itself.
class TransitionCount : public engine::Component {
 public:
  std::uint32_t taken = 0;
};

// One transition's hold on an element: it holds while no later transition has taken the element.
class Claim {
 public:
  // Takes the element for a new transition.
  static Claim Take(engine::Transform* element) {
    engine::GameObject* object = element->gameObject();
    auto* count = object->GetComponent<TransitionCount>();
    if (!count) count = object->AddComponent<TransitionCount>();
    return Claim(element, count, ++count->taken);
  }

  bool Holds() const { return element_ && count_ && count_->taken == taken_; }
  engine::Transform* element() const { return element_; }

  // Shows the element now.
  void Activate() const {
    if (Holds()) element_->gameObject()->SetActive(true);
  }
  // A completion callback that hides the element, unless a later transition has taken it.
  std::function<void()> Deactivator() const {
    return [claim = *this] {
      if (claim.Holds()) claim.element_->gameObject()->SetActive(false);
    };
  }

 private:
  Claim(engine::Transform* element, TransitionCount* count, std::uint32_t taken)
      : element_(element), count_(count), taken_(taken) {}

  Ref<engine::Transform> element_;
  Ref<TransitionCount> count_;
  std::uint32_t taken_ = 0;
};

RectTransform* Rect(const Claim& claim) { return static_cast<RectTransform*>(claim.element()); }

// Moves one axis of the element's anchored position while the claim holds.
Tween MoveAnchor(const Claim& claim, int axis, float to, float duration) {
  RectTransform* rect = Rect(claim);
  return Tweens::To([rect, axis] { return rect->anchoredPosition()[axis]; },
                    [rect, axis, claim](float value) {
                      if (!claim.Holds()) return;
                      engine::Vector2 at = rect->anchoredPosition();
                      at[axis] = value;
                      rect->setAnchoredPosition(at);
                    },
                    to, duration)
      .SetTarget(rect);
}
Tween SlideX(const Claim& claim, float to, float duration) { return MoveAnchor(claim, 0, to, duration); }
Tween SlideY(const Claim& claim, float to, float duration) { return MoveAnchor(claim, 1, to, duration); }

// Fades every image and text on the element and beneath it (gathered when the fade starts) while
// the claim holds, from the element's own opacity.
Tween Fade(const Claim& claim, float to, float duration) {
  engine::Transform* element = claim.element();
  auto graphics = std::make_shared<std::vector<Ref<engine::ui::Graphic>>>();
  auto gather = [element, graphics] {
    graphics->clear();
    for (engine::ui::Graphic* g : element->gameObject()->GetComponentsInChildren<engine::ui::Graphic>(true)) {
      graphics->emplace_back(g);
    }
    return graphics->empty() ? 1.0f : graphics->front()->color.a;
  };
  auto apply = [graphics, claim](float alpha) {
    if (!claim.Holds()) return;
    for (const Ref<engine::ui::Graphic>& g : *graphics) {
      if (g) g->color.a = alpha;
    }
  };
  return Tweens::To(gather, apply, to, duration).SetTarget(element);
}

// Fades the backdrop in, then brings the panel up to its resting place; the panel stays where it
// is when a later transition has taken the backdrop before the fade ended.
void FadeInThenSlideUp(Utils::RectTransform* back, Utils::RectTransform* menuRect, float opacity) {
  if (!back || !menuRect) return;
  const Claim backdrop = Claim::Take(back);
  backdrop.Activate();
  Fade(backdrop, opacity, kQuickSeconds).OnComplete([backdrop, menu = Ref<Utils::RectTransform>(menuRect)] {
    if (!menu || !backdrop.Holds()) return;
    const Claim panel = Claim::Take(menu);
    panel.Activate();
    SlideY(panel, kPanelRestY, kSlideSeconds).SetEase(Ease::OutQuart);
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
    const Claim leaving = Claim::Take(off);
    SlideY(leaving, outPos, kSlideSeconds).SetEase(Ease::OutQuart).OnComplete(leaving.Deactivator());
  }
  if (on) {
    const Claim coming = Claim::Take(on);
    coming.Activate();
    SlideY(coming, kPanelRestY, kSlideSeconds).SetEase(Ease::OutQuart).SetDelay(kSlideLeadSeconds);
  }
}

void Utils::AlphaMenu(RectTransform* back, RectTransform* menuRect) { FadeInThenSlideUp(back, menuRect, 1.0f); }

void Utils::AlphaMenu(RectTransform* back, RectTransform* menuRect, float amount) {
  FadeInThenSlideUp(back, menuRect, amount);
}

void Utils::AlphaMenuOff(RectTransform* rect, RectTransform* menuRect) {
  if (menuRect) {
    const Claim panel = Claim::Take(menuRect);
    SlideY(panel, kPanelHiddenY, kQuickSeconds).OnComplete(panel.Deactivator());
  }
  // The backdrop starts to fade when the panel has left.
  if (rect) {
    const Claim backdrop = Claim::Take(rect);
    Fade(backdrop, 0.0f, kQuickSeconds).SetDelay(kQuickSeconds).OnComplete(backdrop.Deactivator());
  }
}

void Utils::AlphaRect(RectTransform* rect) {
  if (!rect) return;
  const Claim backdrop = Claim::Take(rect);
  backdrop.Activate();
  Fade(backdrop, kBackdropOpacity, kQuickSeconds);
}

void Utils::AlphaRect(RectTransform* rect, float to) {
  if (!rect) return;
  const Claim backdrop = Claim::Take(rect);
  backdrop.Activate();
  Fade(backdrop, to, kQuickSeconds).SetUpdate(true);
}

void Utils::AlphaRectOff(RectTransform* rect) {
  if (!rect) return;
  const Claim backdrop = Claim::Take(rect);
  Fade(backdrop, 0.0f, kQuickSeconds).SetUpdate(true).OnComplete(backdrop.Deactivator());
}

void Utils::ScaleUp(GameObject* up) {
  if (!up) return;
  up->SetActive(true);
  engine::TweenLocalScale(up->transform(), kUnitScale, kSlideSeconds).SetEase(Ease::InOutQuint);
}

void Utils::MoveX(RectTransform* rect, float xPos) {
  if (!rect) return;
  const Claim moving = Claim::Take(rect);
  moving.Activate();
  SlideX(moving, xPos, kQuickSeconds);
}

void Utils::MoveXOut(RectTransform* rect, float xPos) {
  if (!rect) return;
  const Claim moving = Claim::Take(rect);
  SlideX(moving, xPos, kQuickSeconds).OnComplete(moving.Deactivator());
}

void Utils::MoveY(RectTransform* rect, float to) { MoveYLate(rect, to, 0.0f); }

// The element is shown at once and waits where it is until the move starts.
void Utils::MoveYLate(RectTransform* rect, float to, float delay) {
  if (!rect) return;
  const Claim moving = Claim::Take(rect);
  moving.Activate();
  SlideY(moving, to, kSlideSeconds).SetEase(Ease::InOutBack).SetDelay(delay);
}

void Utils::MoveYOut(RectTransform* rect, float to) {
  if (!rect) return;
  const Claim moving = Claim::Take(rect);
  SlideY(moving, to, kSlideSeconds).SetEase(Ease::InOutBack).OnComplete(moving.Deactivator());
}

void Utils::MoneyTextAnimUp(Text* text) { FlashMoneyText(text, Color::FromBytes(50, 255, 0, 255)); }

void Utils::MoneyTextAnimDown(Text* text) { FlashMoneyText(text, Color::FromBytes(255, 0, 0, 255)); }

void Utils::MoneyUpAnim(RectTransform* rect) {
  if (!rect) return;
  rect->setAnchoredPosition({0.0f, 0.0f});
  rect->gameObject()->SetActive(true);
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
