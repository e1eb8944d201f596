#include "gateball_ai/GateBallAI.h"

#include "model/GolfDocment.h"
#include "model/GolfUser.h"
#include "platform/core/Random.h"

namespace _GolfLib {

namespace {

// Gate 1 lies in the world's backward direction from the start area.
constexpr Vector3 kStartDir = {0.0f, 0.0f, -1.0f};
constexpr float kOutTurn = 80.0f;  // degrees the out shot turns away from gate 1
constexpr float kOutDist = 4.0f;   // m to the out shot's aim point
constexpr float kOutSpeed = 3.5f;  // m/s before the speed factor
constexpr float kFarScale = 0.1f;  // error scale of a later start ball with none in the court

}  // namespace

void GateBallAI::SetStart(const GolfHole& hole, const GolfUser& player) {
    const int inCourt = GetTeamMy_FieldIn(hole, player);
    const int roll = Random::Range(0, 100);
    const bool out =
        (inCourt == 1 && roll <= 4) || (inCourt == 2 && roll <= 9) || (inCourt >= 3 && roll <= 14);
    if (out) {
        SetStart_OutLine(hole, player);
    } else {
        SetStart_Gate1(hole, player);
    }
}

void GateBallAI::SetStart_Gate1(const GolfHole& hole, const GolfUser& player) {
    const float dist = GolfDocment::gPlay.m_GateBall_CourtType == 0 ? 11.0f : 16.0f;
    const float speed = GetDistToSpeed(dist);
    const bool full =
        GetTeamMy_FieldIn(hole, player) != 0 || player.m_Slot == 0 || player.m_Slot == 1;
    const float scale = full ? 1.0f : kFarScale;
    const float dirError = LevelRandom_DirAngle1();
    const float sideError = LevelRandom_ShotAngle1();
    const float factor = LevelRandom_ShotSpeed();
    SetPlan(player.m_BallData.m_Shot_Pos, GetDirTurn(kStartDir, scale * dirError), dist,
            speed * factor, scale * sideError, 101, "스타트 Gate1");
}

void GateBallAI::SetStart_OutLine(const GolfHole& /*hole*/, const GolfUser& player) {
    const float dirError = LevelRandom_DirAngle1();
    const float sideError = LevelRandom_ShotAngle1();
    const float factor = LevelRandom_ShotSpeed();
    SetPlan(player.m_BallData.m_Shot_Pos, GetDirTurn(kStartDir, dirError + kOutTurn), kOutDist,
            kOutSpeed * factor, sideError, 102, "스타트 아웃");
}

}  // namespace _GolfLib
