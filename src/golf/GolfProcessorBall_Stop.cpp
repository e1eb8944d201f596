/*
 * Decides when a moving ball has come to a stop and then leads the turn through scoring and area
 * display to the next player. The checks run in the order hole-in, OB_OUT, rest, and each one that
 * applies freezes the body and records the stop with MarkStopped. From then on BallState_Stop
 * dispatches on the user's m_StateEx, one step per call, while m_Stop_Time measures the waits
 * between steps. The final step readies the next player's ball or loads the score card when nobody
 * is left to play.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "golf/GolfProcessorBall.h"
#include "model/GolfBall.h"
#include "model/GolfBallState.h"
#include "model/GolfBallStateMove.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "model/GolfUserState.h"
#include "model/GolfUserStateEx.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/os/PlatformLog.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/TrailRenderer.h"
#include "play/GolfAreaCode.h"
#include "play/GolfFunction_BallDrop.h"
#include "sensor/BT_ManagerScript.h"
#include "services/GolfUtil.h"
#include "services/SoundManager.h"

using namespace _GolfLib;

namespace {

constexpr int Code(_GOLF_AREA a) {
    return static_cast<int>(a);
}

void SetStep(GolfUser& user, _USER_STATEEX step) {
    user.m_StateEx = static_cast<int>(step);
}

bool IsStrokeMode(int mode) {
    return mode == static_cast<int>(_GAME_MODE::GAME_STROKE) ||
           mode == static_cast<int>(_GAME_MODE::STROKE_PUTTING) ||
           mode == static_cast<int>(_GAME_MODE::STROKE_APPROACH);
}

// This is a range test on enum values, so it relies on the mini games lying together between
// MINI_BOAT1 and MINI_PUTLONG.
bool IsMiniMode(int mode) {
    return mode >= static_cast<int>(_GAME_MODE::MINI_BOAT1) &&
           mode <= static_cast<int>(_GAME_MODE::MINI_PUTLONG);
}

// The target's hole score of the mini-game shot about to be counted (two shots per target);
// shots past the table's targets score 0.
int MiniTargetScore(const std::array<int, GolfOption::kMiniGameHoles>& table, int shots) {
    // Integer division pairs the shots: counts 0 and 1 give target 0, counts 2 and 3 give target
    // 1, and a count of 5 gives target 2.
    const int target = shots / 2;
    if (target < 0 || target >= static_cast<int>(table.size())) {
        return 0;
    }
    return table[static_cast<std::size_t>(target)];
}

// Holds the ball where the stop rules leave it.
void Freeze(Rigidbody* body) {
    // A kinematic body is no longer moved by forces or gravity, so the ball stays put. A null body
    // is accepted, and repeated calls change nothing.
    if (body != nullptr && !body->isKinematic()) {
        body->setIsKinematic(true);
    }
}

// The stop's first-frame data: the chain starts at the next stop frame.
void MarkStopped(GolfBall& ball, int area) {
    // The state change ends the move checks, and the First flag makes BallState_Stop enter its
    // chain at SCORE_CHECK. Callers set the penalty and hole-in flags themselves.
    ball.SetState(static_cast<int>(_BALL_STATE::STOP));
    ball.m_StopEvent_First = true;
    ball.m_Stop_Area = area;
    ball.m_Stop_Pos = ball.m_Move_Pos;
    ball.m_Stop_Time = 0.0f;
}

bool IsPenaltyArea(int area) {
    return area == Code(_GOLF_AREA::WATER) || area == Code(_GOLF_AREA::HAZARD) ||
           (area >= Code(_GOLF_AREA::OB) && area <= Code(_GOLF_AREA::OB_OUT));
}

}  // namespace

// The hole-in test comes first, so a ball within the cup's radius is holed whatever area or speed
// it has. The rest test comes last because it needs several frames to decide.
void GolfProcessorBall::BallStateMove_CheckStop(const GolfHole& hole, GolfUser& user) {
    if (BallStateMove_CheckHoleIn(hole, user)) {
        return;
    }
    if (user.GetBallData().GetState() == static_cast<int>(_BALL_STATE::STOP)) {
        return;
    }
    if (BallStateMove_CheckOb_Out(user)) {
        return;
    }
    BallStateMove_CheckStopSpeed(hole, user);
}

// True means the ball is stopped, whether by this call or earlier. OB_OUT stops the ball at once,
// even at full speed, with one penalty.
bool GolfProcessorBall::BallStateMove_CheckOb_Out(GolfUser& user) {
    GolfBall& ball = user.GetBallData();
    if (ball.GetState() == static_cast<int>(_BALL_STATE::STOP)) {
        return true;
    }
    if (ball.m_Move_Area != Code(_GOLF_AREA::OB_OUT)) {
        return false;
    }
    Freeze(m_BallRigidbody.get());
    ball.m_StopEvent_Penalty = 1;
    MarkStopped(ball, Code(_GOLF_AREA::OB_OUT));
    return true;
}

// Also returns true for a ball that had already stopped, so the result alone does not mean it was
// holed; m_StopEvent_HoleIn tells that.
bool GolfProcessorBall::BallStateMove_CheckHoleIn(const GolfHole& hole, GolfUser& user) {
    GolfBall& ball = user.GetBallData();
    if (ball.GetState() == static_cast<int>(_BALL_STATE::STOP)) {
        return true;
    }
    // The distance is measured in three dimensions, so a ball passing high above the cup does not
    // count.
    if (GolfUtil::Distance3D(ball.m_Move_Pos, hole.m_HoleCup_Pos) > kHoleInRadius) {
        return false;
    }
    Freeze(m_BallRigidbody.get());
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->Effect_Bound(0);
    }
    ball.m_StopEvent_HoleIn = true;
    MarkStopped(ball, ball.m_Move_Area);
    const int mode = GolfDocment::gPlay.GetGameMode();
    const GolfOption& option = GolfDocment::gOption;
    if (mode == static_cast<int>(_GAME_MODE::MINI_PUTLONG) ||
        mode == static_cast<int>(_GAME_MODE::MINI_PUTSHORT)) {
        const auto& table = mode == static_cast<int>(_GAME_MODE::MINI_PUTLONG)
                                ? option.m_MiniGame_PutLong_HoleScore
                                : option.m_MiniGame_PutHoleIn_HoleScore;
        user.m_MiniGame_ResultShow = true;
        user.m_MiniGame_ResultArea = Code(_GOLF_AREA::NO);
        // A holed putt earns the target's full table score. The count has not yet been raised for
        // this shot, so it still selects the right pair.
        user.m_MiniGame_ResultScore = MiniTargetScore(table, user.m_MiniGame_ScoreCount);
    }
    return true;
}

// The ball has to stay slow for a whole period, since a single slow frame can be the top of a
// bounce or a turn on a slope.
bool GolfProcessorBall::BallStateMove_CheckStopSpeed(const GolfHole& hole, GolfUser& user) {
    GolfBall& ball = user.GetBallData();
    if (ball.GetState() == static_cast<int>(_BALL_STATE::STOP)) {
        return true;
    }
    Rigidbody* body = m_BallRigidbody.get();
    // Without a body the speed counts as 0, so the ball still comes to rest once the time has
    // passed.
    const float speed = body != nullptr ? body->velocity().magnitude() : 0.0f;
    const bool ob = ball.m_Move_Area == Code(_GOLF_AREA::OB);
    // OB ground has its own speed and time limits. One frame above the speed limit sets the clock
    // back to zero, and the wait starts again.
    if (speed > (ob ? kRestSpeedOb : kRestSpeed)) {
        ball.m_MoveCheck_Prev = ball.m_Move_Pos;
        ball.m_MoveCheck_Time = 0.0f;
        return false;
    }
    // The stillness clock runs on the engine's scaled frame time.
    ball.m_MoveCheck_Time += Time::deltaTime();
    ball.m_MoveCheck_Prev = ball.m_Move_Pos;
    if (ball.m_MoveCheck_Time <= (ob ? kRestTimeOb : kRestTime)) {
        return false;
    }
    Freeze(body);
    // This must be read before MarkStopped overwrites it. A stop area already set to WATER decides
    // the result without asking the terrain.
    if (ball.m_Stop_Area == Code(_GOLF_AREA::WATER)) {
        ball.m_Move_Area = Code(_GOLF_AREA::WATER);
        ball.m_StopEvent_Penalty = 1;
        MarkStopped(ball, Code(_GOLF_AREA::WATER));
    } else {
        // The ray starts 500 units above the ball to find the ground there. Without a hit, the
        // last known area stays and decides the penalty.
        if (const auto area =
                m_Terrain.RayPosDir_GetArea(ball.m_Move_Pos + Vector3{0.0f, 500.0f, 0.0f})) {
            ball.m_Move_Area = area->m_Area;
        }
        ball.m_StopEvent_Penalty = IsPenaltyArea(ball.m_Move_Area) ? 1 : 0;
        MarkStopped(ball, ball.m_Move_Area);
    }
    const int mode = GolfDocment::gPlay.GetGameMode();
    const GolfOption& option = GolfDocment::gOption;
    const float toCup = GolfUtil::Distance3D_XZ(hole.m_HoleCup_Pos, ball.m_Move_Pos);
    // The option is in hundredths of the distance unit, so 150 concedes below 1.5. With 0 nothing
    // is conceded, because the comparison is strict. Height is ignored in this distance.
    if (IsStrokeMode(mode) && toCup < static_cast<float>(option.m_ConcedeDist) * 0.01f) {
        // The conceded putt counts as a stroke.
        ball.m_StopEvent_Penalty = 1;
        ball.m_StopEvent_HoleIn = true;
        ball.m_StopEvent_Concede = true;
    }
    if (mode == static_cast<int>(_GAME_MODE::MINI_PUTLONG)) {
        // The point bands count in the chosen unit, so the same putt can score differently: 0.95
        // metres is about 1.04 yards, which gives 40 base points instead of 50.
        const float d = option.m_DistUnit != 0 ? GolfUtil::MeterToYard(toCup) : toCup;
        user.m_MiniGame_ResultShow = true;
        user.m_MiniGame_ResultArea = Code(_GOLF_AREA::NO);
        user.m_MiniGame_ResultScore = LongPuttPoints(
            d, MiniTargetScore(option.m_MiniGame_PutLong_HoleScore, user.m_MiniGame_ScoreCount));
    }
    return true;
}

// Scores a long putt that missed, by distance left. Upper band limits are exclusive, so exactly
// 1.0 gives 40 and 5.0 or more gives 0.
int GolfProcessorBall::LongPuttPoints(float d, int holeScore) {
    int points = 0;
    if (d < 1.0f) {
        points = 50;
    } else if (d < 2.0f) {
        points = 40;
    } else if (d < 3.0f) {
        points = 30;
    } else if (d < 4.0f) {
        points = 20;
    } else if (d < 5.0f) {
        points = 10;
    }
    // The target's table score sets the factor: 2.5 away on a 200 target gives 30 times 2, so 60.
    // Scores other than 300 and 200 leave the points unchanged, including the 0 of a target past
    // the table.
    if (holeScore == 300) {
        return points * 3;
    }
    if (holeScore == 200) {
        return points * 2;
    }
    return points;
}

// Runs for each frame of a stopped ball and needs m_Ball to be set. A step chosen inside the
// switch takes effect on the next call.
void GolfProcessorBall::BallState_Stop(const GolfHole& hole, GolfUser& user) {
    GolfBall& ball = user.GetBallData();
    ball.m_Stop_Pos = m_Ball.get()->transform()->position();
    ball.Stop_AddTime(m_TimeMove);
    Freeze(m_BallRigidbody.get());
    // Handled before the switch, so scoring starts in this same call. Clearing the flag keeps
    // later frames from restarting the chain and scoring the shot again.
    if (ball.m_StopEvent_First) {
        SetStep(user, _USER_STATEEX::SCORE_CHECK);
        ball.m_StopEvent_First = false;
    }
    switch (static_cast<_USER_STATEEX>(user.m_StateEx)) {
        case _USER_STATEEX::SCORE_CHECK:
            BallStateStop_ScoreCheck(hole, user);
            break;
        case _USER_STATEEX::SCORE_PLAY:
            BallStateStop_ScorePlay(user);
            break;
        case _USER_STATEEX::AREA_CHECK:
            BallStateStop_AreaCheck(user);
            break;
        case _USER_STATEEX::AREA_PLAY:
            BallStateStop_AreaPlay(user);
            break;
        case _USER_STATEEX::VIDEO_CHECK:
            BallStateStop_VideoCheck(user);
            break;
        case _USER_STATEEX::TTS_CHECK:
            BallStateStop_TTSCheck(user);
            break;
        case _USER_STATEEX::NEXT_CHECK:
            BallStateStop_NextCheck(user);
            break;
        case _USER_STATEEX::NEXT_PLAY:
            BallStateStop_NextPlay(hole, user);
            break;
        default:
            break;
    }
}

// Scores the shot once: common stop handling first, then the scoring of the mode, then the log.
void GolfProcessorBall::BallStateStop_ScoreCheck(const GolfHole& hole, GolfUser& user) {
    if (BT_ManagerScript* link = GolfDocment::m_SenMgr.get()) {
        link->SetReadyLED_Off();
    }
    // Time goes back to normal speed before the result is handled.
    Time::setTimeScale(1.0f);
    const GolfBall& ball = user.GetBallData();
    const auto mode = static_cast<_GAME_MODE>(GolfDocment::gPlay.GetGameMode());
    if (mode == _GAME_MODE::PUTTING_PRACTICE) {
        BallStopEvent_PuttingPractice(hole, ball);
    } else {
        BallStopEvent_Long(hole, ball);
    }
    switch (mode) {
        case _GAME_MODE::GAME_STROKE:
        case _GAME_MODE::STROKE_PUTTING:
        case _GAME_MODE::STROKE_APPROACH:
            BallStopEvent_ScoreStroke(hole, user);
            break;
        case _GAME_MODE::GAME_LONG:
        // The boat and archery games score like the long drive, so their turns end.
        case _GAME_MODE::MINI_BOAT1:
        case _GAME_MODE::MINI_ARCHERY1:
            BallStopEvent_ScoreLong(user);
            break;
        case _GAME_MODE::PUTTING_PRACTICE:
            BallStopEvent_ScorePutPractice(hole, user);
            break;
        case _GAME_MODE::MINI_PUTSHORT:
            BallStopEvent_ScoreMiniPutShort(user);
            break;
        case _GAME_MODE::MINI_PUTLONG:
            BallStopEvent_ScoreMiniPutLong(user);
            break;
        default:
            break;
    }
    // After the scoring step, which measured the shot's distance.
    BallStopEvent_LogFile(user);
}

void GolfProcessorBall::BallStateStop_ScorePlay(GolfUser& user) {
    GolfBall& ball = user.GetBallData();
    // Resetting the clock on leaving lets the next timed step count from zero.
    if (ball.m_Stop_Time > kScoreShowTime) {
        SetStep(user, _USER_STATEEX::AREA_CHECK);
        ball.m_Stop_Time = 0.0f;
    }
}

// Maps an area to its effect path and voice number. A voice of -1 means no voice is played, and
// the empty result at the end means no banner, which BallStateStop_AreaCheck tests for.
GolfProcessorBall::AreaBanner GolfProcessorBall::AreaBannerOf(int area) {
    switch (static_cast<_GOLF_AREA>(area)) {
        case _GOLF_AREA::GREEN:
        case _GOLF_AREA::APRON:
            return {"Effect/Area/AreaEffect01", 0};
        case _GOLF_AREA::FAIR:
            return {"Effect/Area/AreaEffect02", 2};
        case _GOLF_AREA::ROUGH:
            return {"Effect/Area/AreaEffect03", 3};
        case _GOLF_AREA::BUNKER1:
        case _GOLF_AREA::BUNKER2:
            return {"Effect/Area/AreaEffect04", 4};
        case _GOLF_AREA::ROAD:
            return {"Effect/Area/AreaEffect08", -1};
        case _GOLF_AREA::WATER:
            return {"Effect/Area/AreaEffect06", 5};
        case _GOLF_AREA::HAZARD:
            return {"Effect/Area/AreaEffect07", 5};
        default:
            break;
    }
    // The OB areas are matched as a range of codes, which a switch on single values cannot
    // express, so they must stay adjacent in the enum.
    if (area >= Code(_GOLF_AREA::OB) && area <= Code(_GOLF_AREA::OB_OUT)) {
        return {"Effect/Area/AreaEffect05", 6};
    }
    return {};
}

// Leaves by one of three ways: to TTS_CHECK if a banner was already shown, to VIDEO_CHECK if there
// is none to show, or to AREA_PLAY after showing one.
void GolfProcessorBall::BallStateStop_AreaCheck(GolfUser& user) {
    GolfBall& ball = user.GetBallData();
    if (ball.m_StopEvent_TimeShow) {
        SetStep(user, _USER_STATEEX::TTS_CHECK);
        return;
    }
    const int mode = GolfDocment::gPlay.GetGameMode();
    // The stroke modes show a banner for whichever area has one; the long game does so only for
    // OB_OUT.
    const bool shown = IsStrokeMode(mode) || (mode == static_cast<int>(_GAME_MODE::GAME_LONG) &&
                                              ball.m_Stop_Area == Code(_GOLF_AREA::OB_OUT));
    const AreaBanner banner = AreaBannerOf(ball.m_Stop_Area);
    if (!shown || banner.m_Path.empty()) {
        SetStep(user, _USER_STATEEX::VIDEO_CHECK);
        return;
    }
    if (SoundManager* sound = SoundManager::Instance(); sound != nullptr && banner.m_Voice >= 0) {
        sound->Voice_Area(banner.m_Voice);
    }
    Resources::Instantiate(banner.m_Path);
    SetStep(user, _USER_STATEEX::AREA_PLAY);
    // Prevents a second banner for this stop, and later tells BallStateStop_NextCheck where to
    // start its clock.
    ball.m_StopEvent_TimeShow = true;
    ball.m_Stop_Time = 0.0f;
}

void GolfProcessorBall::BallStateStop_AreaPlay(GolfUser& user) {
    GolfBall& ball = user.GetBallData();
    if (ball.m_Stop_Time > kAreaShowTime) {
        // After a banner the chain goes straight to NEXT_CHECK, passing over the video and TTS
        // steps.
        SetStep(user, _USER_STATEEX::NEXT_CHECK);
        ball.m_Stop_Time = 0.0f;
    }
}

void GolfProcessorBall::BallStateStop_VideoCheck(GolfUser& user) {
    SetStep(user, _USER_STATEEX::TTS_CHECK);
}

void GolfProcessorBall::BallStateStop_NextCheck(GolfUser& user) {
    GolfBall& ball = user.GetBallData();
    SetStep(user, _USER_STATEEX::NEXT_PLAY);
    // After a banner the clock starts at kNextAfterBanner, which leaves kNextTime minus that value
    // to wait; otherwise the full kNextTime applies.
    ball.m_Stop_Time = ball.m_StopEvent_TimeShow ? kNextAfterBanner : 0.0f;
    if (TrailRenderer* trail = m_BallTrail.get()) {
        // The trail is switched off before the ball is placed elsewhere, so no streak is drawn
        // between the two spots.
        trail->setEnabled(false);
        trail->setTime(0.0f);
        trail->setMinVertexDistance(0.0f);
    }
}

// Ends this player's turn and hands the ball over. The order matters: values of the finished shot
// are read and the drop is set up before the search for the next player.
void GolfProcessorBall::BallStateStop_NextPlay(const GolfHole& hole, GolfUser& user) {
    GolfBall& ball = user.GetBallData();
    if (ball.m_Stop_Time < kNextTime) {
        return;
    }
    // NEXT_STOP has no case in BallState_Stop, so the handover runs once.
    SetStep(user, _USER_STATEEX::NEXT_STOP);
    const int prev = GolfDocment::gUser.UserPlay_GetPrev();
    const auto mode = GolfDocment::gPlay.m_GameMode.load();
    // Kept in a local because the club analysis at the end concerns the shot just played, after
    // the next ball has been readied.
    const int club = ball.GetClub();
    ball.SetState(static_cast<int>(_BALL_STATE::NO));
    ball.m_StateMove = static_cast<int>(_BALL_STATE_MOVE::NO);
    _GolfFunction::GolfFunction_BallDrop().Setup(mode, &hole, &user);
    m_UserOrder.SearchNext(mode, false, prev, 0);
    GolfUser* next = GolfDocment::gUser.UserData_GetPlayUser();
    if (next == nullptr) {
        const bool mini = mode == _GAME_MODE::MINI_PUTSHORT || mode == _GAME_MODE::MINI_PUTLONG;
        // With nobody left to play, the score card is loaded on top of the current scene and no
        // ball is readied.
        SceneManager::LoadScene(mini ? kScoreCardMini : kScoreCard, LoadSceneMode::Additive);
        return;
    }
    GolfBall& nextBall = next->GetBallData();
    Vector3 at = nextBall.m_Move_Pos;
    int area = Code(_GOLF_AREA::NO);
    if (const auto hit = m_Terrain.RayPosDir_GetArea(at + Vector3{0.0f, 500.0f, 0.0f})) {
        // The hit point lies on the ground, so the centre is raised by the radius to let the ball
        // rest on the surface instead of sinking in.
        at = hit->m_Pos + Vector3{0.0f, kBallRadius, 0.0f};
        area = hit->m_Area;
    } else {
        // Readied where it lies, so the turn still goes on.
        PlatformLog::Write("GolfProcessorBall: no ground under the ball of slot " +
                           std::to_string(GolfDocment::gUser.UserPlay_GetSlot()));
    }
    m_Ball.get()->transform()->setPosition(at);
    nextBall.SetState(static_cast<int>(_BALL_STATE::READY));
    nextBall.m_StateMove = static_cast<int>(_BALL_STATE_MOVE::NO);
    nextBall.m_Shot_Area = area;
    nextBall.m_Move_Area = area;
    // Shot and move positions start out equal, as do the two areas, so the new shot begins from
    // where the ball lies.
    nextBall.m_Shot_Pos = at;
    nextBall.m_Move_Pos = at;
    nextBall.m_Shot_Time = 0.0f;
    nextBall.m_Move_Time = 0.0f;
    // Stop data of this ball's earlier shot is cleared before it is readied, so an old hole-in,
    // penalty or banner flag does not carry into the new one.
    nextBall.Stop_Clear();
    nextBall.StopEvent_Clear();
    nextBall.Event_SetReady(true);
    if (!IsMiniMode(static_cast<int>(mode))) {
        GolfDocment::gClubAnalysis.Event_Raise(club, m_ShotTaken);
    }
}
