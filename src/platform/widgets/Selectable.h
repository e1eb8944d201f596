#pragma once

#include "platform/engine/Component.h"
#include "platform/widgets/ISelectHandler.h"

class RectTransform;

// Base of the widgets a player operates (buttons, sliders, toggles, input fields). A widget
// that is not interactable, disabled or on an inactive object ignores the pointer; it still
// catches the pointer through its graphics, so nothing below it reacts either.
class Selectable : public Component, public ISelectHandler {
  public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    // Interactable, enabled and on an object active in the hierarchy.
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

    // The object's RectTransform, added when missing; null before the widget is attached.
    RectTransform* rectTransform() const;
    // Makes this the event system's selected widget (an input field starts editing).
    void Select();

    void Awake() override;

  private:
    bool interactable_ = true;
};
