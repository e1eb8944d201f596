/*
 * Turns a stream of club orientation samples into shot events on a worker thread. Each pass takes
 * at most one sample, stores it in the shared m_SenData, waits for the club to be held still at
 * address, then steps through backswing, forward swing, hit and finish. Ready state 1 means armed
 * and 2 address taken; shot states 1 to 4 are the swing phases and 5 is finished. Sample
 * processing runs under m_SenData.m_Lock, and a worker whose generation is no longer current stops
 * writing and ends.
 */
#include "swing/BT_Client.h"

#include <cmath>
#include <exception>
#include <mutex>
#include <string>

#include "model/BT_LinkShared.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfSenData.h"
#include "model/GolfUser.h"
#include "model/GolfViewMode.h"
#include "platform/os/PlatformLog.h"
#include "platform/os/SleepService.h"
#include "services/GolfUtil.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfQuatData;
using _GolfLib::GolfSenData;
using _GolfLib::GolfUser;
using _GolfLib::GolfUtil;

namespace {

constexpr float kSampleScale = 0.0001f;  // sensor integers to quaternion components
constexpr int kPutter = static_cast<int>(_GolfLib::_GOLF_CLUB::PUTTER);
constexpr int kForwardSteps = 10;  // forward yaw steps of the last 12 a hit needs

// Brings a continuous angle next to the previous one: a jump of more than half the period is
// taken as a wrap of the extraction.
float Unwrap(float previous, float angle, float half, float period) {
    if (previous - angle < -half) {
        return angle - period;
    }
    if (previous - angle > half) {
        return angle + period;
    }
    return angle;
}

}  // namespace

BT_Client::BT_Client(int generation, std::shared_ptr<BT_LinkShared> link)
    : m_Generation(generation),
      m_Link(std::move(link)),
      m_SenData(GolfDocment::m_SenData),
      m_Result(SwingAnalysis::Create(m_Random)) {}

// True while this worker is the one in charge. Storing another generation number retires it: the
// next test fails, and Pass then returns false. The methods below test again before they write,
// because the number can change at any moment.
bool BT_Client::Current() const {
    return m_SenData.m_Thread_Generation.load(std::memory_order_acquire) == m_Generation;
}

// Repeats Pass until it reports that the worker is retired. Exceptions are caught and logged here,
// since one that escapes a thread's function terminates the whole process.
void BT_Client::MainProc() {
    m_SleepTime = kSleepBusy;
    try {
        while (Pass()) {
        }
    } catch (const std::exception& e) {
        PlatformLog::Write(std::string("sensor worker ended: ") + e.what());
    } catch (...) {
        PlatformLog::Write("sensor worker ended: unknown failure");
    }
}

// One round of the worker; false ends it, true asks for another. The early returns with true mean
// there is nothing to do yet. Order matters: disarm and reset requests are handled before a sample
// is taken, so an old ready state cannot use it.
bool BT_Client::Pass() {
    if (!Current()) {
        return false;
    }
    // Only the current worker beats, so the load and the store need no read-modify-write.
    int count = m_SenData.m_Thread_Count.load(std::memory_order_relaxed) + 1;
    // The heartbeat runs from 0 to kThreadCountMax and starts again at 0, so it cannot overflow.
    if (count > GolfSenData::kThreadCountMax) {
        count = 0;
    }
    m_SenData.m_Thread_Count.store(count, std::memory_order_relaxed);
    SleepService::Sleep(m_SleepTime);
    // The generation may have changed during the sleep.
    if (!Current()) {
        return false;
    }
    // Comes before the view test, so a disarm also takes effect outside PLAY.
    Ready_Disarmed();
    if (!CheckState2()) {
        return true;
    }
    GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    if (GolfDocment::gCourse.CourseData_GetSelectHole() == nullptr || user == nullptr) {
        return true;
    }
    Ready_ReSet();
    if (!CheckState3()) {
        m_SleepTime = kSleepIdle;
        return true;
    }
    // One sample per pass. An empty queue switches to the idle sleep, and the next sample switches
    // back to the busy one.
    const std::optional<QueueQuaternionData> sample = m_Link->TryDequeueQuaternion();
    if (!sample) {
        m_SleepTime = kSleepIdle;
        return true;
    }
    m_SleepTime = kSleepBusy;
    const std::lock_guard lock(m_SenData.m_Lock);
    // Tested once more because waiting for the lock may have taken long enough for this worker to
    // be replaced; the sample is then dropped.
    if (!Current()) {
        return false;
    }
    // The order is fixed: the prev/next pair is updated first, then recorded in a slot, then used
    // for the stillness test, and last for the swing. The sample that completes the address
    // therefore reaches ShotState in the same pass.
    OnData_Senser(*sample);
    OnData_Move();
    ReadyCheckTime(*user);
    ShotState(*user);
    return true;
}

