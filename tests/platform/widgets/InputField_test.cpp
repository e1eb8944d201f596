/*
 * Drives a text field with clicks, typed text and keys, and checks its text, caret, focus and
 * events. Setup builds a field with a text and a placeholder and adds listeners that log changes
 * and finished edits. Typing reaches the field only while it is focused, so a test clicks or
 * selects it first. The logs are never cleared within a test, so they are compared with everything
 * reported since setup.
 */
#include "platform/widgets/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace {

class InputFieldTest : public WidgetFixture {
  protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        GameObject* go = Place("Field", {100, 100}, {300, 40});
        go->AddComponent<Image>();
        field_ = go->AddComponent<InputField>();
        shown_ = Place("Text", {0, 0}, {300, 40}, go)->AddComponent<Text>();
        // With both texts out of the way, a press lands on the field's own image.
        shown_->setRaycastTarget(false);
        placeholder_ = Place("Placeholder", {0, 0}, {300, 40}, go)->AddComponent<Text>();
        placeholder_->setRaycastTarget(false);
        field_->setTextComponent(shown_);
        field_->setPlaceholder(placeholder_);
        field_->onValueChanged().AddListener(
            [this](const std::string& s) { changes_.push_back(s); });
        field_->onEndEdit().AddListener([this](const std::string& s) { ends_.push_back(s); });
        Step();  // Start
    }
    static void Type(const std::string& utf8) {
        InputFeed::Text(utf8);
        Step();
    }
    // Down and up get a frame each, so that pressing the same key again is a new press.
    static void Press(KeyCode key) {
        InputFeed::KeyDown(key);
        Step();
        InputFeed::KeyUp(key);
        Step();
    }

    InputField* field_ = nullptr;
    Text* shown_ = nullptr;
    Text* placeholder_ = nullptr;
    std::vector<std::string> changes_;
    std::vector<std::string> ends_;
};

using Strings = std::vector<std::string>;

TEST_F(InputFieldTest, TypingGoesInAtTheCaretWhileFocused) {
    Type("ignored");
    EXPECT_EQ(field_->text(), "");
    EXPECT_TRUE(placeholder_->enabled());

    Click({200, 120});
    ASSERT_TRUE(field_->isFocused());
    Type("ab");
    EXPECT_EQ(field_->text(), "ab");
    EXPECT_EQ(field_->caretPosition(), 2);
    EXPECT_EQ(shown_->text(), "ab");
    EXPECT_FALSE(placeholder_->enabled());

    Press(KeyCode::LeftArrow);
    // Left moved the caret from 2 to 1, so the syllable goes between a and b. Afterwards the caret
    // is at 2, not 4, because it counts characters and not bytes.
    Type("\xea\xb0\x80");  // a Hangul syllable, three bytes, one character
    // The literal is split because a hex escape takes in as many hex digits as follow, and b is
    // one.
    EXPECT_EQ(field_->text(),
              "a\xea\xb0\x80"
              "b");
    EXPECT_EQ(field_->caretPosition(), 2);
    // Backspace removes all three bytes of the syllable at once.
    Press(KeyCode::Backspace);
    EXPECT_EQ(field_->text(), "ab");
    EXPECT_EQ(field_->caretPosition(), 1);
    Type("\t\x7f");  // control characters are not text
    EXPECT_EQ(field_->text(), "ab");

    field_->setCharacterLimit(3);
    // Two characters are there already, so only x fits under the limit of 3; y and z are dropped.
    Type("xyz");
    EXPECT_EQ(field_->text(), "axb");
    EXPECT_EQ(field_->caretPosition(), 2);
    Press(KeyCode::Home);
    Press(KeyCode::Delete);
    EXPECT_EQ(field_->text(), "xb");
    Press(KeyCode::End);
    EXPECT_EQ(field_->caretPosition(), 2);
    // Caret moves, control characters and text typed without focus report no change.
    EXPECT_EQ(changes_, (Strings{"ab",
                                 "a\xea\xb0\x80"
                                 "b",
                                 "ab", "axb", "xb"}));
    EXPECT_TRUE(ends_.empty());

    Press(KeyCode::Return);
    EXPECT_FALSE(field_->isFocused());
    EXPECT_EQ(ends_, Strings{"xb"});
    Type("more");
    EXPECT_EQ(field_->text(), "xb");
}

TEST_F(InputFieldTest, PressElsewhereEndsTheEditOnce) {
    // A listener that deactivates the field again, as edit handlers do, does not end it twice.
    field_->onEndEdit().AddListener([this](const std::string&) { field_->DeactivateInputField(); });
    Click({200, 120});
    Type("hi");
    Click({200, 120});  // a press on the field itself keeps the edit going
    EXPECT_TRUE(field_->isFocused());
    Click({600, 600});
    EXPECT_FALSE(field_->isFocused());
    EXPECT_EQ(ends_, Strings{"hi"});

    field_->setInteractable(false);
    Click({200, 120});
    EXPECT_FALSE(field_->isFocused());
    field_->setInteractable(true);
    field_->Select();
    // Selecting gives focus without a pointer, with the caret after the two characters of the
    // text.
    EXPECT_TRUE(field_->isFocused());
    EXPECT_EQ(field_->caretPosition(), 2);
    field_->setText("a much longer text");
    EXPECT_EQ(field_->caretPosition(), 2);
    // The caret is held to the length of the text, 18 characters.
    field_->setCaretPosition(99);
    EXPECT_EQ(field_->caretPosition(), 18);
    // Lowering the limit cuts the existing text and pulls the caret back from 18 to the new end.
    field_->setCharacterLimit(4);
    EXPECT_EQ(field_->text(), "a mu");
    EXPECT_EQ(field_->caretPosition(), 4);
}

}  // namespace
