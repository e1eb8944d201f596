#pragma once

#include "platform/engine/Handle.h"
#include "platform/widgets/IPointerClickHandler.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/UIEvent.h"

class Graphic;
class ToggleGroup;

// An on/off switch flipped by a click. The check graphic, when set, is enabled exactly while the
// toggle is on. In a group, turning one on turns the others off; the last one on cannot be
// turned off unless the group allows it. onValueChanged runs on every change of isOn.
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    bool isOn() const { return isOn_; }
    void setIsOn(bool on) { set(on, true); }
    UIEvent<bool>& onValueChanged() { return onValueChanged_; }

    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* check);
    ToggleGroup* group() const { return group_.get(); }
    // Joins `group` (null: none), leaving the previous one.
    void setGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData& event) override;
    void OnDestroy() override;

  private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void updateGraphic();

    bool isOn_ = true;
    UIEvent<bool> onValueChanged_;
    Handle<Graphic> graphic_;
    Handle<ToggleGroup> group_;
};
