#pragma once

#include "platform/engine/Handle.h"
#include "platform/widgets/IDragHandler.h"
#include "platform/widgets/IPointerDownHandler.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/UIEvent.h"

// A value between minValue and maxValue picked along the slider's rectangle. A press and a
// drag set the value from where the pointer is along the direction's axis, measured on the
// handle's parent rectangle, else the fill's parent, else the slider's own rectangle. The
// value is always clamped into the range (and rounded, halves to even, with wholeNumbers);
// onValueChanged runs whenever it changes, by the pointer, by setValue or by a range change.
// When set, the fill rectangle spans the anchors from the start to the value (a Filled image
// on it takes the fraction as its fillAmount) and the handle is anchored at the value.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return minValue_; }
    void setMinValue(float v);
    float maxValue() const { return maxValue_; }
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);
    Direction direction() const { return direction_; }
    void setDirection(Direction d);

    float value() const { return value_; }
    void setValue(float v) { set(v, true); }
    void SetValueWithoutNotify(float v) { set(v, false); }
    // Where the value lies in the range, 0 .. 1 (0 for an empty range).
    float normalizedValue() const;
    void setNormalizedValue(float t);

    UIEvent<float>& onValueChanged() { return onValueChanged_; }

    void setFillRect(RectTransform* fill);
    void setHandleRect(RectTransform* handle);
    RectTransform* fillRect() const { return fillRect_.get(); }
    RectTransform* handleRect() const { return handleRect_.get(); }

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

  private:
    void set(float v, bool notify);
    float clampValue(float v) const;
    void setFromPointer(const PointerEventData& event);
    void updateVisuals();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    UIEvent<float> onValueChanged_;
    Handle<RectTransform> fillRect_;
    Handle<RectTransform> handleRect_;
};