// Consumes a disarm request. The exchange reads and clears the flag in one step, so a request
// raised at the same moment is not lost between a read and a write.
void BT_Client::Ready_Disarmed() {
    if (!m_SenData.m_Ready_Disarm.exchange(false, std::memory_order_acq_rel) || !Current()) {
        return;
    }
    m_SenData.m_Ready_State.store(0, std::memory_order_release);
    m_SenData.m_Ready_CheckTimes.store(0.0f, std::memory_order_relaxed);
}

void BT_Client::SetArmHook(std::function<void()> hook) {
    s_ArmHook = std::move(hook);
}

// Carries out a reset request: back to not ready, stillness time cleared and event 5 raised. With
// the ready state at 0, CheckState3 then holds back samples until the sensor is armed again.
void BT_Client::Ready_ReSet() {
    if (!m_SenData.m_Senser_ReSet.load(std::memory_order_acquire) || !Current()) {
        return;
    }
    m_SenData.m_Senser_ReSet.store(false, std::memory_order_release);
    m_SenData.m_Ready_State.store(0, std::memory_order_release);
    m_SenData.m_Event_Num1.store(5, std::memory_order_release);
    m_SenData.m_Ready_CheckTimes.store(0.0f, std::memory_order_relaxed);
}

bool BT_Client::CheckState2() {
    return GolfDocment::gPlay.m_ViewMode.load() == _GolfLib::_VIEW_MODE::PLAY;
}

// Samples are taken only while the link is sending, the sensor is armed or at address, and the
// shot is not finished (5).
bool BT_Client::CheckState3() {
    return m_Link != nullptr && m_Link->IsDataSending() &&
           m_SenData.m_Ready_State.load(std::memory_order_acquire) != 0 &&
           m_SenData.m_Shot_State.load(std::memory_order_acquire) != 5;
}

// Converts a raw sample and shifts the history by one. A raw value of 7071 becomes 0.7071.
void BT_Client::OnData_Senser(const QueueQuaternionData& sample) {
    m_SenData.m_Senser_OnTimes.store(0.0f, std::memory_order_relaxed);
    m_SenData.m_Senser_OnCount.store(0, std::memory_order_relaxed);
    const Vector4 v{static_cast<float>(sample.m_nX) * kSampleScale,
                    static_cast<float>(sample.m_nY) * kSampleScale,
                    static_cast<float>(sample.m_nZ) * kSampleScale,
                    static_cast<float>(sample.m_nW) * kSampleScale};
    m_SenData.m_SenVector4 = v;
    const Vector3 e = GolfUtil::Angle_ChangeSenser(v.x, v.y, v.z, v.w);
    const Quaternion q = Quaternion::Euler(e);

    // The old next values must move to prev before they are overwritten, or every step would
    // measure as zero.
    m_Move_PrevVector4 = m_Move_NextVector4;
    m_Move_PrevQuaternion = m_Move_NextQuaternion;
    m_Move_PrevPitchYawRoll = m_Move_NextPitchYawRoll;
    m_Move_PrevPos = m_Move_NextPos;
    m_Move_PrevPosEx = m_Move_NextPosEx;
    m_Move_PrevSpeed = m_Move_NextSpeed;

    m_Move_NextPitchYawRoll = e;
    m_Move_NextVector4 = v;
    m_Move_NextQuaternion = q;
    m_Move_NextPos = GolfUtil::Angle_QuaternionPos(q);
    // Only the first two address angles are undone, not the third, so PosEx is the position
    // relative to the direction held at address.
    const Quaternion addressTurn =
        Quaternion::Euler(m_Ready_PitchYawRoll.x, m_Ready_PitchYawRoll.y, 0.0f);
    m_Move_NextPosEx = Quaternion::Inverse(addressTurn) * m_Move_NextPos;
    // Angle between two successive positions, so this speed is per sample and not per second.
    m_Move_NextSpeed = Vector3::Angle(m_Move_PrevPos, m_Move_NextPos);

    // Copies of the private history for readers of m_SenData.
    m_SenData.m_Prev_Vector4 = m_Move_PrevVector4;
    m_SenData.m_Prev_Quaternion = m_Move_PrevQuaternion;
    m_SenData.m_Prev_PitchYawRoll = m_Move_PrevPitchYawRoll;
    m_SenData.m_Prev_Pos = m_Move_PrevPos;
    m_SenData.m_Next_Vector4 = m_Move_NextVector4;
    m_SenData.m_Next_Quaternion.Set(m_Move_NextQuaternion);
    m_SenData.m_Next_PitchYawRoll = m_Move_NextPitchYawRoll;
    m_SenData.m_Next_Pos = m_Move_NextPos;
}

