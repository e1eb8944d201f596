#pragma once

#include <array>
#include <atomic>

#include "model/GolfDef.h"
#include "model/GolfUser.h"

namespace _GolfLib {

// The player table: ten slots and the previous, current and next player (-1 for none).
// The current slot is an atomic because the sensor worker thread asks for the play user.
struct GolfUserMgr {
    int m_UserPlay_Prev = -1;                            // slot that played before
    std::atomic<int> m_UserPlay_Slot{-1};                // slot whose turn it is
    int m_UserPlay_Next = -1;                            // slot that plays next
    std::array<GolfUser, GolfDef::USER_MAX> m_UserData;  // record i has m_Slot i

    GolfUserMgr();

    // The player in turn, or none when the current slot is outside 0 to 9.
    GolfUser* UserData_GetPlayUser();
    const GolfUser* UserData_GetPlayUser() const;
    // Record n, or none outside 0 to 9.
    GolfUser* UserData_GetSlot(int slot);
    const GolfUser* UserData_GetSlot(int slot) const;
    // How many records take part in the current game.
    int UserData_GetEnableStateCount() const;

    int UserPlay_GetPrev() const { return m_UserPlay_Prev; }
    int UserPlay_GetSlot() const { return m_UserPlay_Slot; }
    int UserPlay_GetNext() const { return m_UserPlay_Next; }
    void UserPlay_SetPrev(int slot) { m_UserPlay_Prev = slot; }
    void UserPlay_SetSlot(int slot) { m_UserPlay_Slot = slot; }
    void UserPlay_SetNext(int slot) { m_UserPlay_Next = slot; }

    // GolfUser::ClearAll, ClearCourse and ClearHole on all ten records.
    void ClearAll();
    void ClearCourse() {}
    void ClearHole();
};

}  // namespace _GolfLib
