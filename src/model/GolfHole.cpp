/*
 * Reads and writes a hole's tee and gate positions by slot number, with range checks, and tests
 * points against the gateball start area.
 */
#include "model/GolfHole.h"

#include <algorithm>

namespace _GolfLib {

namespace {

// Sorts the ends itself: Between(5, 2, 3) tests 2 <= 3 <= 5.
bool Between(float a, float b, float x) {
    return std::min(a, b) <= x && x <= std::max(a, b);
}

}  // namespace

Vector3 GolfHole::ShotPos_GetPosition(int slot) const {
    // Has to come before the cast to size_t, where -1 would turn into a huge index.
    if (slot < 0 || slot >= kTeeSlots) {
        return Vector3::zero();
    }
    return m_ShotPos_Position[static_cast<std::size_t>(slot)];
}

void GolfHole::ShotPos_SetPosition(int slot, const Vector3& pos) {
    if (slot < 0 || slot >= kTeeSlots) {
        return;
    }
    m_ShotPos_Position[static_cast<std::size_t>(slot)] = pos;
}

Vector3 GolfHole::ShotPos_GetTarget(bool man, int tee) const {
    // Moves off WHITE only for the tees listed below, so the table lookup needs no range check of
    // its own.
    int slot = static_cast<int>(_GOLF_TEE::WHITE);
    switch (static_cast<_GOLF_TEE>(tee)) {
        case _GOLF_TEE::RED:
        case _GOLF_TEE::YELLOW:
        case _GOLF_TEE::BLUE:
        case _GOLF_TEE::BLACK:
            slot = tee;
            break;
        default:
            break;
    }
    const auto& table = man ? m_ShotPos_TargetM : m_ShotPos_TargetW;
    return table[static_cast<std::size_t>(slot)];
}

Vector3 GolfHole::GateBall_GetGatePos(int n) const {
    if (n < 0 || n >= kGatePosSlots) {
        return Vector3::zero();
    }
    return m_GateBall_GatePos[static_cast<std::size_t>(n)];
}

void GolfHole::GateBall_SetGatePos(int n, const Vector3& pos) {
    if (n < 0 || n >= kGatePosSlots) {
        return;
    }
    m_GateBall_GatePos[static_cast<std::size_t>(n)] = pos;
}

// Corners (2, 0, 8) and (6, 0, 3) accept (4, 9, 5), since 2 <= 4 <= 6 and 3 <= 5 <= 8. If both
// corners coincide, only that x and z pass.
bool GolfHole::GateBall_CheckStartDrop(const Vector3& pos) const {
    const Vector3& a = m_GateBall_StartGate[0];
    const Vector3& b = m_GateBall_StartGate[1];
    return Between(a.x, b.x, pos.x) && Between(a.z, b.z, pos.z);
}

}  // namespace _GolfLib
