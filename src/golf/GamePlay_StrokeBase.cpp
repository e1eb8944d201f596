/*
 * Prepares a hole for the stroke games and decides each frame which panels are visible. In the
 * approach and putting games, ShotPos_Init first draws a shared start spot, which Player_Setup
 * then gives to the prepared slots before it picks the first turn and readies that ball. From then
 * on the panel rules read the current player's ball state, the score card flag and the stored shot
 * results, and keep no state of their own beyond the result panels' original positions.
 * Result_Init must therefore run before the first Panel_Update.
 */
#include "golf/GamePlay_StrokeBase.h"

#include <cmath>
#include <string>

#include "model/GolfBallState.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfTee.h"
#include "model/GolfUserState.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/os/PlatformLog.h"
#include "play/GolfFunction_Terrain.h"
#include "play/GolfFunction_UserOrder.h"
#include "services/SoundManager.h"

using _GolfLib::_BALL_STATE;
using _GolfLib::_GAME_MODE;
using _GolfLib::GolfDocment;

namespace {

// Below this ground length the cup and tee count as one point, which avoids dividing by zero.
constexpr float kMinLength = 1e-5f;
constexpr const char* kExitScene = "PopExitGame";

void SetShown(const Handle<GameObject>& panel, bool shown) {
    if (GameObject* go = panel.get()) {
        go->SetActive(shown);
    }
}

void Place(const Handle<GameObject>& panel, const Vector3& at) {
    if (GameObject* go = panel.get()) {
        go->transform()->setPosition(at);
    }
}

Vector3 PositionOf(const Handle<GameObject>& panel) {
    const GameObject* go = panel.get();
    return go != nullptr ? go->transform()->position() : Vector3::zero();
}

}  // namespace

int GamePlay_StrokeBase::StartCount(_GAME_MODE mode, int par) {
    // Par 4 gives 1 stroke in the approach game and 2 in putting; par 5 gives 2 and 3, par 3 gives
    // 0 and 1. A par outside 3 to 5 starts like par 4.
    const bool usual = par >= 3 && par <= 5;
    switch (mode) {
        case _GAME_MODE::STROKE_APPROACH:
            return usual ? par - 3 : 1;
        case _GAME_MODE::STROKE_PUTTING:
            return usual ? par - 2 : 2;
        default:
            return 0;
    }
}

int GamePlay_StrokeBase::TeeSlot(int teeType) {
    return teeType >= 0 && teeType <= static_cast<int>(_GolfLib::_GOLF_TEE::BLACK)
               ? teeType
               : static_cast<int>(_GolfLib::_GOLF_TEE::WHITE);
}

std::optional<Vector3> GamePlay_StrokeBase::ShotPos_Search(const Vector3& cup, const Vector3& tee,
                                                           int distance, float angle,
                                                           const ShotPosRule& rule) {
    // The height is dropped so that the direction has length 1 on the ground and each step below
    // is one metre horizontally, however much the hole climbs.
    Vector3 d{tee.x - cup.x, 0.0f, tee.z - cup.z};
    const float length = std::sqrt(d.x * d.x + d.z * d.z);
    d = length > kMinLength ? d * (1.0f / length) : Vector3::zero();
    d = Quaternion::Euler(0.0f, angle, 0.0f) * d;
    const _GolfFunction::GolfFunction_Terrain terrain;
    // Probes run from far to near in whole metres and the first accepted surface wins: 45 tries
    // 45, 44 and so on down to 1. The rule's minimum distance bounds only the draw, so the spot
    // can end up closer to the cup than that.
    for (int n = distance; n >= 1; --n) {
        const float step = static_cast<float>(n);
        const auto hit = terrain.RayPosDir_GetArea(
            {cup.x + d.x * step, cup.y + _GolfFunction::GolfFunction_Terrain::kProbeHeight,
             cup.z + d.z * step});
        if (hit && hit->m_Area >= rule.m_AreaMin && hit->m_Area <= rule.m_AreaMax) {
            // The hit point is returned, not the probe point, so the spot lies at the height of
            // the surface found there.
            return hit->m_Pos;
        }
    }
    return std::nullopt;
}

