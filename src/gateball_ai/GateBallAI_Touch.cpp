/*
 * Plans touch shots at a target and finds the balls worth considering. The touch methods pass the
 * target, an over distance and an error scale to SetShot. The searches share SearchCandidate as
 * their filter, then keep the nearest ball, either within a radius of a point or within an angle
 * of a direction from the player's ball. Results come back in a GolfReturn, whose slot and
 * position have meaning only when m_Return is true.
 */
#include "gateball_ai/GateBallAI.h"

#include "model/GolfDef.h"
#include "model/GolfDocment.h"
#include "model/GolfUser.h"
#include "platform/core/Vector3.h"
#include "services/GolfUtil.h"

namespace _GolfLib {

namespace {

constexpr float kPreciseScale = 0.2f;    // angle errors of a precise touch
// Has to exceed the distances met on a court, since the cone search accepts only balls nearer than
// this.
constexpr float kSearchFar = 10000.0f;   // m, nearest distance before any ball is found
constexpr float kRayUnitMin = 0.00001f;  // a shorter cone axis counts as no direction

}  // namespace

void GateBallAI::SetInBall_Touch(const GolfHole& /*hole*/, const GolfUser& player,
                                 const Vector3& target, float overDist) {
    // The roll comes before the three level draws of the primitive.
    const float scale = LevelRandom_Accuracy() ? kPreciseScale : 1.0f;
    SetShot(player, kFamilyInBall, target, 401, "인볼 : 터치 [Over]", overDist, scale);
}

// The number and text are set after the call, so that the 401 label it hands down cannot replace
// them. The other numbered variants depend on the same order.
void GateBallAI::SetInBall_Touch1(const GolfHole& hole, const GolfUser& player,
                                  const Vector3& target) {
    SetInBall_Touch(hole, player, target, 1.0f);
    m_DecideNum = 402;
    m_DecideStr = "인볼 : 터치 [1M]";
}

void GateBallAI::SetInBall_Touch2(const GolfHole& hole, const GolfUser& player,
                                  const Vector3& target) {
    SetInBall_Touch(hole, player, target, 2.0f);
    m_DecideNum = 403;
    m_DecideStr = "인볼 : 터치 [2M]";
}

void GateBallAI::SetInBall_Touch3(const GolfHole& hole, const GolfUser& player,
                                  const Vector3& target) {
    SetInBall_Touch(hole, player, target, 3.0f);
    m_DecideNum = 404;
    m_DecideStr = "인볼 : 터치 [3M]";
}

void GateBallAI::SetInBall_Touch4(const GolfHole& hole, const GolfUser& player,
                                  const Vector3& target) {
    SetInBall_Touch(hole, player, target, 4.0f);
    m_DecideNum = 405;
    m_DecideStr = "인볼 : 터치 [4M]";
}

// Decides whether a slot may be found at all. It drops the player's own ball, balls not in play,
// not yet started, finished, out of the court, or on either of the player's spark lists, and only
// then looks at the team.
bool GateBallAI::SearchCandidate(const GolfUser& player, int slot, SearchTeam team) {
    const GolfUser* other = GolfDocment::gUser.UserData_GetSlot(slot);
    // The null test must stay first, because the later tests read through the pointer.
    if (other == nullptr || slot == player.m_Slot || !other->m_Enable_Play ||
        other->m_GateBall_Start || other->m_GateBall_Finish || other->m_GateBall_OutLine1 ||
        other->m_GateBall_OutLine2 || !GetBall_FieldIn(other->m_BallData.m_Shot_Pos) ||
        player.GateBall_SparkListCheck1(slot) || player.GateBall_SparkListCheck2(slot)) {
        return false;
    }
    switch (team) {
        case SearchTeam::Opponent:
            return !GetTeamPlay(slot);
        case SearchTeam::Own:
            return GetTeamPlay(slot);
        case SearchTeam::Any:
            break;
    }
    return true;
}

// Returns the nearest candidate strictly inside the radius, so a ball at exactly that distance is
// missed. On equal distances the lower slot stays. With nothing found, m_Dist1 is left at
// kSearchFar.
GolfReturn GateBallAI::SearchRadius(const GolfUser& player, float radius, const Vector3& centre,
                                    SearchTeam team) {
    GolfReturn found;
    found.m_Dist1 = kSearchFar;
    for (int slot = 0; slot < GolfDef::USER_MAX; ++slot) {
        if (!SearchCandidate(player, slot, team)) {
            continue;
        }
        // Needs no null test of its own: SearchCandidate has already refused empty slots. The same
        // holds in the cone search.
        const Vector3 pos = GolfDocment::gUser.UserData_GetSlot(slot)->m_BallData.m_Shot_Pos;
        const float dist = GolfUtil::Distance3D_XZ(centre, pos);
        if (dist < radius) {
            found.m_Return = true;
            if (dist < found.m_Dist1) {
                found.m_Dist1 = dist;
                found.m_Num1 = slot;
                found.m_Pos1 = pos;
            }
        }
    }
    return found;
}

GolfReturn GateBallAI::SearchRadius_My_TeamNext(const GolfHole& /*hole*/, const GolfUser& player,
                                                float radius) {
    return SearchRadius(player, radius, player.m_BallData.m_Shot_Pos, SearchTeam::Opponent);
}

GolfReturn GateBallAI::SearchRadius_Pos_TeamNext(const GolfHole& /*hole*/, const GolfUser& player,
                                                 float radius, const Vector3& point) {
    return SearchRadius(player, radius, point, SearchTeam::Opponent);
}

GolfReturn GateBallAI::SearchRadius_My_TeamPlay(const GolfHole& /*hole*/, const GolfUser& player,
                                                float radius) {
    return SearchRadius(player, radius, player.m_BallData.m_Shot_Pos, SearchTeam::Own);
}

// Looks at both teams and measures from the player's ball. The angle is a half-width: 10 accepts
// balls up to 10 degrees to either side, edge included.
GolfReturn GateBallAI::Search_RayAngle1(const GolfHole& /*hole*/, const GolfUser& player,
                                        const Vector3& rayDir, float rayAngle) {
    GolfReturn found;
    float best = kSearchFar;
    const float length = rayDir.magnitude();
    // The direction may have any length. A near-zero one becomes a zero axis, which avoids
    // dividing by zero.
    const Vector3 axis = length > kRayUnitMin ? rayDir / length : Vector3{};
    const Vector3 from = player.m_BallData.m_Shot_Pos;
    for (int slot = 0; slot < GolfDef::USER_MAX; ++slot) {
        if (!SearchCandidate(player, slot, SearchTeam::Any)) {
            continue;
        }
        const Vector3 pos = GolfDocment::gUser.UserData_GetSlot(slot)->m_BallData.m_Shot_Pos;
        if (Vector3::Angle(axis, GolfUtil::Direction3D_XZN(from, pos)) > rayAngle) {
            continue;
        }
        const float dist = GolfUtil::Distance3D_XZ(from, pos);
        // The limit is kept in best and not in the result, so a miss returns a GolfReturn no field
        // of which was touched, unlike SearchRadius.
        if (dist < best) {
            found.m_Return = true;
            found.m_Dist1 = dist;
            found.m_Num1 = slot;
            found.m_Pos1 = pos;
            best = dist;
        }
    }
    return found;
}

}  // namespace _GolfLib
