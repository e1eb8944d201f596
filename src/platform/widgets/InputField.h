#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Handle.h"
#include "platform/widgets/IPointerDownHandler.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/UIEvent.h"

class Graphic;
class Text;

// A one-line text the player edits. A press on it (or Select / ActivateInputField) gives it the
// keyboard with the caret at the end; while focused, each frame's typed text (Input's
// inputString) goes in at the caret, Backspace and Delete remove the character before or
// after it, the arrow keys, Home and End move it, and Return or keypad Enter ends the edit.
// A press elsewhere ends it too (the field is deselected). Ending runs onEndEdit with the
// text; every change of the text runs onValueChanged. Caret and limit count characters (UTF-8
// code points); control characters in typed text are ignored. Disabling the field drops the
// keyboard without onEndEdit.
//
// The text widget, when set, shows the text; the placeholder, when set, is enabled exactly
// while the text is empty.
class InputField : public Selectable, public IPointerDownHandler {
  public:
    const std::string& text() const { return text_; }
    // Cut to the character limit; the caret stays within the text.
    void setText(std::string text) { set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { set(std::move(text), false); }
    // Characters at most; 0 for no limit (negative values count as 0).
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit);

    // Characters before the caret, 0 .. length.
    int caretPosition() const { return caret_; }
    void setCaretPosition(int position);
    void MoveTextStart() { setCaretPosition(0); }
    void MoveTextEnd();

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit (onEndEdit runs) when focused; nothing otherwise.
    void DeactivateInputField();

    // Typing: inserts at the caret as far as the limit allows, then moves the caret past it.
    void InsertText(std::string_view utf8);
    void DeleteBackward();
    void DeleteForward();

    UIEvent<std::string>& onValueChanged() { return onValueChanged_; }
    UIEvent<std::string>& onEndEdit() { return onEndEdit_; }

    Text* textComponent() const { return textComponent_.get(); }
    void setTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Graphic* placeholder);

    void Update() override;
    void OnDisable() override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerDown(const PointerEventData& event) override;

  private:
    void set(std::string text, bool notify);
    void updateDisplay();

    std::string text_;
    int characterLimit_ = 0;
    int caret_ = 0;
    bool focused_ = false;
    UIEvent<std::string> onValueChanged_;
    UIEvent<std::string> onEndEdit_;
    Handle<Text> textComponent_;
    Handle<Graphic> placeholder_;
};
