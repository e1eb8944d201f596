#pragma once

#include <array>
#include <vector>

#include "model/GolfPosList.h"
#include "model/GolfReturn.h"
#include "model/GolfTee.h"
#include "platform/core/Vector3.h"

namespace _GolfLib {

// One hole of a course: par and lengths, and the geometry play reads. Points are world
// positions in metres (y up). The per-tee arrays are indexed by _GOLF_TEE. The hole loader
// overwrites the geometry each time the hole's scene is loaded; until then a hole keeps what its
// last load wrote.
struct GolfHole {
    static constexpr int kTeeSlots = 5;      // RED to BLACK
    static constexpr int kGatePosSlots = 4;  // gate 1, gate 2, gate 3, goal pole

    int m_Hole_Num = 1;  // 1-based
    int m_Hole_Par = 4;
    int m_Hole_Level = 3;
    std::array<float, kTeeSlots> m_HoleDist_Meter = {};      // m per tee
    std::array<float, kTeeSlots> m_HoleDist_Yard = {};       // yd per tee
    std::array<Vector3, kTeeSlots> m_ShotPos_Position = {};  // tee position per tee
    std::array<Vector3, kTeeSlots> m_ShotPos_TargetM = {};   // tee-shot aim point, men
    std::array<Vector3, kTeeSlots> m_ShotPos_TargetW = {};   // tee-shot aim point, women
    Vector3 m_HoleCup_Pos = {};
    Vector3 m_HoleCup_Average = {};  // cup-rim reference: distances to the hole start here
    std::vector<Vector3> m_InterPoint_PosList;  // dog-leg points
    float m_InterPoint_Distance = 0.0f;         // m, hole length along those points
    // Tee box per tee: right corner in m_Pos1, left corner in m_Pos2.
    std::array<GolfReturn, kTeeSlots> m_ShotBox_Pos = {};
    std::vector<GolfPosList> m_DropArea_DataList;  // one point list per drop area
    std::vector<Vector3> m_GuideLine_PosList;      // from the back tee to the cup
    Vector3 m_MiniMap_ImgHole = {};
    Vector3 m_MiniMap_ImgBule = {};
    Vector3 m_GreenMap_Center = {};
    Vector3 m_GreenMap_ImgHole = {};
    Vector3 m_GreenMap_ImgScale = {};
    Vector3 m_GreenMap_BoxSize = {};
    std::array<Vector3, kGatePosSlots> m_GateBall_GatePos = {};
    std::array<Vector3, 2> m_GateBall_StartGate = {};  // two corners of the start area
    // Side boxes of each gate (first and second side), two corners each.
    std::array<Vector3, 2> m_GateBall_GateDirBox11 = {};
    std::array<Vector3, 2> m_GateBall_GateDirBox12 = {};
    std::array<Vector3, 2> m_GateBall_GateDirBox21 = {};
    std::array<Vector3, 2> m_GateBall_GateDirBox22 = {};
    std::array<Vector3, 2> m_GateBall_GateDirBox31 = {};
    std::array<Vector3, 2> m_GateBall_GateDirBox32 = {};

    int Hole_GetNum() const { return m_Hole_Num; }
    void Hole_SetNum(int num) { m_Hole_Num = num; }
    int Hole_GetPar() const { return m_Hole_Par; }
    void Hole_SetPar(int par) { m_Hole_Par = par; }
    int Hole_GetLevel() const { return m_Hole_Level; }
    void Hole_SetLevel(int level) { m_Hole_Level = level; }

    // Tee position of slot 0 to 4; (0, 0, 0) for any other slot, and a set there is ignored.
    Vector3 ShotPos_GetPosition(int slot) const;
    Vector3 ShotPos_GetPosition(_GOLF_TEE tee) const {
        return ShotPos_GetPosition(static_cast<int>(tee));
    }
    void ShotPos_SetPosition(int slot, const Vector3& pos);

    // Tee-shot aim point from the men's or the women's table. RED, YELLOW, BLUE and BLACK take
    // their own slots; WHITE and any other value take the WHITE slot.
    Vector3 ShotPos_GetTarget(bool man, int tee) const;
    Vector3 ShotPos_GetTarget(bool man, _GOLF_TEE tee) const {
        return ShotPos_GetTarget(man, static_cast<int>(tee));
    }

    const Vector3& HoleCup_GetPos() const { return m_HoleCup_Pos; }
    void HoleCup_SetPos(const Vector3& pos) { m_HoleCup_Pos = pos; }
    const Vector3& HoleCup_GetAverage() const { return m_HoleCup_Average; }
    void HoleCup_SetAverage(const Vector3& pos) { m_HoleCup_Average = pos; }

    // Gate n, 0 to 3 (gate 1, 2, 3, goal pole); (0, 0, 0) for any other n, and a set there is
    // ignored.
    Vector3 GateBall_GetGatePos(int n) const;
    void GateBall_SetGatePos(int n, const Vector3& pos);

    // The point lies in the start area on the ground: x between the two corners' x and z between
    // their z, borders included, corners in either order; y is ignored.
    bool GateBall_CheckStartDrop(const Vector3& pos) const;
};

}  // namespace _GolfLib
