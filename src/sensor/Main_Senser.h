#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class BT_Client;
class BT_ManagerScript;
class GameObject;
class Image;
class Text;

namespace _GolfLib {
struct GolfQuatData;
struct GolfSenData;
struct GolfSenInfo;
struct GolfUser;
}  // namespace _GolfLib

// The sensor supervisor, a component of the persistent root "MainProcessor". Its first frame
// creates the sensor link object "SensorObject" (a child of its own object), reads the sensor
// registry and starts the sensor worker thread. Then, once a frame, it keeps the link usable
// without the user's help: the connection icon and battery gauges, the low-battery box, which
// registered sensor is active, connecting registered sensors after a scan, the connection
// message box, the teardown of a failed connection, the adapter reset through the activity, the
// sensor keys and swing events (Main_Senser_Keys.cpp), and the watchdog that replaces a stalled
// worker. Timers count GolfPlay::m_TimeMove, except the watchdog's, which counts the real clock
// (RealClock) the worker beats on, so a fast headless run never mistakes game time for a stall; the
// connection-progress lines go to the platform log in every build. The widgets are handed over by
// the content that builds the root.
//
// The supervisor starts and restarts the sensor worker, the swing folder's BT_Client. Every worker
// it starts carries a new generation; a destroyed supervisor stops and joins every worker it
// started, the replaced ones included.
class Main_Senser : public Component {
  public:
    static constexpr float kLoopDelay = 3.0f;          // s after the loop is enabled
    static constexpr float kActiveTimesMax = 60.0f;    // s, cap of m_ActiveTimes
    static constexpr int kBatteryCount = 5;            // gauges, one per registry slot
    static constexpr float kBatteryRefresh = 5.0f;     // s between gauge refreshes
    static constexpr float kBatteryBlinkWrap = 20.0f;  // s, the blink clock wraps here
    static constexpr int kBatteryBlinkMax = 17;        // values up to this blink
    static constexpr int kBatteryLow = 22;             // values below this show the box
    static constexpr float kMsgBox2Show = 180.0f;      // s of the box timer before it shows
    static constexpr float kMsgBox2End = 184.0f;       // s; above it the timer restarts
    static constexpr float kAutoActivePeriod = 1.0f;   // s between auto-activation checks
    static constexpr float kAutoConnectWait = 3.0f;    // s before auto-connect scans
    static constexpr float kAutoConnectScan = 5.0f;    // s a scan runs
    static constexpr float kAutoConnectPoll = 1.0f;    // s between connection polls
    static constexpr int kAutoConnectPolls = 10;       // polls a connection may take
    static constexpr int kAutoConnectRounds = 2;       // scan rounds before the box's button
    static constexpr float kThreadCheck = 1.0f;        // s between watchdog checks
    static constexpr int kThreadCheckMax = 5;          // unchanged checks tolerated
    // Replaced workers that may still be running; while this many are, no other is started.
    static constexpr std::size_t kThreadReplacedMax = 4;
    // How long quitting waits for the workers to end; one still running is left behind.
    static inline std::chrono::milliseconds s_ThreadJoinLimit{2000};

    // Whether the supervisor really starts worker threads. Tests that drive the heartbeat by
    // hand switch it off: the workers are then created without a thread.
    static inline bool s_ThreadStart = true;

    Handle<GameObject> m_SenObject;  // "SensorObject"
    Handle<BT_ManagerScript> m_SenMgr;
    _GolfLib::GolfSenData* m_SenData = nullptr;  // the document's motion record
    _GolfLib::GolfSenInfo* m_SenInfo = nullptr;  // the document's sensor registry
    std::shared_ptr<BT_Client> m_Client;         // the current worker
    std::thread m_Thread;                        // its thread
    std::future<void> m_Thread_Ended;            // ready once its thread body has returned
    float m_ActiveTimes = 0.0f;                  // s since the loop was allowed to run, capped
    bool m_Connect = false;                      // a sensor was active in the previous pass

    Handle<GameObject> m_Connect_Mesh;                   // the connection icon group
    std::array<Handle<GameObject>, 2> m_Connect_Images;  // [0] a sensor active, [1] none
    std::array<bool, kBatteryCount> m_Battery_Show{};    // gauge i in use (registry slot i)
    std::array<Handle<GameObject>, kBatteryCount> m_Battery_Mesh;
    std::array<int, kBatteryCount> m_Battery_GaugeNum{};          // last value shown (0 .. 100)
    std::array<Handle<Image>, kBatteryCount> m_Battery_GaugeImg;  // fill = value x 0.01
    float m_Battery_Times1 = 0.0f;                                // s, gauge refresh timer
    float m_Battery_Times2 = 0.0f;                                // s, blink clock

    Handle<GameObject> m_MsgBox1;  // the connection message box
    Handle<Text> m_MsgBox1_Text;
    std::array<Handle<GameObject>, 4> m_MsgBox1_Image;
    bool m_MsgBox1_ButShow = false;  // its button is shown
    Handle<GameObject> m_MsgBox1_ButMesh;
    Handle<Text> m_MsgBox1_ButText;
    Handle<GameObject> m_MsgBox2;  // the low-battery box
    std::array<Handle<GameObject>, 3> m_MsgBox2_Image;
    Handle<Text> m_MsgBox2_Text;

