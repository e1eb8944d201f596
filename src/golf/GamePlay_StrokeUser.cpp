/*
 * Keeps one row of the player table in step with live game records. The table calls Setup with a
 * hole and a player, which picks the tee mark and the text colour. Update then rewrites the four
 * texts from those bound pointers every frame and runs the blink clock of the highlight. The row
 * keeps no copy of the scores, so a change in the player's record shows at the next Update.
 */
#include "golf/GamePlay_StrokeUser.h"

#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfTee.h"
#include "model/GolfUser.h"
#include "model/GolfUserState.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Text.h"
#include "services/GolfUtil.h"

using _GolfLib::GolfDocment;

namespace {

void SetShown(const Handle<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) {
        go->SetActive(shown);
    }
}

}  // namespace

std::string GamePlay_StrokeUser::DistText(const _GolfLib::GolfUser& user,
                                          const _GolfLib::GolfHole& hole, int distUnit) {
    // A holed ball gets the fixed mark before any distance is worked out.
    if (user.m_State == static_cast<int>(_GolfLib::_USER_STATE::HOLEIN)) {
        return kHoledText;
    }
    float d = _GolfLib::GolfUtil::Distance3D_XZ(user.GetBallData().Move_GetPos(),
                                                hole.HoleCup_GetAverage());
    if (distUnit != 0) {
        d = _GolfLib::GolfUtil::MeterToYard(d);
    }
    return FormatNumber(d, "0.0");
}

std::string GamePlay_StrokeUser::ScoreText(const _GolfLib::GolfUser& user) {
    const _GolfLib::GolfCourse* course = GolfDocment::gCourse.CourseData_GetSelect();
    if (course == nullptr) {
        return {};
    }
    int sum = 0;
    bool counted = false;
    for (int h = 0; h < _GolfLib::GolfDef::HOLE_MAX; ++h) {
        const _GolfLib::GolfHole* hole = course->HoleList_GetSlot(h);
        const int score = user.HoleScore_GetTable(h);
        // A table score of 0 means the hole is not counted. A 5 and a 3 on two par 4 holes give 1
        // - 1 = 0 and show "0", so `counted` is needed to tell level par from no hole counted,
        // which gives an empty text.
        if (hole != nullptr && score != 0) {
            sum += score - hole->Hole_GetPar();
            counted = true;
        }
    }
    return counted ? std::to_string(sum) : std::string();
}

void GamePlay_StrokeUser::Setup(const _GolfLib::GolfHole* pHole, const _GolfLib::GolfUser* pUser) {
    m_Hole = pHole;
    m_User = pUser;
    // Unbinding stops here: the marks and colours stay as they were, and Update returns early on
    // the null pointer.
    if (pUser == nullptr) {
        return;
    }
    const int tee = pUser->Tee_Type;
    const int mark = tee == static_cast<int>(_GolfLib::_GOLF_TEE::RED)    ? 0
                     : tee == static_cast<int>(_GolfLib::_GOLF_TEE::BLUE) ? 2
                                                                          : 1;
    for (int i = 0; i < static_cast<int>(m_TeeImg.size()); ++i) {
        SetShown(m_TeeImg[i], i == mark);
    }
    const Color color = _GolfLib::GolfUtil::PlayerNameColor(pUser->GetSlot());
    for (const Handle<Text>* text : {&m_User_Name, &m_User_Shot, &m_User_Dist, &m_User_Score}) {
        if (Text* t = text->get()) {
            t->setColor(color);
        }
    }
}

void GamePlay_StrokeUser::Update() {
    if (m_Hole == nullptr || m_User == nullptr) {
        return;
    }
    const _GolfLib::GolfUser& user = *m_User;
    Text::SetText(m_User_Name, user.LogIn_NickName);
    Text::SetText(m_User_Shot, std::to_string(user.HoleShot_Score));
    Text::SetText(m_User_Dist, DistText(user, *m_Hole, GolfDocment::gOption.m_DistUnit));
    Text::SetText(m_User_Score, ScoreText(user));
    if (GolfDocment::gUser.UserData_GetPlayUser() == m_User) {
        // The blink runs on real time, whatever the physics time scale.
        m_BackAni_TimeCount += Time::unscaledDeltaTime();
        // Taking the period off instead of setting 0 keeps the overshoot: 1.02 s becomes 0.02 s,
        // so the blink keeps its rhythm.
        if (m_BackAni_TimeCount > kBlinkPeriod) {
            m_BackAni_TimeCount -= kBlinkPeriod;
        }
        m_BackAni_Show = m_BackAni_TimeCount < kBlinkOn;
    } else {
        // Clearing the clock makes the highlight start its lit half when this player's turn comes.
        m_BackAni_Show = false;
        m_BackAni_TimeCount = 0.0f;
    }
    SetShown(m_BackImg[0], m_BackAni_Show);
}
