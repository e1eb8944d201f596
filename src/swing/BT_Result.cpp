#include "swing/BT_Result.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/GolfCompile.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfOption.h"
#include "model/GolfQuatData.h"
#include "model/GolfSenData.h"
#include "model/GolfShot.h"
#include "model/GolfUser.h"
#include "platform/core/EulerWrap.h"
#include "platform/core/Random.h"
#include "services/GolfUtil.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfSenData;
using _GolfLib::GolfUtil;

namespace {

float Mean(const float* values, int n) {
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) {
        sum += values[i];
    }
    return sum / static_cast<float>(n);
}

bool Steady(float ratio) {
    return ratio >= 0.9f && ratio <= 1.1f;
}

float LevelIndexed(int level, float low, float ama, float pro) {
    switch (level) {
        case 0:
            return low;
        case 1:
            return ama;
        case 2:
            return pro;
        default:
            return pro;
    }
}

}  // namespace

BT_Result::BT_Result(RandomSource& random) : m_Random(random) {}

const BT_Result::GolfQuatData* BT_Result::Sample(int slot) const {
    const GolfQuatData* s = m_SenData->Move_GetData(GolfSenData::Move_GetRangeSlot(slot));
    if (s == nullptr || s->m_ShotState == -1 || s->m_ShotNum != m_SenData->m_ShotCount.load()) {
        return nullptr;
    }
    return s;
}

float BT_Result::LineAngleOf(const GolfQuatData& s) {
    const Vector3 a = Vector3(s.m_Ready_Pos.x, 0.0f, s.m_Ready_Pos.z).normalized();
    const Vector3 b =
        Vector3(s.m_Next_Pos.x - s.m_Prev_Pos.x, 0.0f, s.m_Next_Pos.z - s.m_Prev_Pos.z)
            .normalized();
    return Vector3::Angle(a, b);
}

float BT_Result::LineAngleTopOf(const GolfQuatData& s) {
    const float dx = s.m_Next_PosEx.x - s.m_Prev_PosEx.x;
    const float dy = s.m_Next_PosEx.y - s.m_Prev_PosEx.y;
    const float theta = Vector3::Angle({dx, dy, 0.0f}, Vector3::left());
    return dy > 0.0f ? -theta : theta;
}

Vector3 BT_Result::EulerSinceAddress(const GolfQuatData& s) {
    return WrapAngles180Once(s.m_ReadyInfo_Quaternion.eulerAngles());
}

void BT_Result::Set(GolfUser& user) {
    if (GolfDocment::gCompile.m_Compile_Version == _GolfLib::_COMPILE_VERSION::KEYBOARD) {
        for (int i = 0; i < 3; ++i) {
            GolfDocment::m_TestLevel_Speed[i] = 0.0f;
            GolfDocment::m_TestLevel_Side[i] = 0.0f;
            GolfDocment::m_TestLevel_Spin[i] = 0.0f;
        }
    }
    m_SenData = &GolfDocment::m_SenData;
    m_ClubNum = user.m_BallData.m_Club;
    m_ClubPutter = user.m_BallData.ClubType_Putter();
    if (!m_ClubPutter) {
        // Only the putter's forms are measured; a swing with another club finds no impact.
        m_CheckImpact = false;
        m_CheckRange = true;
        return;
    }
    SearchUpDown(user);
    SearchSpeed(user);
    SearchAngle(user);
    SearchImpact1(user);
    SearchImpact2(user);
    LineAngle(user);
    LineAngleTop(user);
    Accuracy(user);
    RunApproach(user);
    SwingPath(user);
    SwingPath_Modify(user);
    CheckImpact(user);
    CheckRange(user);
    SpeedAngle(user);
    SpeedShaft(user);
    SpeedClub(user);
    SpeedBall(user);
    SpeedBallEx(user);
    AngleFront(user);
    AngleSide(user);
    // A long drive keeps its spins only with the spin option on.
    const bool spinless = GolfDocment::gPlay.m_GameMode.load() == _GolfLib::_GAME_MODE::GAME_LONG &&
                          GolfDocment::gOption.m_LongDriver_SpinType.load() == 0;
    SpinBack(user);
    if (spinless) {
        m_Spin_Back = 0.0f;
    }
    SpinSide(user);
    if (spinless) {
        m_Spin_Side = 0.0f;
    }
    SwingClub(user);
    SwingTempo(user);
    SwingBack(user);
}