    bool m_AutoConnect_Passed = false;  // the scan-pass line was logged for this connection

    // The developer sensor pages (Main_Senser_Debug.cpp), drawn while the developer overlay
    // shows page type 4.
    int m_GuiView_Type = 0;           // sensor page 0 to 9
    int m_GuiView_PosY = 180;         // px, the running row position of a draw
    int nCheck100_Count = 0;          // queued motion samples, refreshed every 0.5 s on page 6
    float fCheck100_Times = 0.0f;     // s since that refresh
    float m_MotionData_Times = 0.0f;  // s, buffer-reset timer shown on page 6
    int m_MotionData_StopCount = 0;   // buffer resets shown on page 6

    float m_Thread_Times = 0.0f;  // s, watchdog timer
    int m_Thread_CheckCount = 0;  // last heartbeat seen
    int m_Thread_CheckReset = 0;  // unchanged checks in a row

    Main_Senser();
    ~Main_Senser() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Outside FORMAL: the developer sensor pages.
    void OnGUI() override;

    // The developer sensor pages (Main_Senser_Debug.cpp): nothing unless the developer overlay
    // is on with page type 4; then the base rows and the page of m_GuiView_Type (9: the base
    // rows alone). Rows are 400 x 28 boxes at x 10, each 30 px below the one before.
    void DrawMain();
    void DrawBase();
    void DrawInfo0();
    void DrawInfo1();
    void DrawInfo2();
    void DrawInfo3();
    void DrawInfo4();
    void DrawInfo5();
    void DrawInfo6();
    void DrawInfo7();
    void DrawInfo8();
    // The motion-buffer log (page 2's button): on the device with a play user, the 2000
    // samples before the ring's write index, oldest first, copied in one hold of the record's
    // lock, into "/storage/sdcard1/ShotData/ButFileLog_<local time>.csv".
    void FileButLogSave();
    // One sample row of that log, numbered n.
    static std::string FileLogData(int n, const _GolfLib::GolfQuatData& sample);
    // Two pages with fixed rows that the page switch does not select.
    void TestCode01();
    void TestCode02();

    // The icon's button: the sensor pairing popup; the gauges' button: the sensor assignment
    // popup; the message box's button: auto-connect starts afresh and the box hides.
    void ButClick_BlueToothSetup1();
    void ButClick_BlueToothSetup2();
    void ButClick_SenRetScan();
    // Starts a Bluetooth adapter reset unless one runs. Nothing in the game calls it.
    void BlueToothReSet_Event();

    // The wanted sensor's name: registry slot 0 in the select view, the play user's sensor for
    // its ball's club class in the play view; "" when none is wanted (other views, a blocking
    // popup, no play user, no such slot).
    std::string AutoActive_SenName() const;

    // Sensor keys and swing events (Main_Senser_Keys.cpp).
    void EventCheck_KeyButUpdate(float timeMove);
    void EventCheck_SenDataUpdate();
    void SenData_OnButKey_Select(float timeMove);
    void SenData_OnButKey_Play(float timeMove);
    void SenData_OnButKey_PopGameExit();
    void SenData_OnButKey_Play_ClubSelect();
    void SenData_OnButKey_Play_Normal(float timeMove, _GolfLib::GolfUser& user);
    // Speaks the distance from the user's ball to the hole, when the options ask for it.
    void TTS_TargetDistance(const _GolfLib::GolfUser& user);
    void TTS_TargetDistance_Android(const std::string& text);

    // A worker's thread and the sign that its body has returned.
    struct Worker {
        std::thread thread;
        std::future<void> ended;
    };
    // Workers replaced by the watchdog that had not ended at its last check; each is joined
    // at the first check after it ends, the rest when the supervisor goes.
    const std::vector<Worker>& ReplacedThreads() const { return m_Thread_Replaced; }

  private:
    void ConnectIcon_Update();
    void ConnectIcon_Images();
    void Battery_Update(float timeMove);
    void AutoActive_Update(float timeMove);
    void AutoConnect_Update(float timeMove);
    void AutoConnect_Reset();
    void AutoConnect_ToWait();
    void AutoConnect_Scanned();
    void AutoConnect_Polled();
    void MsgBox1_Update(float timeMove);
    void MsgBox1_SetState(int state);
    void MsgBox2_Update(float timeMove);
    void InvalidConnect_Check();
    void BlueToothReSet_Update(float timeMove);
    void Thread_Check(float realStep);
    void Thread_Start();
    void Thread_StopAll();
    bool PairingPopupOpen() const;

    // Joins the replaced workers that have ended.
    void Thread_JoinEnded();

    std::vector<Worker> m_Thread_Replaced;
    double m_Thread_RealLast = -1.0;  // s on the real clock at the last frame; < 0 before it
    bool m_Thread_CapLogged = false;  // the cap of replaced workers was logged
};
