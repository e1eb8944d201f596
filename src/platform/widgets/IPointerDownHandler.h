#pragma once

#include "platform/widgets/PointerEventData.h"

// Implemented by a widget component that wants to know when a pointer goes down on it. The event
// system sends it to the nearest such enabled component on the topmost widget object under the
// pointer or on one of its parents.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};
