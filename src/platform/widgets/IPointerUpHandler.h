#pragma once

#include "platform/widgets/PointerEventData.h"

// Implemented by a widget component that wants to know when a pointer that went down on it is
// released (wherever it is then). The event system sends it to the nearest such enabled component
// on the topmost widget object under the pointer or on one of its parents.
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};
