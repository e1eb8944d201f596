/*
 * Starts the approach game from one drawn spot shared by the players; without a selected hole,
 * only the result panels' positions are stored.
 */
#include "golf/GamePlay_StrokeApproach.h"

#include "model/GolfDocment.h"

void GamePlay_StrokeApproach::Awake() {
    if (const _GolfLib::GolfHole* hole =
            _GolfLib::GolfDocment::gCourse.CourseData_GetSelectHole()) {
        m_ShotPos = ShotPos_Init(*hole, kApproachRule);
        Player_Setup(m_ShotPos);
    }
    Result_Init();
}

void GamePlay_StrokeApproach::Update() {
    Panel_Update(false);
}
