#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

class Transform;
namespace ui {
class Graphic;
class Image;
class RectTransform;
}  // namespace ui

// Tweens of common object and UI properties to absolute end values. Each starts from the
// property's value when the tween starts, takes the tweened object as its target (so it stops
// quietly when that object is destroyed) and returns a handle for further settings. A null
// object gives a dead handle and a warning.

// One axis of a UI element's anchored position, in canvas units.
Tween TweenAnchorPosX(ui::RectTransform* rect, float to, float duration);
Tween TweenAnchorPosY(ui::RectTransform* rect, float to, float duration);
// Local scale and local rotation.
Tween TweenLocalScale(Transform* transform, const Vector3& to, float duration);
Tween TweenLocalRotation(Transform* transform, const Quaternion& to, float duration);
// The fill amount of an image.
Tween TweenFillAmount(ui::Image* image, float to, float duration);
// The opacity (colour alpha) of one text or image.
Tween TweenFade(ui::Graphic* graphic, float to, float duration);
// The opacity of every text and image on the element and beneath it, inactive ones included,
// from the element's own opacity (that of its first graphic, or of the first one beneath).
// The graphics are gathered when the tween starts; all of them end at the same opacity.
Tween TweenFadeTree(Transform* element, float to, float duration);

}  // namespace engine
