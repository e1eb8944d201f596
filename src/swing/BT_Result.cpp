/*
 * Turns the motion samples recorded around one swing into the figures of a shot: speeds, launch
 * angles, spins, swing path and tempo. Set runs a fixed chain of steps in which later ones read
 * what earlier ones left in the members or in the shared sensor record, so their order matters.
 * Many steps split into a putter and a non-putter variant, and several split again on
 * m_BallHit_Mode. ShotData then copies the results into the shared shot and raises an event code,
 * and it does nothing until Set has run.
 */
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
#include "platform/core/Random.h"
#include "services/GolfUtil.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfSenData;
using _GolfLib::GolfUtil;

namespace {

// Picks one of three factors by level. Any level outside 0 to 2, negative ones included, gets the
// pro value.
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

// Gives the ring sample for a slot, or null when it is absent, marked with state -1, or stamped
// with another shot number. The slot goes through Move_GetRangeSlot first, so callers can pass
// plain sums such as key + k. Callers must test for null on each step.
const BT_Result::GolfQuatData* BT_Result::Sample(int slot) const {
    const GolfQuatData* s = m_SenData->Move_GetData(GolfSenData::Move_GetRangeSlot(slot));
    if (s == nullptr || s->m_ShotState == -1 || s->m_ShotNum != m_SenData->m_ShotCount.load()) {
        return nullptr;
    }
    return s;
}

// Compares the address direction with the step from the previous to the next position, both
// flattened to the ground plane. With y set to 0, a steep or a shallow step of the same heading
// gives the same angle.
float BT_Result::LineAngleOf(const GolfQuatData& s) {
    const Vector3 a = Vector3(s.m_Ready_Pos.x, 0.0f, s.m_Ready_Pos.z).normalized();
    const Vector3 b =
        Vector3(s.m_Next_Pos.x - s.m_Prev_Pos.x, 0.0f, s.m_Next_Pos.z - s.m_Prev_Pos.z)
            .normalized();
    return Vector3::Angle(a, b);
}

float BT_Result::LineAngleTopOf(const GolfQuatData& s) {
    return GolfUtil::Angle_LineTop(s.m_Prev_PosEx, s.m_Next_PosEx);
}

Vector3 BT_Result::EulerSinceAddress(const GolfQuatData& s) {
    return GolfUtil::Angle_EulerSigned(s.m_ReadyInfo_Quaternion);
}

// Runs the whole analysis for one swing. Each speed builds on the one before, shaft from angle and
// club from shaft, and the line tables need the sample numbers that SearchImpact2 stores, so steps
// cannot be reordered freely.
void BT_Result::Set(GolfUser& user) {
    if (GolfDocment::gCompile.m_Compile_Version == _GolfLib::_COMPILE_VERSION::KEYBOARD) {
        for (int i = 0; i < 3; ++i) {
            GolfDocment::m_TestLevel_Speed[i] = 0.0f;
            GolfDocment::m_TestLevel_Side[i] = 0.0f;
            GolfDocment::m_TestLevel_Spin[i] = 0.0f;
        }
    }
    m_SenData = &GolfDocment::m_SenData;
    // Club number and putter flag are taken once here, so each branch on m_ClubPutter and the club
    // published by ShotData agree for this swing.
    m_ClubNum = user.m_BallData.m_Club;
    m_ClubPutter = user.m_BallData.ClubType_Putter();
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
    // The zero has to come after SpinBack, which would otherwise overwrite it; the same holds for
    // the side spin below.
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

// Publishes the results of the last Set. The side angle gets a correction per club type, but only
// with m_BallHit_Mode on and when the shot is not a running approach.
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
        // The option counts in tenths: a setting of 15 adds 1.5 to the side angle, and a club of
        // none of the listed types adds 0.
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
    // When Publish refuses the shot, the club and the event code stay as they were, so no event is
    // raised for a shot that was not stored.
    if (!published) {
        return;
    }
    m_SenData->m_Club = m_ClubNum;
    // The release store comes last, so a thread that reads this 6 with acquire order also sees the
    // club number and the other writes made before it.
    m_SenData->m_Event_Num1.store(6, std::memory_order_release);
}

void BT_Result::SearchUpDown(GolfUser& user) {
    if (m_ClubPutter) {
        SearchUpDown_Putter(user);
    } else {
        SearchUpDown_Driver(user);
    }
}

void BT_Result::SearchSpeed(GolfUser& user) {
    if (m_ClubPutter) {
        SearchSpeed_Putter(user);
    } else {
        SearchSpeed_Driver(user);
    }
}

void BT_Result::SearchAngle(GolfUser& user) {
    if (m_ClubPutter) {
        SearchAngle_Putter(user);
    } else {
        SearchAngle_Driver(user);
    }
}

void BT_Result::SearchImpact1(GolfUser& user) {
    if (m_ClubPutter) {
        SearchImpact1_Putter(user);
    } else {
        SearchImpact1_Driver(user);
    }
}

// Only a non-putter swing with m_BallHit_Mode on gets its own search. Otherwise the second and
// third impact numbers copy the first, so SearchImpact1 must run earlier.
void BT_Result::SearchImpact2(GolfUser& user) {
    if (m_ClubPutter || !m_SenData->m_BallHit_Mode.load()) {
        m_SenData->m_HitNum_Impact2 = m_SenData->m_HitNum_Impact1.load();
        m_SenData->m_HitNum_Impact3 = m_SenData->m_HitNum_Impact1.load();
    } else {
        SearchImpact2_DriverHitYes1(user);
    }
}

void BT_Result::LineAngle(GolfUser& user) {
    // Clearing first matters because FillLineTable skips missing samples; their entries then read
    // 0 instead of values from the previous swing.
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

// Marks a short swing as a running approach: the club must never have turned 90 degrees or more
// from the address in the samples looked at. A largest angle of 85 sets the flag, exactly 90 does
// not, and a putter never gets it.
void BT_Result::RunApproach(GolfUser& user) {
    m_RunApproach = false;
    const _GolfLib::GolfBall& ball = user.m_BallData;
    if (!(ball.ClubType_Driver() || ball.ClubType_Wood() || ball.ClubType_Iron() ||
          ball.ClubType_Wedge())) {
        return;
    }
    const int key = m_SenData->m_HitNum_Speed.load();
    float largest = 0.0f;
    // Covers the 50 samples that end at the key, a quarter of a second at 200 per second. If none
    // is usable, largest stays 0 and the flag is set.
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
    } else if (hit) {
        SwingPath_DriverHitYes7(user);
    } else {
        SwingPath_DriverHitNo2(user);
    }
    // Limits each direction to 40 either way. SwingPath_Modify later only flips a sign, so the
    // limit still holds after it.
    for (float& d : m_SwingPath_ClubDir) {
        d = std::clamp(d, -40.0f, 40.0f);
    }
}

// Keeps the first two path directions from both lying on the positive side for a right-hander, or
// both on the negative side for a left-hander, by flipping the second. Right-handed 5 and 3 become
// 5 and -3; left-handed -5 and -3 become -5 and 3. A zero in either place changes nothing.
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

// Without m_BallHit_Mode, the club must have come back close to its address pose near the hit. The
// smallest angle within 20 samples on either side of m_HitNum decides, limits included: 25 degrees
// passes for a driver but fails for a putter.
void BT_Result::CheckRange(GolfUser&) {
    if (m_SenData->m_BallHit_Mode.load()) {
        m_CheckRange = true;
        return;
    }
    const int hit = m_SenData->m_HitNum.load();
    // Starting at 180 makes the check fail when no sample in the window is usable.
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
        SpeedAngle_Putter(user);
    } else {
        SpeedAngle_Driver(user);
    }
}

