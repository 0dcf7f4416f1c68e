#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/core/utf8.h"

namespace engine::ui {

int InputField::Length() const { return static_cast<int>(utf8::Length(text_)); }

void InputField::Awake() {
  Selectable::Awake();
  UpdateLabel();
}

void InputField::setText(const std::string& value) {
  std::string clean = utf8::Sanitize(value);
  Apply(clean, static_cast<int>(utf8::Length(clean)), true);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
  std::string clean = utf8::Sanitize(value);
  Apply(clean, static_cast<int>(utf8::Length(clean)), false);
}

void InputField::Apply(std::string value, int caret, bool notify) {
  if (characterLimit > 0) value = utf8::Truncate(value, static_cast<std::size_t>(characterLimit));
  bool changed = value != text_;
  text_ = std::move(value);
  setCaretPosition(caret);
  UpdateLabel();
  if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::setCaretPosition(int position) { caret_ = mathf::Clamp(position, 0, Length()); }

void InputField::ActivateInputField() {
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  caret_ = Length();
  EventSystem::Get().SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  if (EventSystem::Get().currentSelectedGameObject() == gameObject()) EventSystem::Get().SetSelectedGameObject(nullptr);
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

bool InputField::Type(const std::string& typed) {
  std::string value = text_;
  std::size_t caretByte = utf8::ByteOffset(value, static_cast<std::size_t>(caret_));
  int caret = caret_;
  bool ended = false;
  std::size_t length = utf8::Length(value);
  for (std::size_t i = 0; i < typed.size() && !ended;) {
    std::size_t n = utf8::SequenceLength(typed, i);
    std::string_view ch(typed.data() + i, n);
    i += n;
    if (ch == "\b") {
      if (caret == 0) continue;
      std::size_t start = utf8::ByteOffset(value, static_cast<std::size_t>(caret - 1));
      value.erase(start, caretByte - start);
      caretByte = start;
      --caret;
      --length;
    } else if (ch == "\n" || ch == "\r") {
      ended = true;
    } else if (n == 1 && (static_cast<unsigned char>(ch[0]) < 0x20 || ch[0] == 0x7F)) {
      continue;  // other control characters type nothing
    } else if (utf8::ValidSequence(ch) && (characterLimit <= 0 || length < static_cast<std::size_t>(characterLimit))) {
      value.insert(caretByte, ch);
      caretByte += n;
      ++caret;
      ++length;
    }
  }
  Apply(std::move(value), caret, true);
  return !ended;
}

void InputField::MoveCaretByKeys() {
  if (Input::GetKeyDown(Key::Left)) setCaretPosition(caret_ - 1);
  if (Input::GetKeyDown(Key::Right)) setCaretPosition(caret_ + 1);
  if (Input::GetKeyDown(Key::Home)) setCaretPosition(0);
  if (Input::GetKeyDown(Key::End)) setCaretPosition(Length());
  if (Input::GetKeyDown(Key::Delete) && caret_ < Length()) {
    std::string value = text_;
    std::size_t start = utf8::ByteOffset(value, static_cast<std::size_t>(caret_));
    value.erase(start, utf8::SequenceLength(value, start));
    Apply(std::move(value), caret_, true);
  }
}

void InputField::Update() {
  if (!focused_) return;
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  MoveCaretByKeys();
  const std::string& typed = Input::inputString();
  if (!typed.empty() && !Type(typed)) DeactivateInputField();
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  UpdateLabel();
}

void InputField::UpdateLabel() {
  if (Text* label = textComponent.get(); label && label->text != text_) label->text = text_;
  if (Graphic* hint = placeholder.get(); hint && hint->enabled() != text_.empty()) hint->setEnabled(text_.empty());
}

}  // namespace engine::ui
