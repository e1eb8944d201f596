#pragma once

#include <atomic>
#include <vector>

#include "model/GolfQuatData.h"
#include "model/GolfSharedValue.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace _GolfLib {

// The motion record shared with the sensor worker thread: the ring of motion samples, the
// ready and shot states of the swing detector, the event code to the supervisor, the worker's
// heartbeat and the sensor-key states. Values both threads touch are atomics, poses and
// vectors both threads touch are GolfSharedValues taken whole; the sensor-key fields belong to
// the main thread. The ring itself is handed over by m_Ready_State: the supervisor clears it
// before it stores the armed state (release), the worker writes it only after it has seen that
// state (acquire) and until it leaves the armed states.
struct GolfSenData {
    static constexpr int kMoveDataCount = 10000;   // samples in the motion ring, 50 s at 200/s
    static constexpr int kThreadCountMax = 10000;  // the heartbeat wraps to 0 above this

    // Reset request to the worker: raised by the ready-up, served and cleared by the worker.
    std::atomic<bool> m_Senser_ReSet{false};
    std::atomic<int> m_ShotCount{0};    // swing counter, raised at each arming
    std::atomic<int> m_Ready_State{0};  // 0 not armed, 1 armed, 2 address taken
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
    GolfSharedValue<Quaternion> m_Next_Quaternion{Quaternion::identity()};  // latest pose
    std::vector<GolfQuatData> m_Move_Data;  // the motion ring, kMoveDataSize samples
    std::atomic<int> m_Thread_Count{0};     // worker heartbeat, 0 to kThreadCountMax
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
    int m_KeyBut_ClickCount = 0;       // clicks counted inside the club-select and exit dialogs
    std::atomic<int> m_Shot_State{0};  // swing detector state 0 to 5
    std::atomic<double> m_Shot_TimeCount{0.0};  // s counted after the analysis
    // Event code from the worker and the key handler to the supervisor: 1 start, 2 cancel or
    // miss, 3 ready, 4 done, 5 reset, 6 shot delivered, 100 impact invalid; 0 none.
    std::atomic<int> m_Event_Num1{0};
    float m_Cam_KeyRot = 0.0f;      // degrees, camera turn asked by the gateball screens
    float m_Cam_KeyRotSize = 0.0f;  // degrees, size of a camera turn step in progress

    GolfSenData();

    // Empties every ring sample (GolfQuatData::SetClear).
    void Move_DataClear();
};

}  // namespace _GolfLib
