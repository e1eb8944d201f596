#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Text;

// An alternative assignment row with five button groups, one per assignment type 0 to 4, each
// with a button per club slot.
class PopBlueTooth2Sub : public Component {
  public:
    static constexpr int kSlots = 5;

    int m_SenNum = 0;  // registry index of the row's sensor
    std::array<Handle<Text>, kSlots> m_Club1;
    std::array<Handle<Text>, kSlots> m_Club2;
    std::array<Handle<Text>, kSlots> m_Club3;
    std::array<Handle<Text>, kSlots> m_Club4;
    std::array<Handle<Text>, kSlots> m_Club5;

    // Type 0 to 4 respectively: the club slot gets this row's sensor, then the options are saved.
    void ButClick_Club1(int clubSlot) { Assign(0, clubSlot); }
    void ButClick_Club2(int clubSlot) { Assign(1, clubSlot); }
    void ButClick_Club3(int clubSlot) { Assign(2, clubSlot); }
    void ButClick_Club4(int clubSlot) { Assign(3, clubSlot); }
    void ButClick_Club5(int clubSlot) { Assign(4, clubSlot); }

  private:
    void Assign(int type, int clubSlot) const;
};