void BT_Result::ShotData(GolfUser& user) {
    if (m_SenData == nullptr) {
        return;  // nothing was analysed
    }
    const bool hit = m_SenData->m_BallHit_Mode.load();
    const _GolfLib::GolfBall& ball = user.m_BallData;
    const _GolfLib::GolfOption& option = GolfDocment::gOption;
    float correction = 0.0f;
    if (hit) {
        int percent = 0;
        if (ball.ClubType_Driver()) {
            percent = option.m_AngleCorrection_HitYes_Driver;
        } else if (ball.ClubType_Wood()) {
            percent = option.m_AngleCorrection_HitYes_Wood;
        } else if (ball.ClubType_Iron()) {
            percent = option.m_AngleCorrection_HitYes_Iron;
        } else if (ball.ClubType_Wedge()) {
            percent = option.m_AngleCorrection_HitYes_Wedge;
        } else if (ball.ClubType_Putter()) {
            percent = option.m_AngleCorrection_HitYes_Putter;
        }
        correction = 0.1f * static_cast<float>(percent);
    }
    if (m_RunApproach) {
        correction = 0.0f;
    }
    const bool right = user.m_Batter_Right.load();
    const bool published = GolfDocment::gShotData.Publish([&](_GolfLib::GolfShot& shot) {
        shot.m_SensorOn = true;
        shot.m_Right = right;
        shot.m_Club = m_ClubNum;
        shot.m_HitMode = hit;
        shot.SetSpeed(m_Speed_Angle, m_Speed_Shaft, m_Speed_Club, m_Speed_Ball);
        shot.SetAngle(m_Angle_Front, m_Angle_Side + correction);
        shot.SetSpin(m_Spin_Back, m_Spin_Side);
        shot.SetRunningApproach(m_RunApproach);
        shot.m_SpeedEx_Ball = m_SpeedEx_Ball;
        shot.m_SpeedEx_Club = m_SpeedEx_Club;
        shot.m_SpeedEx_World = m_SpeedEx_World;
        shot.m_SwingTempo_Check1 = m_SwingTempo_Check1;
        shot.m_SwingTempo_Slot1 = m_SwingTempo_Slot1;
        shot.m_SwingTempo_Count1 = m_SwingTempo_Count1;
        shot.m_SwingTempo_Check2 = m_SwingTempo_Check2;
        shot.m_SwingTempo_Slot2 = m_SwingTempo_Slot2;
        shot.m_SwingTempo_Count2 = m_SwingTempo_Count2;
        shot.m_SwingPath_ClubRot = m_SwingPath_ClubRot;
        shot.m_SwingPath_ClubDir = m_SwingPath_ClubDir;
        shot.m_SwingBack_Use = m_SwingBack_Use;
        shot.m_SwingBack_ImgNum = m_SwingBack_ImgNum;
    });
    if (!published) {
        return;
    }
    m_SenData->m_Club = m_ClubNum;
    m_SenData->m_Event_Num1.store(6, std::memory_order_release);
}

void BT_Result::SearchUpDown(GolfUser& user) {
    if (m_ClubPutter) {
        SearchUpDown_Putter(user);
    }
}

void BT_Result::SearchSpeed(GolfUser& user) {
    if (m_ClubPutter) {
        SearchSpeed_Putter(user);
    }
}

void BT_Result::SearchAngle(GolfUser& user) {
    if (m_ClubPutter) {
        SearchAngle_Putter(user);
    }
}

void BT_Result::SearchImpact1(GolfUser& user) {
    if (m_ClubPutter) {
        if (m_SenData->m_BallHit_Mode.load()) {
            SearchImpact1_Putter_HitYes(user);
        } else {
            SearchImpact1_Putter_HitNo(user);
        }
    }
}

void BT_Result::SearchImpact2(GolfUser&) {
    if (m_ClubPutter || !m_SenData->m_BallHit_Mode.load()) {
        m_SenData->m_HitNum_Impact2 = m_SenData->m_HitNum_Impact1.load();
        m_SenData->m_HitNum_Impact3 = m_SenData->m_HitNum_Impact1.load();
    }
}

void BT_Result::LineAngle(GolfUser& user) {
    m_SenData->m_LineAngle.fill(0.0f);
    if (m_ClubPutter) {
        LineAngle_Putter(user);
    } else {
        LineAngle_Driver(user);
    }
}

void BT_Result::LineAngleTop(GolfUser& user) {
    m_SenData->m_LineAngleTop.fill(0.0f);
    if (m_ClubPutter) {
        LineAngleTop_Putter(user);
    } else {
        LineAngleTop_Driver(user);
    }
}

