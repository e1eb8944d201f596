/*
 * Routes clicks through Press, which skips onClick while not interactable.
 */
#include "platform/widgets/Button.h"

void Button::Press() {
    if (IsInteractable()) {
        onClick_.Invoke();
    }
}

void Button::OnPointerClick(const PointerEventData& /*event*/) {
    Press();
}
