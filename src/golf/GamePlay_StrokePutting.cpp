/*
 * Sets the players up at a spot chosen on the selected hole; without a hole, only the result setup
 * runs.
 */
#include "golf/GamePlay_StrokePutting.h"

#include "model/GolfDocment.h"

void GamePlay_StrokePutting::Awake() {
    if (const _GolfLib::GolfHole* hole =
            _GolfLib::GolfDocment::gCourse.CourseData_GetSelectHole()) {
        m_ShotPos = ShotPos_Init(*hole, kPuttingRule);
        Player_Setup(m_ShotPos);
    }
    Result_Init();
}

void GamePlay_StrokePutting::Update() {
    Panel_Update(true);
}
