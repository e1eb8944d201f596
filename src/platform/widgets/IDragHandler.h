#pragma once

#include "platform/widgets/PointerEventData.h"

// Implemented by a widget component that follows a pointer moving while held down on it. The
// drag begins at the first movement after the press, OnDrag follows every movement, and it ends
// when the pointer is released.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData& /*event*/) {}
};