void BT_Result::Accuracy(GolfUser& user) {
    if (m_ClubPutter) {
        Accuracy_Putter(user);
    } else if (m_SenData->m_BallHit_Mode.load()) {
        Accuracy_DriverHitYes1(user);
    } else {
        Accuracy_DriverHitNo1(user);
    }
}

void BT_Result::RunApproach(GolfUser& user) {
    m_RunApproach = false;
    const _GolfLib::GolfBall& ball = user.m_BallData;
    if (!(ball.ClubType_Driver() || ball.ClubType_Wood() || ball.ClubType_Iron() ||
          ball.ClubType_Wedge())) {
        return;
    }
    const int key = m_SenData->m_HitNum_Speed.load();
    float largest = 0.0f;
    for (int k = -49; k <= 0; ++k) {
        if (const GolfQuatData* s = Sample(key + k)) {
            largest = std::max(largest, s->m_ReadyInfo_Angle);
        }
    }
    m_RunApproach = largest < 90.0f;
}

void BT_Result::SwingPath(GolfUser& user) {
    m_SwingPath_ClubDir = {};
    const bool hit = m_SenData->m_BallHit_Mode.load();
    if (m_ClubPutter) {
        if (hit) {
            SwingPath_PutterHitYes2(user);
        } else {
            SwingPath_PutterHitNo2(user);
        }
    }
    for (float& d : m_SwingPath_ClubDir) {
        d = std::clamp(d, -40.0f, 40.0f);
    }
}

void BT_Result::SwingPath_Modify(GolfUser& user) {
    float* d = m_SwingPath_ClubDir.data();
    if (user.m_Batter_Right.load()) {
        if (d[0] > 0.0f && d[1] > 0.0f) {
            d[1] = -d[1];
        }
    } else if (d[0] < 0.0f && d[1] < 0.0f) {
        d[1] = -d[1];
    }
}

void BT_Result::CheckImpact(GolfUser&) {
    m_CheckImpact = m_SenData->m_BallHit_Mode.load() ? m_SenData->m_ImpactUse.load() : true;
}

void BT_Result::CheckRange(GolfUser&) {
    if (m_SenData->m_BallHit_Mode.load()) {
        m_CheckRange = true;
        return;
    }
    const int hit = m_SenData->m_HitNum.load();
    float smallest = 180.0f;
    for (int k = -20; k <= 20; ++k) {
        if (const GolfQuatData* s = Sample(hit + k)) {
            smallest = std::min(smallest, s->m_ReadyInfo_Angle);
        }
    }
    m_CheckRange = smallest <= (m_ClubPutter ? 20.0f : 30.0f);
}

void BT_Result::SpeedAngle(GolfUser& user) {
    if (m_ClubPutter) {
        if (m_SenData->m_BallHit_Mode.load()) {
            SpeedAngle_Putter_HitYes1(user);
        } else {
            SpeedAngle_Putter_HitNo2(user);
        }
    }
}

void BT_Result::SpeedShaft(GolfUser&) {
    m_Speed_Shaft = GolfUtil::ClubShaftSize(m_ClubNum) * (m_Speed_Angle * 0.2f) * 0.017453292f;
}

void BT_Result::SpeedClub(GolfUser&) {
    m_Speed_Club = m_Speed_Shaft * 1.2f;
}

void BT_Result::SpeedBall(GolfUser& user) {
    if (m_ClubPutter) {
        SpeedBall_Putter(user);
    }
}

void BT_Result::SpeedBallEx(GolfUser& user) {
    if (m_ClubPutter) {
        SpeedBallEx_Putter(user);
    }
}

void BT_Result::AngleFront(GolfUser&) {
    if (m_ClubPutter) {
        m_Angle_Front = 0.0f;
    }
}

void BT_Result::AngleSide(GolfUser& user) {
    if (m_ClubPutter) {
        AngleSide_Putter(user);
    }
}

void BT_Result::SpinBack(GolfUser&) {
    if (m_ClubPutter) {
        m_Spin_Back = 0.0f;
    }
}

void BT_Result::SpinSide(GolfUser&) {
    if (m_ClubPutter) {
        m_Spin_Side = 0.0f;
    }
}

void BT_Result::SwingClub(GolfUser& user) {
    m_SwingPath_ClubRot = {};
    if (m_ClubPutter) {
        if (m_SenData->m_BallHit_Mode.load()) {
            SwingClub_PutterHitYes1(user);
        } else {
            SwingClub_PutterHitNo2(user);
        }
    }
}

