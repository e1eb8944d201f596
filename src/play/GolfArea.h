#pragma once

#include "platform/core/Vector3.h"
#include "play/GolfAreaCode.h"

namespace _GolfLib {

// The answer of a terrain query: whether a terrain surface was found, where, its normal and
// its surface code (_GOLF_AREA). A record with m_Return false means "no surface".
struct GolfArea {
    bool m_Return = false;
    Vector3 m_Pos = Vector3::zero();  // hit point, world, m
    int m_Area = static_cast<int>(_GOLF_AREA::NO);
    Vector3 m_Normal = Vector3::up();  // surface normal at the hit

    bool GetReturn() const { return m_Return; }
    void SetReturn(bool value) { m_Return = value; }
    const Vector3& GetPos() const { return m_Pos; }
    void SetPos(const Vector3& pos) { m_Pos = pos; }
    int GetArea() const { return m_Area; }
    void SetArea(int area) { m_Area = area; }
    const Vector3& GetNormal() const { return m_Normal; }
    void SetNormal(const Vector3& normal) { m_Normal = normal; }

    // The area is FAIR or ROUGH.
    bool CheckArea_FairRough() const;
    // The area is GREEN.
    bool CheckArea_Green() const;
    // The slope is under 10 degrees: the angle between the normal and the up axis is below
    // 10 degrees; a zero normal counts as flat.
    bool CheckArea_Normal() const;
};

}  // namespace _GolfLib
