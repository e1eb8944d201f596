/*
 * Shows the distance from the waiting ball to the cup in random-distance putting practice, and
 * lets a tap switch the spoken target distance. Update sets the visibility first and then the
 * text, each from the current game state. The text colour stands for the speech option and is set
 * only at start and on a tap.
 */
#include "hud/GameModeDlg_Dist01.h"

#include "hud/HudReadout.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "services/GolfUtil.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfUtil;

// The panel stays hidden until the first Update has checked the show rule. The colour is set here
// so that it matches the option before any tap.
void GameModeDlg_Dist01::Start() {
    if (GameObject* mesh = m_Mesh.get()) {
        mesh->SetActive(false);
    }
    Text_Init();
}

void GameModeDlg_Dist01::Update() {
    Mesh_Update();
    Text_Update();
}

void GameModeDlg_Dist01::Text_Init() {
    Text::SetText(m_Text, "");
    Colour();
}

// Needs a READY ball, no score card, no intro flight and the random-distance option. The user test
// must come before the ball is read.
void GameModeDlg_Dist01::Mesh_Update() {
    const _GolfLib::GolfUser* user = HudReadout::PlayUser();
    const bool show = !GolfDocment::gViewDlg.m_Pop_ScoreCard &&
                      !GolfDocment::gObjectMgr.m_Cam_IntroUse && user != nullptr &&
                      HudReadout::IsReady(user->m_BallData) &&
                      GolfDocment::gOption.m_PuttingPractice_DistanceRandom;
    if (GameObject* mesh = m_Mesh.get()) {
        mesh->SetActive(show);
    }
}

// Runs while the panel is hidden too, so the distance is already current when it appears. Without
// a user or a hole the last text stays.
void GameModeDlg_Dist01::Text_Update() {
    const _GolfLib::GolfUser* user = HudReadout::PlayUser();
    const _GolfLib::GolfHole* hole = HudReadout::Hole();
    if (user == nullptr || hole == nullptr) {
        return;
    }
    const float d = GolfUtil::Distance3D_XZ(user->m_BallData.m_Move_Pos, hole->m_HoleCup_Average);
    std::string text;
    // The distance is in metres and is converted only for display: 4.26 m with unit 0 reads "4.3
    // m".
    switch (GolfDocment::gOption.m_DistUnit) {
        case 0:
            text = FormatNumber(d, "0.0") + " m";
            break;
        case 1:
            text = FormatNumber(GolfUtil::MeterToYard(d), "0.0") + " yd";
            break;
        case 2:
            text = FormatNumber(GolfUtil::MeterToFeet(d), "0.0") + " ft";
            break;
        default:
            // A unit code the panel does not know shows nothing measured.
            text = FormatNumber(0.0f, "0.0");
            break;
    }
    Text::SetText(m_Text, text);
}

void GameModeDlg_Dist01::ButClick_TargetDistance() {
    SoundManager::PlayButton(0);
    // A reference, so the flip changes the option itself and not a copy.
    bool& on = GolfDocment::gOption.m_TTS_TargetDistance;
    on = !on;
    // Update never sets the colour, so without this call the text would keep the old one. An
    // option changed elsewhere shows its colour only after the next tap.
    Colour();
}

void GameModeDlg_Dist01::Colour() {
    if (Text* text = m_Text.get()) {
        text->setColor(GolfDocment::gOption.m_TTS_TargetDistance ? kOnColor : kOffColor);
    }
}