void BT_Result::SwingTempo(GolfUser& user) {
    if (m_ClubPutter) {
        SwingTempo_Putter4(user);
    }
}

void BT_Result::SwingBack(GolfUser&) {
    m_SwingBack_ImgNum = 0;
    m_SwingBack_Use = false;
}

void BT_Result::SearchUpDown_Putter(GolfUser&) {
    const int hit = m_SenData->m_HitNum.load();
    float lowest = 1.0f;
    int found = hit;
    for (int k = -30; k <= 30; ++k) {
        const GolfQuatData* s = Sample(hit + k);
        if (s != nullptr && s->m_ReadyInfo_Angle <= 40.0f && s->m_Next_Pos.y < lowest) {
            lowest = s->m_Next_Pos.y;
            found = GolfSenData::Move_GetRangeSlot(hit + k);
        }
    }
    m_SenData->m_HitNum_UpDown = GolfSenData::Move_GetRangeSlot(found + 1);
}

void BT_Result::SearchSpeed_Putter(GolfUser&) {
    const int hit = m_SenData->m_HitNum.load();
    float largest = 0.0f;
    int found = hit;
    for (int k = -20; k <= 19; ++k) {
        const GolfQuatData* s = Sample(hit + k);
        if (s != nullptr && s->m_Move_Angle > largest) {
            largest = s->m_Move_Angle;
            found = GolfSenData::Move_GetRangeSlot(hit + k);
        }
    }
    m_SenData->m_HitNum_Speed = found;
}

void BT_Result::SearchAngle_Putter(GolfUser&) {
    const int hit = m_SenData->m_HitNum.load();
    float smallest = 360.0f;
    int found = hit;
    for (int k = -15; k <= 14; ++k) {
        const GolfQuatData* s = Sample(hit + k);
        if (s != nullptr && s->m_ReadyInfo_Angle < smallest) {
            smallest = s->m_ReadyInfo_Angle;
            found = GolfSenData::Move_GetRangeSlot(hit + k);
        }
    }
    m_SenData->m_HitNum_Angle = found;
}

void BT_Result::SearchImpact1_Putter_HitYes(GolfUser&) {
    const int speed = m_SenData->m_HitNum_Speed.load();
    for (int k = -12; k <= 11; ++k) {
        const GolfQuatData* s = Sample(speed + k);
        if (s != nullptr && (s->m_Move_AngleRatio > 1.15f || s->m_Move_AngleRatio < 0.9f)) {
            const int before = GolfSenData::Move_GetRangeSlot(speed + k - 1);
            m_SenData->m_HitNum_Impact1 = before;
            m_SenData->m_HitNum_Impact2 = before;
            m_SenData->m_ImpactUse = true;
            m_SenData->m_ImpactRatio = s->m_Move_AngleRatio;
            return;
        }
    }
    m_SenData->m_HitNum_Impact1 = speed;
    m_SenData->m_HitNum_Impact2 = speed;
    m_SenData->m_ImpactUse = false;
    m_SenData->m_ImpactRatio = 1.0f;
}

void BT_Result::SearchImpact1_Putter_HitNo(GolfUser&) {
    const int speed = m_SenData->m_HitNum_Speed.load();
    float smallest = 1000.0f;
    int found = speed;
    for (int k = -12; k <= 11; ++k) {
        if (const GolfQuatData* s = Sample(speed + k)) {
            const Vector3 e = EulerSinceAddress(*s);
            const float d = std::fabs(e.x - e.y);
            if (d < smallest) {
                smallest = d;
                found = GolfSenData::Move_GetRangeSlot(speed + k);
            }
        }
    }
    m_SenData->m_HitNum_Impact1 = found;
    m_SenData->m_HitNum_Impact2 = found;
    m_SenData->m_ImpactUse = false;
    m_SenData->m_ImpactRatio = 1.0f;
}

namespace {

template <class Measure>
void FillLineTable(const BT_Result& r, int key, std::array<float, 20>& table, Measure measure) {
    for (int i = 0; i < 20; ++i) {
        if (const _GolfLib::GolfQuatData* s = r.Sample(key - 10 + i)) {
            table[static_cast<std::size_t>(i)] = measure(*s);
        }
    }
}

}  // namespace

