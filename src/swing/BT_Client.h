#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "model/QueueQuaternionData.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Random.h"
#include "platform/core/Vector3.h"
#include "platform/core/Vector4.h"
#include "swing/SwingAnalysis.h"

struct BT_LinkShared;

namespace _GolfLib {
struct GolfSenData;
struct GolfUser;
}  // namespace _GolfLib

// The swing detector, body of the sensor worker thread the sensor supervisor starts. Each pass
// beats the heartbeat m_Thread_Count (which the supervisor's watchdog watches), sleeps through
// SleepService, and, in the play view with a hole and a play user, takes at most one motion
// sample from the link: it turns it into a club pose, writes it into the motion ring, detects
// the still address pose, measures the swing and runs the putter or driver shot state machine,
// which ends in the swing analysis. Counts are samples at 200 per second.
//
// A worker carries the generation it was started with; once the record's m_Thread_Generation
// differs it writes nothing more (checked at each pass and before each write to the ring, the
// states, the event code or the shot) and MainProc returns. The sample steps run under the
// motion record's lock, never the sleep. The worker uses only its share of the link's queue and
// flags, never the link component itself.
class BT_Client {
  public:
    static constexpr std::chrono::milliseconds kSleepBusy{1};   // while samples keep coming
    static constexpr std::chrono::milliseconds kSleepIdle{10};  // no sample or disarmed
    static constexpr float kReadyTurn = 1.5f;    // degrees that restart the stillness count
    static constexpr float kReadyStep = 0.005f;  // s of stillness per still sample
    static constexpr float kReadyTime = 1.0f;    // s of stillness that take the address
    static constexpr int kPutterAfterHit = 30;   // samples after the hit before the analysis
    static constexpr int kDriverAfterHit = 50;
    static constexpr double kFinishTime = 1.0;  // s after the analysis before event 4

    BT_Client(int generation, std::shared_ptr<BT_LinkShared> link);

    int Generation() const { return m_Generation; }
    // The thread body; returns once this worker's generation is no longer the current one. A
    // failure inside ends the thread with one log line; the watchdog then starts another.
    void MainProc();
    // One pass of the loop; false once the generation was replaced.
    bool Pass();
    // The worker's own random source, which the swing analysis draws from; seed or script it
    // before the worker thread starts.
    RandomSource& AnalysisRandom() { return m_Random; }
    // Test hook: runs on the worker between its check that the detector is armed and still and
    // its taking of the address. Install it before the worker starts, clear it after the join.
    static void SetArmHook(std::function<void()> hook);

  private:
    friend class BT_ClientProbe;

    bool Current() const;
    void Ready_ReSet();
    // Serves a disarm request of the main thread (GolfSenData::Ready_Disarm).
    void Ready_Disarmed();
    static bool CheckState1() { return true; }
    static bool CheckState2();
    bool CheckState3();
    void OnData_Senser(const QueueQuaternionData& sample);
    void OnData_Move();
    void ReadyCheckTime(_GolfLib::GolfUser& user);
    void ShotState(_GolfLib::GolfUser& user);
    void ShotStatePutter(_GolfLib::GolfUser& user);
    void ShotStatePutter_Check1(_GolfLib::GolfUser& user);
    void ShotStatePutter_Check2(_GolfLib::GolfUser& user);
    void ShotStatePutter_Check3(_GolfLib::GolfUser& user);
    void ShotStatePutter_Check4(_GolfLib::GolfUser& user);
    void ShotStateDriver(_GolfLib::GolfUser& user);
    void ShotStateDriver_Check1(_GolfLib::GolfUser& user);
    void ShotStateDriver_Check2(_GolfLib::GolfUser& user);
    void ShotStateDriver_Check3(_GolfLib::GolfUser& user);
    void ShotStateDriver_Check4(_GolfLib::GolfUser& user);
    bool ShotStateDriver_Check2_HitYes(_GolfLib::GolfUser& user);
    bool ShotStateDriver_Check2_HitNo(_GolfLib::GolfUser& user);
    // Outcomes of the checks.
    void Miss(int reason);
    void Hit();
    void Rejected(int reason);
    void Note(int reason);
    void AfterHit(_GolfLib::GolfUser& user, int samplesAfterHit);
    void Finish();
    // ShotDir_GetCount for the user's forward direction.
    int ForwardCount(const _GolfLib::GolfUser& user) const;

    static inline std::function<void()> s_ArmHook;

    const int m_Generation;
    std::shared_ptr<BT_LinkShared> m_Link;
    _GolfLib::GolfSenData& m_SenData;
    std::chrono::milliseconds m_SleepTime = kSleepBusy;

    // A new worker's poses are all zero: the inverse of zero is the identity and the zero
    // quaternion lies 180 degrees from any pose, so its first sample moves the stillness
    // reference.
    static constexpr Quaternion kZero{0.0f, 0.0f, 0.0f, 0.0f};
    Vector4 m_Ready_Vector4 = {};
    Quaternion m_Ready_Quaternion = kZero;  // address pose
    Quaternion m_Ready_QuaternionInverse = kZero;
    Vector3 m_Ready_PitchYawRoll = {};
    Vector3 m_Ready_Pos = {};
    Quaternion m_ReadyCheck_Quaternion = kZero;  // stillness reference while armed
    Vector3 m_ReadyCheck_PitchYawRoll = {};
    Vector3 m_ReadyCheck_Pos = {};
    Vector4 m_Move_PrevVector4 = {};
    Quaternion m_Move_PrevQuaternion = kZero;
    Vector3 m_Move_PrevPitchYawRoll = {};
    Vector3 m_Move_PrevPos = {};
    Vector3 m_Move_PrevPosEx = {};  // club direction turned back by the address pitch and yaw
    float m_Move_PrevSpeed = 0.0f;  // degrees per sample
    Vector4 m_Move_NextVector4 = {};
    Quaternion m_Move_NextQuaternion = kZero;
    Vector3 m_Move_NextPitchYawRoll = {};
    Vector3 m_Move_NextPos = {};
    Vector3 m_Move_NextPosEx = {};
    float m_Move_NextSpeed = 0.0f;
    float m_ShotCheck1_Height = 0.0f;    // H: y of the club direction
    float m_ShotCheck2_Angle = 1.0f;     // S: step angle, degrees
    Vector3 m_ShotCheck2_AngleNum = {};  // B: Euler angles of the step rotation
    Vector3 m_ShotCheck2_AngleAbs = {};
    Vector3 m_ShotCheck2_EulerNum = {};
    Vector3 m_ShotCheck2_EulerAbs = {};
    float m_ShotCheck3_Angle = 1.0f;     // R: angle to the address direction, degrees
    Vector3 m_ShotCheck3_AngleNum = {};  // A: Euler angles of the turn since the address
    Vector3 m_ShotCheck3_AngleAbs = {};
    float m_ShotCheck3_AngleMax = 0.0f;  // Rmax: the top of the back-swing
    Vector3 m_ShotCheck3_EulerNum = {};
    Vector3 m_ShotCheck3_EulerAbs = {};  // E
    RandomSource m_Random;
    std::unique_ptr<SwingAnalysis> m_Result;
};
