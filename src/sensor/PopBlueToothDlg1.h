#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Text;

// A club-slot row of the sensor assignment popup: one registered sensor and a mark per club
// slot (driver, wood, iron, wedge, putter) that the club-slot assignment (type 0) gives it.
class PopBlueToothDlg1 : public Component {
  public:
    static constexpr int kSlots = 5;

    int m_SenerNum = 0;  // registry index of the row's sensor
    Handle<Text> m_SenerName;
    std::array<Handle<Text>, kSlots> m_ClubName;
    std::array<Handle<Text>, kSlots> m_ClubIcon;  // "◈" when the slot uses this sensor

    void Update() override;
    // Gives club slot 0 to 4 this row's sensor, then saves the options.
    void ButClick_Club(int clubSlot);
};
