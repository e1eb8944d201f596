/*
 * Finds a graphic's rectangle and root canvas, and from them answers whether it is drawn and
 * whether a pointer hits it.
 */
#include "platform/widgets/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

Canvas* Graphic::canvas() const {
    Canvas* found = nullptr;
    // Climbs to the top without stopping at a match, so the outermost canvas wins when they are
    // nested.
    for (Transform* t = gameObject() != nullptr ? transform() : nullptr; t != nullptr;
         t = t->parent()) {
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) {
            found = c;
        }
    }
    return found;
}

bool Graphic::visible() const {
    if (!isActiveAndEnabled()) {
        return false;
    }
    const Canvas* c = canvas();
    return c != nullptr && c->isActiveAndEnabled();
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    if (!raycastTarget_ || !isActiveAndEnabled()) {
        return false;
    }
    const RectTransform* rt = rectTransform();
    return rt != nullptr && rt->ContainsScreenPoint(screenPoint);
}

void Graphic::Awake() {
    // Called for its side effect: Of adds a missing RectTransform.
    rectTransform();
}
