/*
 * Copies the markers, the address pose and a window of ring samples out of the live motion record
 * while holding its lock. After Take returns, SlotAt and At work on the copy alone and need no
 * lock.
 */
#include "devtools/DebugSenCopy.h"

#include <mutex>

#include "model/GolfSenData.h"

using _GolfLib::GolfQuatData;
using _GolfLib::GolfSenData;

DebugSenCopy DebugSenCopy::Take(const GolfSenData& data, Base base, int from, int to) {
    DebugSenCopy c;
    const std::lock_guard lock(data.m_Lock);
    c.m_Ready_State = data.m_Ready_State.load();
    c.m_HitNum_Impact1 = data.m_HitNum_Impact1.load();
    c.m_HitNum_Impact2 = data.m_HitNum_Impact2.load();
    c.m_HitNum_Impact3 = data.m_HitNum_Impact3.load();
    c.m_HitNum_UpDown = data.m_HitNum_UpDown.load();
    c.m_HitNum_ImpactEx = data.m_HitNum_ImpactEx.load();
    c.m_Ready_PitchYawRoll = data.m_Ready_PitchYawRoll.Get();
    c.m_Ready_QuaternionInverse = data.m_Ready_QuaternionInverse.Get();
    c.m_LineAngleTop = data.m_LineAngleTop;
    c.m_Base = base == Base::Impact2 ? c.m_HitNum_Impact2 : c.m_HitNum_UpDown;
    c.m_From = from;
    for (int k = from; k <= to; ++k) {
        const GolfQuatData* s = data.Move_GetData(GolfSenData::Move_GetRangeSlot(c.m_Base + k));
        // A missing sample still takes an entry, because At finds samples by position.
        c.m_Samples.push_back(s != nullptr ? std::optional<GolfQuatData>(*s) : std::nullopt);
    }
    return c;
}

int DebugSenCopy::SlotAt(int offset) const {
    return GolfSenData::Move_GetRangeSlot(m_Base + offset);
}

const GolfQuatData* DebugSenCopy::At(int offset) const {
    // With m_From = -7, offset 0 is entry 7. The pointer returned leads into m_Samples and lasts
    // only as long as this copy is left unchanged.
    const int i = offset - m_From;
    if (i < 0 || i >= static_cast<int>(m_Samples.size()) ||
        !m_Samples[static_cast<std::size_t>(i)].has_value()) {
        return nullptr;
    }
    return &*m_Samples[static_cast<std::size_t>(i)];
}
