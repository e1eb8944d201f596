/*
 * Handles what follows a stopped ball in the GATEBALL_PRACTICE1 mode. BallStopEvent_Practice1
 * turns the shot and the resting ball into a record and adds it to the shared PutResult_List.
 * BallStateStop_TTSPlay later builds one phrase from the last record in that list, so it has to
 * run after the record is stored, and hands it to the Android speech bridge.
 * BallStateStop_VideoCheck is independent of the list and opens the replay scene. Two small factor
 * functions supply speed and angle multipliers.
 */
#include <array>
#include <cmath>
#include <string>

#include "gateball/GateBallProcessor_BallMain.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfTempData01.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/PlatformInfo.h"
#include "play/GolfFunction_ResultRecord.h"
#include "services/GolfLangString.h"
#include "services/GolfUtil.h"
#include "shell/ActivityBridge.h"

using namespace _GolfLib;

namespace {

constexpr int kPutter = 51;  // the putter's club code
constexpr float kCupHeightOffset = 0.048f;

bool IsPractice() {
    return GolfDocment::gPlay.GetGameMode() == static_cast<int>(_GAME_MODE::GATEBALL_PRACTICE1);
}

}  // namespace

float GateBallProcessor_BallMain::PracticeSpeedFactor(float v) {
    return _GolfFunction::GolfFunction_ResultRecord::PutterFactor(v);
}

// The sign of the angle is dropped, so left and right give the same factor. The bounds are
// exclusive: 0.99 gives 0.7, while exactly 1.0 falls through to 0.6, and 15 or more gives 0.2.
float GateBallProcessor_BallMain::SparkAngleFactor(float a) {
    const float m = std::fabs(a);
    if (m < 1.0f) {
        return 0.7f;
    }
    if (m < 3.0f) {
        return 0.6f;
    }
    if (m < 5.0f) {
        return 0.5f;
    }
    if (m < 10.0f) {
        return 0.4f;
    }
    if (m < 15.0f) {
        return 0.3f;
    }
    return 0.2f;
}

void GateBallProcessor_BallMain::BallStopEvent_Practice1(const GolfHole& hole, GolfBall& ball) {
    if (!IsPractice()) {
        return;
    }
    const ShotTaken& shot = m_ShotTaken;
    const Vector3 cup = hole.m_HoleCup_Average;
    GolfTempData01 record;
    record.m_Club = ball.GetClub();
    record.m_Shot_Pos = ball.m_Shot_Pos;
    record.m_Shot_AngleSide = shot.m_Angle_Side;
    record.m_Shot_DistHole = GolfUtil::Distance3D_XZ(ball.m_Shot_Pos, cup);
    // Positive when the cup lies above the ball's starting point: a cup at y 0.10 and a shot from
    // y 0.05 give 0.05 + 0.048 = 0.098.
    record.m_Shot_HoleCupHeight = cup.y - ball.m_Shot_Pos.y + kCupHeightOffset;
    // A holed ball is recorded as stopping at the cup itself, not at m_Move_Pos, and both
    // remaining distances keep the values the record was created with.
    if (ball.m_StopEvent_HoleIn) {
        record.m_Stop_Pos = cup;
        record.m_Stop_DistMove = GolfUtil::Distance3D_XZ(cup, ball.m_Shot_Pos);
    } else {
        record.m_Stop_Pos = ball.m_Move_Pos;
        record.m_Stop_DistMove = GolfUtil::Distance3D_XZ(ball.m_Shot_Pos, ball.m_Move_Pos);
        record.m_Stop_DistRemain = GolfUtil::Distance3D_XZ(ball.m_Move_Pos, cup);
        // Signed difference between roll and target distance: with the cup 5 m away, a 6 m roll
        // gives 1 and a 4 m roll gives -1, whatever the direction of the roll.
        record.m_Stop_DistRemainEx = record.m_Stop_DistMove - record.m_Shot_DistHole;
    }
    const float v = shot.m_Speed_Ball;
    _GolfFunction::GolfFunction_ResultRecord::Speeds(record, ball, v,
                                                     PracticeSpeedFactor(v) * 0.99f);
    _GolfFunction::GolfFunction_ResultRecord::Tempo(
        record, ball.GetClub() == kPutter, shot.m_SwingTempo_Check1, shot.m_SwingTempo_Count1,
        shot.m_SwingTempo_Check2, shot.m_SwingTempo_Count2);
    // The list must hold this record before the speech step, which takes the last entry as the
    // shot just played.
    GolfDocment::gTempMgr.PutResult_ListAdd(record);
    GolfDocment::gTempMgr.PutResult_ListMaxDel(kPracticeKeep);
}