// Advances the ring slot and fills it with the address, the previous and the new sample. Hit and
// ReadyCheckTime later store this slot number to mark their moment.
void BT_Client::OnData_Move() {
    if (!Current()) {
        return;
    }
    m_SenData.Move_SetSlotNext();
    GolfQuatData& sample =
        *m_SenData.Move_GetData(m_SenData.m_Move_Slot.load(std::memory_order_relaxed));
    sample.m_ShotNum = m_SenData.m_ShotCount.load(std::memory_order_relaxed);
    sample.m_ShotState = m_SenData.m_Shot_State.load(std::memory_order_relaxed);
    sample.SetReady(m_Ready_Quaternion, m_Ready_PitchYawRoll, m_Ready_Pos);
    sample.SetPrev(m_Move_PrevQuaternion, m_Move_PrevPitchYawRoll, m_Move_PrevPos);
    sample.SetNext(m_Move_NextQuaternion, m_Move_NextPitchYawRoll, m_Move_NextPos);
    sample.SetMove(m_ShotCheck2_Angle);
    sample.SetReadyInfo();
    sample.m_Prev_PosEx = m_Move_PrevPosEx;
    sample.m_Next_PosEx = m_Move_NextPosEx;
    sample.m_Ready_Vector4 = m_Ready_Vector4;
    sample.m_Prev_Vector4 = m_Move_PrevVector4;
    sample.m_Next_Vector4 = m_Move_NextVector4;

    // The angles relative to address are made continuous with the last stored ones. The first axis
    // wraps at half the period of the other two.
    Vector3 a = GolfUtil::Angle_ChangeSign(sample.m_ReadyInfo_Quaternion.eulerAngles());
    const Vector3 p = m_SenData.m_ReadyQuat_Angle.Get();
    a.x = Unwrap(p.x, a.x, 90.0f, 180.0f);
    a.y = Unwrap(p.y, a.y, 180.0f, 360.0f);
    a.z = Unwrap(p.z, a.z, 180.0f, 360.0f);
    // First and second differences. For angles 10, 14, 20 the moves are 4 and 6, and the second
    // difference at the last sample is 2. The old move has to be read before the new one is stored
    // below.
    const Vector3 d1 = a - p;
    const Vector3 d2 = d1 - m_SenData.m_ReadyQuat_AngleMove1.Get();
    sample.m_ReadyQuat_Angle = a;
    sample.m_ReadyQuat_AngleMove1 = d1;
    sample.m_ReadyQuat_AngleMove2 = d2;
    m_SenData.m_ReadyQuat_Angle.Set(a);
    m_SenData.m_ReadyQuat_AngleMove1.Set(d1);
    m_SenData.m_ReadyQuat_AngleMove2.Set(d2);
}

