/*
 * Holds the ten player records for as long as the manager lives and hands out pointers into them.
 * Both play-user getters go through the slot lookup, whose range test turns an idle slot of -1
 * into null, so callers test the result.
 */
#include "model/GolfUserMgr.h"

#include <algorithm>

namespace _GolfLib {

GolfUserMgr::GolfUserMgr() {
    for (int i = 0; i < GolfDef::USER_MAX; ++i) {
        m_UserData[static_cast<std::size_t>(i)].m_Slot = i;
    }
}

// The atomic slot is read once and passed by value, so the range test and the indexing see the
// same number.
GolfUser* GolfUserMgr::UserData_GetPlayUser() {
    return UserData_GetSlot(m_UserPlay_Slot);
}

const GolfUser* GolfUserMgr::UserData_GetPlayUser() const {
    return UserData_GetSlot(m_UserPlay_Slot);
}

GolfUser* GolfUserMgr::UserData_GetSlot(int slot) {
    if (slot < 0 || slot >= GolfDef::USER_MAX) {
        return nullptr;
    }
    return &m_UserData[static_cast<std::size_t>(slot)];
}

const GolfUser* GolfUserMgr::UserData_GetSlot(int slot) const {
    if (slot < 0 || slot >= GolfDef::USER_MAX) {
        return nullptr;
    }
    return &m_UserData[static_cast<std::size_t>(slot)];
}

int GolfUserMgr::UserData_GetEnableStateCount() const {
    return static_cast<int>(std::count_if(m_UserData.begin(), m_UserData.end(),
                                          [](const GolfUser& u) { return u.m_Enable_Play; }));
}

// Touches the records only; the previous, current and next slot numbers keep their values.
void GolfUserMgr::ClearAll() {
    for (GolfUser& user : m_UserData) {
        user.ClearAll();
    }
}

void GolfUserMgr::ClearHole() {
    for (GolfUser& user : m_UserData) {
        user.ClearHole();
    }
}

}  // namespace _GolfLib
