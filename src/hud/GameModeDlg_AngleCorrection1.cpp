/*
 * Shows the angle correction that applies to the play user's current club and opens the popup for
 * changing it. The base class asks Mesh_CheckShow every frame and calls Button_Update only while
 * the answer is yes. The values are read from the options each time, so a change made elsewhere
 * appears in the next shown frame.
 */
#include "hud/GameModeDlg_AngleCorrection1.h"

#include <cstdlib>
#include <string>

#include "hud/GameModeDlg_Panel.h"
#include "model/GolfDocment.h"
#include "model/GolfUser.h"
#include "platform/widgets/Text.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;

// The intro flight does not hide this button, as ButtonReady gets false. The null test must stay
// ahead of the club test, which reads through the user.
bool GameModeDlg_AngleCorrection1::Mesh_CheckShow() const {
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    return GolfDocment::gCourse.CourseData_GetSelectHole() != nullptr && ButtonReady(false) &&
           GolfDocment::m_SenData.m_BallHit_Mode.load() && user != nullptr &&
           !user->m_BallData.ClubType_Putter();
}

void GameModeDlg_AngleCorrection1::Button_Update() {
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    if (user == nullptr) {
        return;
    }
    const _GolfLib::GolfBall& ball = user->m_BallData;
    const auto& option = GolfDocment::gOption;
    // Stays 0 for a club of none of the four classes, which then shows as no correction.
    int c = 0;
    if (ball.ClubType_Driver()) {
        c = option.m_AngleCorrection_HitYes_Driver;
    } else if (ball.ClubType_Wood()) {
        c = option.m_AngleCorrection_HitYes_Wood;
    } else if (ball.ClubType_Iron()) {
        c = option.m_AngleCorrection_HitYes_Iron;
    } else if (ball.ClubType_Wedge()) {
        c = option.m_AngleCorrection_HitYes_Wedge;
    }
    // Whole steps without the sign, any remainder dropped: -60 gives 60 / 25 = 2, and the third
    // mark shows that it is negative.
    Text::SetText(m_DirNum, std::to_string(std::abs(c) / 25));
    SetActive(m_DirImg[0], c == 0);
    SetActive(m_DirImg[1], c > 0);
    SetActive(m_DirImg[2], c < 0);
}

void GameModeDlg_AngleCorrection1::ButClick_Event() {
    SoundManager::PlayButton(0);
    GameModeDlg_Panel::OpenScene(kPopup);
}
