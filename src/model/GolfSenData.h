#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <vector>

#include "model/GolfLineData1.h"
#include "model/GolfQuatData.h"
#include "model/GolfSharedValue.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/core/Vector4.h"

namespace _GolfLib {

// The motion record shared with the sensor worker thread: the ring of motion samples, the
// ready and shot states of the swing detector, the key samples of the analysis, the event code
// to the supervisor, the worker's heartbeat and the sensor-key states.
//
// Threads: single values both threads touch are atomics (last write wins). Multi-value fields
// marked "under m_Lock" and the ring samples are read and written only while m_Lock is held:
// the worker holds it while it writes a sample and while it analyses, never while it sleeps;
// main-thread readers copy under it. The older pose fields are GolfSharedValues, each taken
// whole under its own lock. The sensor-key fields belong to the main thread.
struct GolfSenData {
    static constexpr int kMoveDataCount = 10000;   // samples in the motion ring, 50 s at 200/s
    static constexpr int kThreadCountMax = 10000;  // the heartbeat wraps to 0 above this
    static constexpr int kShotDirCount = 12;       // entries of the direction ring
    static constexpr int kReasonCount = 10;        // entries of m_MissShot and m_LogReturn1

    mutable std::mutex m_Lock;  // the record's one lock, see above

    Vector4 m_SenVector4 = {};  // latest raw sample, under m_Lock
    // Reset request to the worker: raised by the ready-up, served and cleared by the worker.
    std::atomic<bool> m_Senser_ReSet{false};
    std::atomic<float> m_Senser_OnTimes{0.0f};
    std::atomic<int> m_Senser_OnCount{0};
    std::atomic<int> m_Club{0};               // club of the last published shot
    std::atomic<int> m_ShotCount{0};          // swing counter, raised at each arming
    std::atomic<bool> m_BallHit_Mode{false};  // a real ball is hit (else an empty swing)
    std::atomic<int> m_BallHit_Accuracy{0};
    std::atomic<int> m_Ready_Slot{0};   // ring slot of the address sample
    std::atomic<int> m_Ready_State{0};  // 0 not armed, 1 armed, 2 address taken
    // Disarm request to the worker: raised by Ready_Disarm, served and cleared by the worker.
    std::atomic<bool> m_Ready_Disarm{false};
    Vector4 m_Ready_Vector4 = {};                                            // under m_Lock
    GolfSharedValue<Quaternion> m_Ready_Quaternion{Quaternion::identity()};  // address pose
    GolfSharedValue<Quaternion> m_Ready_QuaternionInverse{Quaternion::identity()};
    GolfSharedValue<Vector3> m_Ready_PitchYawRoll;  // degrees, address Euler angles
    GolfSharedValue<Vector3> m_Ready_Pos;           // address club direction
    std::atomic<float> m_Ready_CheckTimes{0.0f};    // s of stillness counted while armed
    // Continuous address-relative Euler angles of the latest sample (degrees) and their first
    // and second differences.
    GolfSharedValue<Vector3> m_ReadyQuat_Angle;
    GolfSharedValue<Vector3> m_ReadyQuat_AngleMove1;
    GolfSharedValue<Vector3> m_ReadyQuat_AngleMove2;
    // The previous and the latest sample's pose, under m_Lock (m_Next_Quaternion whole by
    // itself, for the ready indicator).
    Vector4 m_Prev_Vector4 = {};
    Quaternion m_Prev_Quaternion = Quaternion::identity();
    Vector3 m_Prev_PitchYawRoll = {};
    Vector3 m_Prev_Pos = {};
    Vector4 m_Next_Vector4 = {};
    GolfSharedValue<Quaternion> m_Next_Quaternion{Quaternion::identity()};  // latest pose
    Vector3 m_Next_PitchYawRoll = {};
    Vector3 m_Next_Pos = {};
    std::atomic<int> m_Move_Slot{0};        // ring index of the latest sample
    std::vector<GolfQuatData> m_Move_Data;  // the motion ring, kMoveDataCount samples
    std::atomic<int> m_HitNum{0};           // ring slot of the detected hit
    std::atomic<int> m_HitNum_Speed{0};     // key samples of the impact search
    std::atomic<int> m_HitNum_Impact1{0};
    std::atomic<int> m_HitNum_Impact2{0};
    std::atomic<int> m_HitNum_Impact3{0};
    std::atomic<int> m_HitNum_Angle{0};
    std::atomic<int> m_HitNum_UpDown{0};
    std::atomic<int> m_HitNum_CheckCount{0};  // samples counted since the hit
    std::atomic<int> m_HitNum_ImpactEx{0};
    std::array<int, 10> m_HitNum_ImpactSub1{};  // impact vote tables, under m_Lock
    std::array<float, 10> m_HitNum_ImpactSub2{};
    std::array<int, 10> m_HitNum_ImpactSub3{};
    std::atomic<int> m_Thread_Count{0};  // worker heartbeat, 0 to kThreadCountMax
    // The generation of the worker allowed to run: a worker whose own generation differs
    // stops at its next pass and touches nothing more.
    std::atomic<int> m_Thread_Generation{0};
    float m_KeyBut_Times = 0.0f;  // s since a sensor became active, capped at 10
    bool m_KeyBut_Down1 = false;  // key held in this pass
    bool m_KeyBut_Down2 = false;
    bool m_KeyBut_Down3 = false;
    bool m_KeyBut_Click1 = false;  // key released in this pass
    bool m_KeyBut_Click2 = false;
    bool m_KeyBut_Click3 = false;
    float m_KeyBut_DownTime1 = 0.0f;  // s each key has been held
    float m_KeyBut_DownTime2 = 0.0f;
    float m_KeyBut_DownTime3 = 0.0f;
    int m_KeyBut_ClickCount = 0;           // clicks counted inside the club-select and exit dialogs
    std::atomic<bool> m_ImpactUse{false};  // the impact search found a clear speed break
    std::atomic<float> m_ImpactRatio{1.0f};  // the speed ratio at that break
    std::atomic<int> m_Shot_State{0};        // swing detector state 0 to 5
    std::atomic<int> m_Shot_StateEx{0};
    std::atomic<double> m_Shot_TimeCount{0.0};  // s counted after the analysis
    int m_ShotDir_Slot = 0;                     // direction ring, under m_Lock
    std::array<int, kShotDirCount> m_ShotDir_Data{};
    // Event code from the worker and the key handler to the supervisor: 1 start, 2 cancel or
    // miss, 3 ready, 4 done, 5 reset, 6 shot delivered, 100 impact invalid; 0 none.
    std::atomic<int> m_Event_Num1{0};
    float m_Cam_KeyRot = 0.0f;      // degrees, camera turn asked by the gateball screens
    float m_Cam_KeyRotSize = 0.0f;  // degrees, size of a camera turn step in progress
    std::array<bool, kReasonCount> m_MissShot{};  // reasons of the last rejected swing, m_Lock
    std::array<float, 20> m_LineAngle{};          // club line angle tables, under m_Lock
    std::array<float, 20> m_LineAngleTop{};
    int m_Log_Disconnect = 0;
    std::array<float, 10> m_LogTable1{};
    std::array<float, 10> m_LogTable2{};
    std::array<Vector3, 20> m_LogTable3{};
    std::array<float, 20> m_LogTable4{};
    std::array<float, 20> m_LogTable5{};
    std::array<bool, kReasonCount> m_LogReturn1{};  // why the hit check declined, under m_Lock
    float m_LogReturn2 = 0.0f;
    float m_LogReturn3 = 0.0f;
    bool m_LineUse = false;                 // under m_Lock
    std::vector<GolfLineData1> m_LineList;  // the swing line, under m_Lock

