/*
 * Keeps a value within a range and mirrors it in the anchors of a fill and a handle rectangle. A
 * press or drag is turned into a fraction along an area and then into a value. Pointer input, the
 * value setters and range changes all end in set(), which stores the value, moves the parts and
 * notifies last, so listeners see the finished state.
 */
#include "platform/widgets/Slider.h"

#include <algorithm>

#include "platform/core/Mathf.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

namespace {

bool IsReversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}

bool IsVertical(Slider::Direction d) {
    return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom;
}

}  // namespace

float Slider::clampValue(float v) const {
    // Only NaN differs from itself. Stored, it would make each later set() count as a change, even
    // with NaN again.
    if (v != v) {
        v = minValue_;
    }
    // The bounds are sorted, so a range given backwards, such as 10 to 0, still clamps to 0 .. 10.
    v = Mathf::Clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? Mathf::Round(v) : v;
}

void Slider::set(float v, bool notify) {
    const float next = clampValue(v);
    const bool changed = next != value_;
    value_ = next;
    // Runs even when the value stays the same, because a new range moves the parts: 5 lies at 0.5
    // in 0 .. 10 but at 0.25 in 0 .. 20.
    updateVisuals();
    if (changed && notify) {
        onValueChanged_.Invoke(value_);
    }
}

void Slider::setMinValue(float v) {
    // The value is clamped at once, against the old maximum. Going from 0 .. 1 to 10 .. 20 with
    // value 0.5, this call clamps to 1 .. 10 and gives 1; setMaxValue(20) then gives 10, with a
    // notification each time.
    minValue_ = v;
    set(value_, true);
}

void Slider::setMaxValue(float v) {
    maxValue_ = v;
    set(value_, true);
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    set(value_, true);
}

void Slider::setDirection(Direction d) {
    direction_ = d;
    updateVisuals();
}

float Slider::normalizedValue() const {
    if (minValue_ == maxValue_) {
        return 0.0f;
    }
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::setNormalizedValue(float t) {
    setValue(Mathf::Lerp(minValue_, maxValue_, t));
}

void Slider::setFillRect(RectTransform* fill) {
    fillRect_ = Handle<RectTransform>(fill);
    updateVisuals();
}

void Slider::setHandleRect(RectTransform* handle) {
    handleRect_ = Handle<RectTransform>(handle);
    updateVisuals();
}

void Slider::updateVisuals() {
    const int axis = IsVertical(direction_) ? 1 : 0;
    const float t = normalizedValue();
    // Changes the sliding axis alone, so the anchors across it keep their setting.
    const auto put = [axis](Vector2 v, float f) {
        (axis == 0 ? v.x : v.y) = f;
        return v;
    };
    if (RectTransform* fill = fillRect_.get()) {
        auto* image = fill->gameObject()->GetComponent<Image>();
        // A Filled image shows the fraction itself, so its rectangle spans the full axis;
        // shortening that too would apply the fraction twice.
        if (image != nullptr && image->type() == Image::Type::Filled) {
            image->setFillAmount(t);
            fill->setAnchorMin(put(fill->anchorMin(), 0.0f));
            fill->setAnchorMax(put(fill->anchorMax(), 1.0f));
        } else if (IsReversed(direction_)) {
            // At t = 0.25 a reversed fill spans 0.75 .. 1, and the handle below sits at 0.75.
            fill->setAnchorMin(put(fill->anchorMin(), 1.0f - t));
            fill->setAnchorMax(put(fill->anchorMax(), 1.0f));
        } else {
            fill->setAnchorMin(put(fill->anchorMin(), 0.0f));
            fill->setAnchorMax(put(fill->anchorMax(), t));
        }
    }
    if (RectTransform* handle = handleRect_.get()) {
        const float at = IsReversed(direction_) ? 1.0f - t : t;
        handle->setAnchorMin(put(handle->anchorMin(), at));
        handle->setAnchorMax(put(handle->anchorMax(), at));
    }
}

void Slider::setFromPointer(const PointerEventData& event) {
    if (!IsInteractable()) {
        return;
    }
    RectTransform* area = rectTransform();
    if (area == nullptr) {
        return;
    }
    // Anchors are fractions of the parent's rectangle, so measuring there puts the handle where
    // the pointer is.
    if (RectTransform* h = handleRect_.get(); h != nullptr && h->parentRectTransform() != nullptr) {
        area = h->parentRectTransform();
    } else if (RectTransform* f = fillRect_.get();
               f != nullptr && f->parentRectTransform() != nullptr) {
        area = f->parentRectTransform();
    }
    const auto local = area->ScreenPointToLocalPoint(event.position);
    if (!local) {
        return;
    }
    // Both rect() and the local point have their origin at the pivot. With width 200 and pivot
    // 0.5, x runs from -100 to 100, and a point at 50 gives 0.75, or 0.25 when reversed.
    const Rect r = area->rect();
    const float t = IsVertical(direction_) ? Mathf::InverseLerp(r.yMin(), r.yMax(), local->y)
                                           : Mathf::InverseLerp(r.xMin(), r.xMax(), local->x);
    setNormalizedValue(IsReversed(direction_) ? 1.0f - t : t);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    setFromPointer(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    setFromPointer(event);
}
