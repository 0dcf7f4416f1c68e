#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "ui_test_support.h"

using namespace engine;
using namespace engine::ui;

namespace {

class InputFieldTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Canvas* canvas = MakeCanvas();
    ui::Image* box = MakeImage("plate", canvas->transform(), {0, 0}, {400, 80});
    field = box->gameObject()->AddComponent<InputField>();
    label = GameObject::CreateWith<RectTransform>("Text", box->transform())->AddComponent<Text>();
    field->textComponent = label;
    field->placeholder = GameObject::CreateWith<RectTransform>("Placeholder", box->transform())->AddComponent<Text>();
    field->onValueChanged.Subscribe([this](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.Subscribe([this](const std::string& t) { ended.push_back(t); });
    MakeImage("elsewhere", canvas->transform(), {0, -300}, {100, 100});
  }
  void Focus() {
    TapAt(1, Screen({0, 0}));
    ASSERT_TRUE(field->isFocused());
  }
  void Type(const std::string& text) {
    InputQueue::Text(text);
    Frame();
  }
  void Key(engine::Key key) {
    InputQueue::KeyDown(key);
    InputQueue::KeyUp(key);
    Frame();
    Frame();
  }
  InputField* field = nullptr;
  Text* label = nullptr;
  std::vector<std::string> changes;
  std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypesOnlyWhileFocused) {
  Type("abc");
  EXPECT_EQ(field->text(), "");
  Focus();
  Type("34 ABC 12");
  EXPECT_EQ(field->text(), "34 ABC 12");
  Frame();
  EXPECT_EQ(label->text, "34 ABC 12");
  EXPECT_FALSE(field->placeholder->enabled());
  EXPECT_EQ(changes, (std::vector<std::string>{"34 ABC 12"}));
}

TEST_F(InputFieldTest, TheLimitAndBackspaceCountTurkishLettersAsOneCharacter) {
  field->characterLimit = 6;
  Focus();
  Type("çğıİöşü");  // seven letters, fourteen bytes
  EXPECT_EQ(field->text(), "çğıİöş");
  EXPECT_EQ(field->caretPosition(), 6);
  InputQueue::KeyDown(engine::Key::Backspace);
  InputQueue::KeyDown(engine::Key::Backspace, true);
  Frame();
  EXPECT_EQ(field->text(), "çğıİ");
  Type("üx\bş");
  EXPECT_EQ(field->text(), "çğıİüş");
  EXPECT_EQ(changes.back(), "çğıİüş");

  field->setText("ŞEKER PORTAKALI");  // cut to the limit too
  EXPECT_EQ(field->text(), "ŞEKER ");
}

TEST_F(InputFieldTest, TheCaretMovesAndTypingGoesThere) {
  Focus();
  Type("ağaç");
  Key(engine::Key::Left);
  Key(engine::Key::Left);
  EXPECT_EQ(field->caretPosition(), 2);
  Type("Ş");
  EXPECT_EQ(field->text(), "ağŞaç");
  Key(engine::Key::Delete);
  EXPECT_EQ(field->text(), "ağŞç");
  Key(engine::Key::Home);
  Type("\b");  // nothing before the caret
  EXPECT_EQ(field->text(), "ağŞç");
  Key(engine::Key::End);
  EXPECT_EQ(field->caretPosition(), 4);
}

TEST_F(InputFieldTest, EnterOrAPressElsewhereEndsTheEdit) {
  Focus();
  Type("06\n07");  // what follows enter is not typed
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(field->text(), "06");
  EXPECT_EQ(ended, (std::vector<std::string>{"06"}));

  Focus();
  EXPECT_EQ(EventSystem::Get().currentSelectedGameObject(), field->gameObject());
  TapAt(1, Screen({0, 0}));  // pressing the field again keeps the focus
  EXPECT_TRUE(field->isFocused());
  TapAt(1, Screen({0, -300}));
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(EventSystem::Get().currentSelectedGameObject(), nullptr);
  EXPECT_EQ(ended, (std::vector<std::string>{"06", "06"}));

  Focus();
  field->gameObject()->SetActive(false);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended.size(), 3u);
}

TEST_F(InputFieldTest, ANonInteractableFieldTakesNoFocus) {
  field->interactable = false;
  TapAt(1, Screen({0, 0}));
  EXPECT_FALSE(field->isFocused());
}

}  // namespace
