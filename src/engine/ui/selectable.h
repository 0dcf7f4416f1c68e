#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"

namespace engine::ui {

class Graphic;
class Image;

// Tint colours of a selectable's states, multiplied into its target graphic.
struct ColorBlock {
  Color normalColor = Color::White();
  Color pressedColor = Color::FromBytes(200, 200, 200);
  Color disabledColor = Color::FromBytes(200, 200, 200, 128);
};

// Base of the interactive elements: the interactable switch, the pressed state (held by a
// pointer) and the tint it puts on its target graphic.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;
  // The graphic that shows the state; the graphic on the same object when left empty at Awake.
  Ref<Graphic> targetGraphic;
  ColorBlock colors;

  // The target graphic when it is an image, else null.
  Image* image() const;

  // interactable, and no canvas group above says otherwise.
  bool IsInteractable() const;
  // Held down by a pointer (a finger or a scripted press) since a press it accepted.
  bool IsPressed() const { return !pressedBy_.empty(); }

  void Awake() override;
  // Ends every press held on the element (see OnPressesCancelled).
  void OnDisable() override;
  void LateUpdate() override;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

 protected:
  // A pointer came down: accepted (true) when interactable and not already held by it.
  bool BeginPress(const PointerEventData& data);
  // A pointer went up: true when it held this element (so every accepted press ends once).
  bool EndPress(const PointerEventData& data);
  // Puts the state's tint on the target graphic (done every frame and after every change).
  void UpdateTint();
  // The element was hidden while held: its presses end here, because the pointer ups that
  // follow go to an inactive element and are never heard. Called once, after the presses are
  // cleared, so a pressed control lets go instead of staying pressed. (An element destroyed
  // while held ends its presses quietly.)
  virtual void OnPressesCancelled() {}

 private:
  std::vector<int> pressedBy_;
};

}  // namespace engine::ui