    GolfSenData();

    // m_Move_Slot + 1, 9999 followed by 0.
    void Move_SetSlotNext();
    // The ring sample at a slot of 0 to 9999, null for any other slot. Caller holds m_Lock.
    GolfQuatData* Move_GetData(int slot);
    const GolfQuatData* Move_GetData(int slot) const;
    // A slot brought into the ring by one step each way (exact for -10000 to 19999).
    static int Move_GetRangeSlot(int slot);
    // Empties every ring sample (GolfQuatData::SetClear); takes m_Lock.
    void Move_DataClear();
    // Main thread: disarms the detector now and asks the worker to disarm at its next pass, so
    // a pass that saw the detector armed before the disarm cannot leave it armed.
    void Ready_Disarm();
    // Main thread: arms the detector (a disarm request not served yet is dropped).
    void Ready_Arm();
    void Ready_SetData(const Quaternion& q, const Vector3& pitchYawRoll, const Vector3& pos);
    // The direction ring; caller holds m_Lock. SetAdd advances the slot first, then stores +1
    // above 0.01, -1 below -0.01, else 0.
    void ShotDir_Clear();
    void ShotDir_SetAdd(float value);
    int ShotDir_GetCount(int direction) const;
    // Caller holds m_Lock.
    void MissShotClear();
    void LogReturn1Clear();
};

}  // namespace _GolfLib
