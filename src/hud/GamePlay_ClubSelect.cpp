/*
 * Keeps the club picture in step with the current player's club and routes clicks on its button by
 * game mode. Each frame decides visibility first and looks at the club only while the panel is
 * shown, so a club changed while hidden is picked up on the next shown frame. m_ClubSelect
 * remembers the last picture applied and spares the sprite lookup while the club stays the same. A
 * click works from the game mode, and in the stroke modes also from the ball's area.
 */
#include "hud/GamePlay_ClubSelect.h"

#include "hud/GameModeDlg_Button.h"
#include "hud/GameModeDlg_Panel.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfUser.h"
#include "platform/engine/GameObject.h"
#include "platform/render/GlAssets.h"
#include "platform/widgets/Image.h"
#include "play/GolfAreaCode.h"
#include "services/SoundManager.h"

using _GolfLib::_GAME_MODE;
using _GolfLib::GolfDocment;

// Irons take their number from the code less 20: 23 gives "Club_Iron3" and 29 gives "Club_Iron9".
std::string GamePlay_ClubSelect::ClubSpriteName(int club) {
    switch (club) {
        case 1:
            return "Club_Driver";
        case 13:
            return "Club_Wood3";
        case 15:
            return "Club_Wood5";
        case 41:
            return "Club_WedgeP";
        case 42:
            return "Club_WedgeA";
        case 43:
            return "Club_WedgeS";
        case 51:
            return "Club_Putter";
        default:
            if (club >= 23 && club <= 29) {
                return "Club_Iron" + std::to_string(club - 20);
            }
            return {};
    }
}

void GamePlay_ClubSelect::Update() {
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    // A null user makes ready false, and so show false, which is why the code past the early
    // return can use user unchecked.
    const bool ready = user != nullptr &&
                       user->m_BallData.m_State == static_cast<int>(_GolfLib::_BALL_STATE::READY);
    const bool show = ready && GolfDocment::m_SenData.m_Ready_State.load() == 0 &&
                      !GolfDocment::gViewDlg.m_Pop_ScoreCard;
    GameModeDlg_Button::SetActive(m_Mesh, show);
    if (!show) {
        return;
    }
    const int club = user->m_BallData.GetClub();
    if (club == m_ClubSelect) {
        return;
    }
    const std::string name = ClubSpriteName(club);
    if (name.empty()) {
        return;
    }
    const std::string path = kSpriteFolder + name;
    // A picture that is not there yet is looked for again next frame.
    Image* image = m_ClubImage.get();
    if (image == nullptr || !GlAssets::FindImage(path).has_value()) {
        return;
    }
    image->setSprite(path);
    // Stored only once the sprite is set; storing it earlier would make the club test above end
    // the retries.
    m_ClubSelect = club;
}

void GamePlay_ClubSelect::ButClick() {
    // The click sounds in every mode, even where no popup follows.
    SoundManager::PlayButton(0);
    switch (GolfDocment::gPlay.m_GameMode.load()) {
        case _GAME_MODE::GAME_STROKE:
        case _GAME_MODE::STROKE_PUTTING:
        case _GAME_MODE::STROKE_APPROACH:
            ButEvent_Stroke();
            break;
        case _GAME_MODE::GAME_LONG:
            ButEvent_Long();
            break;
        case _GAME_MODE::PUTTING_PRACTICE:
            ButEvent_PutPractice();
            break;
        default:
            break;
    }
}

void GamePlay_ClubSelect::ButEvent_Stroke() {
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    // On the green the click opens nothing; the long game has no such test.
    if (user != nullptr &&
        user->m_BallData.m_Shot_Area != static_cast<int>(_GolfLib::_GOLF_AREA::GREEN)) {
        GameModeDlg_Panel::OpenScene(kPopup);
    }
}

void GamePlay_ClubSelect::ButEvent_Long() {
    GameModeDlg_Panel::OpenScene(kPopup);
}