void BT_Result::LineAngle_Putter(GolfUser&) {
    const int key = m_SenData->m_BallHit_Mode.load() ? m_SenData->m_HitNum_Impact1.load()
                                                     : m_SenData->m_HitNum_Angle.load();
    FillLineTable(*this, key, m_SenData->m_LineAngle, LineAngleOf);
}

void BT_Result::LineAngle_Driver(GolfUser&) {
    const int key = m_SenData->m_BallHit_Mode.load() ? m_SenData->m_HitNum_Impact2.load()
                                                     : m_SenData->m_HitNum_UpDown.load();
    FillLineTable(*this, key, m_SenData->m_LineAngle, LineAngleOf);
}

void BT_Result::LineAngleTop_Putter(GolfUser&) {
    const int key = m_SenData->m_BallHit_Mode.load() ? m_SenData->m_HitNum_Impact1.load()
                                                     : m_SenData->m_HitNum_Angle.load();
    FillLineTable(*this, key, m_SenData->m_LineAngleTop, LineAngleTopOf);
}

void BT_Result::LineAngleTop_Driver(GolfUser&) {
    const int key = m_SenData->m_BallHit_Mode.load() ? m_SenData->m_HitNum_Impact2.load()
                                                     : m_SenData->m_HitNum_UpDown.load();
    FillLineTable(*this, key, m_SenData->m_LineAngleTop, LineAngleTopOf);
}

void BT_Result::Accuracy_Putter(GolfUser&) {
    m_Accuracy = 0;
    m_Accuracy_BallSpeed = 1.0f;
    m_Accuracy_AngleFront = 1.0f;
    m_Accuracy_SpinSide = 1.0f;
    m_SenData->m_BallHit_Accuracy = 0;
}

void BT_Result::Accuracy_Driver(GolfUser& user) {
    if (m_SenData->m_BallHit_Mode.load()) {
        Accuracy_DriverHitYes1(user);
    } else {
        Accuracy_DriverHitNo1(user);
    }
}

void BT_Result::Accuracy_DriverHitYes1(GolfUser&) {
    struct Row {
        float above;
        int accuracy;
        float angleFront;
    };
    static constexpr Row kRows[] = {{12.0f, 4, 0.92f}, {11.0f, 3, 0.94f}, {10.0f, 2, 0.96f},
                                    {9.0f, 1, 0.98f},  {8.0f, 0, 1.0f},   {6.0f, -1, 1.02f},
                                    {5.0f, -2, 1.04f}, {4.0f, -3, 1.06f}};
    const GolfQuatData* s = m_SenData->Move_GetData(m_SenData->m_HitNum_Impact1.load());
    // A missing sample grades as a pitch difference that passes no test.
    const float p =
        s != nullptr ? s->m_ReadyInfo_AngleNum.x : std::numeric_limits<float>::quiet_NaN();
    m_Accuracy = -4;
    m_Accuracy_AngleFront = 1.08f;
    for (const Row& row : kRows) {
        if (p > row.above) {
            m_Accuracy = row.accuracy;
            m_Accuracy_AngleFront = row.angleFront;
            break;
        }
    }
    m_Accuracy_BallSpeed = 1.0f;
    m_Accuracy_SpinSide = 1.0f;
    m_SenData->m_BallHit_Accuracy = m_Accuracy;
}

void BT_Result::Accuracy_DriverHitNo1(GolfUser&) {
    struct Row {
        float above;
        int accuracy;
        float ballSpeed;
        float angleFront;
        float spinSide;
    };
    static constexpr Row kRows[] = {{20.0f, 9, 0.8f, 0.1f, 0.1f},   {18.0f, 8, 0.8f, 0.2f, 0.1f},
                                    {16.0f, 7, 0.8f, 0.4f, 1.0f},   {14.0f, 6, 0.8f, 0.6f, 1.0f},
                                    {12.0f, 5, 0.8f, 0.7f, 1.0f},   {10.0f, 4, 0.8f, 0.8f, 1.0f},
                                    {8.0f, 3, 0.9f, 0.9f, 1.0f},    {6.0f, 2, 0.98f, 0.97f, 1.0f},
                                    {4.0f, 1, 1.0f, 0.99f, 1.0f},   {-2.0f, 0, 1.0f, 1.0f, 1.0f},
                                    {-4.0f, -1, 1.0f, 1.01f, 1.0f}, {-6.0f, -2, 0.98f, 1.03f, 1.0f},
                                    {-8.0f, -3, 0.9f, 1.1f, 1.0f},  {-10.0f, -4, 0.8f, 1.2f, 1.0f},
                                    {-12.0f, -5, 0.8f, 1.3f, 1.0f}, {-14.0f, -6, 0.8f, 1.4f, 1.0f},
                                    {-16.0f, -7, 0.8f, 1.5f, 1.0f}, {-18.0f, -8, 0.7f, 2.0f, 0.1f}};
    const int key = m_SenData->m_HitNum_UpDown.load();
    float p = 100.0f;
    for (int k = -8; k <= 8; ++k) {
        const GolfQuatData* s = Sample(key + k);
        if (s != nullptr && s->m_ReadyInfo_AngleNum.x < p) {
            p = s->m_ReadyInfo_AngleNum.x;
        }
    }
    m_Accuracy = -9;
    m_Accuracy_BallSpeed = 0.6f;
    m_Accuracy_AngleFront = 5.0f;
    m_Accuracy_SpinSide = 0.1f;
    for (const Row& row : kRows) {
        if (p > row.above) {
            m_Accuracy = row.accuracy;
            m_Accuracy_BallSpeed = row.ballSpeed;
            m_Accuracy_AngleFront = row.angleFront;
            m_Accuracy_SpinSide = row.spinSide;
            break;
        }
    }
    m_SenData->m_BallHit_Accuracy = m_Accuracy;
}

