/*
 * Ages an effect frame by frame and destroys it past its life, with the clock chosen by the
 * FrameTime override.
 */
#include "hud/GolfEffect.h"

#include "model/GolfDocment.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"

void GolfEffect::Start() {
    m_TimeCount = 0.0f;
    Effect_Init();
}

void GolfEffect::Update() {
    m_TimeCount += FrameTime();
    // Also runs in the frame that ends the effect, so an override can see an age greater than
    // Life().
    Effect_Frame();
    if (m_TimeCount > Life()) {
        Object::Destroy(gameObject());
    }
}

float GolfEffect::FrameTime() const {
    return Time::unscaledDeltaTime();
}

float GolfPlayStepEffect::FrameTime() const {
    return _GolfLib::GolfDocment::gPlay.m_TimeMove;
}
