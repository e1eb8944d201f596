/*
 * Runs a live camera picture that the user mirrors by swiping. Start binds the camera texture and
 * restarts the camera on the chosen device; Update then hides the panel or, while Shown allows it,
 * reads the swipe. A swipe changes the flags in gOption and saves them; the next shown Update
 * finds that they differ from the members and mirrors the image to match.
 */
#include "hud/GameModeDlg_VideoView.h"

#include <cmath>

#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfUser.h"
#include "platform/camera/WebCamTexture.h"
#include "platform/core/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/RectTransform.h"
#include "services/GolfUtil.h"

using _GolfLib::GolfDocment;

void GameModeDlg_VideoView::Start() {
    if (GameObject* mesh = m_Mesh.get()) {
        mesh->SetActive(false);
    }
    m_RotionX = GolfDocment::gOption.m_Video_RotionX;
    m_RotionY = GolfDocment::gOption.m_Video_RotionY;
    ApplyMirror();
    auto& video = GolfDocment::gWebVideo;
    WebCamTexture* camera = video.m_WebCamTexture.get();
    if (RawImage* image = m_ViewImage.get()) {
        image->setTexture(camera != nullptr ? camera->texture() : nullptr);
    }
    // Without a name for the chosen camera number the camera is left as it was. Otherwise it stops
    // before the device changes and plays again after, so the picture comes from the new one.
    if (camera != nullptr) {
        if (const auto name = video.WebCamDevices_GetName(GolfDocment::gOption.m_Video_CamNum)) {
            camera->Stop();
            camera->setDeviceName(*name);
            camera->Play();
        }
    }
    if (const RectTransform* rect = m_ViewImageRect.get()) {
        m_ViewImageBox = rect->GetWorldCorners();
    }
}

void GameModeDlg_VideoView::ApplyMirror() {
    if (RawImage* image = m_ViewImage.get()) {
        Transform* t = image->transform();
        t->setLocalScale({m_RotionX ? -1.0f : 1.0f, m_RotionY ? -1.0f : 1.0f, 1.0f});
        t->setLocalRotation(Quaternion::identity());
    }
}

bool GameModeDlg_VideoView::Shown() {
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    const auto& dlg = GolfDocment::gViewDlg;
    return GolfDocment::gWebVideo.m_Active && GolfDocment::gOption.m_Video_Active &&
           user != nullptr &&
           user->m_BallData.m_State == static_cast<int>(_GolfLib::_BALL_STATE::READY) &&
           GolfDocment::m_SenData.m_Ready_State.load() == 0 && !dlg.m_Pop_ScoreCard &&
           !dlg.m_Pop_Video1 && !dlg.m_Pop_ClubAnalysis;
}

void GameModeDlg_VideoView::Update() {
    GameObject* mesh = m_Mesh.get();
    if (!Shown()) {
        if (mesh != nullptr) {
            mesh->SetActive(false);
        }
        return;
    }
    const auto& option = GolfDocment::gOption;
    // Compared before the input is read, so a flip made in this frame reaches the picture on the
    // next shown one.
    if (option.m_Video_RotionX != m_RotionX || option.m_Video_RotionY != m_RotionY) {
        m_RotionX = option.m_Video_RotionX;
        m_RotionY = option.m_Video_RotionY;
        ApplyMirror();
    }
    if (mesh != nullptr) {
        mesh->SetActive(true);
    }
    Input_CheckYes();
}

void GameModeDlg_VideoView::Input_CheckYes() {
    const Vector2 p = Input::mousePosition();
    const Vector3 pointer{p.x, p.y, 0.0f};
    if (!Input::GetMouseButton(0)) {
        m_Mouse_Down = false;
        m_Mouse_Click = false;
        return;
    }
    // A press has to begin inside the box to arm a swipe. One begun outside sets m_Mouse_Down
    // alone, so dragging it in later does nothing until release.
    if (!m_Mouse_Down &&
        _GolfLib::GolfUtil::CheckArea_Box(m_ViewImageBox[0], m_ViewImageBox[2], pointer)) {
        m_Mouse_ClickPos = pointer;
        m_Mouse_Down = true;
        m_Mouse_Click = true;
    } else {
        m_Mouse_Down = true;
        if (!m_Mouse_Click) {
            return;
        }
    }
    auto& option = GolfDocment::gOption;
    // x is tested first, so a diagonal drag flips one axis: from (400, 300) to (520, 450) x moved
    // 120, past 110, and m_Video_RotionX flips though y moved 150.
    if (std::fabs(pointer.x - m_Mouse_ClickPos.x) > kSwipe) {
        option.m_Video_RotionX = !option.m_Video_RotionX;
    } else if (std::fabs(pointer.y - m_Mouse_ClickPos.y) > kSwipe) {
        option.m_Video_RotionY = !option.m_Video_RotionY;
    } else {
        return;
    }
    option.FileSave();
    // Disarms the press, so holding on past the limit can't flip again in each frame.
    m_Mouse_Click = false;
}

void GameModeDlg_VideoView::Input_CheckNo() {
    m_Mouse_Down = false;
    m_Mouse_Click = false;
    m_Mouse_ClickPos = Vector3{};
}
