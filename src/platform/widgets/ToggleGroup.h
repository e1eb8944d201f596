#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Toggle;

// Keeps at most one of its toggles on (see Toggle::setGroup).
class ToggleGroup : public Component {
  public:
    // Whether the toggle that is on may be turned off, leaving none on.
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

    // The member toggles that are on.
    std::vector<Toggle*> ActiveToggles() const;
    std::vector<Toggle*> toggles() const;

  private:
    friend class Toggle;
    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    bool AnyOtherOn(const Toggle* t) const;
    // `t` was turned on: the others go off.
    void NotifyToggleOn(Toggle* t, bool notify);

    bool allowSwitchOff_ = false;
    std::vector<Handle<Toggle>> toggles_;
};
