/*
 * Turns the fairway divot to the main camera's heading when the effect starts, leaving out pitch
 * and roll; without a camera or a divot the template's own rotation stays.
 */
#include "hud/ParticleEffect.h"

#include "model/GolfDocment.h"
#include "platform/core/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

void ParticleShot_Fair::Effect_Init() {
    const Camera* camera = _GolfLib::GolfDocment::gObjectMgr.m_CamMain.get();
    GameObject* divot = m_DivotMesh.get();
    if (camera == nullptr || divot == nullptr) {
        return;
    }
    const float yaw = camera->transform()->localEulerAngles().y;
    divot->transform()->setLocalRotation(Quaternion::Euler({0.0f, yaw, 0.0f}));
}