// Waits, while armed, for the club to stay still long enough and then takes the current sample as
// the address.
void BT_Client::ReadyCheckTime(GolfUser&) {
    if (m_SenData.m_Ready_State.load(std::memory_order_acquire) != 1 || !Current()) {
        return;
    }
    // The comparison is with a held reference, not with the previous sample, so a slow drift also
    // adds up and restarts the wait.
    if (Quaternion::Angle(m_ReadyCheck_Quaternion, m_Move_NextQuaternion) > kReadyTurn) {
        m_ReadyCheck_Quaternion = m_Move_NextQuaternion;
        m_ReadyCheck_PitchYawRoll = m_Move_NextPitchYawRoll;
        m_ReadyCheck_Pos = m_Move_NextPos;
        m_SenData.m_Ready_CheckTimes.store(0.0f, std::memory_order_relaxed);
        return;
    }
    // Time is counted as a fixed step per still sample, so it advances only when samples arrive.
    const float still = m_SenData.m_Ready_CheckTimes.load(std::memory_order_relaxed) + kReadyStep;
    m_SenData.m_Ready_CheckTimes.store(still, std::memory_order_relaxed);
    if (!(still > kReadyTime)) {
        return;
    }
    // The hook runs on the worker thread with m_Lock held, just before the state change.
    if (s_ArmHook) {
        s_ArmHook();
    }
    // Armed to address-taken only if still armed: a disarm from the main thread since the check
    // above wins.
    int armed = 1;
    if (!m_SenData.m_Ready_State.compare_exchange_strong(armed, 2, std::memory_order_acq_rel)) {
        return;
    }
    m_SenData.m_Ready_Slot.store(m_SenData.m_Move_Slot.load(std::memory_order_relaxed));
    m_SenData.m_Ready_CheckTimes.store(0.0f, std::memory_order_relaxed);
    m_SenData.m_Event_Num1.store(3, std::memory_order_release);
    m_SenData.m_Shot_State.store(1, std::memory_order_release);
    m_SenData.m_Shot_TimeCount.store(0.0, std::memory_order_relaxed);

    // This pose is the zero point for all the "from address" angles in ShotState. It is stored
    // only after the exchange succeeded, so a disarmed swing keeps the old one.
    m_Ready_Vector4 = m_Move_NextVector4;
    m_Ready_Quaternion = m_Move_NextQuaternion;
    m_Ready_QuaternionInverse = Quaternion::Inverse(m_Move_NextQuaternion);
    m_Ready_PitchYawRoll = m_Move_NextPitchYawRoll;
    m_Ready_Pos = m_Move_NextPos;

    m_SenData.m_SenVector4 = m_Ready_Vector4;
    m_SenData.m_Ready_QuaternionInverse.Set(m_Ready_QuaternionInverse);
    m_SenData.Ready_SetData(m_Move_NextQuaternion, m_Move_NextPitchYawRoll, m_Move_NextPos);
    // Miss reasons, notes, yaw steps and the largest angle belong to one swing; leftovers would
    // affect the next one.
    m_SenData.MissShotClear();
    m_SenData.LogReturn1Clear();
    m_SenData.ShotDir_Clear();
    m_ShotCheck3_AngleMax = 0.0f;
}

// Measures the sample for the checks below and passes it to the putter or the driver chain. The
// Check2 values are the step since the previous sample, the Check3 values the turn since address.
void BT_Client::ShotState(GolfUser& user) {
    if (m_SenData.m_Ready_State.load(std::memory_order_acquire) != 2 ||
        GolfDocment::gPlay.m_GateBall_SetupDirection.load() || !Current()) {
        return;
    }
    m_ShotCheck1_Height = m_Move_NextPos.y;
    m_ShotCheck2_Angle = Vector3::Angle(m_Move_PrevPos, m_Move_NextPos);
    m_ShotCheck2_AngleNum =
        GolfUtil::Angle_QuaternionMove(m_Move_PrevQuaternion, m_Move_NextQuaternion);
    m_ShotCheck2_AngleAbs = GolfUtil::Angle_Abs(m_ShotCheck2_AngleNum);
    m_ShotCheck2_EulerNum =
        GolfUtil::Angle_AxisMove(m_Move_PrevPitchYawRoll, m_Move_NextPitchYawRoll);
    m_ShotCheck2_EulerAbs = GolfUtil::Angle_Abs(m_ShotCheck2_EulerNum);
    m_ShotCheck3_Angle = Vector3::Angle(m_Ready_Pos, m_Move_NextPos);
    m_ShotCheck3_AngleNum =
        GolfUtil::Angle_QuaternionMove(m_Ready_Quaternion, m_Move_NextQuaternion);
    m_ShotCheck3_AngleAbs = GolfUtil::Angle_Abs(m_ShotCheck3_AngleNum);
    m_ShotCheck3_EulerNum = GolfUtil::Angle_AxisMove(m_Ready_PitchYawRoll, m_Move_NextPitchYawRoll);
    m_ShotCheck3_EulerAbs = GolfUtil::Angle_Abs(m_ShotCheck3_EulerNum);
    // The widest turn from address so far; the ball-hit check uses it to tell that the club is on
    // its way back.
    if (m_ShotCheck3_Angle > m_ShotCheck3_AngleMax) {
        m_ShotCheck3_AngleMax = m_ShotCheck3_Angle;
    }
    // Must run before the chains, so that ForwardCount includes the current step.
    m_SenData.ShotDir_SetAdd(m_ShotCheck2_EulerNum.y);
    if (user.m_BallData.m_Club.load() == kPutter) {
        ShotStatePutter(user);
    } else {
        ShotStateDriver(user);
    }
}

