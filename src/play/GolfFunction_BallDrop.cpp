/*
 * Decides where a resting ball is played from next and writes that spot into the ball. Setup picks
 * the rule by game mode, and stroke play then goes by the stop area. The rules fall back in a
 * chain: drop points, then rings of terrain probes around the ball, then the last shot position.
 * Moves of the ball end in SetBallAreaPos, while SetPutStroke, SetPutMatch and the SetPutPractice
 * without arguments only return a probe and leave the ball alone.
 */
#include "play/GolfFunction_BallDrop.h"

#include <cmath>
#include <limits>

#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfTee.h"
#include "model/GolfUser.h"
#include "play/GolfAreaCode.h"

using _GolfLib::_GAME_MODE;
using _GolfLib::_GOLF_AREA;
using _GolfLib::GolfArea;
using _GolfLib::GolfDocment;
using _GolfLib::GolfHole;
using _GolfLib::GolfUser;

namespace _GolfFunction {

namespace {

// Very short vectors give zero instead of a division by almost nothing. A caller that scales the
// result then stays at its starting point.
Vector3 UnitOrZero(const Vector3& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length <= GolfFunction_BallDrop::kUnitEpsilon) {
        return Vector3::zero();
    }
    return {v.x / length, v.y / length, v.z / length};
}

Vector3 GroundUnit(const Vector3& from, const Vector3& to) {
    return UnitOrZero({to.x - from.x, 0.0f, to.z - from.z});
}

float GroundDistance(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// The shot record is the source, so it must still hold the start of the last shot when this runs.
void BackToShot(GolfUser& user) {
    const _GolfLib::GolfBall& ball = user.GetBallData();
    GolfFunction_BallDrop::SetBallAreaPos(user, ball.Shot_GetPos(), ball.Shot_GetArea());
}

// A query can fail in two ways, with an empty optional or with a record whose m_Return is false.
// Both are tested before a position is used.
bool HasSurface(const std::optional<GolfArea>& a) {
    return a.has_value() && a->m_Return;
}

}  // namespace

// A null user ends the call. A null hole matters only to the default modes, because the others
// take their spot from the ball itself.
void GolfFunction_BallDrop::Setup(_GAME_MODE wGameMode, const GolfHole* pHole,
                                  GolfUser* pUser) const {
    if (pUser == nullptr) {
        return;
    }
    switch (wGameMode) {
        case _GAME_MODE::GAME_LONG:
        case _GAME_MODE::MINI_PUTSHORT:
        case _GAME_MODE::MINI_PUTLONG:
            BackToShot(*pUser);
            break;
        case _GAME_MODE::PUTTING_PRACTICE:
            // The area is written as GREEN without asking the terrain.
            SetBallAreaPos(*pUser, pUser->GetBallData().m_PutPract_ShotPos,
                           static_cast<int>(_GOLF_AREA::GREEN));
            break;
        default:
            if (pHole != nullptr) {
                SetStroke(*pHole, *pUser);
            }
            break;
    }
}

// The rules here read different records: SetStroke the stop area, the searches the move position
// and BackToShot the shot position. Writing all three keeps them in step, and it also means that a
// later BackToShot returns to the dropped spot.
void GolfFunction_BallDrop::SetBallAreaPos(GolfUser& user, const Vector3& pos, int area) {
    _GolfLib::GolfBall& ball = user.GetBallData();
    ball.Shot_SetData(area, pos, 0.0f);
    ball.Move_SetData(area, pos, 0.0f);
    ball.Stop_SetData(area, pos, 0.0f);
}

void GolfFunction_BallDrop::SetStroke(const GolfHole& hole, GolfUser& user) const {
    const int area = user.GetBallData().Stop_GetArea();
    if (area == static_cast<int>(_GOLF_AREA::ROAD)) {
        SearchArea_FairRoughNear(hole, user);
    } else if (area == static_cast<int>(_GOLF_AREA::WATER) ||
               area == static_cast<int>(_GOLF_AREA::HAZARD)) {
        // The range test relies on the out-of-bounds codes being contiguous, 20 to 26. Codes that
        // match no branch, such as BUNKER1 (4) or APRON (10), leave the ball as it lies.
        SearchArea_DropLine(hole, user);
    } else if (area >= static_cast<int>(_GOLF_AREA::OB) &&
               area <= static_cast<int>(_GOLF_AREA::OB_OUT)) {
        BackToShot(user);
    }
}

void GolfFunction_BallDrop::SearchArea_DropLine(const GolfHole& hole, GolfUser& user) const {
    // The drop line's candidates are every point of the hole's drop areas, in list order; the
    // one nearest the ball on the ground is tried.
    const Vector3 ball = user.GetBallData().Move_GetPos();
    const Vector3* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const _GolfLib::GolfPosList& area : hole.m_DropArea_DataList) {
        for (const Vector3& point : area.mList) {
            const float d = GroundDistance(point, ball);
            // Starting from infinity lets the first point win, and the strict comparison keeps the
            // earlier point on a tie.
            if (d < best) {
                best = d;
                nearest = &point;
            }
        }
    }
    if (nearest != nullptr) {
        // The probe supplies the ground position and surface code. Any surface is accepted here,
        // with no fairway or slope test.
        const std::optional<GolfArea> probe = m_Terrain.RayPos_Ground(*nearest);
        if (HasSurface(probe)) {
            SetBallAreaPos(user, probe->m_Pos, probe->m_Area);
            return;
        }
    }
    // Reached when the hole has no drop points or the nearest one has no ground; the second
    // nearest is not tried.
    SearchArea_FairRoughNear(hole, user);
}

