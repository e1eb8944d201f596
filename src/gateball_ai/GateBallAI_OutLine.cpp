/*
 * Plans the shot that brings an outside ball back onto the court. A spot is drawn at random on the
 * entry side of the next gate, or short of the pole, and SetOutLine_Aim then turns the line away
 * from a ball close by or shortens it when an opponent guards the spot. The result goes to
 * SetOutLine_GateMove. The searches read the other balls from the shared user list, and their
 * filter and turn helpers are also used by the spark planners.
 */
#include <array>
#include <cstddef>

#include "gateball_ai/GateBallAI.h"
#include "model/GolfDef.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "platform/core/Random.h"
#include "platform/core/Vector3.h"
#include "services/GolfUtil.h"

namespace _GolfLib {

namespace {

// Needs to exceed the search radii, and is also what a failed search leaves as its distance, so
// m_Return must be checked first.
constexpr float kSearchFar = 10000.0f;  // m, nearest distance before any ball is found
constexpr float kNearBand = 5.0f;       // m from the gate: the near band lies below
constexpr float kPoleShort = 4.0f;      // m short of the pole the spot is centred
constexpr float kSpotClear = 2.5f;      // m around the spot an opponent pulls the aim back
constexpr float kPullBack = 3.0f;       // m the aim is pulled back from the spot

// Search radii around the out ball: radius, clearance angle, turn limit.
struct OutRing {
    // clear is the least angle between the shot and the found ball; limit bounds the turn made to
    // reach it, itself excluded.
    float radius;
    float clear;
    int limit;
};
// Kept from small to large, because the first ring holding a ball decides. A closer ball blocks a
// wider angle and so needs more clearance. The index also selects the escape length, so the arrays
// below need one entry per ring.
constexpr std::array<OutRing, 4> kOutRings = {{
    {0.3f, 70.0f, 80},
    {0.6f, 50.0f, 60},
    {1.0f, 30.0f, 40},
    {2.0f, 10.0f, 20},
}};

// Escape lengths beyond the escape draw R, by ring.
constexpr std::array<float, 4> kEscapeNear = {4.0f, 4.0f, 4.0f, 4.0f};
// Together with a draw of 1 to 2 this gives a turned shot of 6 to 7 m.
constexpr std::array<float, 4> kEscapeFar = {5.0f, 5.0f, 5.0f, 5.0f};
constexpr std::array<float, 4> kEscapePole = {5.0f, 5.0f, 5.25f, 5.5f};

// The three draws every re-entry plan starts with: the spot's shifts and the escape draw.
struct SpotDraws {
    // Metres: u shifts the spot along x and w along z, while r is added to the escape length if
    // the shot has to be turned.
    float u;
    float w;
    float r;
};
SpotDraws DrawSpot(float wHalf) {
    SpotDraws d;
    // Separate statements fix the order in which the random numbers are used up.
    d.u = Random::Range(-1.0f, 1.0f);
    d.w = Random::Range(-wHalf, wHalf);
    d.r = Random::Range(1.0f, 2.0f);
    return d;
}

}  // namespace

void GateBallAI::SetOutLine(const GolfHole& hole, const GolfUser& player) {
    const Vector3 ball = player.m_BallData.m_Shot_Pos;
    // As with balls in play, a gate number other than 3 or 4 leads to gate 2.
    switch (GetNextGate(player)) {
        case 4:
            SetOutLine_Gate4(hole, player, ball, hole.m_GateBall_GatePos[3]);
            break;
        case 3:
            SetOutLine_Gate3(hole, player, ball, hole.m_GateBall_GatePos[2]);
            break;
        default:
            SetOutLine_Gate2(hole, player, ball, hole.m_GateBall_GatePos[1]);
            break;
    }
}

void GateBallAI::SetOutLine_Gate2(const GolfHole& hole, const GolfUser& player,
                                  const Vector3& ballPos, const Vector3& gatePos) {
    const Vector3 dir = GolfUtil::Direction3D_XZN(ballPos, gatePos);
    const float dist = GolfUtil::Distance3D_XZ(ballPos, gatePos);
    // At exactly 5 m the far plan applies.
    if (dist < kNearBand) {
        SetOutLine_Gate2_Dist1(hole, player, ballPos, gatePos, dir, dist);
    } else {
        SetOutLine_Gate2_Dist2(hole, player, ballPos, gatePos, dir, dist);
    }
}

void GateBallAI::SetOutLine_Gate3(const GolfHole& hole, const GolfUser& player,
                                  const Vector3& ballPos, const Vector3& gatePos) {
    const Vector3 dir = GolfUtil::Direction3D_XZN(ballPos, gatePos);
    const float dist = GolfUtil::Distance3D_XZ(ballPos, gatePos);
    if (dist < kNearBand) {
        SetOutLine_Gate3_Dist1(hole, player, ballPos, gatePos, dir, dist);
    } else {
        SetOutLine_Gate3_Dist2(hole, player, ballPos, gatePos, dir, dist);
    }
}

// Gate 2 is passed from -x toward +x and gate 3 the other way: the spot lies on the side the
// gate is entered from.
void GateBallAI::SetOutLine_Gate2_Dist1(const GolfHole& hole, const GolfUser& player,
                                        const Vector3& ballPos, const Vector3& gatePos,
                                        const Vector3& /*gateDir*/, float /*gateDist*/) {
    const SpotDraws d = DrawSpot(0.5f);
    // Lands 1 to 3 m before the gate and up to 0.5 m to either side, so the shift cannot carry the
    // spot to the wrong side. Near plans pass false and do not look for opponents around the spot.
    const Vector3 spot = gatePos + Vector3{-2.0f + d.u, 0.0f, d.w};
    SetOutLine_GateMove(
        hole, player, SetOutLine_Aim(hole, player, ballPos, spot, d.r, kEscapeNear.data(), false));
}

void GateBallAI::SetOutLine_Gate2_Dist2(const GolfHole& hole, const GolfUser& player,
                                        const Vector3& ballPos, const Vector3& gatePos,
                                        const Vector3& /*gateDir*/, float /*gateDist*/) {
    const SpotDraws d = DrawSpot(0.5f);
    // From farther out the spot lies 2 to 4 m before the gate, and opponents around it are
    // checked.
    const Vector3 spot = gatePos + Vector3{-3.0f + d.u, 0.0f, d.w};
    SetOutLine_GateMove(hole, player,
                        SetOutLine_Aim(hole, player, ballPos, spot, d.r, kEscapeFar.data(), true));
}

void GateBallAI::SetOutLine_Gate3_Dist1(const GolfHole& hole, const GolfUser& player,
                                        const Vector3& ballPos, const Vector3& gatePos,
                                        const Vector3& /*gateDir*/, float /*gateDist*/) {
    const SpotDraws d = DrawSpot(0.5f);
    // Mirrored for gate 3: 1 to 3 m toward +x.
    const Vector3 spot = gatePos + Vector3{2.0f + d.u, 0.0f, d.w};
    SetOutLine_GateMove(
        hole, player, SetOutLine_Aim(hole, player, ballPos, spot, d.r, kEscapeNear.data(), false));
}

void GateBallAI::SetOutLine_Gate3_Dist2(const GolfHole& hole, const GolfUser& player,
                                        const Vector3& ballPos, const Vector3& gatePos,
                                        const Vector3& /*gateDir*/, float /*gateDist*/) {
    const SpotDraws d = DrawSpot(0.5f);
    const Vector3 spot = gatePos + Vector3{3.0f + d.u, 0.0f, d.w};
    SetOutLine_GateMove(hole, player,
                        SetOutLine_Aim(hole, player, ballPos, spot, d.r, kEscapeFar.data(), true));
}

void GateBallAI::SetOutLine_Gate4(const GolfHole& hole, const GolfUser& player,
                                  const Vector3& ballPos, const Vector3& gatePos) {
    const SpotDraws d = DrawSpot(1.0f);
    // Nearer than 4 m the spot lies on the ball's far side from the pole.
    const Vector3 toPole = GolfUtil::Direction3D_XZN(ballPos, gatePos);
    const float poleDist = GolfUtil::Distance3D_XZ(ballPos, gatePos);
    // With the pole 10 m away the spot is 6 m along the line, then moved by up to 1 m on each
    // axis.
    const Vector3 spot = ballPos + toPole * (poleDist - kPoleShort) + Vector3{d.u, 0.0f, d.w};
    SetOutLine_GateMove(hole, player,
                        SetOutLine_Aim(hole, player, ballPos, spot, d.r, kEscapePole.data(), true));
}

// Returns the point to aim at. The smallest ring with a ball in it settles the matter alone: the
// spot is kept if the line is clear or no turn works, else the shot is turned. escape must point
// to one length per ring, since the pointer carries no size.
Vector3 GateBallAI::SetOutLine_Aim(const GolfHole& hole, const GolfUser& player,
                                   const Vector3& ballPos, const Vector3& spot, float escapeDraw,
                                   const float* escape, bool checkSpot) {
    const Vector3 spotDir = GolfUtil::Direction3D_XZN(ballPos, spot);
    for (std::size_t ring = 0; ring < kOutRings.size(); ++ring) {
        const OutRing& r = kOutRings[ring];
        const GolfReturn hit = Search_ImpedimentsBall1(player, r.radius, player.m_Slot);
        if (!hit.m_Return) {
            continue;
        }
        const Vector3 obstacle = GolfUtil::Direction3D_XZN(ballPos, hit.m_Pos1);
        // For a ball found in the 0.6 m ring, 55 degrees off the line exceeds the 50 needed, so
        // the spot stands. This return also leaves out the opponent check below.
        if (Vector3::Angle(spotDir, obstacle) > r.clear) {
            return spot;
        }
        // A turned shot no longer leads to the spot, so it gets a length of its own: a draw of 1.5
        // plus 4 rolls 5.5 m.
        const float length = escapeDraw + escape[ring];
        Vector3 turned;
        // A direction counts just if the ball would also come to rest on the field, else the
        // escape could send it out again.
        if (GetClearTurn(
                spotDir, obstacle, r.clear, r.limit,
                [&](const Vector3& k) { return GetBall_FieldIn(ballPos + k * length); }, turned)) {
            return ballPos + turned * length;
        }
        return spot;
    }
    // Reached when no ring held a ball. With the spot 8 m away and an opponent near it, the aim is
    // 5 m out.
    if (checkSpot && SearchRadius_Pos_TeamNext(hole, player, kSpotClear, spot).m_Return) {
        // Pulled back along the same line; with the spot nearer than 3 m this lies beyond
        // the ball.
        return ballPos + spotDir * (GolfUtil::Distance3D_XZ(ballPos, spot) - kPullBack);
    }
    return spot;
}

GolfReturn GateBallAI::Search_ImpedimentsBall1(const GolfUser& player, float radius, int slot1) {
    // The filter ignores its second slot, so the first is simply repeated.
    return Search_Impediments(player, radius, slot1, slot1, Keep_ImpedimentsBall1);
}

bool GateBallAI::Keep_ImpedimentsBall1(const GolfUser& /*player*/, int slot, int slot1,
                                       int /*slot2*/) {
    const GolfUser* other = GolfDocment::gUser.UserData_GetSlot(slot);
    // The null test comes first because a slot may be empty. What remains are other players' balls
    // that are in play and inside the field.
    return other != nullptr && slot != slot1 && other->m_Enable_Play && !other->m_GateBall_Start &&
           !other->m_GateBall_Finish && !other->m_GateBall_OutLine1 &&
           !other->m_GateBall_OutLine2 && GetBall_FieldIn(other->m_BallData.m_Shot_Pos);
}

// Finds the nearest ball passing the filter inside the radius and counts those it saw there. On
// equal distances the lower slot stays, as the comparison is strict.
GolfReturn GateBallAI::Search_Impediments(const GolfUser& player, float radius, int slot1,
                                          int slot2, ImpedimentFilter keep) {
    GolfReturn found;
    found.m_Dist1 = kSearchFar;
    const Vector3 from = player.m_BallData.m_Shot_Pos;
    for (int slot = 0; slot < GolfDef::USER_MAX; ++slot) {
        if (!keep(player, slot, slot1, slot2)) {
            continue;
        }
        // The slot is used without a null test, so a filter given to this search must reject empty
        // slots itself.
        const Vector3 pos = GolfDocment::gUser.UserData_GetSlot(slot)->m_BallData.m_Shot_Pos;
        const float dist = GolfUtil::Distance3D_XZ(from, pos);
        if (dist < radius) {
            found.m_Return = true;
            ++found.m_Count1;
            if (dist < found.m_Dist1) {
                found.m_Dist1 = dist;
                found.m_Num1 = slot;
                found.m_Pos1 = pos;
            }
        }
    }
    return found;
}

// Tries turns of 0, then 2 degrees to one side and the other, then 4, and so on below the limit; a
// limit of 20 ends at 18. The smallest turn that clears the ball and is accepted wins. With the
// ball 5 degrees off the line and 10 needed, turning 6 degrees away gives 11 and passes. On
// failure turned is left untouched.
bool GateBallAI::GetClearTurn(const Vector3& dir, const Vector3& obstacle, float clear, int limit,
                              const std::function<bool(const Vector3&)>& accept, Vector3& turned) {
    for (int k = 0; k < limit; k += 2) {
        for (const int sign : {1, -1}) {
            const Vector3 candidate = GetDirTurn(dir, static_cast<float>(sign * k));
            if (Vector3::Angle(candidate, obstacle) > clear && accept(candidate)) {
                turned = candidate;
                return true;
            }
        }
    }
    return false;
}

void GateBallAI::SetOutLine_GateMove(const GolfHole& /*hole*/, const GolfUser& player,
                                     const Vector3& gateMovePos) {
    SetShot(player, kFamilyOutBall, gateMovePos, 301, "아웃볼 : IN");
}

}  // namespace _GolfLib
