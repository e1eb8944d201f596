/*
 * Compares the play user's counted time with the shot limit in the options and shows what is left.
 * It only reads the count and does not advance it. The body starts hidden, and each update decides
 * again whether it shows.
 */
#include "hud/GameModeDlg_Time00.h"

#include <algorithm>

#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfUser.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"

using _GolfLib::GolfDocment;

void GameModeDlg_Time00::Start() {
    if (GameObject* mesh = m_Mesh.get()) {
        mesh->SetActive(false);
    }
}

bool GameModeDlg_Time00::CheckMeshShow(const _GolfLib::GolfUser& user) {
    // A limit of 0 means the match has no shot clock.
    return GolfDocment::gOption.m_GateBall_TimeUser != 0 &&
           user.m_BallData.m_State == static_cast<int>(_GolfLib::_BALL_STATE::READY);
}

void GameModeDlg_Time00::Update() {
    GameObject* mesh = m_Mesh.get();
    if (mesh == nullptr) {
        return;
    }
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    if (user == nullptr) {
        mesh->SetActive(false);
        return;
    }
    const bool show = CheckMeshShow(*user);
    mesh->SetActive(show);
    if (show) {
        // With a limit of 30 s and 12.34 s counted, 17.7 is shown. A count beyond the limit stays
        // at 0.0 instead of going negative.
        const float left = std::max(static_cast<float>(GolfDocment::gOption.m_GateBall_TimeUser) -
                                        user->m_GateBall_TimeCount,
                                    0.0f);
        Text::SetText(m_TimeCap, FormatNumber(left, "0.0"));
    }
}
