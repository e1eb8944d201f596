/*
 * Chooses where a spark shot is aimed, based on the gate the sparked ball has to play next.
 * SetSpark_TeamPlay finds that gate and passes its position to a gate handler, which measures
 * direction and distance from the player's shot position and settles on one of two outcomes: aim
 * past the gate, or stop at a spot near it. A spot with an opponent close by goes through
 * GetSpark_Aside, which swings it around the shot position to look for a clear one. The aim
 * reaches SetShot with number 201 for a pass and 202 for a move.
 */
#include "gateball_ai/GateBallAI.h"

#include <array>

#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "platform/core/Random.h"
#include "services/GolfUtil.h"

namespace _GolfLib {

// Rules of one distance band for gates 2 and 3. The two over values count only when the angle
// passes, spot and radius only when it does not, which is why the last band can leave both over
// values at 0.
struct GateBallAI::SparkBand {
    float passBelow;  // degrees of gate angle that pass; below 0 the band never passes
    float longOver;   // m beyond the gate when the striker comes from the lateral side
    float shortOver;  // m beyond the gate otherwise
    float spot;       // m from the gate to the approach spot
    float radius;     // m, opponent near the spot
};

namespace {

constexpr float kSideMargin = 1.0f;  // m, the gate side test of a turned spot

// Offsets of the aside search: first, step and count, in degrees.
constexpr float kGateTurnFirst = 5.0f;
constexpr float kGateTurnStep = 5.0f;
constexpr int kGateTurns = 17;
constexpr float kPoleTurnFirst = 5.0f;
constexpr float kPoleTurnStep = 3.0f;
constexpr int kPoleTurns = 15;

// The limits are strict, so exactly 4 m falls in band 1 and exactly 6 m in band 2. The result
// indexes the three-entry band tables directly and must stay within 0 to 2.
std::size_t SparkBandOf(float dist) {
    return dist < 4.0f ? 0 : dist < 6.0f ? 1 : 2;
}

}  // namespace

void GateBallAI::SetSpark_TeamPlay(const GolfHole& hole, const GolfUser& player) {
    const GolfUser* sparked = GolfDocment::gUser.UserData_GetSlot(player.m_GateBall_SparkNum);
    // Without a sparked user there is no next gate to plan for, so the player gets the in-ball
    // plan instead.
    if (sparked == nullptr) {
        SetInBall(hole, player);
        return;
    }
    const Vector3 from = player.m_BallData.m_Shot_Pos;
    // Gate numbers count from 1 and positions from 0, so gate 4 reads index 3. The default takes
    // gate 2 and whatever other number comes back.
    switch (GetNextGate(*sparked)) {
        case 4:
            SetSpark_TeamPlay_Gate4(hole, player, from, hole.m_GateBall_GatePos[3]);
            break;
        case 3:
            SetSpark_TeamPlay_Gate3(hole, player, from, hole.m_GateBall_GatePos[2]);
            break;
        default:
            SetSpark_TeamPlay_Gate2(hole, player, from, hole.m_GateBall_GatePos[1]);
            break;
    }
}

void GateBallAI::SetSpark_TeamPlay_Gate2(const GolfHole& hole, const GolfUser& player,
                                         const Vector3& from, const Vector3& gate) {
    static constexpr std::array<SparkBand, 3> kGate2Bands = {{
        {50.0f, 3.0f, 1.5f, 2.0f, 2.5f},
        {20.0f, 3.5f, 2.0f, 2.5f, 2.5f},
        {-1.0f, 0.0f, 0.0f, 3.0f, 3.0f},
    }};
    const Vector3 dir = GolfUtil::Direction3D_XZN(from, gate);
    const float dist = GolfUtil::Distance3D_XZ(from, gate);
    // Measured at the gate, between -x and the line back to the ball: 0 is a ball straight out on
    // the -x side, 90 one level with the gate, more than 90 one beyond it.
    const float angle = Vector3::Angle({-1.0f, 0.0f, 0.0f}, GolfUtil::Direction3D_XZN(gate, from));
    SetSpark_TeamPlay_GateBand(hole, player, from, gate, dir, dist, angle, 2,
                               kGate2Bands[SparkBandOf(dist)]);
}

void GateBallAI::SetSpark_TeamPlay_Gate3(const GolfHole& hole, const GolfUser& player,
                                         const Vector3& from, const Vector3& gate) {
    // Gate 3 keeps its first band's constants in all three bands.
    static constexpr std::array<SparkBand, 3> kGate3Bands = {{
        {50.0f, 3.0f, 1.5f, 2.0f, 2.5f},
        {20.0f, 3.0f, 1.5f, 2.0f, 2.5f},
        {-1.0f, 0.0f, 0.0f, 2.0f, 2.5f},
    }};
    const Vector3 dir = GolfUtil::Direction3D_XZN(from, gate);
    const float dist = GolfUtil::Distance3D_XZ(from, gate);
    // The mirror of gate 2: here 0 degrees is a ball straight out on the +x side.
    const float angle = Vector3::Angle({1.0f, 0.0f, 0.0f}, GolfUtil::Direction3D_XZN(gate, from));
    SetSpark_TeamPlay_GateBand(hole, player, from, gate, dir, dist, angle, 3,
                               kGate3Bands[SparkBandOf(dist)]);
}

void GateBallAI::SetSpark_TeamPlay_GateBand(const GolfHole& hole, const GolfUser& player,
                                            const Vector3& from, const Vector3& gate,
                                            const Vector3& dir, float dist, float angle,
                                            int gateNum, const SparkBand& band) {
    // Drawn ahead of the branch, so a call takes one random number on either path, even for a gate
    // 2 pass that leaves it unused. Moving it would shift the random numbers that follow.
    const float k = Random::Range(-1.0f, 1.0f);
    // Gate 2 is approached from -x and gate 3 from +x; the lateral side is +z and -z.
    const float side = gateNum == 2 ? 1.0f : -1.0f;
    if (band.passBelow > 0.0f && angle < band.passBelow) {
        // Gate 2 runs long when the shot heads towards +z, gate 3 when it heads towards -z. A gate
        // 2 ball 3 m away at 30 degrees is aimed 3 + 3 = 6 m out when heading to +z, otherwise 4.5
        // m.
        const float over = dir.z * side > 0.0f ? band.longOver : band.shortOver;
        Vector3 aim = from + dir * (dist + over);
        if (gateNum == 3) {
            aim.x += k;
        }
        SetSpark_GatePass(hole, player, aim);
        return;
    }
    // The spot lies on the approach side and k slides it along x only. For gate 2 from 5 m away
    // that gives 1.5 to 3.5 m before the gate. The smallest spot value is 2, so k cannot carry it
    // across.
    Vector3 spot = gate + Vector3{-side * band.spot + k, 0.0f, 0.0f};
    if (SearchRadius_Pos_TeamNext(hole, player, band.radius, spot).m_Return) {
        spot = GetSpark_Aside(hole, player, from, spot, band.radius, gate, gateNum);
    }
    SetSpark_GateMove(hole, player, spot);
}

// Distance alone decides here, with no angle test: below 6 m the shot runs past the target, from 6
// m on it stops short of it.
void GateBallAI::SetSpark_TeamPlay_Gate4(const GolfHole& hole, const GolfUser& player,
                                         const Vector3& from, const Vector3& gate) {
    const Vector3 dir = GolfUtil::Direction3D_XZN(from, gate);
    const float dist = GolfUtil::Distance3D_XZ(from, gate);
    if (dist < 4.0f) {
        SetSpark_TeamPlay_PolePass(hole, player, from, dir, dist, 1.5f, 0.5f);
    } else if (dist < 6.0f) {
        SetSpark_TeamPlay_PolePass(hole, player, from, dir, dist, 2.5f, 1.0f);
    } else if (dist < 8.0f) {
        SetSpark_TeamPlay_Gate4_Dist3(hole, player, from, dir, dist);
    } else {
        SetSpark_TeamPlay_Gate4_Dist4(hole, player, from, dir, dist);
    }
}

void GateBallAI::SetSpark_TeamPlay_Gate4_Dist1(const GolfHole& hole, const GolfUser& player,
                                               const Vector3& from, const Vector3& dir,
                                               float dist) {
    SetSpark_TeamPlay_PolePass(hole, player, from, dir, dist, 1.5f, 0.5f);
}

void GateBallAI::SetSpark_TeamPlay_Gate4_Dist2(const GolfHole& hole, const GolfUser& player,
                                               const Vector3& from, const Vector3& dir,
                                               float dist) {
    SetSpark_TeamPlay_PolePass(hole, player, from, dir, dist, 2.5f, 1.0f);
}

void GateBallAI::SetSpark_TeamPlay_Gate4_Dist3(const GolfHole& hole, const GolfUser& player,
                                               const Vector3& from, const Vector3& dir,
                                               float dist) {
    SetSpark_TeamPlay_PoleMove(hole, player, from, dir, dist, 2.0f, 2.5f);
}

void GateBallAI::SetSpark_TeamPlay_Gate4_Dist4(const GolfHole& hole, const GolfUser& player,
                                               const Vector3& from, const Vector3& dir,
                                               float dist) {
    SetSpark_TeamPlay_PoleMove(hole, player, from, dir, dist, 3.5f, 3.0f);
}

void GateBallAI::SetSpark_TeamPlay_PolePass(const GolfHole& hole, const GolfUser& player,
                                            const Vector3& from, const Vector3& dir, float dist,
                                            float over, float spread) {
    // With dist 3, over 1.5 and spread 0.5 the aim lands 4 to 5 m from the ball. Spread has to
    // stay below over, or the shot could end short of the target.
    const float k = Random::Range(-spread, spread);
    SetSpark_GatePass(hole, player, from + dir * (dist + over + k));
}

void GateBallAI::SetSpark_TeamPlay_PoleMove(const GolfHole& hole, const GolfUser& player,
                                            const Vector3& from, const Vector3& dir, float dist,
                                            float shortOf, float radius) {
    const float k = Random::Range(-1.0f, 1.0f);
    // From 10 m with shortOf 3.5 the spot is 5.5 to 7.5 m from the ball. Callers start at 6 m with
    // shortOf 2, so it stays at least 3 m ahead of the ball.
    Vector3 spot = from + dir * (dist - shortOf + k);
    if (SearchRadius_Pos_TeamNext(hole, player, radius, spot).m_Return) {
        // The spot also fills the gate argument, which goes unread because number 4 skips the side
        // test.
        spot = GetSpark_Aside(hole, player, from, spot, radius, spot, 4);
    }
    SetSpark_GateMove(hole, player, spot);
}

// Turns the spot around the shot position at unchanged distance, smallest offset first and the
// positive turn before the negative. Gates try 5, -5, 10, -10 and so on to 85 degrees, the pole 5,
// -5, 8, -8 to 47. The first candidate that fits wins; if none does, the original spot comes back,
// so callers cannot take the result as free of opponents.
Vector3 GateBallAI::GetSpark_Aside(const GolfHole& hole, const GolfUser& player,
                                   const Vector3& from, const Vector3& spot, float radius,
                                   const Vector3& gate, int gateNum) {
    const Vector3 dir = GolfUtil::Direction3D_XZN(from, spot);
    const float dist = GolfUtil::Distance3D_XZ(from, spot);
    const bool pole = gateNum == 4;
    const float first = pole ? kPoleTurnFirst : kGateTurnFirst;
    const float step = pole ? kPoleTurnStep : kGateTurnStep;
    const int turns = pole ? kPoleTurns : kGateTurns;
    for (int i = 0; i < turns; ++i) {
        const float offset = first + step * static_cast<float>(i);
        for (const float sign : {1.0f, -1.0f}) {
            const Vector3 candidate = from + GetDirTurn(dir, sign * offset) * dist;
            const bool sideOk = gateNum == 2   ? GetPos_GateIn2(gate, candidate, kSideMargin)
                                : gateNum == 3 ? GetPos_GateIn3(gate, candidate, kSideMargin)
                                               : true;
            // The opponent search loops over the user slots, so it comes last and runs only for
            // candidates that passed the other tests.
            if (GetBall_FieldIn(candidate) && sideOk &&
                !SearchRadius_Pos_TeamNext(hole, player, radius, candidate).m_Return) {
                return candidate;
            }
        }
    }
    return spot;
}

void GateBallAI::SetSpark_GatePass(const GolfHole& /*hole*/, const GolfUser& player,
                                   const Vector3& aim) {
    SetShot(player, kFamilySpark, aim, 201, "스파크 : Gate Pass");
}

void GateBallAI::SetSpark_GateMove(const GolfHole& /*hole*/, const GolfUser& player,
                                   const Vector3& aim) {
    SetShot(player, kFamilySpark, aim, 202, "스파크 : Gate Move");
}

}  // namespace _GolfLib
