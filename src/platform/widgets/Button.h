#pragma once

#include "platform/widgets/IPointerClickHandler.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/UIEvent.h"

// A button: onClick runs when a pointer goes down and comes up on it (on its graphics or
// those of its children, with nothing drawn above) while it is interactable and active.
class Button : public Selectable, public IPointerClickHandler {
  public:
    UIEvent<>& onClick() { return onClick_; }
    // What a click does: runs onClick when the button is interactable.
    void Press();

    void OnPointerClick(const PointerEventData& event) override;

  private:
    UIEvent<> onClick_;
};