void BT_Result::SwingPath_PutterHitYes2(GolfUser&) {
    const int key = m_SenData->m_HitNum_Impact1.load();
    float tops[5] = {};
    float rolls[5] = {};
    int n = 0;
    for (int k = 1; k <= 5; ++k) {
        if (const GolfQuatData* s = Sample(key - k)) {
            tops[n] = LineAngleTopOf(*s);
            rolls[n] = s->m_Move_AngleNum.z;
            ++n;
        }
    }
    if (n > 0) {
        m_SwingPath_ClubDir[0] = Mean(tops, n);
        m_SwingPath_ClubDir[1] = 3.0f * Mean(rolls, n) - m_SwingPath_ClubDir[0];
    }
}

void BT_Result::SwingPath_PutterHitNo2(GolfUser&) {
    const int key = m_SenData->m_HitNum_Angle.load();
    const GolfQuatData* k = Sample(key);
    if (k == nullptr) {
        return;
    }
    const GolfQuatData* after = nullptr;
    for (int i = 1; i <= 10; ++i) {
        after = Sample(key + i);
        if (after != nullptr &&
            std::fabs(
                GolfUtil::Angle_AxisMove(k->m_Next_PitchYawRoll, after->m_Next_PitchYawRoll).y) >
                11.0f) {
            break;
        }
    }
    auto v = [](const GolfQuatData* s) {
        return s != nullptr ? s->m_ReadyInfo_AngleNum.y + s->m_ReadyInfo_AngleNum.z : 0.0f;
    };
    m_SwingPath_ClubDir[0] = v(k);
    m_SwingPath_ClubDir[1] = v(after) - 2.0f * v(k);
}

void BT_Result::SpeedAngle_Putter_HitYes1(GolfUser&) {
    const int key = m_SenData->m_HitNum_Impact1.load();
    float angles[3] = {};
    int n = 0;
    for (int k = 0; k >= -2; --k) {
        const GolfQuatData* s = Sample(key + k);
        if (s != nullptr && Steady(s->m_Move_AngleRatio)) {
            angles[n++] = s->m_Move_Angle;
        }
    }
    if (n > 0) {
        m_Speed_Angle = Mean(angles, n);
        return;
    }
    for (int k = 0; k >= -9; --k) {
        const GolfQuatData* s = Sample(key + k);
        if (s != nullptr && s->m_Move_Angle <= 1.1f) {
            m_Speed_Angle = s->m_Move_Angle;
            return;
        }
    }
    // No usable sample: the previous swing's speed must not be published for this one.
    m_CheckImpact = false;
}

void BT_Result::SpeedAngle_Putter_HitNo2(GolfUser&) {
    const int key = m_SenData->m_HitNum_Angle.load();
    float angles[3] = {};
    int n = 0;
    for (int k = -1; k <= 1; ++k) {
        const GolfQuatData* s = Sample(key + k);
        if (s != nullptr && Steady(s->m_Move_AngleRatio)) {
            angles[n++] = s->m_Move_Angle;
        }
    }
    if (n > 0) {
        m_Speed_Angle = Mean(angles, n);
        return;
    }
    for (int k = -2; k <= 2; ++k) {
        const GolfQuatData* s = Sample(key + k);
        if (s != nullptr && Steady(s->m_Move_AngleRatio)) {
            m_Speed_Angle = s->m_Move_Angle;
            return;
        }
    }
    m_CheckImpact = false;
}

