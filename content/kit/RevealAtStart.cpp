/*
 * Disables just the Canvas component, not its object, so the controllers on it still get their
 * starts while nothing is drawn.
 */
#include "kit/RevealAtStart.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Canvas.h"

void RevealAtStart::Add(GameObject* canvasRoot) {
    Canvas* canvas = canvasRoot != nullptr ? canvasRoot->GetComponent<Canvas>() : nullptr;
    if (canvas == nullptr) {
        return;
    }
    canvas->setEnabled(false);
    canvasRoot->AddComponent<RevealAtStart>();
}

void RevealAtStart::Start() {
    if (auto* canvas = gameObject()->GetComponent<Canvas>()) {
        canvas->setEnabled(true);
    }
}