// The factor 0.017453292 is pi / 180, turning degrees into radians so that the product with the
// shaft size is an arc length. A shaft size of 1 and an angle speed of 10 give about 0.035. Needs
// SpeedAngle to have run.
void BT_Result::SpeedShaft(GolfUser&) {
    m_Speed_Shaft = GolfUtil::ClubShaftSize(m_ClubNum) * (m_Speed_Angle * 0.2f) * 0.017453292f;
}

void BT_Result::SpeedClub(GolfUser&) {
    m_Speed_Club = m_Speed_Shaft * 1.2f;
}

void BT_Result::SpeedBall(GolfUser& user) {
    if (m_ClubPutter) {
        SpeedBall_Putter(user);
    } else {
        SpeedBall_Driver(user);
    }
}

void BT_Result::SpeedBallEx(GolfUser& user) {
    if (m_ClubPutter) {
        SpeedBallEx_Putter(user);
    } else {
        SpeedBallEx_Driver(user);
    }
}

void BT_Result::AngleFront(GolfUser& user) {
    if (m_ClubPutter) {
        m_Angle_Front = 0.0f;
    } else {
        AngleFront_Driver(user);
    }
}

void BT_Result::AngleSide(GolfUser& user) {
    if (m_ClubPutter) {
        AngleSide_Putter(user);
    } else {
        AngleSide_Driver(user);
    }
}

void BT_Result::SpinBack(GolfUser& user) {
    if (m_ClubPutter) {
        m_Spin_Back = 0.0f;
    } else {
        SpinBack_Driver(user);
    }
}

void BT_Result::SpinSide(GolfUser& user) {
    if (m_ClubPutter) {
        m_Spin_Side = 0.0f;
    } else {
        SpinSide_Driver(user);
    }
}

void BT_Result::SwingClub(GolfUser& user) {
    m_SwingPath_ClubRot = {};
    if (m_ClubPutter) {
        SwingClub_Putter(user);
    } else {
        SwingClub_Driver(user);
    }
}

void BT_Result::SwingTempo(GolfUser& user) {
    if (m_ClubPutter) {
        SwingTempo_Putter4(user);
    } else {
        SwingTempo_Driver(user);
    }
}

