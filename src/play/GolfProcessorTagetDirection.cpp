/*
 * Places the arrow mesh anew on each update in play from the ball position and the camera heading,
 * so it follows a turning camera. No state is carried between frames; when a condition fails, the
 * mesh is simply switched off.
 */
#include "play/GolfProcessorTagetDirection.h"

#include <cmath>

#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfUser.h"
#include "model/GolfViewMode.h"
#include "platform/core/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

using _GolfLib::GolfDocment;

void GolfProcessorTagetDirection::Start() {
    if (GameObject* mesh = m_Mesh.get()) {
        mesh->SetActive(false);
    }
}

void GolfProcessorTagetDirection::Update() {
    if (GolfDocment::gPlay.m_ViewMode.load() == _GolfLib::_VIEW_MODE::PLAY) {
        ViewPlayYes();
    } else {
        ViewPlayNo();
    }
}

void GolfProcessorTagetDirection::ViewPlayYes() {
    GameObject* mesh = m_Mesh.get();
    const Camera* camera = m_Cam.get();
    if (mesh == nullptr) {
        return;
    }
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    // The null tests must stay first, because the ball state is read through `user`. A missing
    // camera hides the arrow too.
    const bool shown =
        user != nullptr && camera != nullptr &&
        user->GetBallData().GetState() == static_cast<int>(_GolfLib::_BALL_STATE::READY) &&
        GolfDocment::m_SenData.m_Ready_State == 0 &&
        GolfDocment::gPlay.m_GameMode.load() != _GolfLib::_GAME_MODE::GATEBALL_PRACTICE1;
    if (!shown) {
        mesh->SetActive(false);
        return;
    }
    const Transform* cam = camera->transform();
    const Vector3 f = cam->forward();
    // Height is dropped before normalising, so camera pitch does not shorten the distance: (0,
    // -0.6, 0.8) becomes (0, 0, 1), and the arrow stands 2 m ahead, not 1.6 m.
    const Vector3 forward = Vector3{f.x, 0.0f, f.z}.normalized();
    mesh->SetActive(true);
    mesh->transform()->setPosition(user->GetBallData().m_Shot_Pos + forward * kAhead);
    // Only the yaw is copied, which keeps the arrow level when the camera tilts.
    mesh->transform()->setRotation(Quaternion::Euler({0.0f, cam->eulerAngles().y, 0.0f}));
}

void GolfProcessorTagetDirection::ViewPlayNo() {
    if (GameObject* mesh = m_Mesh.get()) {
        mesh->SetActive(false);
    }
}
