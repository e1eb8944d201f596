/*
 * Plans the spark shot that drives a ball off the court. The sparked ball's next gate selects the
 * plan: for gates 2 and 3 a table names the court edge to leave by, depending on the distance and
 * side of the gate, and for the pole the shot runs straight away from it. Rings around the
 * computer's ball are then searched from small to large, and the first one holding another ball
 * may turn the direction. SetSpark_OutLine adds the level's random error and stores the plan.
 * Court size and users come from the shared game data.
 */
#include <array>
#include <cmath>

#include "gateball_ai/GateBallAI.h"
#include "model/GolfDef.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "platform/core/Random.h"
#include "platform/core/Vector3.h"
#include "play/GateBallCourt.h"
#include "services/GolfUtil.h"

namespace _GolfLib {

namespace {

constexpr float kSparkOutSpeed = 1.1f;  // fixed speed factor of the spark-out shot
constexpr float kLineMargin = 2.0f;     // m, least distance of a random exit point from the axis
constexpr float kAxisStep = 0.01f;      // a direction component below this steps to one line

// Search rings around the computer's ball: radius, clearance angle, turn limit.
struct SparkRing {
    float radius;
    float clear;
    int limit;
};
// Smallest first, as the search stops at the first ring holding a ball. The index is also what the
// draw tables below refer to.
constexpr std::array<SparkRing, 4> kSparkRings = {{
    {0.3f, 70.0f, 70},
    {0.6f, 50.0f, 50},
    {1.0f, 30.0f, 50},
    {2.0f, 10.0f, 20},
}};

// One exit-point draw of a gate planner: before ring 0 to 3, or 4 after the last when no ring
// found a ball; the cell (line * 10 + half) by column of the ball against the gate.
struct Draw {
    // Rows of a table must be in rising ring order, because the reader moves forward through them
    // and does not go back.
    int ring;
    // Columns: x and z both above the gate's; x above, z not; z above, x not; neither above.
    std::array<int, 4> cells;
};
constexpr Draw kGate2Dist1[] = {{0, {{32, 31, 12, 11}}}};
// Ring 1 has no row, so it is tested with the point drawn before ring 0.
constexpr Draw kGate2Dist2[] = {
    {0, {{32, 31, 12, 11}}}, {2, {{31, 32, 42, 12}}}, {3, {{31, 32, 41, 11}}}};
constexpr Draw kGate2Dist3[] = {
    {0, {{32, 32, 12, 11}}}, {2, {{31, 32, 42, 42}}}, {3, {{32, 32, 41, 42}}}};
// Without a row for ring 3, that ring and the final shot keep the point drawn before ring 2.
constexpr Draw kGate3Dist1[] = {
    {0, {{32, 32, 12, 12}}}, {1, {{32, 31, 12, 11}}}, {2, {{31, 31, 12, 12}}}};
constexpr Draw kGate3Dist2[] = {{0, {{32, 32, 12, 12}}},
                                {1, {{32, 31, 12, 11}}},
                                {2, {{31, 31, 12, 12}}},
                                {3, {{21, 21, 22, 22}}}};
// The one table with a row for 4, so a fresh point is drawn when the four rings were empty. The
// others then use their last drawn point.
constexpr Draw kGate3Dist3[] = {{0, {{32, 32, 12, 12}}},
                                {1, {{32, 31, 12, 11}}},
                                {2, {{31, 21, 11, 22}}},
                                {3, {{21, 21, 22, 21}}},
                                {4, {{21, 21, 22, 21}}}};

// A view of one draw table. It holds a plain pointer, which stays valid because the tables are
// constants at namespace scope.
struct Planner {
    const Draw* draws;
    int count;
};
// Takes the row count from the array's type, so it cannot drift from the table when rows are
// added.
template <std::size_t N>
constexpr Planner Rows(const Draw (&d)[N]) {
    return {d, static_cast<int>(N)};
}
// The order is fixed by the numbers the Dist methods pass: 0 to 2 for gate 2 from near to far, 3
// to 5 for gate 3.
constexpr std::array<Planner, 6> kPlanners = {Rows(kGate2Dist1), Rows(kGate2Dist2),
                                              Rows(kGate2Dist3), Rows(kGate3Dist1),
                                              Rows(kGate3Dist2), Rows(kGate3Dist3)};

GateBallCourt Court() {
    // Looked up on each call, so the current court type applies.
    return GateBallCourt::ForCourtType(GolfDocment::gPlay.m_GateBall_CourtType);
}

float DrawAlongZ() {
    // A length without direction; the caller's sign picks the half of the edge.
    return Random::Range(kLineMargin, Court().m_HalfZ);
}

float DrawAlongX() {
    return Random::Range(kLineMargin, Court().m_HalfX);
}

}  // namespace

void GateBallAI::SetSpark_TeamNext(const GolfHole& hole, const GolfUser& player) {
    const GolfUser* sparked = GolfDocment::gUser.UserData_GetSlot(player.m_GateBall_SparkNum);
    // Without a sparked ball there is nothing to send out, so the turn is planned as a normal
    // shot.
    if (sparked == nullptr) {
        SetInBall(hole, player);
        return;
    }
    const Vector3 ball = player.m_BallData.m_Shot_Pos;
    // The gate is the sparked ball's, not the player's own, while distances are measured from the
    // player's ball.
    switch (GetNextGate(*sparked)) {
        case 4:
            SetSpark_TeamNext_Gate4(hole, player, ball, hole.m_GateBall_GatePos[3]);
            break;
        case 3:
            SetSpark_TeamNext_Gate3(hole, player, ball, hole.m_GateBall_GatePos[2]);
            break;
        default:
            SetSpark_TeamNext_Gate2(hole, player, ball, hole.m_GateBall_GatePos[1]);
            break;
    }
}

void GateBallAI::SetSpark_TeamNext_Gate2(const GolfHole& hole, const GolfUser& player,
                                         const Vector3& ballPos, const Vector3& gatePos) {
    const Vector3 dir = GolfUtil::Direction3D_XZN(ballPos, gatePos);
    const float dist = GolfUtil::Distance3D_XZ(ballPos, gatePos);
    // Exactly 1 m falls in the second band and exactly 2 m in the third.
    if (dist < 1.0f) {
        SetSpark_TeamNext_Gate2_Dist1(hole, player, ballPos, gatePos, dir, dist);
    } else if (dist < 2.0f) {
        SetSpark_TeamNext_Gate2_Dist2(hole, player, ballPos, gatePos, dir, dist);
    } else {
        SetSpark_TeamNext_Gate2_Dist3(hole, player, ballPos, gatePos, dir, dist);
    }
}

void GateBallAI::SetSpark_TeamNext_Gate3(const GolfHole& hole, const GolfUser& player,
                                         const Vector3& ballPos, const Vector3& gatePos) {
    const Vector3 dir = GolfUtil::Direction3D_XZN(ballPos, gatePos);
    const float dist = GolfUtil::Distance3D_XZ(ballPos, gatePos);
    if (dist < 1.0f) {
        SetSpark_TeamNext_Gate3_Dist1(hole, player, ballPos, gatePos, dir, dist);
    } else if (dist < 2.0f) {
        SetSpark_TeamNext_Gate3_Dist2(hole, player, ballPos, gatePos, dir, dist);
    } else {
        SetSpark_TeamNext_Gate3_Dist3(hole, player, ballPos, gatePos, dir, dist);
    }
}

void GateBallAI::SetSpark_TeamNext_Gate2_Dist1(const GolfHole& hole, const GolfUser& player,
                                               const Vector3& ballPos, const Vector3& gatePos,
                                               const Vector3& /*gateDir*/, float /*gateDist*/) {
    // The last argument is the row in kPlanners.
    SetSpark_TeamNext_Rings(hole, player, ballPos, gatePos, 0);
}

void GateBallAI::SetSpark_TeamNext_Gate2_Dist2(const GolfHole& hole, const GolfUser& player,
                                               const Vector3& ballPos, const Vector3& gatePos,
                                               const Vector3& /*gateDir*/, float /*gateDist*/) {
    SetSpark_TeamNext_Rings(hole, player, ballPos, gatePos, 1);
}

void GateBallAI::SetSpark_TeamNext_Gate2_Dist3(const GolfHole& hole, const GolfUser& player,
                                               const Vector3& ballPos, const Vector3& gatePos,
                                               const Vector3& /*gateDir*/, float /*gateDist*/) {
    SetSpark_TeamNext_Rings(hole, player, ballPos, gatePos, 2);
}

void GateBallAI::SetSpark_TeamNext_Gate3_Dist1(const GolfHole& hole, const GolfUser& player,
                                               const Vector3& ballPos, const Vector3& gatePos,
                                               const Vector3& /*gateDir*/, float /*gateDist*/) {
    // Gate 3 continues after the three gate 2 rows.
    SetSpark_TeamNext_Rings(hole, player, ballPos, gatePos, 3);
}

void GateBallAI::SetSpark_TeamNext_Gate3_Dist2(const GolfHole& hole, const GolfUser& player,
                                               const Vector3& ballPos, const Vector3& gatePos,
                                               const Vector3& /*gateDir*/, float /*gateDist*/) {
    SetSpark_TeamNext_Rings(hole, player, ballPos, gatePos, 4);
}

void GateBallAI::SetSpark_TeamNext_Gate3_Dist3(const GolfHole& hole, const GolfUser& player,
                                               const Vector3& ballPos, const Vector3& gatePos,
                                               const Vector3& /*gateDir*/, float /*gateDist*/) {
    SetSpark_TeamNext_Rings(hole, player, ballPos, gatePos, 5);
}

// Alternates between drawing exit points and testing rings. With the far gate 2 table, the first
// point serves rings 0 and 1, a new one is drawn before ring 2 and another before ring 3. Later
// points are drawn just if the search gets that far.
void GateBallAI::SetSpark_TeamNext_Rings(const GolfHole& hole, const GolfUser& player,
                                         const Vector3& ballPos, const Vector3& gatePos,
                                         int planner) {
    const Planner& table = kPlanners[static_cast<std::size_t>(planner)];
    // Equal coordinates take the columns of the ball at or below the gate.
    const int column = (ballPos.x > gatePos.x ? 0 : 2) + (ballPos.z > gatePos.z ? 0 : 1);
    // A placeholder: every table begins with a row for ring 0, so a real point and direction exist
    // before the first test. A table without that row would test a zero direction.
    Vector3 exitPos = ballPos;
    Vector3 exitDir = {};
    int next = 0;
    // Point and direction are renewed together, since SetSpark_TeamNext_Clear compares the ball
    // with the direction but may return the point.
    const auto drawUpTo = [&](int ring) {
        while (next < table.count && table.draws[next].ring <= ring) {
            exitPos =
                OutLine_GetRandomPos(table.draws[next].cells[static_cast<std::size_t>(column)]);
            exitDir = GolfUtil::Direction3D_XZN(ballPos, exitPos);
            ++next;
        }
    };
    for (int ring = 0; ring < static_cast<int>(kSparkRings.size()); ++ring) {
        drawUpTo(ring);
        bool found = false;
        const Vector3 aim = SetSpark_TeamNext_Clear(player, ballPos, exitPos, exitDir, found, ring);
        // A found ball ends the search even when the aim came back unchanged.
        if (found) {
            SetSpark_OutLine(hole, player, aim);
            return;
        }
    }
    drawUpTo(static_cast<int>(kSparkRings.size()));
    SetSpark_OutLine(hole, player, exitPos);
}

void GateBallAI::SetSpark_TeamNext_Gate4(const GolfHole& hole, const GolfUser& player,
                                         const Vector3& ballPos, const Vector3& gatePos) {
    // Away from the pole, so the sparked ball ends up as far from its goal as the court allows in
    // that direction. No random point is involved, and the same exit is tested in all rings.
    const Vector3 exitDir = GolfUtil::Direction3D_XZN(ballPos, gatePos) * -1.0f;
    const Vector3 exitPos = OutLine_GetDirPos(ballPos, exitDir);
    for (int ring = 0; ring < static_cast<int>(kSparkRings.size()); ++ring) {
        bool found = false;
        const Vector3 aim = SetSpark_TeamNext_Clear(player, ballPos, exitPos, exitDir, found, ring);
        if (found) {
            SetSpark_OutLine(hole, player, aim);
            return;
        }
    }
    SetSpark_OutLine(hole, player, exitPos);
}

// Tests one ring. found tells whether the ring held a ball, not whether the aim was turned; with
// found false the loop goes on to the next ring.
Vector3 GateBallAI::SetSpark_TeamNext_Clear(const GolfUser& player, const Vector3& ballPos,
                                            const Vector3& exitPos, const Vector3& exitDir,
                                            bool& found, int ring) {
    const SparkRing& r = kSparkRings[static_cast<std::size_t>(ring)];
    const GolfReturn hit =
        Search_ImpedimentsBall2(player, r.radius, player.m_Slot, player.m_GateBall_SparkNum);
    found = hit.m_Return;
    if (!found) {
        return exitPos;
    }
    const Vector3 obstacle = GolfUtil::Direction3D_XZN(ballPos, hit.m_Pos1);
    if (Vector3::Angle(obstacle, exitDir) > r.clear) {
        return exitPos;
    }
    Vector3 turned;
    // Any direction is accepted as long as it clears the ball: the shot is meant to leave the
    // court, so no landing check is made.
    if (GetClearTurn(
            exitDir, obstacle, r.clear, r.limit, [](const Vector3&) { return true; }, turned)) {
        return OutLine_GetDirPos(ballPos, turned);
    }
    return exitPos;
}

Vector3 GateBallAI::OutLine1_GetRandomPos1() {
    return {-Court().m_HalfX, 0.0f, -DrawAlongZ()};
}
Vector3 GateBallAI::OutLine1_GetRandomPos2() {
    return {-Court().m_HalfX, 0.0f, DrawAlongZ()};
}
Vector3 GateBallAI::OutLine2_GetRandomPos1() {
    return {DrawAlongX(), 0.0f, -Court().m_HalfZ};
}
Vector3 GateBallAI::OutLine2_GetRandomPos2() {
    return {-DrawAlongX(), 0.0f, -Court().m_HalfZ};
}
Vector3 GateBallAI::OutLine3_GetRandomPos1() {
    return {Court().m_HalfX, 0.0f, -DrawAlongZ()};
}
Vector3 GateBallAI::OutLine3_GetRandomPos2() {
    return {Court().m_HalfX, 0.0f, DrawAlongZ()};
}
Vector3 GateBallAI::OutLine4_GetRandomPos1() {
    return {DrawAlongX(), 0.0f, Court().m_HalfZ};
}
Vector3 GateBallAI::OutLine4_GetRandomPos2() {
    return {-DrawAlongX(), 0.0f, Court().m_HalfZ};
}

// Maps a table cell to its draw. Cell 42 is handled by the default, as is a number not listed.
Vector3 GateBallAI::OutLine_GetRandomPos(int cell) {
    switch (cell) {
        case 11:
            return OutLine1_GetRandomPos1();
        case 12:
            return OutLine1_GetRandomPos2();
        case 21:
            return OutLine2_GetRandomPos1();
        case 22:
            return OutLine2_GetRandomPos2();
        case 31:
            return OutLine3_GetRandomPos1();
        case 32:
            return OutLine3_GetRandomPos2();
        case 41:
            return OutLine4_GetRandomPos1();
        default:
            return OutLine4_GetRandomPos2();
    }
}

// Goes from pos along dir by the larger of two gaps, one to the nearer z edge and one to the
// nearer x edge. With gaps of 3 and 5 m a slanted direction yields the point 5 m along.
Vector3 GateBallAI::OutLine_GetDirPos(const Vector3& pos, const Vector3& dir) {
    const GateBallCourt court = Court();
    const Vector3 p1 = pos + dir * std::abs(court.m_HalfZ - std::abs(pos.z));
    // A direction running almost purely along z uses the z gap alone, even if the x gap is larger.
    if (std::abs(dir.x) < kAxisStep) {
        return p1;
    }
    const float b = std::abs(court.m_HalfX - std::abs(pos.x));
    const Vector3 p2 = pos + dir * b;
    if (std::abs(dir.z) < kAxisStep) {
        return p2;
    }
    return GolfUtil::Distance3D_XZ(pos, p1) > b ? p1 : p2;
}

GolfReturn GateBallAI::Search_ImpedimentsBall2(const GolfUser& player, float radius, int slot1,
                                               int slot2) {
    return Search_Impediments(player, radius, slot1, slot2, Keep_ImpedimentsBall2);
}

bool GateBallAI::Keep_ImpedimentsBall2(const GolfUser& player, int slot, int slot1, int slot2) {
    // Balls of the pending-spark list are off the court while the spark is played.
    return slot != slot2 && Keep_ImpedimentsBall1(player, slot, slot1, slot1) &&
           !player.GateBall_SparkListCheck1(slot);
}

void GateBallAI::SetSpark_OutLine(const GolfHole& /*hole*/, const GolfUser& player,
                                  const Vector3& outPos) {
    const Vector3 from = player.m_BallData.m_Shot_Pos;
    const float dist = GolfUtil::Distance3D_XZ(from, outPos);
    // The distance is taken before the random turn, so the level's error changes the heading but
    // not the speed.
    const Vector3 dir =
        GetDirTurn(GolfUtil::Direction3D_XZN(from, outPos), LevelRandom_DirAngle2());
    const float angle = LevelRandom_ShotAngle2();
    // Calls SetPlan directly with its own speed, a tenth above what the distance asks for.
    SetPlan(from, dir, dist, GetDistToSpeed(dist) * kSparkOutSpeed, angle, 203, "스파크 : OUT");
}

}  // namespace _GolfLib
