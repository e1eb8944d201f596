/*
 * Flips a toggle and keeps its check graphic, group and listeners in step; clicks and setIsOn both
 * go through set().
 */
#include "platform/widgets/Toggle.h"

#include "platform/widgets/Graphic.h"
#include "platform/widgets/ToggleGroup.h"

void Toggle::set(bool on, bool notify) {
    ToggleGroup* g = group_.get();
    if (g != nullptr && isActiveAndEnabled()) {
        if (!on && isOn_ && !g->allowSwitchOff() && !g->AnyOtherOn(this)) {
            on = true;  // the group keeps one toggle on
        }
    }
    // A refused switch-off also ends here, since it was turned back into true, so no listener
    // runs.
    if (on == isOn_) {
        return;
    }
    isOn_ = on;
    updateGraphic();
    // The others go off, and their listeners run, before this toggle's own listeners do.
    if (on && g != nullptr) {
        g->NotifyToggleOn(this, notify);
    }
    if (notify) {
        onValueChanged_.Invoke(isOn_);
    }
}

void Toggle::updateGraphic() {
    if (Graphic* check = graphic_.get()) {
        check->setEnabled(isOn_);
    }
}

void Toggle::setGraphic(Graphic* check) {
    graphic_ = Handle<Graphic>(check);
    updateGraphic();
}

void Toggle::setGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get(); old != nullptr && old != group) {
        old->UnregisterToggle(this);
    }
    group_ = Handle<ToggleGroup>(group);
    if (group != nullptr) {
        group->RegisterToggle(this);
        // A toggle that joins while on wins: the member that was on goes off and its listeners are
        // told.
        if (isOn_) {
            group->NotifyToggleOn(this, true);
        }
    }
}

void Toggle::OnPointerClick(const PointerEventData& /*event*/) {
    if (IsInteractable()) {
        setIsOn(!isOn_);
    }
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) {
        g->UnregisterToggle(this);
    }
}
