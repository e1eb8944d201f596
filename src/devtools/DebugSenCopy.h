#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/GolfQuatData.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace _GolfLib {
struct GolfSenData;
}

// What one developer page reads of the motion record in one drawing pass, copied at once under
// the record's lock, so the page never sees a sample, a marker or the address pose half
// written by the sensor worker: the markers, the address pose, the stored line angles and the
// ring samples at base + from .. base + to, each slot brought into the ring.
struct DebugSenCopy {
    // The slot the samples count from.
    enum class Base { Impact2, UpDown };

    int m_Ready_State = 0;
    int m_HitNum_Impact1 = 0;
    int m_HitNum_Impact2 = 0;
    int m_HitNum_Impact3 = 0;
    int m_HitNum_UpDown = 0;
    int m_HitNum_ImpactEx = 0;
    Vector3 m_Ready_PitchYawRoll = {};  // degrees, the worker's address pose
    Quaternion m_Ready_QuaternionInverse = Quaternion::identity();
    std::array<float, 20> m_LineAngleTop{};
    int m_Base = 0;  // the base slot as the record gave it
    int m_From = 0;  // offset of m_Samples[0] from the base
    // One entry per offset; none where the slot lies outside the ring even after one wrap.
    std::vector<std::optional<_GolfLib::GolfQuatData>> m_Samples;

    static DebugSenCopy Take(const _GolfLib::GolfSenData& data, Base base, int from, int to);

    // The ring slot at base + offset, brought once into the ring.
    int SlotAt(int offset) const;
    // The copied sample at base + offset; null when missing or not copied.
    const _GolfLib::GolfQuatData* At(int offset) const;
};
