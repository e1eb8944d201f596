/*
 * Plans the next shot of a computer ball lying on the court: touch another ball, pass the next
 * gate or the pole, or move to a spot from which a pass is easier. SetInBall picks the goal; gates
 * 2 and 3 share one plan through mirrored axes, while gate 4, the pole, runs on a table. Close
 * balls are looked for first, then the distance band and the angle at the gate decide, helped by a
 * random draw in the middle and far bands. The planners keep no state of their own: a path ends by
 * handing one target to a touch method, SetInBall_GatePass or SetInBall_GateMove.
 */
#include "gateball_ai/GateBallAI.h"

#include <array>

#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "platform/core/Random.h"
#include "services/GolfUtil.h"

namespace _GolfLib {

// One row of tuning for gates 2 and 3 from 6 m outward. A pass needs both the angle below face and
// the draw below passBelow; failing either, the ball goes for the approach spot.
struct GateBallAI::InBallFarBand {
    float face;     // degrees: a smaller gate angle may pass
    int passBelow;  // the draw passes below this
    float cone;     // m, cone limit of the face plans
    int touch;      // touch variant
};

// One row of pole tuning for a distance band. The fields follow the order in which
// SetInBall_Gate4_Band tests them, and the first test that holds decides the shot, so a zero that
// skips a step hands the choice to the next one.
struct GateBallAI::InBallPoleBand {
    float ownRadius;   // m, opponent ahead
    float ahead;       // degrees
    float teamRadius;  // m, own-team ball ahead; 0 skips
    int touch;         // touch variant of the two radius steps
    float cone;        // degrees; 0 skips
    // A limit equal to the pole's distance keeps the plan from chasing a ball that lies behind the
    // pole.
    float coneLimit;   // m; below 0 the pole's distance
    int coneTouch;
    float poleRadius;  // m, opponent near the pole; 0 skips
    float shortOf;     // m short of the pole for the approach
    float beyond;      // m beyond the pole for the pass
};

namespace {

constexpr float kCloseRadius = 2.0f;      // m, close-ball check
constexpr float kSpotRadius = 2.5f;       // m, opponent near an approach spot
constexpr float kConeAngle = 5.0f;        // degrees, the gate plans' cone
constexpr float kFarApproachCone = 6.0f;  // m, cone limit of a far approach off the face

// Band 0 to 4 by distance; an exact 4, 6, 8 or 10 m takes the farther band.
int BandOf(float dist) {
    // The result is used as an index: SetInBall_Gate4 needs a row for each of the five bands, and
    // SetInBall_Gate takes bands 2 to 4 as rows 0 to 2. Adding a band means extending both tables.
    if (dist < 4.0f) {
        return 0;
    }
    if (dist < 6.0f) {
        return 1;
    }
    if (dist < 8.0f) {
        return 2;
    }
    return dist < 10.0f ? 3 : 4;
}

// The found ball lies within `degrees` of `dir` seen from `ball`.
bool Ahead(const Vector3& ball, const Vector3& found, const Vector3& dir, float degrees) {
    // The angle counts to either side of the line, so 80 degrees spans 160 in total, nearly
    // everything in front of the ball.
    return Vector3::Angle(GolfUtil::Direction3D_XZN(ball, found), dir) < degrees;
}

}  // namespace

// Gate numbers start at 1 and positions at 0, hence gate 4 reads index 3. A value other than 3 or
// 4 is played as gate 2.
void GateBallAI::SetInBall(const GolfHole& hole, const GolfUser& player) {
    const Vector3 ball = player.m_BallData.m_Shot_Pos;
    switch (GetNextGate(player)) {
        case 4:
            SetInBall_Gate4(hole, player, ball, hole.m_GateBall_GatePos[3]);
            break;
        case 3:
            SetInBall_Gate3(hole, player, ball, hole.m_GateBall_GatePos[2]);
            break;
        default:
            SetInBall_Gate2(hole, player, ball, hole.m_GateBall_GatePos[1]);
            break;
    }
}

void GateBallAI::SetInBall_Gate2(const GolfHole& hole, const GolfUser& player, const Vector3& ball,
                                 const Vector3& gate) {
    // The first vector points out of the gate toward -x, the side it is entered from; the second
    // runs across the opening.
    static constexpr GateAxes kGate2Axes = {{-1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
    SetInBall_Gate(hole, player, ball, gate, kGate2Axes);
}

void GateBallAI::SetInBall_Gate3(const GolfHole& hole, const GolfUser& player, const Vector3& ball,
                                 const Vector3& gate) {
    // Both vectors are those of gate 2 negated, a half turn, so the same spots and angles serve a
    // gate played the other way.
    static constexpr GateAxes kGate3Axes = {{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}};
    SetInBall_Gate(hole, player, ball, gate, kGate3Axes);
}

void GateBallAI::SetInBall_Gate(const GolfHole& hole, const GolfUser& player, const Vector3& ball,
                                const Vector3& gate, const GateAxes& axes) {
    // Rows for 6 to 8 m, 8 to 10 m, and 10 m or more. Farther out the ball must stand straighter
    // to the gate before a pass is tried.
    static constexpr std::array<InBallFarBand, 3> kFarBands = {{
        {10.0f, 30, 5.0f, 3},
        {5.0f, 20, 6.0f, 4},
        {2.0f, 20, 6.0f, 4},
    }};
    // An opponent within 2 m is touched whatever its direction, before the gate is even measured.
    const GolfReturn close = SearchRadius_My_TeamNext(hole, player, kCloseRadius);
    if (close.m_Return) {
        SetInBall_Touch1(hole, player, close.m_Pos1);
        return;
    }
    const Vector3 dir = GolfUtil::Direction3D_XZN(ball, gate);
    const float dist = GolfUtil::Distance3D_XZ(ball, gate);
    // Measured at the gate, looking back to the ball: 0 is straight in front of the entry face, 90
    // level with the gate, 180 straight behind. A gate 2 ball lying 3 m toward -x of the gate
    // gives 0.
    const float angle = Vector3::Angle(GolfUtil::Direction3D_XZN(gate, ball), axes.e);
    const int band = BandOf(dist);
    if (band == 0) {
        SetInBall_Gate_Dist1(hole, player, ball, gate, dir, dist, angle, axes);
    } else if (band == 1) {
        SetInBall_Gate_Dist2(hole, player, ball, gate, dir, dist, angle, axes);
    } else {
        SetInBall_Gate_DistFar(hole, player, ball, gate, dir, angle, axes,
                               kFarBands[static_cast<std::size_t>(band - 2)]);
    }
}

// Returns true once a touch has been planned, and the caller must then stop or it would overwrite
// that shot. Opponents within 2 m were already taken by SetInBall_Gate, so the first search adds
// those up to 3 m. An opponent outside the angle is passed over and the own-team search still
// runs, which has no angle test.
bool GateBallAI::SetInBall_Gate_TouchNear(const GolfHole& hole, const GolfUser& player,
                                          const Vector3& ball, const Vector3& dir, float ahead) {
    const GolfReturn opponent = SearchRadius_My_TeamNext(hole, player, 3.0f);
    if (opponent.m_Return && Ahead(ball, opponent.m_Pos1, dir, ahead)) {
        SetInBall_Touch1(hole, player, opponent.m_Pos1);
        return true;
    }
    const GolfReturn own = SearchRadius_My_TeamPlay(hole, player, 2.0f);
    if (own.m_Return) {
        SetInBall_Touch1(hole, player, own.m_Pos1);
        return true;
    }
    return false;
}

void GateBallAI::SetInBall_Gate_Dist1(const GolfHole& hole, const GolfUser& player,
                                      const Vector3& ball, const Vector3& gate, const Vector3& dir,
                                      float dist, float angle, const GateAxes& axes) {
    if (SetInBall_Gate_TouchNear(hole, player, ball, dir, 80.0f)) {
        return;
    }
    // Exactly 90 degrees counts as the side and exactly 60 as the face.
    if (angle > 90.0f) {
        SetInBall_Gate_Dist1_Back(hole, player, gate, angle, axes);
    } else if (angle > 60.0f) {
        SetInBall_Gate_Dist1_Side(hole, player, gate, dir, dist, angle, axes);
    } else {
        SetInBall_Gate_Dist1_Face(hole, player, gate, dir, angle);
    }
}

void GateBallAI::SetInBall_Gate_Dist1_Back(const GolfHole& hole, const GolfUser& player,
                                           const Vector3& gate, float angle, const GateAxes& axes) {
    // From behind, the ball must first get round to the entry side, so the spot is shifted
    // sideways to keep the straight path off the opening. For a ball 3 m straight behind, the spot
    // 1 m in front and 1.5 m across makes the path cross the gate's plane 1.125 m from its centre.
    // Nearer the side, a small shift is enough.
    Vector3 spot;
    if (angle > 170.0f) {
        spot = gate + axes.e + axes.n * 1.5f;
    } else if (angle > 150.0f) {
        spot = gate + axes.e + axes.n * 2.0f;
    } else if (angle > 120.0f) {
        spot = gate + axes.e * 1.5f + axes.n * 0.3f;
    } else {
        spot = gate + axes.e + axes.n * 0.2f;
    }
    // An opponent within 2.5 m of the spot is touched instead of being left beside the resting
    // ball.
    const GolfReturn near = SearchRadius_Pos_TeamNext(hole, player, kSpotRadius, spot);
    if (near.m_Return) {
        SetInBall_Touch2(hole, player, near.m_Pos1);
    } else {
        SetInBall_GateMove(hole, player, spot);
    }
}

void GateBallAI::SetInBall_Gate_Dist1_Side(const GolfHole& hole, const GolfUser& player,
                                           const Vector3& gate, const Vector3& dir, float dist,
                                           float angle, const GateAxes& axes) {
    // Between 60 and 80 degrees the opening looks narrow, so a pass is tried just from under 2.5
    // m, aimed 1 m beyond the gate. Otherwise the ball first moves to 1 m in front of it.
    if (dist < 2.5f && angle < 80.0f) {
        SetInBall_GatePass(hole, player, gate + dir);
        return;
    }
    const Vector3 spot = gate + axes.e;
    const GolfReturn near = SearchRadius_Pos_TeamNext(hole, player, kSpotRadius, spot);
    if (near.m_Return) {
        SetInBall_Touch1(hole, player, near.m_Pos1);
    } else {
        SetInBall_GateMove(hole, player, spot);
    }
}

void GateBallAI::SetInBall_Gate_Dist1_Face(const GolfHole& hole, const GolfUser& player,
                                           const Vector3& gate, const Vector3& dir, float angle) {
    // The straighter the ball stands, the farther beyond the gate it may run: 8 degrees aims 4 m
    // past, 25 degrees 2 m, 45 degrees 1 m.
    const float k = angle < 10.0f ? 4.0f : angle < 20.0f ? 3.0f : angle < 30.0f ? 2.0f : 1.0f;
    SetInBall_GatePass(hole, player, gate + dir * k);
}

void GateBallAI::SetInBall_Gate_Dist2(const GolfHole& hole, const GolfUser& player,
                                      const Vector3& ball, const Vector3& gate, const Vector3& dir,
                                      float dist, float angle, const GateAxes& axes) {
    // From 4 to 6 m an opponent must lie within 60 degrees of the gate line, against 80 in the
    // nearer band.
    if (SetInBall_Gate_TouchNear(hole, player, ball, dir, 60.0f)) {
        return;
    }
    if (angle > 90.0f) {
        SetInBall_Gate_Dist2_Back(hole, player, ball, gate, axes);
    } else if (angle > 60.0f) {
        SetInBall_Gate_Dist2_Side(hole, player, ball, gate, axes);
    } else if (angle > 20.0f) {
        SetInBall_Gate_Dist2_Face2(hole, player, ball, gate, dir, dist, angle, axes);
    } else {
        SetInBall_Gate_Dist2_Face1(hole, player, ball, gate, dir, dist, angle);
    }
}

void GateBallAI::SetInBall_Gate_Dist2_Back(const GolfHole& hole, const GolfUser& player,
                                           const Vector3& /*ball*/, const Vector3& gate,
                                           const GateAxes& axes) {
    const Vector3 spot = gate + axes.e * 2.5f + axes.n * 0.7f;
    Vector3 found;
    // The path to the spot is searched before its surroundings, as a ball in the way would be hit
    // before the spot is reached.
    if (GetInBall_Cone(hole, player, spot, 5.0f, found)) {
        SetInBall_Touch3(hole, player, found);
        return;
    }
    const GolfReturn near = SearchRadius_Pos_TeamNext(hole, player, kSpotRadius, spot);
    if (near.m_Return) {
        SetInBall_Touch3(hole, player, near.m_Pos1);
    } else {
        SetInBall_GateMove(hole, player, spot);
    }
}

void GateBallAI::SetInBall_Gate_Dist2_Side(const GolfHole& hole, const GolfUser& player,
                                           const Vector3& /*ball*/, const Vector3& gate,
                                           const GateAxes& axes) {
    const Vector3 spot = gate + axes.e * 2.0f;
    Vector3 found;
    if (GetInBall_Cone(hole, player, spot, 4.0f, found)) {
        SetInBall_Touch2(hole, player, found);
        return;
    }
    const GolfReturn near = SearchRadius_Pos_TeamNext(hole, player, kSpotRadius, spot);
    if (near.m_Return) {
        SetInBall_Touch2(hole, player, near.m_Pos1);
    } else {
        SetInBall_GateMove(hole, player, spot);
    }
}

void GateBallAI::SetInBall_Gate_Dist2_Face2(const GolfHole& hole, const GolfUser& player,
                                            const Vector3& ball, const Vector3& gate,
                                            const Vector3& dir, float dist, float angle,
                                            const GateAxes& axes) {
    const int r = Random::Range(0, 100);
    // At 25 degrees a draw of 45 passes; at 40 degrees the same draw goes to the approach spot,
    // since the limit drops from 60 to 30.
    const bool pass = angle < 30.0f ? r < 60 : r < 30;
    Vector3 found;
    if (pass) {
        const Vector3 aim = gate + dir * 2.0f;
        // Just balls more than 2 m before the gate count as being in the way. The band starts at 4
        // m, so the limit stays at 2 m or more; at 5 m it is 3 m.
        if (GetInBall_Cone(hole, player, aim, dist - 2.0f, found)) {
            SetInBall_Touch2(hole, player, found);
        } else {
            SetInBall_GatePass(hole, player, aim);
        }
        return;
    }
    const Vector3 spot = gate + axes.e * 2.0f;
    if (GetInBall_Cone(hole, player, spot, 4.0f, found)) {
        SetInBall_Touch2(hole, player, found);
        return;
    }
    if (SearchRadius_Pos_TeamNext(hole, player, kSpotRadius, spot).m_Return) {
        // Along the line toward the gate, not toward the blocked spot.
        const float spotDist = GolfUtil::Distance3D_XZ(ball, spot);
        // With the spot 5 m away the ball rolls 2 m toward the gate.
        SetInBall_GateMove(hole, player, ball + dir * (0.4f * spotDist));
    } else {
        SetInBall_GateMove(hole, player, spot);
    }
}

void GateBallAI::SetInBall_Gate_Dist2_Face1(const GolfHole& hole, const GolfUser& player,
                                            const Vector3& /*ball*/, const Vector3& gate,
                                            const Vector3& dir, float dist, float angle) {
    // Angles here reach 20 degrees at most, so the overshoot is 4, 3 or 2 m.
    const float k = angle < 5.0f ? 4.0f : angle < 10.0f ? 3.0f : 2.0f;
    const Vector3 aim = gate + dir * k;
    Vector3 found;
    // The search reaches to 1 m before the gate, so a ball behind it does not stop the pass.
    if (GetInBall_Cone(hole, player, aim, dist - 1.0f, found)) {
        SetInBall_Touch2(hole, player, found);
    } else {
        SetInBall_GatePass(hole, player, aim);
    }
}

void GateBallAI::SetInBall_Gate_DistFar(const GolfHole& hole, const GolfUser& player,
                                        const Vector3& ball, const Vector3& gate,
                                        const Vector3& dir, float angle, const GateAxes& axes,
                                        const InBallFarBand& band) {
    const int r = Random::Range(0, 100);
    Vector3 found;
    // In the 8 to 10 m row, an angle of 4 degrees with a draw of 15 passes, while a draw of 25
    // approaches.
    if (angle < band.face && r < band.passBelow) {
        const Vector3 aim = gate + dir * 3.0f;
        if (GetInBall_Cone(hole, player, aim, band.cone, found)) {
            SetInBall_TouchK(hole, player, band.touch, found);
        } else {
            SetInBall_GatePass(hole, player, aim);
        }
        return;
    }
    // On the face the approach keeps the row's own limit, which is 5 m in the nearest row; off the
    // face it is 6 m for every row.
    const float limit = angle < band.face ? band.cone : kFarApproachCone;
    const Vector3 spot = gate + axes.e * 3.0f;
    if (GetInBall_Cone(hole, player, spot, limit, found)) {
        SetInBall_TouchK(hole, player, band.touch, found);
        return;
    }
    if (SearchRadius_Pos_TeamNext(hole, player, kSpotRadius, spot).m_Return) {
        // 4 m short of the spot on the same line: beyond the ball when the spot is nearer.
        const Vector3 toSpot = GolfUtil::Direction3D_XZN(ball, spot);
        const float spotDist = GolfUtil::Distance3D_XZ(ball, spot);
        SetInBall_GateMove(hole, player, ball + toSpot * (spotDist - 4.0f));
    } else {
        SetInBall_GateMove(hole, player, spot);
    }
}

void GateBallAI::SetInBall_Gate4(const GolfHole& hole, const GolfUser& player, const Vector3& ball,
                                 const Vector3& gate) {
    // Rows in the order of BandOf, nearest first. The farther the pole, the tighter the angle a
    // ball must lie in to be worth touching, while the overshoot grows from 1 to 2.5 m.
    static constexpr std::array<InBallPoleBand, 5> kPoleBands = {{
        {3.0f, 80.0f, 0.0f, 1, 0.0f, 0.0f, 0, 0.0f, 0.0f, 1.0f},
        {3.0f, 60.0f, 3.0f, 2, 10.0f, -1.0f, 2, 0.0f, 0.0f, 1.5f},
        {3.5f, 50.0f, 3.0f, 2, 8.0f, -1.0f, 2, 0.0f, 0.0f, 2.5f},
        {4.0f, 40.0f, 3.0f, 2, 8.0f, 6.0f, 3, 3.5f, 4.0f, 2.5f},
        {4.0f, 30.0f, 3.0f, 4, 6.0f, 8.0f, 4, 4.5f, 5.0f, 2.5f},
    }};
    const GolfReturn close = SearchRadius_My_TeamNext(hole, player, kCloseRadius);
    if (close.m_Return) {
        SetInBall_Touch1(hole, player, close.m_Pos1);
        return;
    }
    // Opponents are searched before own-team balls, so when both lie within 2 m the opponent is
    // touched.
    const GolfReturn own = SearchRadius_My_TeamPlay(hole, player, kCloseRadius);
    if (own.m_Return) {
        SetInBall_Touch1(hole, player, own.m_Pos1);
        return;
    }
    const Vector3 dir = GolfUtil::Direction3D_XZN(ball, gate);
    const float dist = GolfUtil::Distance3D_XZ(ball, gate);
    SetInBall_Gate4_Band(hole, player, ball, gate, dir, dist,
                         kPoleBands[static_cast<std::size_t>(BandOf(dist))]);
}

// Runs through one row as a chain: opponent ahead, own ball ahead, ball on the pole line, stopping
// short of a guarded pole, and last the pass. In the nearest row just the first and last are
// active.
void GateBallAI::SetInBall_Gate4_Band(const GolfHole& hole, const GolfUser& player,
                                      const Vector3& ball, const Vector3& gate, const Vector3& dir,
                                      float dist, const InBallPoleBand& band) {
    const GolfReturn opponent = SearchRadius_My_TeamNext(hole, player, band.ownRadius);
    if (opponent.m_Return && Ahead(ball, opponent.m_Pos1, dir, band.ahead)) {
        SetInBall_TouchK(hole, player, band.touch, opponent.m_Pos1);
        return;
    }
    if (band.teamRadius > 0.0f) {
        const GolfReturn own = SearchRadius_My_TeamPlay(hole, player, band.teamRadius);
        if (own.m_Return && Ahead(ball, own.m_Pos1, dir, band.ahead)) {
            SetInBall_TouchK(hole, player, band.touch, own.m_Pos1);
            return;
        }
    }
    if (band.cone > 0.0f) {
        const float limit = band.coneLimit < 0.0f ? dist : band.coneLimit;
        // Searches along the pole line with the row's own angle, where GetInBall_Cone would use
        // the fixed 5 degrees.
        const GolfReturn cone = Search_RayAngle1(hole, player, dir, band.cone);
        if (cone.m_Return && cone.m_Dist1 < limit) {
            SetInBall_TouchK(hole, player, band.coneTouch, cone.m_Pos1);
            return;
        }
    }
    // Just the rows from 8 m outward set this radius, so the shortened roll stays at 4 m or more.
    // From 9 m the ball stops 5 m on, leaving 4 m to the pole.
    if (band.poleRadius > 0.0f &&
        SearchRadius_Pos_TeamNext(hole, player, band.poleRadius, gate).m_Return) {
        SetInBall_GateMove(hole, player, ball + dir * (dist - band.shortOf));
        return;
    }
    // Aiming past the pole lets the ball still be rolling when it gets there: from 5 m the target
    // lies 6.5 m away.
    SetInBall_GatePass(hole, player, ball + dir * (dist + band.beyond));
}

// Turns the number from a tuning row into a call. A number other than 1 to 3 uses the fourth
// variant.
void GateBallAI::SetInBall_TouchK(const GolfHole& hole, const GolfUser& player, int k,
                                  const Vector3& target) {
    switch (k) {
        case 1:
            SetInBall_Touch1(hole, player, target);
            break;
        case 2:
            SetInBall_Touch2(hole, player, target);
            break;
        case 3:
            SetInBall_Touch3(hole, player, target);
            break;
        default:
            SetInBall_Touch4(hole, player, target);
            break;
    }
}

// Looks from the ball toward the point and accepts a find nearer than the limit. The found
// position is written even when the result is false, so it may be read just after true.
bool GateBallAI::GetInBall_Cone(const GolfHole& hole, const GolfUser& player, const Vector3& point,
                                float limit, Vector3& found) {
    const GolfReturn cone = Search_RayAngle1(
        hole, player, GolfUtil::Direction3D_XZN(player.m_BallData.m_Shot_Pos, point), kConeAngle);
    found = cone.m_Pos1;
    return cone.m_Return && cone.m_Dist1 < limit;
}

void GateBallAI::SetInBall_GatePass(const GolfHole& /*hole*/, const GolfUser& player,
                                    const Vector3& aim) {
    // Pass and move differ here in plan number and label; how far to roll is already settled by
    // the target.
    SetShot(player, kFamilyInBall, aim, 406, "인볼 : Gate Pass");
}

void GateBallAI::SetInBall_GateMove(const GolfHole& /*hole*/, const GolfUser& player,
                                    const Vector3& aim) {
    SetShot(player, kFamilyInBall, aim, 407, "인볼 : Gate Move");
}

}  // namespace _GolfLib
