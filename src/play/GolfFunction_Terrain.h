#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Vector3.h"
#include "platform/physics/RaycastHit.h"
#include "play/GolfArea.h"

namespace _GolfFunction {

// Terrain queries: what lies under a point of the course. A ray is cast through the scene's
// colliders; only hits on terrain colliders count (tags "LAND", "WATER", "OB_WATER",
// "OB_HAZARD"), each classified by the name of the material drawn at the hit triangle. The
// class keeps no state; every user makes its own.
//
// Callers probe the ground under (x, y, z) from (x, y + 500, z) straight down; a result counts
// only when it exists and its m_Return is true.
class GolfFunction_Terrain {
  public:
    static constexpr float kRayLength = 1000.0f;    // m
    static constexpr float kProbeHeight = 500.0f;   // m above the point of interest
    static constexpr float kCupDepth = 0.15f;       // m below the terrain under the marker
    static constexpr float kCupRimDistance = 0.2f;  // m from the marker to each rim probe

    // The classified hit with the highest point along the ray, with an out-of-bounds code in
    // its place when the hits include one; none when nothing classified is hit. The
    // one-argument form casts straight down.
    std::optional<_GolfLib::GolfArea> RayPosDir_GetArea(const Vector3& pos) const;
    std::optional<_GolfLib::GolfArea> RayPosDir_GetArea(const Vector3& pos,
                                                        const Vector3& dir) const;
    std::optional<_GolfLib::GolfArea> RayPosDir_GetArea_2(const Vector3& pos,
                                                          const Vector3& dir) const {
        return RayPosDir_GetArea(pos, dir);
    }
    // One ray hit classified: none when it is not a terrain mesh hit on a known triangle; a
    // record without a surface when its material is not in the table (WATER on a "WATER"
    // collider).
    std::optional<_GolfLib::GolfArea> RayPosDir_GetAreaEx(const RaycastHit& hit) const;

    // Surface code of a material name, 0 when not in the table: the golf table and the
    // gateball table. Names match ignoring case and any " (Instance)" suffix.
    int GetSurface_MaterialsName(std::string_view name) const;
    int GetSurface_MaterialsName2(std::string_view name) const;

    // Highest hit on a collider tagged "WATER", "LAND", or either, as a record of area WATER,
    // NO and NO; none without such a hit. No material test, no out-of-bounds rule.
    std::optional<_GolfLib::GolfArea> RayPosDir_Water(const Vector3& pos) const;
    std::optional<_GolfLib::GolfArea> RayPosDir_Water(const Vector3& pos, const Vector3& dir) const;
    std::optional<_GolfLib::GolfArea> RayPosDir_Land(const Vector3& pos) const;
    std::optional<_GolfLib::GolfArea> RayPosDir_Land(const Vector3& pos, const Vector3& dir) const;
    std::optional<_GolfLib::GolfArea> RayPosDir_WaterLand(const Vector3& pos) const;
    std::optional<_GolfLib::GolfArea> RayPosDir_WaterLand(const Vector3& pos,
                                                          const Vector3& dir) const;
    std::optional<_GolfLib::GolfArea> RayPosDir_WaterHit(const RaycastHit& hit) const;
    std::optional<_GolfLib::GolfArea> RayPosDir_LandHit(const RaycastHit& hit) const;
    std::optional<_GolfLib::GolfArea> RayPosDir_WaterLandHit(const RaycastHit& hit) const;

    // The ground probe: the classified hit under p, cast from kProbeHeight above p straight
    // down. It gives a surface only when it exists and its m_Return is true.
    std::optional<_GolfLib::GolfArea> RayPos_Ground(const Vector3& p) const {
        return RayPosDir_GetArea({p.x, p.y + kProbeHeight, p.z});
    }

    // Golf surface code of the first "LAND" mesh hit with a material at its triangle; 0 when
    // none.
    int GetSurface_RayPosDir(const Vector3& pos, const Vector3& dir) const;

    // The cup for a cup marker at p: the terrain under p lowered by kCupDepth, else p.
    Vector3 HoleCup_SearchPos(const Vector3& p) const;
    // The cup-rim reference: p's x and z with the average height of the terrain at four
    // points kCupRimDistance around p (+x, -x, +z, -z); p when none of them hits.
    Vector3 HoleCup_SearchAverage(const Vector3& p) const;
};

}  // namespace _GolfFunction
