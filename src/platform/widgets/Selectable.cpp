/*
 * Gives a widget its rectangle on waking and lets it claim the event system's selection while it
 * is interactable.
 */
#include "platform/widgets/Selectable.h"

#include "platform/widgets/EventSystem.h"
#include "platform/widgets/RectTransform.h"

RectTransform* Selectable::rectTransform() const {
    return RectTransform::Of(gameObject());
}

void Selectable::Select() {
    if (IsInteractable()) {
        EventSystem::current().SetSelected(this);
    }
}

void Selectable::Awake() {
    rectTransform();
}