// One check per sample: a state change made by a check takes effect with the next sample.
void BT_Client::ShotStatePutter(GolfUser& user) {
    switch (m_SenData.m_Shot_State.load(std::memory_order_acquire)) {
        case 1:
            ShotStatePutter_Check1(user);
            break;
        case 2:
            ShotStatePutter_Check2(user);
            break;
        case 3:
            ShotStatePutter_Check3(user);
            break;
        case 4:
            ShotStatePutter_Check4(user);
            break;
        default:
            break;
    }
}

// Same states as the putter chain with other limits; every club except the putter comes here.
void BT_Client::ShotStateDriver(GolfUser& user) {
    switch (m_SenData.m_Shot_State.load(std::memory_order_acquire)) {
        case 1:
            ShotStateDriver_Check1(user);
            break;
        case 2:
            ShotStateDriver_Check2(user);
            break;
        case 3:
            ShotStateDriver_Check3(user);
            break;
        case 4:
            ShotStateDriver_Check4(user);
            break;
        default:
            break;
    }
}

// Forward is positive yaw for a right-handed player and negative for a left-handed one. The checks
// below mirror their signs in the same way.
int BT_Client::ForwardCount(const GolfUser& user) const {
    return m_SenData.ShotDir_GetCount(user.m_Batter_Right.load() ? 1 : -1);
}

// Ends the swing during the backswing or putting checks: event 2 is raised, and the reason stays
// set until the next address. With the ready state at 0 the sensor has to be armed again.
void BT_Client::Miss(int reason) {
    if (!Current()) {
        return;
    }
    m_SenData.m_Ready_State.store(0, std::memory_order_release);
    m_SenData.m_Shot_State.store(0, std::memory_order_release);
    m_SenData.m_Event_Num1.store(2, std::memory_order_release);
    m_SenData.m_MissShot[static_cast<std::size_t>(reason)] = true;
}

// Like Miss, but for a hit that the analysis turned down, which raises event 100.
void BT_Client::Rejected(int reason) {
    if (!Current()) {
        return;
    }
    m_SenData.m_Ready_State.store(0, std::memory_order_release);
    m_SenData.m_Shot_State.store(0, std::memory_order_release);
    m_SenData.m_Event_Num1.store(100, std::memory_order_release);
    m_SenData.m_MissShot[static_cast<std::size_t>(reason)] = true;
}

// Marks the newest slot as the hit and starts counting the samples after it.
void BT_Client::Hit() {
    if (!Current()) {
        return;
    }
    m_SenData.m_Shot_State.store(3, std::memory_order_release);
    m_SenData.m_Shot_TimeCount.store(0.0, std::memory_order_relaxed);
    m_SenData.m_HitNum.store(m_SenData.m_Move_Slot.load(std::memory_order_relaxed));
    m_SenData.m_HitNum_CheckCount.store(0);
}

// Records why a sample was not a hit. The swing goes on, so several reasons can be set before the
// next address clears them.
void BT_Client::Note(int reason) {
    m_SenData.m_LogReturn1[static_cast<std::size_t>(reason)] = true;
}