bool GolfFunction_BallDrop::SearchArea_FairRoughNear(const GolfHole& hole, GolfUser& user) const {
    const Vector3 ball = user.GetBallData().Move_GetPos();
    const Vector3 forward = GroundUnit(ball, hole.HoleCup_GetAverage());
    // Forward turned a quarter circle on the ground: (1, 0, 0) gives (0, 0, 1). With the ball
    // straight above the cup both are zero, and each probe falls on the ball's own spot.
    const Vector3 side = UnitOrZero({-forward.z, 0.0f, forward.x});
    // All rings of the first direction run before the second starts, so a spot 40 m behind the
    // ball is taken before one 2 m towards the cup.
    for (const Vector3& f : {forward, -forward}) {
        for (int r = 1; r <= kRingMax; ++r) {
            const std::optional<GolfArea> found =
                SearchArea_FairRoughRadius(ball, f, side, static_cast<float>(r));
            if (found) {
                SetBallAreaPos(user, found->m_Pos, found->m_Area);
                return true;
            }
        }
    }
    BackToShot(user);
    return false;
}

std::optional<GolfArea> GolfFunction_BallDrop::SearchArea_FairRoughRadius(const Vector3& ball,
                                                                          const Vector3& forward,
                                                                          const Vector3& side,
                                                                          float radius) const {
    // The diagonals are about 1.41 long before scaling. As unit vectors they keep each probe on
    // the ring: radius 10 lands about 7.07 m back and 7.07 m aside. The array order decides
    // between good spots on one ring.
    const Vector3 directions[] = {UnitOrZero(side), UnitOrZero(-side), UnitOrZero(side - forward),
                                  UnitOrZero(-forward - side), UnitOrZero(-forward)};
    for (const Vector3& d : directions) {
        const std::optional<GolfArea> probe = m_Terrain.RayPos_Ground(ball + d * radius);
        if (HasSurface(probe) && probe->CheckArea_FairRough() && probe->CheckArea_Normal()) {
            return probe;
        }
    }
    return std::nullopt;
}

void GolfFunction_BallDrop::SetLong(GolfUser& user) {
    BackToShot(user);
}

void GolfFunction_BallDrop::SetMiniPutShort(GolfUser& user) {
    BackToShot(user);
}

void GolfFunction_BallDrop::SetMiniPutLong(GolfUser& user) {
    BackToShot(user);
}

void GolfFunction_BallDrop::SearchArea_ShotPos(GolfUser& user) {
    BackToShot(user);
}

void GolfFunction_BallDrop::SetDrop_ShotPos(GolfUser& user) {
    BackToShot(user);
}

void GolfFunction_BallDrop::SetPutPractice(const GolfHole& /*hole*/, GolfUser& user) {
    SetBallAreaPos(user, user.GetBallData().m_PutPract_ShotPos,
                   static_cast<int>(_GOLF_AREA::GREEN));
}

// The selected hole is only a condition for an answer; the probe itself depends on the point
// alone.
std::optional<GolfArea> GolfFunction_BallDrop::SetPutStroke(const Vector3& point) const {
    if (GolfDocment::gCourse.CourseData_GetSelectHole() == nullptr) {
        return std::nullopt;
    }
    std::optional<GolfArea> probe = m_Terrain.RayPos_Ground(point);
    return HasSurface(probe) ? probe : std::nullopt;
}

// The probe lies the optioned distance from the cup towards the white tee: cup (0, 0, 0), tee (0,
// 0, 100) and distance 5 give (0, 0, 5). The answer is returned unfiltered, so a caller must check
// m_Return as well as the optional.
std::optional<GolfArea> GolfFunction_BallDrop::SetPutPractice() const {
    const GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    if (hole == nullptr) {
        return std::nullopt;
    }
    const Vector3 cup = hole->HoleCup_GetAverage();
    const Vector3 white = hole->m_ShotPos_Position[static_cast<int>(_GolfLib::_GOLF_TEE::WHITE)];
    const float d = GolfDocment::gOption.m_PuttingPractice_Distance;
    return m_Terrain.RayPos_Ground(cup + GroundUnit(cup, white) * d);
}

std::optional<GolfArea> GolfFunction_BallDrop::SetPutMatch(const Vector3& ballPos,
                                                           const Vector3& holePos) const {
    const auto isGreen = [](const std::optional<GolfArea>& a) {
        return HasSurface(a) && a->CheckArea_Green();
    };
    std::optional<GolfArea> under = m_Terrain.RayPos_Ground(ballPos);
    if (isGreen(under)) {
        return under;
    }
    const Vector3 u = GroundUnit(holePos, ballPos);
    // The distance is cut to whole metres before the multiplication, so 7.8 m gives 70 probes and
    // less than 1 m gives none.
    const int n = kPutMatchStepsPerMetre * static_cast<int>(GroundDistance(ballPos, holePos));
    for (int i = 0; i < n; ++i) {
        std::optional<GolfArea> probe =
            m_Terrain.RayPos_Ground(ballPos + u * (kPutMatchStep * static_cast<float>(i)));
        if (isGreen(probe)) {
            return probe;
        }
    }
    return std::nullopt;
}

}  // namespace _GolfFunction
