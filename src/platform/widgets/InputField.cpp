/*
 * Edits a line of text by character position. Each change of the text goes through set, which cuts
 * it to the limit, keeps the caret inside, refreshes the widgets and then notifies. Update turns
 * the frame's keys into those edits while the field is focused; ActivateInputField and
 * DeactivateInputField open and close that state.
 */
#include "platform/widgets/InputField.h"

#include <algorithm>

#include "platform/core/Utf8.h"
#include "platform/input/Input.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Text.h"

void InputField::set(std::string text, bool notify) {
    if (characterLimit_ > 0) {
        text = std::string(Utf8::Prefix(text, characterLimit_));
    }
    // Compared after the cut: with limit 3 and text abc, setting abcd changes nothing and
    // onValueChanged stays silent.
    const bool changed = text != text_;
    text_ = std::move(text);
    caret_ = std::min(caret_, Utf8::Length(text_));
    updateDisplay();
    if (changed && notify) {
        onValueChanged_.Invoke(text_);
    }
}

void InputField::setCharacterLimit(int limit) {
    characterLimit_ = std::max(limit, 0);
    set(text_, true);
}

void InputField::setCaretPosition(int position) {
    caret_ = std::clamp(position, 0, Utf8::Length(text_));
}

void InputField::MoveTextEnd() {
    caret_ = Utf8::Length(text_);
}

void InputField::ActivateInputField() {
    // One press can arrive through both OnSelect and OnPointerDown; the second call finds the
    // field focused and leaves the caret alone.
    if (!IsInteractable() || focused_) {
        return;
    }
    focused_ = true;
    MoveTextEnd();
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Lowered first: an onEndEdit listener may deactivate the field again.
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::InsertText(std::string_view utf8) {
    std::string typed;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = Utf8::Next(utf8, pos);
        if (cp >= 0x20 && cp != 0x7F) {
            Utf8::Append(typed, cp);
        }
    }
    int count = Utf8::Length(typed);
    if (characterLimit_ > 0) {
        // A limit of 10 with 8 characters present leaves room for 2 of 5 typed; a full field gives
        // 0 and nothing is inserted.
        count = std::min(count, characterLimit_ - Utf8::Length(text_));
    }
    if (count <= 0) {
        return;
    }
    std::string next = text_;
    // The caret counts characters but the string is indexed in bytes: in éa, caret 1 is byte 2.
    next.insert(Utf8::ByteOffset(text_, caret_), Utf8::Prefix(typed, count));
    // Moved before set, so that onValueChanged listeners read the new caret.
    caret_ += count;
    set(std::move(next), true);
}

void InputField::DeleteBackward() {
    if (caret_ <= 0) {
        return;
    }
    // In aé with the caret at 2, from is 1 and to is 3, so both bytes of é go.
    const std::size_t from = Utf8::ByteOffset(text_, caret_ - 1);
    const std::size_t to = Utf8::ByteOffset(text_, caret_);
    std::string next = text_;
    next.erase(from, to - from);
    --caret_;
    set(std::move(next), true);
}

void InputField::DeleteForward() {
    if (caret_ >= Utf8::Length(text_)) {
        return;
    }
    const std::size_t from = Utf8::ByteOffset(text_, caret_);
    const std::size_t to = Utf8::ByteOffset(text_, caret_ + 1);
    std::string next = text_;
    next.erase(from, to - from);
    set(std::move(next), true);
}

void InputField::setTextComponent(Text* text) {
    textComponent_ = Handle<Text>(text);
    updateDisplay();
}

void InputField::setPlaceholder(Graphic* placeholder) {
    placeholder_ = Handle<Graphic>(placeholder);
    updateDisplay();
}

void InputField::updateDisplay() {
    if (Text* shown = textComponent_.get()) {
        shown->setText(text_);
    }
    if (Graphic* p = placeholder_.get()) {
        p->setEnabled(text_.empty());
    }
}

void InputField::Update() {
    if (!focused_) {
        return;
    }
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // Typed text goes in before the keys act, and Return is tested last, so onEndEdit gets what
    // was typed in the same frame.
    InsertText(Input::inputString());
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        DeleteBackward();
    }
    if (Input::GetKeyDown(KeyCode::Delete)) {
        DeleteForward();
    }
    if (Input::GetKeyDown(KeyCode::LeftArrow)) {
        setCaretPosition(caret_ - 1);
    }
    if (Input::GetKeyDown(KeyCode::RightArrow)) {
        setCaretPosition(caret_ + 1);
    }
    if (Input::GetKeyDown(KeyCode::Home)) {
        MoveTextStart();
    }
    if (Input::GetKeyDown(KeyCode::End)) {
        MoveTextEnd();
    }
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        DeactivateInputField();
    }
}

void InputField::OnDisable() {
    // Cleared directly, as DeactivateInputField would run the onEndEdit listeners.
    focused_ = false;
}

void InputField::OnSelect() {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnPointerDown(const PointerEventData& /*event*/) {
    ActivateInputField();
}
