#pragma once

#include <optional>

#include "gateball/GamePlay_GateBallSenPlay.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "platform/core/Vector2.h"
#include "platform/engine/GameObject.h"

namespace test_support {

// A full pull of the touch-screen swing: down on the start circle's centre, up just below the
// gauge.
struct TouchPull {
    Vector2 from;
    Vector2 to;
};

// The pull that swings the current ball now, when it waits for one (ready, the start circle
// shown, no touch under way); none otherwise.
inline std::optional<TouchPull> TouchSwingPull() {
    const _GolfLib::GolfUser* user = _GolfLib::GolfDocment::gUser.UserData_GetPlayUser();
    GameObject* go = GameObject::Find("GamePlay_GateBallSenPlay");
    auto* swing = go != nullptr ? go->GetComponent<GamePlay_GateBallSenPlay>() : nullptr;
    const GameObject* circle = swing != nullptr ? swing->m_Touch_StepMesh[0].get() : nullptr;
    if (user == nullptr ||
        user->GetBallData().GetState() != static_cast<int>(_GolfLib::_BALL_STATE::READY) ||
        circle == nullptr || !circle->activeInHierarchy() || swing->m_Touch_ReadyState != 0) {
        return std::nullopt;
    }
    const auto& box = swing->m_Touch_StartBoxPos;
    const Vector2 from{0.5f * (box[0].x + box[1].x), 0.5f * (box[0].y + box[1].y)};
    return TouchPull{from, {from.x, swing->m_Touch_GaugeBoxPos[0].y - 10.0f}};
}

}  // namespace test_support