Vector3 GamePlay_StrokeBase::ShotPos_Init(const _GolfLib::GolfHole& hole,
                                          const ShotPosRule& rule) const {
    const Vector3 tee = hole.ShotPos_GetPosition(_GolfLib::_GOLF_TEE::WHITE);
    // N is drawn before the angle; both ends of N can be drawn.
    const int distance = Random::Range(rule.m_DistMin, rule.m_DistMax + 1);
    const float angle = Random::Range(rule.m_AngleMin, rule.m_AngleMax);
    if (auto spot = ShotPos_Search(hole.HoleCup_GetAverage(), tee, distance, angle, rule)) {
        return *spot;
    }
    // A zero spot would lie off the hole: the WHITE tee is always on it.
    PlatformLog::Write("stroke: no start spot on course " +
                       std::to_string(GolfDocment::gCourse.Course_GetSelect()) + " hole " +
                       std::to_string(hole.Hole_GetNum()) + "; the WHITE tee is used");
    return tee;
}

// Resets each existing slot from 0 to 5, playing or not, then chooses the turn. Does nothing
// without a selected hole, so neither a turn nor the background clip is started.
void GamePlay_StrokeBase::Player_Setup(const std::optional<Vector3>& start) {
    const _GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    if (hole == nullptr) {
        return;
    }
    const _GAME_MODE mode = GolfDocment::gPlay.m_GameMode.load();
    const int count = StartCount(mode, hole->Hole_GetPar());
    for (int s = 0; s < kPreparedSlots; ++s) {
        _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetSlot(s);
        if (user == nullptr) {
            continue;
        }
        user->m_State = static_cast<int>(_GolfLib::_USER_STATE::NO);
        // The player's own tee is stored even when a shared start spot is used; only the ball
        // positions below take the shared one.
        user->Tee_Pos = hole->ShotPos_GetPosition(TeeSlot(user->Tee_Type));
        // Count and score start equal, so strokes already counted for the approach show in both.
        user->HoleShot_Count = count;
        user->HoleShot_Score = count;
        const Vector3 at = start.value_or(user->Tee_Pos);
        _GolfLib::GolfBall& ball = user->GetBallData();
        ball.SetClub(static_cast<int>(_GolfLib::_GOLF_CLUB::DRIVER));
        ball.TeeShot_SetArea(0);
        ball.Shot_SetArea(0);
        ball.Move_SetArea(0);
        // Tee shot, last shot and moving position start on the same point, so nothing from the
        // previous hole remains in any of them.
        ball.TeeShot_SetPos(at);
        ball.Shot_SetPos(at);
        ball.Move_SetPos(at);
        ball.Shot_SetTime(0.0f);
        ball.Move_SetTime(0.0f);
        ball.Stop_Clear();
        ball.StopEvent_Clear();
    }
    // The turn is searched after the loop, when the slots hold their new positions and counts. The
    // current player is fetched only afterwards, because the search may change who that is.
    _GolfFunction::GolfFunction_UserOrder().SearchNext(mode, true, -1, 0);
    if (_GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser()) {
        // READY is the state the panel rules test, so the ready-only panels can appear from the
        // next Panel_Update.
        user->GetBallData().SetState(static_cast<int>(_BALL_STATE::READY));
        user->GetBallData().Event_SetReady(true);
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->BackGroundEx(0);
    }
}

void GamePlay_StrokeBase::ButClick_Exit() {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->Effect_Button(0);
    }
    // Additive loading keeps the hole scene and its state in place beneath the dialog.
    SceneManager::LoadScene(kExitScene, LoadSceneMode::Additive);
}

