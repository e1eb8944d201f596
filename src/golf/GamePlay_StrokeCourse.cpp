/*
 * Writes the hole information panel once when it is created and then only switches its visibility.
 * Awake gathers the selected hole, course, language and distance unit into the texts, while Update
 * asks ReadyToShow each frame whether the mesh may be seen. A change of hole, language or unit
 * after creation is not picked up by this class.
 */
#include "golf/GamePlay_StrokeCourse.h"

#include <string>

#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfTee.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/GolfUtil.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

std::string GamePlay_StrokeCourse::HoleText(int lang, int number, int par, float metres,
                                            int distUnit) {
    const bool meter = distUnit == 0;
    // The distance always arrives in metres and is converted only for display: 100 metres shows as
    // 100 or, in yards, as 109. A unit setting other than 0 counts as yards.
    const float shown = meter ? metres : _GolfLib::GolfUtil::MeterToYard(metres);
    return GolfLangString::Hole(lang) + "  " + std::to_string(number) + "     " +
           GolfLangString::Par(lang) + "  " + std::to_string(par) + "     " +
           FormatNumber(shown, "0") + " " + GolfLangString::UnitMin(lang, meter);
}

bool GamePlay_StrokeCourse::ReadyToShow() {
    // Four conditions must hold together: a current player, a ball in READY, a ready state of 0
    // and no open score card. The player test comes first because the next one dereferences the
    // pointer.
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    return user != nullptr &&
           user->GetBallData().GetState() == static_cast<int>(_GolfLib::_BALL_STATE::READY) &&
           GolfDocment::m_SenData.m_Ready_State.load() == 0 &&
           !GolfDocment::gViewDlg.m_Pop_ScoreCard;
}

void GamePlay_StrokeCourse::Awake() {
    const _GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    // Without a hole none of the texts are written, the column captions included.
    if (hole == nullptr) {
        return;
    }
    const int lang = GolfDocment::gPlay.GetLangMode();
    // The length shown is from the cup average to the BLUE tee, whichever tee the players use.
    const float metres = _GolfLib::GolfUtil::Distance3D_XZ(
        hole->HoleCup_GetAverage(), hole->ShotPos_GetPosition(_GolfLib::_GOLF_TEE::BLUE));
    Text::SetText(m_Hole, HoleText(lang, hole->Hole_GetNum(), hole->Hole_GetPar(), metres,
                                   GolfDocment::gOption.m_DistUnit));
    const _GolfLib::GolfCourse* course = GolfDocment::gCourse.CourseData_GetSelect();
    // A missing course blanks the name, so no placeholder text from the scene stays visible.
    Text::SetText(m_Course, course != nullptr ? course->GetLangName(lang) : std::string());
    Text::SetText(m_InfoName, GolfLangString::Name(lang));
    Text::SetText(m_InfoShot, GolfLangString::Shot(lang));
    Text::SetText(m_InfoDist, GolfLangString::Distance(lang));
    Text::SetText(m_InfoScore, GolfLangString::Score(lang));
}

void GamePlay_StrokeCourse::Update() {
    if (GameObject* mesh = m_Mesh.get()) {
        mesh->SetActive(ReadyToShow());
    }
}
