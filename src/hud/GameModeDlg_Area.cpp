/*
 * Keeps the lie panel in step with the play user's ball. Start hides everything; from then on
 * Update polls the ball each frame and runs the background part, then the text part. The
 * background is switched only when its number changes, with m_Back_ImgNum remembering the one on
 * show, while the texts are written every frame. With no play user, Update returns early and the
 * panel keeps its last state.
 */
#include "hud/GameModeDlg_Area.h"

#include <string>

#include "hud/GameModeDlg_Button.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfUser.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "play/GolfAreaCode.h"
#include "services/GolfLangString.h"

using _GolfLib::_GOLF_AREA;
using _GolfLib::GolfDocment;

namespace {

constexpr int Code(_GOLF_AREA area) {
    return static_cast<int>(area);
}

bool Ready(const _GolfLib::GolfBall& ball) {
    return ball.m_State == static_cast<int>(_GolfLib::_BALL_STATE::READY);
}

}  // namespace

void GameModeDlg_Area::Start() {
    BackImg_Start();
    Area_Start();
}

void GameModeDlg_Area::Update() {
    if (GolfDocment::gUser.UserData_GetPlayUser() == nullptr) {
        return;
    }
    BackImg_Update();
    Area_Update();
}

void GameModeDlg_Area::BackImg_Start() {
    BackImg_Clear();
}

// Leaves m_Back_ImgNum alone. After a call from anywhere but BackImg_Update, the panel stays
// without a background until the number changes, unless m_Back_ImgNum is also set back to -1.
void GameModeDlg_Area::BackImg_Clear() {
    for (const Handle<GameObject>& back : m_Back_ImgMesh) {
        GameModeDlg_Button::SetActive(back, false);
    }
}

// Returns 1 to 7, never 0, so a ground code cannot be mistaken for the tee. Together with the
// tee's 0, the results exactly cover the eight entries of m_Back_ImgMesh; a new number needs a
// larger array.
int GameModeDlg_Area::BackImg_GetNum(int area) {
    if (area == Code(_GOLF_AREA::GREEN) || area == Code(_GOLF_AREA::APRON)) {
        return 1;
    }
    if (area == Code(_GOLF_AREA::ROUGH)) {
        return 3;
    }
    if (area == Code(_GOLF_AREA::BUNKER1) || area == Code(_GOLF_AREA::BUNKER2)) {
        return 4;
    }
    if (area == Code(_GOLF_AREA::ROAD)) {
        return 5;
    }
    if (area == Code(_GOLF_AREA::WATER) || area == Code(_GOLF_AREA::HAZARD)) {
        return 6;
    }
    // The out-of-bounds codes are taken as one range with both ends included.
    if (area >= Code(_GOLF_AREA::OB) && area <= Code(_GOLF_AREA::OB_OUT)) {
        return 7;
    }
    // FAIR, HOLECUP, the codes 11 to 19 and every code outside 1..26.
    return 2;
}

void GameModeDlg_Area::BackImg_Update() {
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    if (user == nullptr) {
        return;
    }
    const _GolfLib::GolfBall& ball = user->m_BallData;
    m_Base_TeeShow = user->TeeMesh_Show;
    m_Base_BallMove = !Ready(ball);
    // The tee picture needs a waiting ball as well: once the ball leaves READY, the ground under
    // it decides, even if the tee is still shown.
    const bool tee = m_Base_TeeShow && !m_Base_BallMove;
    const int num = tee ? 0 : BackImg_GetNum(ball.m_Move_Area);
    // The starting value -1 matches no background, so the first pass with a user always switches
    // one on.
    if (num == m_Back_ImgNum) {
        return;
    }
    m_Back_ImgNum = num;
    // All are hidden first, so that the previous background does not stay on behind the new one.
    BackImg_Clear();
    GameModeDlg_Button::SetActive(m_Back_ImgMesh[static_cast<std::size_t>(num)], true);
}

void GameModeDlg_Area::Area_Start() {
    GameModeDlg_Button::SetActive(m_Area_Mesh1, false);
    GameModeDlg_Button::SetActive(m_Area_Mesh2, false);
    Text::SetText(m_Area_Text1, "");
    Text::SetText(m_Area_Text2, "");
}

void GameModeDlg_Area::Area_Update() {
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    if (user == nullptr) {
        return;
    }
    const _GolfLib::GolfBall& ball = user->m_BallData;
    GameModeDlg_Button::SetActive(m_Area_Mesh1, true);
    Text::SetText(m_Area_Text1, _GolfLib::GolfLangString::Area(GolfDocment::gPlay.GetLangMode(),
                                                               ball.m_Move_Area));
    // The ratio is hidden while the ball moves, but its text below is still written, so it is
    // current when the part reappears.
    GameModeDlg_Button::SetActive(m_Area_Mesh2, Ready(ball));
    Text::SetText(m_Area_Text2, std::to_string(ball.m_ShotAreaRatio) + " %");
}
