#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Graphic;
class Text;

// A one-line text box. A click focuses it; while focused it takes the text typed each frame
// (Input::inputString) at the caret, backspace and delete remove one character, left, right,
// home and end move the caret, and enter (or a press elsewhere) ends the edit. Lengths and the
// caret count characters (Unicode code points), not bytes.
class InputField : public Selectable, public IPointerClickHandler, public IDeselectHandler {
 public:
  // Shows the text (kept equal to text()).
  Ref<Text> textComponent;
  // Shown while the text is empty.
  Ref<Graphic> placeholder;
  // The most characters the text may hold; 0 for no limit.
  int characterLimit = 0;
  Event<const std::string&> onValueChanged;
  // The edit ended (enter, focus lost, DeactivateInputField), with the text.
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Cut to characterLimit (and made valid UTF-8); raises onValueChanged when it changed. The
  // caret goes to the end.
  void setText(const std::string& value);
  void SetTextWithoutNotify(const std::string& value);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  // The caret, in characters from the start (0..length).
  int caretPosition() const { return caret_; }
  void setCaretPosition(int position);

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData& data) override;
  void OnDeselect() override;

 private:
  void Apply(std::string value, int caret, bool notify);
  // Applies one frame of typing; false when enter ended the edit.
  bool Type(const std::string& typed);
  void MoveCaretByKeys();
  void UpdateLabel();
  int Length() const;

  std::string text_;
  int caret_ = 0;
  bool focused_ = false;
};

}  // namespace engine::ui
