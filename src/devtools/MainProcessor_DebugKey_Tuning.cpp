/*
 * Steps through the tuning screens and draws the one selected. The F8 key and its on-screen button
 * both go through Debug_TuningStep, which changes GolfDocment::m_DebugKey_Type; Debug_TuningPage
 * then calls the Drow methods for that value. m_TuningShot is shared by several panels, and each
 * method that draws from it calls ReadShot first.
 */
#include "devtools/MainProcessor_DebugKey.h"
#include "devtools/TuningPanels.h"
#include "model/GolfDocment.h"
#include "platform/input/Input.h"
#include "platform/widgets/GUI.h"

using _GolfLib::GolfBall;
using _GolfLib::GolfDocment;

namespace {

// The pointer leads into the user's own data, so it is fetched anew for each drawing and not kept.
// With no play user it is null and is handed to the panel as null.
const GolfBall* PlayBall() {
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    return user != nullptr ? &user->GetBallData() : nullptr;
}

}  // namespace

void MainProcessor_DebugKey::Drow01() {
    TuningPanels::DrawEditor(TuningPanels::AngleFront(), GolfDocment::gOption);
}

void MainProcessor_DebugKey::Drow02() {
    TuningPanels::DrawEditor(TuningPanels::BallRatio(), GolfDocment::gOption);
}

void MainProcessor_DebugKey::Drow03() {
    TuningPanels::DrawEditor(TuningPanels::WorldRatio(), GolfDocment::gOption);
}

void MainProcessor_DebugKey::Drow21() {
    TuningPanels::DrawEditor(TuningPanels::SpinCheck(), GolfDocment::gOption);
}

void MainProcessor_DebugKey::Drow04() {
    TuningPanels::ReadShot(GolfDocment::gShotData, m_TuningShot);
    TuningPanels::DrawInfo1(GolfDocment::gOption, m_TuningShot);
}

void MainProcessor_DebugKey::Drow05() {
    TuningPanels::ReadShot(GolfDocment::gShotData, m_TuningShot);
    TuningPanels::DrawInfo2(m_TuningShot);
}

void MainProcessor_DebugKey::Drow06() {
    TuningPanels::DrawInfo3(PlayBall());
}

void MainProcessor_DebugKey::Drow07() {
    TuningPanels::ReadShot(GolfDocment::gShotData, m_TuningShot);
    TuningPanels::DrawSpeeds(m_TuningShot, PlayBall());
}

void MainProcessor_DebugKey::Drow22() {
    m_TuningStyle = GUIStyle();
    m_TuningStyle.fontSize = 18;
}

void MainProcessor_DebugKey::Drow23() {
    m_TuningStyle = GUIStyle();
    m_TuningStyle.fontSize = 16;
}

void MainProcessor_DebugKey::Debug_TuningInput() {
    if (Input::GetKeyDown(KeyCode::F8)) {
        Debug_TuningStep();
    }
}

void MainProcessor_DebugKey::Debug_TuningFrame() {
    if (GUI::Button(Rect(230.0f, 10.0f, 58.0f, 28.0f), "F8")) {
        Debug_TuningStep();
    }
}

void MainProcessor_DebugKey::Debug_TuningStep() {
    int& type = GolfDocment::m_DebugKey_Type;
    // The last page, and any value outside the tuning range, leads to the first page, so this step
    // never leaves the range.
    type = type >= kTuningTypeFirst && type < kTuningTypeLast ? type + 1 : kTuningTypeFirst;
    DropLine_SetActive(false);
}

// The result tells the caller whether a tuning page was drawn. A page added between first and last
// needs its own case, or F8 would reach a value that draws nothing and returns false.
bool MainProcessor_DebugKey::Debug_TuningPage() {
    switch (GolfDocment::m_DebugKey_Type) {
        case kTuningTypeFirst:
            Drow01();
            Drow02();
            Drow03();
            Drow21();
            Drow04();
            Drow05();
            Drow06();
            return true;
        case kTuningTypeFirst + 1:
            Drow07();
            return true;
        case kTuningTypeFirst + 2:
            Drow31();
            return true;
        case kTuningTypeLast:
            Drow41();
            return true;
        default:
            return false;
    }
}
