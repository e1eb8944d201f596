#pragma once

#include "model/GolfHole.h"

namespace _GolfFunction {

// The marker readers of a hole scene: after the loader has added the hole scene, each reader
// finds its named marker objects (paths such as "21_TERRAIN/Gate01") and copies what they say
// into the hole record and the scene-object registry (GolfDocment::gObjectMgr); the derived
// values (cup, hole length, guide line, gateball start area and gate direction boxes) are
// worked out here too. A missing marker leaves its value as it was. The loader calls the
// readers in the order of ReadAll.
class GolfFunction_HoleMarker {
  public:
    static constexpr float kStartAreaMargin = 0.4f;  // m around gate 1 and the start point
    static constexpr float kGateHalfWidth = 0.11f;   // m, half the 22 cm gate
    static constexpr float kGateBoxDepth = 0.3f;     // m of a direction box beside the gate
    static constexpr float kGateBoxHalfHeight = 1.0f;

    // Every reader, in the loader's order.
    void ReadAll(_GolfLib::GolfHole& hole) const;

    // "21_TERRAIN" and its "Terrain", "Cycle", "Cycle3", "Cycle4", "Cycle5" into the registry
    // (none for a missing one).
    void FindObject_Terrain(_GolfLib::GolfHole& hole) const;
    // The cup from "21_TERRAIN/Holecup", else "21_TERRAIN/Terrain/Holecup".
    void FindObject_HoleCup(_GolfLib::GolfHole& hole) const;
    // Tee positions from "04_TEE_SHOT_POS/P_Red" .. "P_Black".
    void FindObject_ShotPos(_GolfLib::GolfHole& hole) const;
    // Tee-shot aim points from "05_TEE_SHOT_DIR/D_*" (men) and "WD_*" (women).
    void FindObject_ShotDir(_GolfLib::GolfHole& hole) const;
    // Intermediate points "03_HOLE_IP/Pos1", "Pos2" and the hole length along them.
    void FindObject_HoleIP(_GolfLib::GolfHole& hole) const;
    // Tee boxes "06_TEE_SHOT_BOX/B_<COLOUR>/Right" and "Left" (all zero first).
    void FindObject_ShotBox(_GolfLib::GolfHole& hole) const;
    // The hole's sky onto the main camera; the hole's own "09_CAMERA" is destroyed.
    void FindObject_Camera(_GolfLib::GolfHole& hole) const;
    // Drop areas: each child of "11_DROP" that has children is one area of their positions.
    void FindObject_DropPos(_GolfLib::GolfHole& hole) const;
    // Guide line: BLACK tee, "12_GUIDE/GP_00" .. "GP_09" that exist, cup.
    void FindObject_GuidePos(_GolfLib::GolfHole& hole) const;
    // Local positions of "14_GREEN_MAP/Center", "ImageHole", "Boxsize".
    void FindObject_GreenMap(_GolfLib::GolfHole& hole) const;
    // Local positions of "15_MINI_MAP/ImageHole", "ImageBule".
    void FindObject_MiniMap(_GolfLib::GolfHole& hole) const;
    // "08_LIGHT" is looked up; nothing is stored.
    void FindObject_Light(_GolfLib::GolfHole& hole) const;
    // Gates 1 to 3 and the goal pole from "21_TERRAIN/Gate01" .. "Gate04".
    void FindObject_GateBall_GatePos(_GolfLib::GolfHole& hole) const;
    // The start area from gate 1 and the WHITE tee.
    void FindObject_GateBall_StartGateBox(_GolfLib::GolfHole& hole) const;
    // The six gate direction boxes from gates 1 to 3.
    void FindObject_GateBall_GateDirBox(_GolfLib::GolfHole& hole) const;
    // Exist and do nothing; the loader does not call them.
    void FindObject_GalleryPos(_GolfLib::GolfHole& /*hole*/) const {}
    void FindObject_TergetCircle(_GolfLib::GolfHole& /*hole*/) const {}
};

}  // namespace _GolfFunction