// Waits for the backswing. For a right-handed player that is a yaw of -3 or less from address
// while the last step was not forward.
void BT_Client::ShotStatePutter_Check1(GolfUser& user) {
    const Vector3& a = m_ShotCheck3_AngleNum;
    if (m_ShotCheck1_Height > -0.5f) {
        return;
    }
    // Mostly tilting instead of turning: x = 10 with y = 3.2 is a miss, since 10 exceeds 9.6.
    if (std::fabs(a.x) > 3.0f * std::fabs(a.y) && std::fabs(a.y) > 3.0f && std::fabs(a.x) > 3.0f) {
        Miss(2);
        return;
    }
    if (std::fabs(a.z) > 60.0f) {
        Miss(0);
        return;
    }
    const float b = m_ShotCheck2_AngleNum.y;
    const bool right = user.m_Batter_Right.load();
    // More than 20 forward of address without a backswing.
    if (right ? a.y > 20.0f : a.y < -20.0f) {
        Miss(1);
        return;
    }
    if (right ? (a.y <= -3.0f && b <= 0.0f) : (a.y >= 3.0f && b >= 0.0f)) {
        if (!Current()) {
            return;
        }
        m_SenData.m_Shot_State.store(2, std::memory_order_release);
        m_SenData.m_Shot_TimeCount.store(0.0, std::memory_order_relaxed);
    }
}

// Looks for the club passing the address position. A right-handed player needs a yaw above 2 and a
// step that is not backward; a sample that fails leaves the state at 2, so the next one is tried.
void BT_Client::ShotStatePutter_Check2(GolfUser& user) {
    if (m_ShotCheck1_Height > -0.5f || m_ShotCheck3_Angle > 30.0f) {
        return;
    }
    const Vector3& a = m_ShotCheck3_AngleNum;
    if (std::fabs(a.z) > 60.0f) {
        Miss(0);
        return;
    }
    const float b = m_ShotCheck2_AngleNum.y;
    const bool right = user.m_Batter_Right.load();
    if (!(right ? (b >= 0.0f && a.y > 2.0f) : (b <= 0.0f && a.y < -2.0f))) {
        return;
    }
    if (ForwardCount(user) >= kForwardSteps) {
        Hit();
    } else {
        Note(5);
    }
}

// Lets samplesAfterHit further samples be recorded, then analyses the swing once. With a limit of
// 5 the sixth sample after the hit triggers it.
void BT_Client::AfterHit(GolfUser& user, int samplesAfterHit) {
    const int count = m_SenData.m_HitNum_CheckCount.load() + 1;
    if (!Current()) {
        return;
    }
    m_SenData.m_HitNum_CheckCount.store(count);
    if (count <= samplesAfterHit) {
        return;
    }
    // The state moves on before the analysis, so it cannot run twice for one hit.
    m_SenData.m_Shot_State.store(4, std::memory_order_release);
    m_SenData.m_Shot_TimeCount.store(0.0, std::memory_order_relaxed);
    m_Result->Set(user);
    if (!Current()) {
        return;
    }
    // Range is tested only when there was an impact. Reason 3 means no impact, 4 an impact out of
    // range; either one resets the shot state, so Finish does not run.
    const bool impact = m_Result->CheckImpact();
    if (impact && m_Result->CheckRange()) {
        m_Result->ShotData(user);
    } else {
        Rejected(impact ? 4 : 3);
    }
}

// Holds state 4 until the counted time exceeds kFinishTime, then raises event 4. Shot state 5
// makes CheckState3 refuse samples.
void BT_Client::Finish() {
    // Counted in double from the float step, as the finishing time has always been counted.
    const double t = m_SenData.m_Shot_TimeCount.load(std::memory_order_relaxed) +
                     static_cast<double>(kReadyStep);
    if (!Current()) {
        return;
    }
    m_SenData.m_Shot_TimeCount.store(t, std::memory_order_relaxed);
    if (t > kFinishTime) {
        m_SenData.m_Ready_State.store(0, std::memory_order_release);
        m_SenData.m_Shot_State.store(5, std::memory_order_release);
        m_SenData.m_Event_Num1.store(4, std::memory_order_release);
    }
}

