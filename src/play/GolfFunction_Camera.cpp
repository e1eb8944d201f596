/*
 * Sets the camera on the line from the hole through the ball, at a height taken from a terrain
 * probe.
 */
#include "play/GolfFunction_Camera.h"

#include <optional>

#include "platform/engine/Transform.h"
#include "play/GolfArea.h"
#include "play/GolfFunction_Terrain.h"

namespace _GolfFunction {

void GolfFunction_Camera::Ready(Transform* camera, const Vector3& ballPos, const Vector3& holePos) {
    if (camera == nullptr) {
        return;
    }
    // Height is left out so the step back is level: ball at z 0 and hole at z -50 put the probe at
    // z 3.4.
    const Vector3 away = Vector3{ballPos.x - holePos.x, 0.0f, ballPos.z - holePos.z}.normalized();
    const GolfFunction_Terrain terrain;
    const std::optional<_GolfLib::GolfArea> ground = terrain.RayPos_Ground(ballPos + away * kBack);
    if (!ground.has_value() || !ground->m_Return) {
        return;
    }
    camera->setPosition(ground->m_Pos + Vector3{0.0f, kHeight, 0.0f});
    // Aimed after the move, since the direction depends on where the camera stands.
    camera->LookAt(ballPos + Vector3{0.0f, kLook, 0.0f});
}

void GolfFunction_Camera::ReadyEx(_GolfLib::_GAME_MODE, const _GolfLib::GolfHole*,
                                  _GolfLib::GolfUser*, Transform*) {}

void GolfFunction_Camera::Rotione(_GolfLib::GolfUser*, Transform*) {}

}  // namespace _GolfFunction
