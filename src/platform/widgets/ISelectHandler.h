#pragma once

// Implemented by a widget component that can be the event system's selected object (an input
// field takes the keyboard while selected). A press selects the nearest such component on the
// pressed widget or its parents, and deselects the previous one.
class ISelectHandler {
  public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};
