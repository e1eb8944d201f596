#include "play/GolfProcessorMain.h"

#include <algorithm>

#include "model/GolfDocment.h"
#include "platform/engine/Time.h"

using _GolfLib::GolfDocment;

void GolfProcessorMain::Awake() {
    m_TimePrev = Time::realtimeSinceStartup();
    m_TimeNext = m_TimePrev;
    m_TimeMove = 0.0f;
}

void GolfProcessorMain::Update() {
    m_TimePrev = m_TimeNext;
    m_TimeNext = Time::realtimeSinceStartup();
    m_TimeMove = std::min(m_TimeNext - m_TimePrev, kTimeMoveMax);
    GolfDocment::gPlay.m_TimeMove = m_TimeMove;
}
