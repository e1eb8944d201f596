#include "gateball_ai/GateBallAI.h"

#include "platform/core/Random.h"

namespace _GolfLib {

void GateBallAI::SetPlay(const GolfHole& /*hole*/, GolfUser& /*player*/) {
    m_Play_State = 1;
    m_DecideNum = 0;
    // Drawn in this order so that a scripted random source plays the same turn every run.
    m_Play_TimeCheck1 = Random::Range(1.5f, 2.0f);
    m_Play_TimeCheck2 = Random::Range(1.5f, 2.0f);
    m_Play_TimeCheck3 = Random::Range(2.0f, 4.0f);
    m_Play_TimeCount = 0.0f;
}

bool GateBallAI::GetTeamPlay(int slot) {
    return m_Team ? (slot % 2) != 0 : (slot % 2) == 0;
}

void GateBallAI::Reset() {
    m_Active = false;
    m_Team = true;
    m_Level = 1;
    m_DecideNum = 0;
    m_DecideStr.clear();
    m_Play_State = 0;
    m_Play_TimeCheck1 = 0.0f;
    m_Play_TimeCheck2 = 0.0f;
    m_Play_TimeCheck3 = 0.0f;
    m_Play_TimeCount = 0.0f;
    m_Shot_Angle = 0.0f;
    m_Shot_Speed = 0.0f;
    m_Shot_TagetPos = {};
    m_Shot_TagetDir = {};
    m_Shot_TagetDist = 0.0f;
}

}  // namespace _GolfLib
