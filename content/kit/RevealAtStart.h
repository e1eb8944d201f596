#pragma once

#include "platform/engine/Component.h"

class GameObject;

// Keeps a freshly built canvas from being drawn until its controllers have filled it: the
// canvas is switched off when this is added and back on at this component's start, which runs
// after the starts of the components added before it. So a popup or banner never shows its
// blank widgets for a frame.
class RevealAtStart : public Component {
  public:
    // Adds the keeper to a canvas object built with its controllers already added.
    static void Add(GameObject* canvasRoot);

    void Start() override;
};
