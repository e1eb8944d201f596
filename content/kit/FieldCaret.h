#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class InputField;
class Text;

// The caret of a text field: a thin bar at the end of the typed text, blinking while the field
// has the keyboard and hidden otherwise. The field's text is centred, so the bar stands half
// the text's width right of the middle.
class FieldCaret : public Component {
  public:
    static constexpr float kBlink = 0.5f;  // s shown, then as long hidden

    // Adds a caret bar of `height` to the field; its text widget is `text`.
    static FieldCaret* Add(InputField* field, Text* text, float height);

    void Update() override;

  private:
    Handle<InputField> m_Field;
    Handle<Text> m_Text;
    Handle<GameObject> m_Bar;
    float m_Time = 0.0f;  // s since the field took the keyboard
};