void GamePlay_StrokeBase::Result_Init() {
    // These are the reference heights for lowering. Calling this again after a panel has been
    // lowered would store the lowered height and sink it further.
    m_DlgResultPos1 = PositionOf(m_DlgResult1);
    m_DlgResultPos2 = PositionOf(m_DlgResult2);
}

void GamePlay_StrokeBase::Mulligan_Update() {
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    const bool ready =
        user != nullptr && user->GetBallData().GetState() == static_cast<int>(_BALL_STATE::READY);
    SetShown(m_DlgMulligan, ready && GolfDocment::gPlay.m_MulliganData.m_OnCheck);
}

// An open score card hides both result panels. Otherwise the newest result picks the panel by its
// club: putter for the second, any other club for the first.
void GamePlay_StrokeBase::Result_Update() {
    if (GolfDocment::gViewDlg.m_Pop_ScoreCard) {
        SetShown(m_DlgResult1, false);
        SetShown(m_DlgResult2, false);
        return;
    }
    const _GolfLib::GolfTempMgr& results = GolfDocment::gTempMgr;
    const int count = static_cast<int>(results.PutResult_List.size());
    const _GolfLib::GolfTempData01* newest = results.PutResult_ListSlot(count - 1);
    const Vector3 down{0.0f, kResultDrop, 0.0f};
    if (newest == nullptr) {
        // The drop is taken from the stored position, not the current one, so repeating it each
        // frame does not drift: a panel stored at y = 100 stays at 20.
        Place(m_DlgResult1, m_DlgResultPos1 - down);
        Place(m_DlgResult2, m_DlgResultPos2 - down);
        SetShown(m_DlgResult1, true);
        SetShown(m_DlgResult2, true);
    } else if (newest->m_Club == static_cast<int>(_GolfLib::_GOLF_CLUB::PUTTER)) {
        // Only the hidden panel is lowered, so it begins from below when it is next shown. The
        // visible one is not moved here and keeps whatever position it has.
        Place(m_DlgResult1, m_DlgResultPos1 - down);
        SetShown(m_DlgResult1, false);
        SetShown(m_DlgResult2, true);
    } else {
        Place(m_DlgResult2, m_DlgResultPos2 - down);
        SetShown(m_DlgResult2, false);
        SetShown(m_DlgResult1, true);
    }
}

void GamePlay_StrokeBase::Panel_Update(bool putting) {
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    if (user == nullptr) {
        // Without a current player just these panels are hidden; the ones not listed keep their
        // last state.
        for (const Handle<GameObject>* panel :
             {&m_DlgGreenMap, &m_DlgMiniMap, &m_DlgDist1, &m_DlgDist2, &m_DlgResult1, &m_DlgResult2,
              &m_DlgExit}) {
            SetShown(*panel, false);
        }
        return;
    }
    // r means the current ball waits for a swing, s that the score card is open, z that the ready
    // state is 0.
    const bool r = user->GetBallData().GetState() == static_cast<int>(_BALL_STATE::READY);
    const bool s = GolfDocment::gViewDlg.m_Pop_ScoreCard;
    const bool z = GolfDocment::m_SenData.m_Ready_State.load() == 0;
    SetShown(m_DlgGreenMap, true);
    SetShown(m_DlgMiniMap, true);
    SetShown(m_DlgDist1, !r);
    for (const Handle<GameObject>* panel :
         {&m_DlgDist2, &m_DlgCourse, &m_DlgUsers, &m_DlgHitMode, &m_DlgBatter, &m_DlgClubAnalysis,
          &m_DlgClub, &m_DlgGreenSpeed}) {
        SetShown(*panel, r);
    }
    // In the putting game this panel stays up under an open score card; in the other games the
    // card hides it.
    SetShown(m_DlgTerrainSide, putting ? r : r && !s);
    // Hidden only when the ball is ready and the score card is open together; it stays up while
    // the ball is in play.
    SetShown(m_DlgArea, !(r && s));
    SetShown(m_DlgExit, r && !s && z);
    Mulligan_Update();
    Result_Update();
}