void GateBallProcessor_BallMain::BallStateStop_TTSPlay() {
    // The empty check has to come before back() is called on the list below.
    if (PlatformInfo::Kind() == PlatformKind::DevelopmentHost || !IsPractice() ||
        GolfDocment::gTempMgr.PutResult_List.empty()) {
        return;
    }
    const GolfOption& option = GolfDocment::gOption;
    const bool sensorPlay = option.m_BlueTooth_LinkPlay;
    const bool anyDistance =
        option.m_TTS_MoveDistance1 || option.m_TTS_MoveDistance2 || option.m_TTS_AngleSide;
    // Swing tempo is announced in sensor play only, so that option alone does not keep the method
    // going without the Bluetooth link setting.
    if (!anyDistance && !(sensorPlay && option.m_TTS_SwingTempo)) {
        return;
    }
    const GolfTempData01& last = GolfDocment::gTempMgr.PutResult_List.back();
    const int lang = GolfDocment::gPlay.GetLangMode();
    const int unit = option.m_DistUnit;
    std::string phrase;
    if (option.m_TTS_MoveDistance1) {
        phrase += GolfLangString::TTS_MoveDistance(
            lang, GolfUtil::MeterToDistUnit(last.m_Stop_DistMove, unit), unit);
    }
    if (option.m_TTS_MoveDistance2) {
        phrase += GolfLangString::TTS_GoalPoleDist(
            lang, GolfUtil::MeterToDistUnit(last.m_Stop_DistRemain, unit), unit);
    }
    if (option.m_TTS_AngleSide) {
        // The test uses the rounded text, so an angle of 0.04 reads "0.0" and counts as unused.
        // The text carries no sign; the signed angle is passed beside it.
        const std::string s = FormatNumber(std::fabs(last.m_Shot_AngleSide), "0.0");
        const bool used = std::stof(s) != 0.0f;
        phrase += GolfLangString::TTS_AngleSide(lang, used, last.m_Shot_AngleSide, s);
    }
    if (sensorPlay && option.m_TTS_SwingTempo) {
        phrase += GolfLangString::TTS_SwingTempo(lang, FormatNumber(last.m_Tempo_Ratio, "0.0"));
    }
    BallStateStop_TTSCheck_Android(phrase);
}

void GateBallProcessor_BallMain::BallStateStop_TTSCheck_Android(const std::string& phrase) {
    // Without the Java object there is nothing to speak through, so the phrase is dropped.
    if (GolfDocment::m_AndroidJavaObject == nullptr) {
        return;
    }
    ActivityBridge::Speak(ActivityBridge::SpeechLanguage(GolfDocment::gPlay.GetLangMode(), true),
                          phrase);
}

void GateBallProcessor_BallMain::BallStateStop_VideoCheck() {
    GolfVideoMgr& video = GolfDocment::gWebVideo;
    const GolfOption& option = GolfDocment::gOption;
    if (video.m_Active && option.m_Video_Active && option.m_Video_PlayAuto && IsPractice() &&
        video.m_RePlay_Active) {
        // Set before the load so that the flag is already in place when the video scene starts.
        video.m_RePlay_Auto = true;
        SceneManager::LoadScene(kVideoScene, LoadSceneMode::Additive);
    }
}