void BT_Client::ShotStatePutter_Check3(GolfUser& user) {
    AfterHit(user, kPutterAfterHit);
}

void BT_Client::ShotStatePutter_Check4(GolfUser&) {
    Finish();
}

// Nothing is judged until the club has turned at least 10 from address and its height is not above
// 0.
void BT_Client::ShotStateDriver_Check1(GolfUser& user) {
    if (m_ShotCheck1_Height > 0.0f || m_ShotCheck3_Angle < 10.0f) {
        return;
    }
    const Vector3& a = m_ShotCheck3_AngleNum;
    // At y = 5.5 an x above 27.5 is a miss.
    if (std::fabs(a.x) > 5.0f * std::fabs(a.y) && std::fabs(a.y) > 5.0f && std::fabs(a.x) > 5.0f) {
        Miss(2);
        return;
    }
    const bool right = user.m_Batter_Right.load();
    if (right ? a.y > 30.0f : a.y < -30.0f) {
        Miss(1);
        return;
    }
    if (std::fabs(a.y) >= 10.0f && Current()) {
        m_SenData.m_Shot_State.store(2, std::memory_order_release);
        m_SenData.m_Shot_TimeCount.store(0.0, std::memory_order_relaxed);
    }
}

void BT_Client::ShotStateDriver_Check2(GolfUser& user) {
    const bool hit = m_SenData.m_BallHit_Mode.load() ? ShotStateDriver_Check2_HitYes(user)
                                                     : ShotStateDriver_Check2_HitNo(user);
    if (hit) {
        Hit();
    }
}

// Recognises the hit by a sudden loss of speed. It first requires the club to have come back to 60
// % of its widest turn: after a maximum of 100, samples above 60 are ignored.
bool BT_Client::ShotStateDriver_Check2_HitYes(GolfUser& user) {
    if (m_ShotCheck3_Angle > 0.6f * m_ShotCheck3_AngleMax) {
        return false;
    }
    const float p = m_Move_PrevSpeed;
    const float n = m_Move_NextSpeed;
    // A slow previous step is noted but not always refused: 1.5 followed by 1.0 goes on to the
    // ratio test. Past this block the previous speed is at least 0.7, so the division below cannot
    // be by zero.
    if (p < 2.0f) {
        Note(7);
        if (n < 0.6f || p < 0.7f) {
            return false;
        }
    }
    // The new step must be no more than 0.9 of the old: 5 then 4 gives 0.8 and passes, 5 then 4.8
    // gives 0.96 and does not.
    if (n / p > 0.9f) {
        Note(8);
        return false;
    }
    if (m_ShotCheck3_Angle > 60.0f) {
        Note(2);
        return false;
    }
    if (ForwardCount(user) > 9) {
        return true;
    }
    Note(5);
    return false;
}

// Recognises the hit from position alone. The club must be low, near address in every axis, still
// moving and after enough forward steps; the first failed test is the one noted.
bool BT_Client::ShotStateDriver_Check2_HitNo(GolfUser& user) {
    if (m_ShotCheck1_Height > -0.3f) {
        Note(0);
        return false;
    }
    if (m_ShotCheck3_Angle > 60.0f) {
        Note(2);
        return false;
    }
    const Vector3& e = m_ShotCheck3_EulerAbs;
    if (e.z > 65.0f || e.x > 40.0f || e.y > 65.0f) {
        Note(3);
        return false;
    }
    if (m_ShotCheck2_Angle < 0.6f) {
        Note(4);
        return false;
    }
    if (ForwardCount(user) <= 9) {
        Note(5);
        return false;
    }
    // The hit is taken slightly before the address yaw is reached again: a right-handed swing
    // counts at -4 or less, and at -3 it no longer does.
    const float ay = m_ShotCheck3_AngleNum.y;
    if (user.m_Batter_Right.load() ? ay <= -4.0f : ay >= 4.0f) {
        return true;
    }
    Note(6);
    return false;
}

void BT_Client::ShotStateDriver_Check3(GolfUser& user) {
    AfterHit(user, kDriverAfterHit);
}

void BT_Client::ShotStateDriver_Check4(GolfUser&) {
    Finish();
}
