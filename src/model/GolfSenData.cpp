/*
 * Creates the motion ring once and then only moves through it, hands out its samples by slot and
 * empties them in place. Arming and disarming go through two atomics whose write order matters.
 * The direction and reason helpers leave locking to the caller.
 */
#include "model/GolfSenData.h"

#include <algorithm>

namespace _GolfLib {

GolfSenData::GolfSenData() {
    m_Move_Data.reserve(kMoveDataCount);
    for (int slot = 0; slot < kMoveDataCount; ++slot) {
        m_Move_Data.emplace_back(slot);
    }
}

void GolfSenData::Move_SetSlotNext() {
    // Load and store are separate steps, so this relies on one thread at a time advancing the
    // slot.
    const int next = m_Move_Slot.load(std::memory_order_relaxed) + 1;
    m_Move_Slot.store(next >= kMoveDataCount ? 0 : next, std::memory_order_relaxed);
}

GolfQuatData* GolfSenData::Move_GetData(int slot) {
    if (slot < 0 || slot >= kMoveDataCount) {
        return nullptr;
    }
    return &m_Move_Data[static_cast<std::size_t>(slot)];
}

const GolfQuatData* GolfSenData::Move_GetData(int slot) const {
    return const_cast<GolfSenData*>(this)->Move_GetData(slot);
}

// For example, -1 gives 9999 and 10000 gives 0.
int GolfSenData::Move_GetRangeSlot(int slot) {
    if (slot < 0) {
        return slot + kMoveDataCount;
    }
    if (slot > kMoveDataCount - 1) {
        return slot - kMoveDataCount;
    }
    return slot;
}

void GolfSenData::Ready_Disarm() {
    // The request is raised before the state drops, so a thread that acquires this 0 also sees the
    // request.
    m_Ready_Disarm.store(true, std::memory_order_release);
    m_Ready_State.store(0, std::memory_order_release);
}

void GolfSenData::Ready_Arm() {
    m_Ready_Disarm.store(false, std::memory_order_release);
    m_Ready_State.store(1, std::memory_order_release);
}

void GolfSenData::Move_DataClear() {
    // The mutex is not recursive, so the caller must not already hold it.
    const std::lock_guard lock(m_Lock);
    for (GolfQuatData& sample : m_Move_Data) {
        sample.SetClear();
    }
}

void GolfSenData::Ready_SetData(const Quaternion& q, const Vector3& pitchYawRoll,
                                const Vector3& pos) {
    m_Ready_Quaternion.Set(q);
    m_Ready_PitchYawRoll.Set(pitchYawRoll);
    m_Ready_Pos.Set(pos);
}

void GolfSenData::ShotDir_Clear() {
    m_ShotDir_Slot = 0;
    m_ShotDir_Data.fill(0);
}

void GolfSenData::ShotDir_SetAdd(float value) {
    // After a clear the first value lands in entry 1; entry 0 is filled last.
    m_ShotDir_Slot = m_ShotDir_Slot + 1 >= kShotDirCount ? 0 : m_ShotDir_Slot + 1;
    int sign = 0;
    if (value > 0.01f) {
        sign = 1;
    } else if (value < -0.01f) {
        sign = -1;
    }
    m_ShotDir_Data[static_cast<std::size_t>(m_ShotDir_Slot)] = sign;
}

int GolfSenData::ShotDir_GetCount(int direction) const {
    // Direction 0 also counts entries not written since the last clear.
    return static_cast<int>(std::count(m_ShotDir_Data.begin(), m_ShotDir_Data.end(), direction));
}

void GolfSenData::MissShotClear() {
    m_MissShot.fill(false);
}

void GolfSenData::LogReturn1Clear() {
    m_LogReturn1.fill(false);
}

}  // namespace _GolfLib