void BT_Result::SwingBack(GolfUser& user) {
    // Resetting here leaves a putter with image 0 and the flag off, since no putter variant
    // follows.
    m_SwingBack_ImgNum = 0;
    m_SwingBack_Use = false;
    if (!m_ClubPutter) {
        SwingBack_Driver(user);
    }
}

// Fills 20 entries from samples key - 10 to key + 9, so the key sample itself sits at index 10.
// Entries without a usable sample are left alone, which is why callers clear the table first.
void BT_Result::FillLineTable(int key, std::array<float, 20>& table,
                              float (*measure)(const GolfQuatData&)) const {
    for (int i = 0; i < 20; ++i) {
        if (const GolfQuatData* s = Sample(key - 10 + i)) {
            table[static_cast<std::size_t>(i)] = measure(*s);
        }
    }
}

void BT_Result::LineAngle_Driver(GolfUser&) {
    // Same key choice as in LineAngleTop_Driver, so an index means the same sample in both tables.
    // Change the two together.
    const int key = m_SenData->m_BallHit_Mode.load() ? m_SenData->m_HitNum_Impact2.load()
                                                     : m_SenData->m_HitNum_UpDown.load();
    FillLineTable(key, m_SenData->m_LineAngle, LineAngleOf);
}

void BT_Result::LineAngleTop_Driver(GolfUser&) {
    const int key = m_SenData->m_BallHit_Mode.load() ? m_SenData->m_HitNum_Impact2.load()
                                                     : m_SenData->m_HitNum_UpDown.load();
    FillLineTable(key, m_SenData->m_LineAngleTop, LineAngleTopOf);
}

void BT_Result::Accuracy_Driver(GolfUser& user) {
    if (m_SenData->m_BallHit_Mode.load()) {
        Accuracy_DriverHitYes1(user);
    } else {
        Accuracy_DriverHitNo1(user);
    }
}

// Grades the pitch turn since address at the first impact sample and picks a factor for the front
// angle. A turn of 12.5 gives grade 4 and 0.92; a turn of 7 passes only the 6 row and gives -1 and
// 1.02.
void BT_Result::Accuracy_DriverHitYes1(GolfUser&) {
    struct Row {
        float above;
        int accuracy;
        float angleFront;
    };
    // Rows must stay in falling order because the first match wins. The test is strict, so exactly
    // 8 falls through to the 6 row.
    static constexpr Row kRows[] = {{12.0f, 4, 0.92f}, {11.0f, 3, 0.94f}, {10.0f, 2, 0.96f},
                                    {9.0f, 1, 0.98f},  {8.0f, 0, 1.0f},   {6.0f, -1, 1.02f},
                                    {5.0f, -2, 1.04f}, {4.0f, -3, 1.06f}};
    const GolfQuatData* s = m_SenData->Move_GetData(m_SenData->m_HitNum_Impact1.load());
    // A missing sample grades as a pitch difference that passes no test.
    const float p =
        s != nullptr ? s->m_ReadyInfo_AngleNum.x : std::numeric_limits<float>::quiet_NaN();
    // These values stand for a turn of 4 or less, and for NaN, which fails each comparison.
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

// Grades the smallest pitch turn found within 8 samples of the UpDown key, and sets factors for
// ball speed, front angle and side spin. A smallest turn of 5 matches the 4 row: grade 1, ball
// speed 1.0, front angle 0.99. At -18 or below no row matches and the defaults with grade -9
// remain.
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
    // The start value lies above each row's bound, so a window with no usable sample ends in the
    // first row, grade 9.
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

// Works backwards from ball speed to club speed by dividing by a random ratio for the club type,
// then adding 5 percent. A driver's ball speed of 70 with a ratio of 1.47 gives 50. It takes one
// draw from m_Random per call, so an extra draw would shift a scripted sequence, and
// m_SpeedEx_Ball must be set first.
void BT_Result::SpeedBallEx_Club(GolfUser& user) {
    const _GolfLib::GolfBall& ball = user.m_BallData;
    // Clubs other than driver, wood and iron keep this range.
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

// Reads the negated z turn since address at three samples: an earlier edge, s itself and a later
// edge. If s has no usable sample it returns false and leaves r0, r1 and r2 untouched.
bool BT_Result::SwingClub_FaceWindow(int s, float theta, float& r0, float& r1, float& r2) const {
    const GolfQuatData* k = Sample(s);
    if (k == nullptr) {
        return false;
    }
    // Walks up to 10 samples one way and stops at the first whose y turn from s exceeds theta,
    // returning that sample. With theta 5 and turns of 2, 4 and 6 it returns the third. If none
    // exceeds theta it returns the farthest usable one, or s itself when there is none, so the
    // result is never null.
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

void BT_Result::SwingTempo_TableDataClear() {
    m_SwingTempo_TableData = {};
    m_SwingTempo_TableSlot = 0;
}
