/*
 * Each frame the widget works out whether it may be seen, reads the stored mode of the current
 * club class and passes it on to the shared sensor data and its own pictures. A click writes the
 * opposite value to the same table entry and saves the options; the pictures follow at the next
 * shown update. Both paths pick the entry through ClubSlot, so the mode displayed is the one
 * flipped.
 */
#include "golf/GamePlay_HitMode.h"

#include "golf/GolfPlayView.h"
#include "model/GolfBall.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;

int GamePlay_HitMode::ClubSlot(const _GolfLib::GolfBall& ball) {
    if (ball.ClubType_Wood()) {
        return 1;
    }
    if (ball.ClubType_Iron()) {
        return 2;
    }
    if (ball.ClubType_Wedge()) {
        return 3;
    }
    return ball.ClubType_Putter() ? 4 : 0;
}

void GamePlay_HitMode::Update() {
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    // The null test comes first: it keeps GetBallData from being reached without a player, and the
    // code after the return relies on it.
    const bool shown = user != nullptr && GolfPlayView::BallReady(user->GetBallData()) &&
                       GolfDocment::m_SenData.m_Ready_State.load() == 0 &&
                       !GolfPlayView::ScoreCardOpen() && !GolfDocment::gObjectMgr.m_Cam_IntroUse;
    if (GameObject* mesh = m_Mesh.get()) {
        mesh->SetActive(shown);
    }
    if (!shown) {
        return;
    }
    const bool hit =
        GolfDocment::gOption.HitMode_GetPlayHit(kTable, ClubSlot(user->GetBallData())) == 1;
    GolfDocment::m_SenData.m_BallHit_Mode = hit;
    if (GameObject* yes = m_ImgYes.get()) {
        yes->SetActive(hit);
    }
    if (GameObject* no = m_ImgNo.get()) {
        no->SetActive(!hit);
    }
    Text::SetText(m_Text, hit ? "HIT-Y" : "HIT-N");
}

void GamePlay_HitMode::ButClick() {
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    if (user == nullptr) {
        return;
    }
    SoundManager::PlayButton(0);
    _GolfLib::GolfOption& option = GolfDocment::gOption;
    const int slot = ClubSlot(user->GetBallData());
    // A stored 1 becomes 0 and anything else becomes 1.
    option.HitMode_SetPlayHit(kTable, slot, option.HitMode_GetPlayHit(kTable, slot) == 1 ? 0 : 1);
    option.FileSave();
}
