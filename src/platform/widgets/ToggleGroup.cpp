/*
 * Holds a group's toggles through handles and switches the others off when one goes on; Toggle
 * calls in when it joins, leaves or changes.
 */
#include "platform/widgets/ToggleGroup.h"

#include <algorithm>

#include "platform/widgets/Toggle.h"

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    // Handles that no longer resolve are left out, so callers need no null check.
    for (const auto& h : toggles_) {
        if (Toggle* t = h.get()) {
            out.push_back(t);
        }
    }
    return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles()) {
        if (t->isOn()) {
            out.push_back(t);
        }
    }
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    // Dead handles are dropped first; registering the same toggle twice keeps one entry.
    std::erase_if(toggles_, [](const Handle<Toggle>& h) { return !h.exists(); });
    if (std::none_of(toggles_.begin(), toggles_.end(),
                     [t](const Handle<Toggle>& h) { return h.get() == t; })) {
        toggles_.emplace_back(t);
    }
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase_if(toggles_, [t](const Handle<Toggle>& h) { return !h.exists() || h.get() == t; });
}

bool ToggleGroup::AnyOtherOn(const Toggle* t) const {
    for (Toggle* other : toggles()) {
        if (other != t && other->isOn()) {
            return true;
        }
    }
    return false;
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool notify) {
    // toggles() returns a fresh list, so a listener that joins or leaves the group does not
    // disturb this loop.
    for (Toggle* other : toggles()) {
        if (other != t && other->isOn()) {
            // Another toggle is on now, so the group's rule lets this one go off.
            other->isOn_ = false;
            other->updateGraphic();
            if (notify) {
                other->onValueChanged_.Invoke(false);
            }
        }
    }
}