float BT_Result::SpeedLadder_Putter(float x) {
    int reached = 0;
    for (const float threshold : kPutterLadder) {
        if (!(x < threshold)) {
            ++reached;
        }
    }
    return 0.8f + 0.01f * static_cast<float>(reached);
}

void BT_Result::SpeedBall_Putter(GolfUser&) {
    const float x = GolfUtil::ClubRatio_AngleToBall(m_ClubNum) * m_Speed_Angle;
    m_Speed_Ball = std::min(x * SpeedLadder_Putter(x) * 1.15f, 30.0f);
}

void BT_Result::SpeedBallEx_Putter(GolfUser& user) {
    const _GolfLib::GolfOption& option = GolfDocment::gOption;
    const float x = GolfUtil::ClubRatio_AngleToBall(m_ClubNum) * m_Speed_Angle;
    float y = x * SpeedLadder_Putter(x);
    y *= GolfUtil::GreenSpeedFactor(option.m_GreenSpeed);
    if (!m_SenData->m_BallHit_Mode.load()) {
        y *= static_cast<float>(option.m_DistanceFactor_HitNo_Putter.load()) * 0.01f;
    }
    m_SpeedEx_World = std::min(y, 30.0f);
    // A putt has no extended ball speed of its own; an earlier drive's must not carry over.
    m_SpeedEx_Ball = 0.0f;
    SpeedBallEx_Club(user);
}

void BT_Result::SpeedBallEx_Club(GolfUser& user) {
    const _GolfLib::GolfBall& ball = user.m_BallData;
    float lo = 1.01f;
    float hi = 1.05f;
    if (ball.ClubType_Driver()) {
        lo = 1.45f;
        hi = 1.49f;
    } else if (ball.ClubType_Wood()) {
        lo = 1.36f;
        hi = 1.40f;
    } else if (ball.ClubType_Iron()) {
        lo = 1.30f;
        hi = 1.34f;
    }
    m_SpeedEx_Club = m_SpeedEx_Ball / m_Random.Range(lo, hi) * 1.05f;
}

float BT_Result::AngleSide_LevelFactor(int level) {
    return LevelIndexed(level, 0.4f, 0.6f, 0.8f);
}

void BT_Result::AngleSide_Putter(GolfUser& user) {
    if (m_SenData->m_BallHit_Mode.load()) {
        AngleSide_Putter_HitYes1(user);
    } else {
        AngleSide_Putter_HitNo1(user);
    }
    float a = std::clamp(m_Angle_Side, -40.0f, 40.0f);
    if (std::fabs(a) > 0.3f) {
        a -= std::copysign(0.3f, a);
    }
    if (std::fabs(a) < 0.1f) {
        a = 0.0f;
    }
    m_Angle_Side = a;
}

namespace {

// The putter's raw side angle from the face turn s since the address.
float PutterSide(float s, int level) {
    GolfDocment::m_TestLevel_Side[0] = s * -0.4f;
    GolfDocment::m_TestLevel_Side[1] = s * -0.6f;
    GolfDocment::m_TestLevel_Side[2] = s * -0.8f;
    return -(s * BT_Result::AngleSide_LevelFactor(level));
}

}  // namespace

void BT_Result::AngleSide_Putter_HitYes1(GolfUser& user) {
    const GolfQuatData* s = Sample(m_SenData->m_HitNum_Impact1.load());
    if (s == nullptr) {
        m_Angle_Side = 0.0f;
        return;
    }
    m_Angle_Side =
        PutterSide(s->m_ReadyInfo_AngleNum.y + s->m_ReadyInfo_AngleNum.z, user.m_Level.load());
}

void BT_Result::AngleSide_Putter_HitNo1(GolfUser& user) {
    const int key = m_SenData->m_HitNum_Angle.load();
    float turns[3] = {};
    int n = 0;
    for (int k = 11; k <= 13; ++k) {
        if (const GolfQuatData* s = Sample(key + k)) {
            turns[n++] = s->m_ReadyInfo_AngleNum.y + s->m_ReadyInfo_AngleNum.z;
        }
    }
    if (n == 0) {
        m_Angle_Side = 0.0f;
        return;
    }
    m_Angle_Side = PutterSide(Mean(turns, n), user.m_Level.load());
}

