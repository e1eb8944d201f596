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
#include "services/GolfLangString.h"
#include "services/GolfUtil.h"
#include "shell/ActivityBridge.h"

using namespace _GolfLib;

namespace {

constexpr float kTempoSample = 0.005f;  // s per tempo sample
constexpr int kPutter = 51;             // the putter's club code
constexpr float kCupHeightOffset = 0.048f;

struct SpeedStep {
    float above;  // m/s the measured speed must exceed
    float factor;
};

// The putter's ball-speed factors, fastest first; slower putts take kPuttSlowest.
constexpr std::array<SpeedStep, 16> kPuttFactors = {{{10.93f, 0.917f},
                                                     {10.52f, 0.924f},
                                                     {10.12f, 0.932f},
                                                     {9.74f, 0.927f},
                                                     {9.3f, 0.95f},
                                                     {8.9f, 0.945f},
                                                     {8.45f, 0.972f},
                                                     {8.02f, 0.984f},
                                                     {7.59f, 0.998f},
                                                     {7.13f, 1.013f},
                                                     {6.66f, 1.031f},
                                                     {6.18f, 1.06f},
                                                     {5.71f, 1.067f},
                                                     {5.22f, 1.105f},
                                                     {4.71f, 1.119f},
                                                     {4.15f, 1.173f}}};
constexpr float kPuttSlowest = 1.174f;

bool IsPractice() {
    return GolfDocment::gPlay.GetGameMode() == static_cast<int>(_GAME_MODE::GATEBALL_PRACTICE1);
}

float DisplayDistance(float metres, int unit) {
    switch (unit) {
        case 1:
            return GolfUtil::MeterToYard(metres);
        case 2:
            return GolfUtil::MeterToFeet(metres);
        default:
            return metres;
    }
}

}  // namespace

float GateBallProcessor_BallMain::PracticeSpeedFactor(float v) {
    for (const SpeedStep& step : kPuttFactors) {
        if (v > step.above) {
            return step.factor;
        }
    }
    return kPuttSlowest;
}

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
    record.m_Shot_HoleCupHeight = cup.y - ball.m_Shot_Pos.y + kCupHeightOffset;
    if (ball.m_StopEvent_HoleIn) {
        record.m_Stop_Pos = cup;
        record.m_Stop_DistMove = GolfUtil::Distance3D_XZ(cup, ball.m_Shot_Pos);
    } else {
        record.m_Stop_Pos = ball.m_Move_Pos;
        record.m_Stop_DistMove = GolfUtil::Distance3D_XZ(ball.m_Shot_Pos, ball.m_Move_Pos);
        record.m_Stop_DistRemain = GolfUtil::Distance3D_XZ(ball.m_Move_Pos, cup);
        record.m_Stop_DistRemainEx = record.m_Stop_DistMove - record.m_Shot_DistHole;
    }
    const float v = shot.m_Speed_Ball;
    if (ball.ClubType_Driver()) {
        record.m_Shot_SpeedBall = v * 1.02f;
        record.m_Shot_SpeedClub = record.m_Shot_SpeedBall / Random::Range(1.45f, 1.49f);
    } else if (ball.ClubType_Wood()) {
        record.m_Shot_SpeedBall = v * 1.11f;
        record.m_Shot_SpeedClub = record.m_Shot_SpeedBall / Random::Range(1.36f, 1.40f);
    } else if (ball.ClubType_Iron()) {
        record.m_Shot_SpeedBall = v * 1.12f;
        record.m_Shot_SpeedClub = record.m_Shot_SpeedBall / Random::Range(1.30f, 1.34f);
    } else if (ball.ClubType_Wedge()) {
        record.m_Shot_SpeedBall = v * 1.13f;
        record.m_Shot_SpeedClub = record.m_Shot_SpeedBall / Random::Range(1.15f, 1.19f);
    } else {
        record.m_Shot_SpeedBall = v * PracticeSpeedFactor(v) * 0.99f;
        record.m_Shot_SpeedClub = record.m_Shot_SpeedBall / Random::Range(1.01f, 1.05f);
    }
    const float c1 = static_cast<float>(shot.m_SwingTempo_Count1) * kTempoSample;
    const float c2 = static_cast<float>(shot.m_SwingTempo_Count2) * kTempoSample;
    if (ball.GetClub() == kPutter) {
        // A down swing of no samples gives no ratio, like a back swing of none.
        const float ratio = (c2 == 0.0f || c1 == 0.0f) ? 0.0f : c2 / c1;
        if (ratio >= 0.7f && ratio <= 10.0f) {
            record.m_Tempo_Check = true;
            record.m_Tempo_Ratio = ratio;
            record.m_Tempo_TimeBack = c2;
            record.m_Tempo_TimeDown = c1;
        }
    } else if (shot.m_SwingTempo_Check1 && shot.m_SwingTempo_Check2) {
        float down = std::fabs(c1 + 0.1f);
        if (down < 0.2f) {
            down = Random::Range(0.211f, 0.261f);
        }
        float back = std::fabs(c2 - 0.1f);
        if (back < 0.4f) {
            back = Random::Range(0.411f, 0.461f);
        }
        const float ratio = back / down;
        if (ratio < 10.0f) {
            record.m_Tempo_Check = true;
            record.m_Tempo_Ratio = ratio;
            record.m_Tempo_TimeBack = back;
            record.m_Tempo_TimeDown = down;
        }
    }
    GolfDocment::gTempMgr.PutResult_ListAdd(record);
    GolfDocment::gTempMgr.PutResult_ListMaxDel(kPracticeKeep);
}

void GateBallProcessor_BallMain::BallStateStop_TTSPlay() {
    if (PlatformInfo::Kind() == PlatformKind::DevelopmentHost || !IsPractice() ||
        GolfDocment::gTempMgr.PutResult_List.empty()) {
        return;
    }
    const GolfOption& option = GolfDocment::gOption;
    const bool sensorPlay = option.m_BlueTooth_LinkPlay;
    const bool anyDistance =
        option.m_TTS_MoveDistance1 || option.m_TTS_MoveDistance2 || option.m_TTS_AngleSide;
    if (!anyDistance && !(sensorPlay && option.m_TTS_SwingTempo)) {
        return;
    }
    const GolfTempData01& last = GolfDocment::gTempMgr.PutResult_List.back();
    const int lang = GolfDocment::gPlay.GetLangMode();
    const int unit = option.m_DistUnit;
    std::string phrase;
    if (option.m_TTS_MoveDistance1) {
        phrase += GolfLangString::TTS_MoveDistance(
            lang, DisplayDistance(last.m_Stop_DistMove, unit), unit);
    }
    if (option.m_TTS_MoveDistance2) {
        phrase += GolfLangString::TTS_GoalPoleDist(
            lang, DisplayDistance(last.m_Stop_DistRemain, unit), unit);
    }
    if (option.m_TTS_AngleSide) {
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
        video.m_RePlay_Auto = true;
        SceneManager::LoadScene(kVideoScene, LoadSceneMode::Additive);
    }
}
