/*
 * Slides a marker down its segment, faster the larger the drop.
 */
#include "play/GridWave2.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void GridWave2::Update() {
    m_Timers += Time::deltaTime() * m_Speed * kRate;
    // Keeps the overshoot: 1.04 becomes 0.04, so the pace stays even from run to run.
    if (m_Timers > 1.0f) {
        m_Timers -= 1.0f;
    }
    Place();
}

void GridWave2::ReSet() {
    m_Timers = 0.0f;
    transform()->setPosition(m_PosFrom);
}

void GridWave2::Place() {
    if (m_Speed > kLevel) {
        transform()->setPosition(
            Vector3::Lerp(m_PosFrom, m_PosTo, std::clamp(m_Timers, 0.0f, 1.0f)));
    } else {
        transform()->setPosition(m_PosFrom);
    }
}