bool BT_Result::SwingClub_FaceWindow(int s, float theta, float& r0, float& r1, float& r2) const {
    const GolfQuatData* k = Sample(s);
    if (k == nullptr) {
        return false;
    }
    auto edge = [&](int step) {
        const GolfQuatData* last = k;
        for (int i = 1; i <= 10; ++i) {
            const GolfQuatData* other = Sample(s + step * i);
            if (other == nullptr) {
                continue;
            }
            last = other;
            if (std::fabs(
                    GolfUtil::Angle_AxisMove(k->m_Next_PitchYawRoll, other->m_Next_PitchYawRoll)
                        .y) > theta) {
                break;
            }
        }
        return last;
    };
    r0 = -EulerSinceAddress(*edge(-1)).z;
    r1 = -EulerSinceAddress(*k).z;
    r2 = -EulerSinceAddress(*edge(1)).z;
    return true;
}

void BT_Result::SwingClub_PutterHitYes1(GolfUser&) {
    float r0 = 0.0f;
    float r1 = 0.0f;
    float r2 = 0.0f;
    if (!SwingClub_FaceWindow(m_SenData->m_HitNum_Impact1.load(), 11.0f, r0, r1, r2)) {
        return;
    }
    m_SwingPath_ClubRot = {r0 - r1 + m_Angle_Side, m_Angle_Side, r2 - r1 + m_Angle_Side};
}

void BT_Result::SwingClub_PutterHitNo2(GolfUser&) {
    float r0 = 0.0f;
    float r1 = 0.0f;
    float r2 = 0.0f;
    if (!SwingClub_FaceWindow(m_SenData->m_HitNum_Angle.load(), 11.0f, r0, r1, r2)) {
        return;
    }
    m_SwingPath_ClubRot = {r0 - r1 + m_Angle_Side, m_Angle_Side, r2 - r1 + m_Angle_Side};
}

void BT_Result::SwingTempo_TableDataClear() {
    m_SwingTempo_TableData = {};
    m_SwingTempo_TableSlot = 0;
}

void BT_Result::SwingTempo_Putter4(GolfUser& user) {
    const bool right = user.m_Batter_Right.load();
    m_SwingTempo_Check1 = false;
    m_SwingTempo_Check2 = false;
    m_SwingTempo_Slot1 = 0;
    m_SwingTempo_Slot2 = 0;
    m_SwingTempo_Count1 = 20;
    m_SwingTempo_Count2 = 30;

    // Advances the direction table and stores the sign of the sample's yaw step (0 for none);
    // answers how many of the ten entries equal `sign`.
    auto add = [this](const GolfQuatData& s, int sign) {
        m_SwingTempo_TableSlot = m_SwingTempo_TableSlot >= 9 ? 0 : m_SwingTempo_TableSlot + 1;
        const float yaw = s.m_Move_AngleNum.y;
        m_SwingTempo_TableData[static_cast<std::size_t>(m_SwingTempo_TableSlot)] =
            yaw > 0.0f ? 1 : (yaw < 0.0f ? -1 : 0);
        return static_cast<int>(
            std::count(m_SwingTempo_TableData.begin(), m_SwingTempo_TableData.end(), sign));
    };

    SwingTempo_TableDataClear();
    const int impact = m_SenData->m_HitNum_Impact1.load();
    bool armed = false;
    for (int i = 5; i <= 999; ++i) {
        const GolfQuatData* s = Sample(impact - i);
        if (s == nullptr) {
            break;
        }
        ++m_SwingTempo_Count1;
        const int c = add(*s, right ? 1 : -1);
        if (armed && c < 5) {
            m_SwingTempo_Slot1 = GolfSenData::Move_GetRangeSlot(impact - i);
            m_SwingTempo_Check1 = true;
            break;
        }
        armed = armed || c == 10;
    }
    if (!m_SwingTempo_Check1) {
        return;
    }

    SwingTempo_TableDataClear();
    armed = false;
    for (int i = 5; i <= 999; ++i) {
        const GolfQuatData* s = Sample(m_SwingTempo_Slot1 - i);
        if (s == nullptr) {
            break;
        }
        ++m_SwingTempo_Count2;
        const int c = add(*s, right ? -1 : 1);
        if (armed && c < 9 && s->m_ReadyInfo_Angle < 20.0f) {
            m_SwingTempo_Slot2 = GolfSenData::Move_GetRangeSlot(m_SwingTempo_Slot1 - i);
            m_SwingTempo_Check2 = true;
            break;
        }
        armed = armed || c == 10;
    }
}
