/*
 * Settles a shot once the ball has come to rest: scores it for the game played, files it as a
 * record and reads chosen figures aloud. The scoring methods store the distance moved and set the
 * user's step, either to the banner step (SCORE_PLAY) or to the lie step (AREA_CHECK). The record
 * methods combine m_ShotTaken with ball and hole and add the result to gTempMgr. The speech check
 * reads the last entry of that list, so a shot must be filed before it can be spoken.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "golf/GolfProcessorBall.h"
#include "model/GolfBall.h"
#include "model/GolfCompile.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfHole.h"
#include "model/GolfLangMode.h"
#include "model/GolfTempData01.h"
#include "model/GolfUser.h"
#include "model/GolfUserState.h"
#include "model/GolfUserStateEx.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/os/PlatformInfo.h"
#include "play/GolfFunction_ResultRecord.h"
#include "services/GameDebug.h"
#include "services/GolfLangString.h"
#include "services/GolfUtil.h"
#include "services/SoundManager.h"
#include "shell/ActivityBridge.h"

using namespace _GolfLib;
using _GolfFunction::GolfFunction_ResultRecord;

namespace {

constexpr int kScoreNo = 10;  // Score_GetType beyond the named scores: the give-up banner

void SetStep(GolfUser& user, _USER_STATEEX step) {
    user.m_StateEx = static_cast<int>(step);
}

void ShowBanner(GolfBall& ball, GolfUser& user) {
    SetStep(user, _USER_STATEEX::SCORE_PLAY);
    ball.m_StopEvent_TimeShow = true;
    ball.m_Stop_Time = 0.0f;
}

// Straight line from where the shot began to where the ball is now, not the length of its path: a
// ball that rolls 5 out and 2 back measures 3.
float GroundMoved(const GolfBall& ball) {
    return GolfUtil::Distance3D_XZ(ball.m_Shot_Pos, ball.m_Move_Pos);
}

// The record's common shot fields of both practice records.
GolfTempData01 ShotRecord(const GolfHole& hole, const GolfBall& ball, float angleSide) {
    GolfTempData01 record;
    record.m_Club = ball.GetClub();
    record.m_Shot_Pos = ball.m_Shot_Pos;
    record.m_Shot_AngleSide = angleSide;
    record.m_Shot_DistHole = GolfUtil::Distance3D_XZ(hole.m_HoleCup_Average, ball.m_Shot_Pos);
    // Adding the radius makes a ball position one radius above the cup point count as level,
    // giving 0; a higher cup gives a positive height.
    record.m_Shot_HoleCupHeight =
        hole.m_HoleCup_Average.y - ball.m_Shot_Pos.y + GolfProcessorBall::kBallRadius;
    return record;
}

void AddRecord(const GolfTempData01& record) {
    GolfDocment::gTempMgr.PutResult_ListAdd(record);
    GolfDocment::gTempMgr.PutResult_ListMaxDel(GolfProcessorBall::kResultKeep);
}

}  // namespace

// Type t gives the banner numbered t + 1, so 0 is ScoreEffect01 and 10 is ScoreEffect11.
std::string_view GolfProcessorBall::ScoreBanner(int t) {
    static constexpr std::string_view kBanners[] = {
        "Effect/Score/ScoreEffect01", "Effect/Score/ScoreEffect02", "Effect/Score/ScoreEffect03",
        "Effect/Score/ScoreEffect04", "Effect/Score/ScoreEffect05", "Effect/Score/ScoreEffect06",
        "Effect/Score/ScoreEffect07", "Effect/Score/ScoreEffect08", "Effect/Score/ScoreEffect09",
        "Effect/Score/ScoreEffect10", "Effect/Score/ScoreEffect11"};
    // The bound is kScoreNo, not the table's size, so the two have to change together. A type
    // outside gets an empty name instead of a read past the table.
    if (t < 0 || t > kScoreNo) {
        return {};
    }
    return kBanners[t];
}

// The plus sign is fixed text, so overPar has to be zero or more to read right. An unholed 8 on a
// par 4 gives "+  4  [ GIVE UP ]"; holing out leaves the bracket off.
std::string GolfProcessorBall::GiveUpText(int overPar, bool holed, int langMode) {
    std::string text = "+  " + std::to_string(overPar);
    if (!holed) {
        text +=
            langMode == static_cast<int>(_LANG_MODE::JAPAN) ? "  [ ギブアップ ]" : "  [ GIVE UP ]";
    }
    return text;
}

void GolfProcessorBall::BallStopEvent_ScoreStroke(const GolfHole& hole, GolfUser& user) {
    GolfBall& ball = user.GetBallData();
    const int par = hole.m_Hole_Par;
    int cap = 2 * par;
    // Both conditions together raise the stroke limit from twice to three times par: 12 instead of
    // 8 on a par 4.
    if (GolfDocment::gCompile.m_Compile_Company == _COMPILE_COMPANY::TAVIK &&
        GolfDocment::gOption.m_DoubleParType == 0) {
        cap = 3 * par;
    }
    // HoleShot_Score still holds the strokes before this shot, so the shot itself adds 1 on top of
    // its penalty.
    const int n = user.HoleShot_Score + ball.m_StopEvent_Penalty + 1;
    // Only the stored score is capped: with limit 8, 7 strokes so far and 1 penalty, n is 9 and 8
    // is stored.
    user.HoleShot_Score = std::min(n, cap);
    _GameLib::GameDebug::Log("Play 점수 이후 : " + std::to_string(user.HoleShot_Score));
    ball.m_ShotMoveDist = GroundMoved(ball);
    // Reaching the limit already ends the hole, so an unholed 8th stroke on a par 4 with limit 8
    // falls through to the banner.
    if (!ball.m_StopEvent_HoleIn && n < cap) {
        SetStep(user, _USER_STATEEX::AREA_CHECK);
        ball.m_Stop_Time = 0.0f;
        return;
    }
    user.m_State = static_cast<int>(_USER_STATE::HOLEIN);
    const int score = user.HoleShot_Score;
    user.HoleScore_SetTable(GolfDocment::gCourse.Hole_GetSelect(), score);
    const int t = GolfUtil::Score_GetType(par, score);
    if (SoundManager* sound = SoundManager::Instance(); sound != nullptr && t != kScoreNo) {
        sound->Voice_Score(t);
    }
    GameObject* banner = Resources::Instantiate(ScoreBanner(t));
    // Only the give-up banner takes a text. A missing banner object skips the message, but the
    // banner step below still starts.
    if (banner != nullptr && t == kScoreNo) {
        banner->SendMessage("m_Score", GiveUpText(score - par, ball.m_StopEvent_HoleIn,
                                                  GolfDocment::gPlay.GetLangMode()));
    }
    ShowBanner(ball, user);
}

// Keeps no score: it stores the distance and starts the lie step with the stop time at zero. The
// mini putting methods use it as their first part.
void GolfProcessorBall::BallStopEvent_ScoreLong(GolfUser& user) {
    GolfBall& ball = user.GetBallData();
    SetStep(user, _USER_STATEEX::AREA_CHECK);
    ball.m_Stop_Time = 0.0f;
    ball.m_ShotMoveDist = GroundMoved(ball);
}

// Grades a missed putt by a, the distance left to the cup: 1 is the closest grade, 2 the next, 0
// earns no banner. Shorter targets have tighter limits, and both limits are exclusive: for a
// target of 7 they are 1.0 and 1.5, so 0.9 gives 1, 1.2 gives 2 and 1.5 gives 0.
int GolfProcessorBall::PuttPracticeGrade(float a, float targetDistance) {
    float good = 1.0f;
    float near = 2.0f;
    if (targetDistance < 5.0f) {
        good = 0.5f;
        near = 1.0f;
    } else if (targetDistance < 10.0f) {
        near = 1.5f;
    }
    if (a < good) {
        return 1;
    }
    return a < near ? 2 : 0;
}

// Sound and banner are chosen as a pair, so an empty banner also means no sound was picked, and
// the early return keeps the -1 from reaching Musical.
void GolfProcessorBall::BallStopEvent_ScorePutPractice(const GolfHole& hole, GolfUser& user) {
    GolfBall& ball = user.GetBallData();
    ball.m_ShotMoveDist = GroundMoved(ball);
    SoundManager* sound = SoundManager::Instance();
    int musical = -1;
    std::string_view banner;
    if (ball.m_StopEvent_HoleIn) {
        musical = 8;
        banner = "Effect/Nabi/Nabi00";
    } else {
        const float a = GolfUtil::Distance3D_XZ(hole.m_HoleCup_Pos, ball.m_Move_Pos);
        switch (PuttPracticeGrade(a, GolfDocment::gOption.m_PuttingPractice_Distance)) {
            case 1:
                musical = 5;
                banner = "Effect/Nabi/Nabi01";
                break;
            case 2:
                musical = 7;
                banner = "Effect/Nabi/Nabi02";
                break;
            default:
                break;
        }
    }
    if (banner.empty()) {
        // No banner: the stop time runs on into the lie step.
        SetStep(user, _USER_STATEEX::AREA_CHECK);
        return;
    }
    if (sound != nullptr) {
        sound->Musical(musical);
    }
    Resources::Instantiate(banner);
    ShowBanner(ball, user);
}

void GolfProcessorBall::BallStopEvent_ScoreMiniPutShort(GolfUser& user) {
    // The lie step follows at once, as after a long drive.
    BallStopEvent_ScoreLong(user);
    if (user.m_MiniGame_ResultShow) {
        MiniGameScore_13(user);
    }
    const int slot = user.m_MiniGame_ScoreCount;
    // Shots past the score slots are not stored.
    if (slot >= 0 && slot < static_cast<int>(user.m_MiniGame_ScoreUse.size())) {
        user.m_MiniGame_ScoreUse[static_cast<std::size_t>(slot)] = true;
        user.m_MiniGame_ScoreData[static_cast<std::size_t>(slot)] = user.m_MiniGame_ResultScore;
    }
    // Counts shots without a slot too: with 10 slots, an 11th shot stores nothing but makes the
    // count 11.
    user.m_MiniGame_ScoreCount += 1;
}

void GolfProcessorBall::BallStopEvent_ScoreMiniPutLong(GolfUser& user) {
    BallStopEvent_ScoreMiniPutShort(user);
}

void GolfProcessorBall::MiniGameScore_13(const GolfUser& user) {
    GameObject* banner = Resources::Instantiate("Effect/Score/ScoreEffect13");
    if (banner == nullptr) {
        return;
    }
    banner->SendMessage("m_Sign", "0");
    banner->SendMessage("m_ScoreNum", std::to_string(user.m_MiniGame_ResultScore));
}

// Launch values come from m_ShotTaken, the resting place from the ball. The distance is measured
// again here, so the record does not depend on a scoring method having run first.
void GolfProcessorBall::BallStopEvent_Long(const GolfHole& hole, const GolfBall& ball) {
    const ShotTaken& shot = m_ShotTaken;
    GolfTempData01 record = ShotRecord(hole, ball, shot.m_Angle_Side);
    record.m_Shot_AngleUp = shot.m_Angle_Front;
    record.m_ShotEx_SpeedBall = shot.m_SpeedEx_Ball;
    record.m_ShotEx_SpeedClub = shot.m_SpeedEx_Club;
    GolfFunction_ResultRecord::Speeds(record, ball, shot.m_Speed_Ball, 1.1f);
    record.m_Shot_SpinBack = shot.m_Spin_Back;
    record.m_Shot_SpinSide = shot.m_Spin_Side;
    record.m_Stop_Pos = ball.m_Move_Pos;
    record.m_Stop_DistMove = GroundMoved(ball);
    record.m_Stop_Carry = ball.m_Carry_Dist;
    AddRecord(record);
}

void GolfProcessorBall::BallStopEvent_PuttingPractice(const GolfHole& hole, const GolfBall& ball) {
    const ShotTaken& shot = m_ShotTaken;
    GolfTempData01 record = ShotRecord(hole, ball, shot.m_Angle_Side);
    const Vector3 cup = hole.m_HoleCup_Average;
    // A holed ball is filed at the cup, not where it stopped, and both remaining distances keep
    // the record's defaults.
    if (ball.m_StopEvent_HoleIn) {
        record.m_Stop_Pos = cup;
        record.m_Stop_DistMove = GolfUtil::Distance3D_XZ(ball.m_Shot_Pos, cup);
    } else {
        record.m_Stop_Pos = ball.m_Move_Pos;
        record.m_Stop_DistMove = GroundMoved(ball);
        record.m_Stop_DistRemain = GolfUtil::Distance3D_XZ(ball.m_Move_Pos, cup);
        // Signed difference of two straight lines: a putt 5 from the cup that moves 6 gives +1,
        // one that moves 4 gives -1.
        record.m_Stop_DistRemainEx = record.m_Stop_DistMove - record.m_Shot_DistHole;
    }
    const float v = shot.m_Speed_Ball;
    GolfFunction_ResultRecord::Speeds(record, ball, v,
                                      GolfFunction_ResultRecord::PutterFactor(v) * 0.99f);
    GolfFunction_ResultRecord::Tempo(record, ball.ClubType_Putter(), shot.m_SwingTempo_Check1,
                                     shot.m_SwingTempo_Count1, shot.m_SwingTempo_Check2,
                                     shot.m_SwingTempo_Count2);
    AddRecord(record);
}

// The next step is set before the checks, so play moves on even when an early return leaves
// nothing spoken.
void GolfProcessorBall::BallStateStop_TTSCheck(GolfUser& user) {
    SetStep(user, _USER_STATEEX::NEXT_CHECK);
    const GolfOption& option = GolfDocment::gOption;
    const bool any = option.m_TTS_MoveDistance1 || option.m_TTS_MoveDistance2 ||
                     option.m_TTS_AngleSide || option.m_TTS_BallSpeed || option.m_TTS_ClubSpeed ||
                     option.m_TTS_SwingTempo;
    if (PlatformInfo::Kind() == PlatformKind::DevelopmentHost ||
        GolfDocment::gTempMgr.PutResult_List.empty() || !any) {
        return;
    }
    const GolfTempData01& last = GolfDocment::gTempMgr.PutResult_List.back();
    const int lang = GolfDocment::gPlay.GetLangMode();
    const int speedUnit = option.m_SpeedUnit_Ball;
    std::string text;
    if (option.m_TTS_MoveDistance1) {
        text += GolfLangString::TTS_MoveDistance(
            lang, GolfUtil::MeterToDistUnit(last.m_Stop_DistMove, option.m_DistUnit),
            option.m_DistUnit);
    }
    if (option.m_TTS_AngleSide) {
        // The zero test reads the rounded text, so the wording agrees with the number spoken: 0.04
        // becomes "0.0" and counts as zero. The sign is left only in the raw angle passed beside
        // it.
        const std::string a = FormatNumber(std::fabs(last.m_Shot_AngleSide), "0.0");
        text += GolfLangString::TTS_AngleSide(lang, std::strtof(a.c_str(), nullptr) != 0.0f,
                                              last.m_Shot_AngleSide, a);
    }
    // The 0.65 factor is applied before the unit conversion and touches only the spoken figure;
    // the record keeps its speed.
    if (option.m_TTS_BallSpeed) {
        text += GolfLangString::TTS_BallSpeed(
            lang,
            FormatNumber(
                GolfUtil::MetersPerSecond_SpeedUnit(last.m_Shot_SpeedBall * 0.65f, speedUnit),
                "0.0"),
            speedUnit);
    }
    if (option.m_TTS_ClubSpeed) {
        text += GolfLangString::TTS_ClubSpeed(
            lang,
            FormatNumber(
                GolfUtil::MetersPerSecond_SpeedUnit(last.m_Shot_SpeedClub * 0.65f, speedUnit),
                "0.0"),
            speedUnit);
    }
    // A ratio of two times, so 0.9 over 0.3 is read as "3.0"; a zero divisor is read as "0.0"
    // instead of being divided by.
    if (option.m_TTS_SwingTempo) {
        const float tempo =
            last.m_Tempo_TimeDown == 0.0f ? 0.0f : last.m_Tempo_TimeBack / last.m_Tempo_TimeDown;
        text += GolfLangString::TTS_SwingTempo(lang, FormatNumber(tempo, "0.0"));
    }
    BallStateStop_TTSCheck_Android(text);
}

void GolfProcessorBall::BallStateStop_TTSCheck_Android(const std::string& text) {
    if (!GolfDocment::m_AndroidJavaObject) {
        return;
    }
    // Chinese traditional is spoken with the English voice.
    ActivityBridge::Speak(ActivityBridge::SpeechLanguage(GolfDocment::gPlay.GetLangMode(), false),
                          text);
}
