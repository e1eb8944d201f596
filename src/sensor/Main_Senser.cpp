/*
 * Keeps the sensor link running from the main thread: Start sets the pointers to the document's
 * shared records and launches a worker, then Update runs a fixed list of steps. The steps steer
 * one another through the shared sensor record, whose auto-connect state, box state and reset flag
 * decide which may act. Auto-connect goes from waiting (0) to scanning (1) to polling a connection
 * (2), while auto-activation picks among sensors already connected. A generation number tells old
 * workers to end, and a heartbeat that stands still makes the watchdog replace the current one.
 */
#include "sensor/Main_Senser.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/PlatformLog.h"
#include "platform/os/RealClock.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "sensor/BT_ManagerScript.h"
#include "sensor/BlueToothReSet.h"
#include "sensor/SensorLangString.h"
#include "services/SoundManager.h"
#include "swing/BT_Client.h"

using _GolfLib::_BALL_STATE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfReturn;
using _GolfLib::GolfSenInfo;

namespace {

// An empty handle is skipped, so a widget that was not handed over needs no check at the call
// sites.
void SetShown(const Handle<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) {
        go->SetActive(shown);
    }
}

void Log(const std::string& line) {
    PlatformLog::Write(line);
}

std::string NameAddress(const std::string& name, const std::string& address) {
    return " SenName : " + name + " SenAddress : " + address;
}

void EffectEvent(int slot) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->Effect_Event(slot);
    }
}

// Whole quarter seconds of a clock, for the blink patterns.
int Quarters(float seconds) {
    // At 1.30 s this gives floor(5.2) = 5, and 5 % 4 = 1 is the second quarter of that second;
    // callers take the remainder to place themselves within a second.
    return static_cast<int>(std::floor(seconds * 4.0f));
}

}  // namespace

Main_Senser::Main_Senser() = default;

Main_Senser::~Main_Senser() {
    Thread_StopAll();
}

// The destructor makes the same call, because destroying a std::thread that is still joinable ends
// the program. The second call finds no thread left and returns before it touches m_SenData, which
// also covers a component whose Start never ran.
void Main_Senser::OnDestroy() {
    Thread_StopAll();
}

void Main_Senser::Start() {
    GameObject* sensor = GameObject::Create("SensorObject", transform());
    m_SenObject = sensor;
    m_SenMgr = sensor->AddComponent<BT_ManagerScript>();
    GolfDocment::m_SenMgr = m_SenMgr;

    // Both pointers must be set before Thread_Start below, which reads the generation through
    // m_SenData; Update treats a null m_SenInfo as "not started yet".
    m_SenData = &GolfDocment::m_SenData;
    m_SenInfo = &GolfDocment::m_SenInfo;
    m_SenInfo->m_NameLetters = m_SenMgr->GetSensorIdentity().m_NameLetters;
    m_SenInfo->AutoConnect_Version();
    m_SenInfo->BlueTooth_FileLoad();

    SetShown(m_Connect_Mesh, false);
    SetShown(m_Connect_Images[0], !m_SenInfo->m_AutoConnect_Version);
    SetShown(m_Connect_Images[1], m_SenInfo->m_AutoConnect_Version);

    m_Battery_Times1 = 0.0f;
    m_Battery_Times2 = 0.0f;
    for (int i = 0; i < kBatteryCount; ++i) {
        const auto n = static_cast<std::size_t>(i);
        m_Battery_Show[n] = m_SenInfo->BlueTooth_SensorList_GetSlot(i) != nullptr;
        SetShown(m_Battery_Mesh[n], m_Battery_Show[n]);
        // Gauges start at 0, so a slot in use blinks as low until the first refresh, a little over
        // 5 s into the battery timer.
        m_Battery_GaugeNum[n] = 0;
        if (Image* fill = m_Battery_GaugeImg[n].get()) {
            fill->setFillAmount(0.0f);
        }
    }

    m_SenInfo->m_AutoActive_Name.clear();
    m_SenInfo->m_AutoActive_Time = 0.0f;

    SetShown(m_MsgBox1, false);
    m_MsgBox1_ButShow = false;
    SetShown(m_MsgBox1_ButMesh, false);
    SetShown(m_MsgBox2, false);
    SetShown(m_MsgBox2_Image[0], true);
    SetShown(m_MsgBox2_Image[1], false);
    SetShown(m_MsgBox2_Image[2], false);

    Thread_Start();
}

void Main_Senser::Update() {
    // The real time of this frame, stamped every frame so the watchdog's first check counts one
    // frame, as the other timers do.
    const double real = RealClock::SecondsSinceStart();
    // The first frame has no earlier stamp (m_Thread_RealLast is -1), so its step is 0; the max
    // keeps a step from ever being negative.
    const auto realStep =
        static_cast<float>(m_Thread_RealLast < 0.0 ? 0.0 : std::max(0.0, real - m_Thread_RealLast));
    m_Thread_RealLast = real;
    if (m_SenInfo == nullptr || !m_SenInfo->m_MainSenser_LoopUse) {
        return;
    }
    const float timeMove = GolfDocment::gPlay.m_TimeMove;
    // Counts only in frames where the loop is enabled. The cap stops the sum from growing without
    // end and lies well above kLoopDelay, so it cannot close the gate again.
    m_ActiveTimes = std::min(m_ActiveTimes + timeMove, kActiveTimesMax);
    if (m_ActiveTimes < kLoopDelay) {
        return;
    }
    // This check covers the whole pass: the steps called below dereference m_SenMgr without
    // testing it again.
    BT_ManagerScript* mgr = m_SenMgr.get();
    if (mgr == nullptr) {
        return;
    }
    // With link play off, the active sensor is dropped once and the widgets are hidden. The return
    // also skips the watchdog, so no worker is replaced meanwhile.
    if (!GolfDocment::gOption.m_BlueTooth_LinkPlay) {
        if (mgr->HasActiveID()) {
            mgr->SetActiveID(std::nullopt);
        }
        SetShown(m_MsgBox1, false);
        SetShown(m_MsgBox2, false);
        SetShown(m_Connect_Mesh, false);
        return;
    }
    ConnectIcon_Update();
    // Without auto-connect only the icon group is kept up to date, and its two images stay as
    // Start set them.
    if (!m_SenInfo->m_AutoConnect_Version) {
        return;
    }
    ConnectIcon_Images();
    Battery_Update(timeMove);
    AutoActive_Update(timeMove);
    // Runs before MsgBox1_Update, so a box state set here is checked against the popups and the
    // active sensor within the same frame.
    AutoConnect_Update(timeMove);
    MsgBox1_Update(timeMove);
    MsgBox2_Update(timeMove);
    InvalidConnect_Check();
    BlueToothReSet_Update(timeMove);
    EventCheck_KeyButUpdate(timeMove);
    EventCheck_SenDataUpdate();
    Thread_Check(realStep);
}

bool Main_Senser::PairingPopupOpen() const {
    return GolfDocment::gViewDlg.m_Pop_BlueTooth1 || GolfDocment::gViewDlg.m_Pop_BlueTooth2;
}

void Main_Senser::ConnectIcon_Update() {
    bool shown = false;
    switch (GolfDocment::gPlay.m_ViewMode.load()) {
        // In play the icon shows just while a human player's ball is in the READY state; no play
        // user, or an AI one, hides it.
        case _VIEW_MODE::PLAY: {
            const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
            shown = user != nullptr && !user->m_AI_State &&
                    user->m_BallData.m_State == static_cast<int>(_BALL_STATE::READY);
            break;
        }
        case _VIEW_MODE::SELECT:
            shown = true;
            break;
        default:
            break;
    }
    SetShown(m_Connect_Mesh, shown);
}

void Main_Senser::ConnectIcon_Images() {
    const bool active = m_SenMgr->HasActiveID();
    SetShown(m_Connect_Images[0], active);
    SetShown(m_Connect_Images[1], !active);
    // The images are set every frame, but the sound, the log line and the disarm below belong to a
    // change, so m_Connect remembers the previous pass.
    if (active == m_Connect) {
        return;
    }
    m_Connect = active;
    if (active) {
        EffectEvent(7);
        Log("Main Senser : active sensor " + m_SenMgr->GetActiveID().value_or(""));
    } else {
        EffectEvent(8);
        // With no active sensor a ready state must not stay armed.
        m_SenData->Ready_Disarm();
    }
}

void Main_Senser::Battery_Update(float timeMove) {
    m_Battery_Times1 += timeMove;
    m_Battery_Times2 += timeMove;
    if (m_Battery_Times1 > kBatteryRefresh) {
        m_Battery_Times1 = 0.0f;
        for (int i = 0; i < kBatteryCount; ++i) {
            const auto n = static_cast<std::size_t>(i);
            const GolfReturn* slot = m_SenInfo->BlueTooth_SensorList_GetSlot(i);
            // A slot that has become empty just hides its gauge here; its last value stays in
            // m_Battery_GaugeNum and has no effect while the gauge is hidden.
            m_Battery_Show[n] = slot != nullptr;
            if (slot == nullptr) {
                continue;
            }
            // A sensor that is not listed, or has not reported yet, reads as empty.
            const int value = std::max(m_SenMgr->GetBatteryGauge(slot->m_Str2.value_or("")), 0);
            m_Battery_GaugeNum[n] = value;
            if (Image* fill = m_Battery_GaugeImg[n].get()) {
                fill->setFillAmount(static_cast<float>(value) * 0.01f);
            }
        }
    }
    // Subtracting instead of zeroing keeps the phase: 20.1 s becomes 0.1 s. The wrap is a whole
    // number of seconds, so the blink pattern does not jump.
    if (m_Battery_Times2 > kBatteryBlinkWrap) {
        m_Battery_Times2 -= kBatteryBlinkWrap;
    }
    // Off in the first quarter of each second: 0.1 s gives quarter 0 and hides, 0.3 s gives
    // quarter 1 and shows. A gauge of 17 or less follows this, while 18 and up stays lit.
    const bool blinkOn = Quarters(m_Battery_Times2) % 4 != 0;
    for (std::size_t n = 0; n < kBatteryCount; ++n) {
        const bool shown =
            m_Battery_Show[n] && (m_Battery_GaugeNum[n] > kBatteryBlinkMax || blinkOn);
        SetShown(m_Battery_Mesh[n], shown);
    }
}

std::string Main_Senser::AutoActive_SenName() const {
    const _GolfLib::GolfViewDlg& dlg = GolfDocment::gViewDlg;
    const _VIEW_MODE view = GolfDocment::gPlay.m_ViewMode.load();
    if ((view != _VIEW_MODE::PLAY && view != _VIEW_MODE::SELECT) || dlg.m_Pop_BlueTooth1 ||
        dlg.m_Pop_BlueTooth2 || dlg.m_Pop_ClubSelect || dlg.m_Pop_Loading || dlg.m_Pop_Loading2 ||
        dlg.m_Pop_ScoreCard || dlg.m_Pop_MsgSafety || dlg.m_Pop_Mulligan) {
        return {};
    }
    GolfSenInfo& info = GolfDocment::m_SenInfo;
    int slot = 0;
    if (view == _VIEW_MODE::PLAY) {
        const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
        if (user == nullptr) {
            return {};
        }
        const _GolfLib::GolfBall& ball = user->m_BallData;
        // Class 0 is the fallback for a ball whose club matches none of the four tests. The class
        // indexes the options table, which yields the registry slot: an iron reads entry 2, and if
        // that holds 3, the sensor in slot 3 is wanted.
        std::size_t clubClass = 0;
        if (ball.ClubType_Wood()) {
            clubClass = 1;
        } else if (ball.ClubType_Iron()) {
            clubClass = 2;
        } else if (ball.ClubType_Wedge()) {
            clubClass = 3;
        } else if (ball.ClubType_Putter()) {
            clubClass = 4;
        }
        slot = GolfDocment::gOption.m_BlueTooth_PlaySenNum0[clubClass];
    }
    const GolfReturn* entry = info.BlueTooth_SensorList_GetSlot(slot);
    return entry != nullptr ? entry->m_Str1.value_or("") : std::string();
}

// Once a second, makes the wanted sensor the active one if it is connected. It does not connect
// anything itself; that is left to AutoConnect_Update.
void Main_Senser::AutoActive_Update(float timeMove) {
    GolfSenInfo& info = *m_SenInfo;
    info.m_AutoActive_Time += timeMove;
    if (info.m_AutoActive_Time < kAutoActivePeriod) {
        return;
    }
    info.m_AutoActive_Time = 0.0f;
    if (info.m_BlueToothReSet_Use) {
        return;
    }
    info.m_AutoActive_Name = AutoActive_SenName();
    // No wanted name leaves the active sensor as it is, so a blocking popup or another view does
    // not drop it.
    if (info.m_AutoActive_Name.empty()) {
        return;
    }
    BT_ManagerScript& mgr = *m_SenMgr;
    const GolfReturn* entry = info.BlueTooth_SensorList_GetName(info.m_AutoActive_Name);
    if (entry == nullptr) {
        mgr.SetActiveID(std::nullopt);
        return;
    }
    const std::string address = entry->m_Str2.value_or("");
    // A wanted sensor that is registered but not connected clears the active ID, even if another
    // sensor is connected. Input from a sensor assigned to a different club class is thus not kept
    // active.
    if (!mgr.IsConnect(address)) {
        if (mgr.HasActiveID()) {
            mgr.SetActiveID(std::nullopt);
        }
        return;
    }
    const std::optional<std::string> active = mgr.GetActiveID();
    if (!active.has_value()) {
        mgr.SetActiveID(address);
    } else if (*active != address) {
        // FindDevice is called just when switching from one active sensor to another, not when
        // there was none before.
        mgr.SetActiveID(address);
        mgr.FindDevice(address);
    }
}

void Main_Senser::AutoConnect_Reset() {
    GolfSenInfo& info = *m_SenInfo;
    info.m_AutoConnect_State = 0;
    info.m_AutoConnect_TimeNum = 0.0f;
    info.m_AutoConnect_TimeCount = 0;
    info.m_AutoConnect_Count = 0;
    info.m_AutoConnect_Name.clear();
}

// Unlike AutoConnect_Reset, this keeps m_AutoConnect_Count, so failed rounds add up towards
// kAutoConnectRounds. It also clears the address, which AutoConnect_Reset leaves alone.
void Main_Senser::AutoConnect_ToWait() {
    GolfSenInfo& info = *m_SenInfo;
    info.m_AutoConnect_State = 0;
    info.m_AutoConnect_TimeNum = 0.0f;
    info.m_AutoConnect_TimeCount = 0;
    info.m_AutoConnect_Name.clear();
    info.m_AutoConnect_Address.clear();
}

void Main_Senser::AutoConnect_Update(float timeMove) {
    GolfSenInfo& info = *m_SenInfo;
    if (PairingPopupOpen() || info.m_BlueToothReSet_Use) {
        return;
    }
    BT_ManagerScript& mgr = *m_SenMgr;
    const bool streaming = mgr.IsDataSending();
    // While the box offers its button (state 3) or motion data is arriving, auto-connect is held
    // at its start with the round count at 0.
    if (info.m_MsgBox1_State == 3 || streaming) {
        // The scan must be stopped before the reset puts the state back to 0, since only state 1
        // leads to the timed ScanStop.
        if (streaming && info.m_AutoConnect_State == 1) {
            mgr.ScanStop();
            Log("Main Sener : ScanStop [데이터 전송중]");
        }
        AutoConnect_Reset();
        return;
    }
    info.m_AutoConnect_TimeNum += timeMove;
    switch (info.m_AutoConnect_State) {
        case 0: {
            // The timer is not cleared when no sensor is wanted, so after the first 3 s this case
            // looks again every frame and can start as soon as one is. Finding the sensor
            // connected does restart the 3 s.
            if (info.m_AutoConnect_TimeNum < kAutoConnectWait) {
                return;
            }
            const std::string wanted = AutoActive_SenName();
            const GolfReturn* entry =
                wanted.empty() ? nullptr : info.BlueTooth_SensorList_GetName(wanted);
            if (entry == nullptr) {
                return;
            }
            if (mgr.IsConnect(entry->m_Str2.value_or(""))) {
                info.m_AutoConnect_Show = false;
                AutoConnect_ToWait();
                // Logged when the wanted sensor is found connected, not at every pass after.
                if (!m_AutoConnect_Passed) {
                    m_AutoConnect_Passed = true;
                    Log("Main Senser : 자동연결 [스캔 패스]");
                }
                return;
            }
            m_AutoConnect_Passed = false;
            info.m_AutoConnect_Count += 1;
            // Rounds 1 and 2 scan; the third attempt makes the count 3, which is above 2, so it
            // shows the box's button instead of scanning. While that state lasts, the check at the
            // top of this method zeroes the count.
            if (info.m_AutoConnect_Count > kAutoConnectRounds) {
                info.m_AutoConnect_Show = false;
                AutoConnect_ToWait();
                MsgBox1_SetState(3);
                Log("Main Senser : 자동연결 [스캔 패스][횟수초과]");
                return;
            }
            info.m_AutoConnect_Show = true;
            info.m_AutoConnect_State = 1;
            info.m_AutoConnect_TimeNum = 0.0f;
            info.m_AutoConnect_TimeCount = 0;
            mgr.Scan();
            Log("Main Senser : 자동연결 [스캔 시작]");
            MsgBox1_SetState(2);
            return;
        }
        case 1:
            if (info.m_AutoConnect_TimeNum >= kAutoConnectScan) {
                AutoConnect_Scanned();
            }
            return;
        case 2:
            if (info.m_AutoConnect_TimeNum >= kAutoConnectPoll) {
                info.m_AutoConnect_TimeNum = 0.0f;
                info.m_AutoConnect_TimeCount += 1;
                AutoConnect_Polled();
            }
            return;
        default:
            return;
    }
}

// Ends the timed scan, rebuilds the result list, and either starts connecting the wanted sensor or
// goes back to waiting. The results are kept afterwards, because AutoConnect_Polled uses them to
// go on to further sensors.
void Main_Senser::AutoConnect_Scanned() {
    GolfSenInfo& info = *m_SenInfo;
    BT_ManagerScript& mgr = *m_SenMgr;
    mgr.ScanStop();
    Log("Main Senser : 자동연결 [스캔 멈춤]");
    info.ScanResult_SensorList_Clear();
    const int count = mgr.GetScanCount();
    for (int i = 0; i < count; ++i) {
        const std::optional<std::string> name = mgr.GetScanDeviceName(i);
        const std::optional<std::string> id = mgr.GetScanDeviceID(i);
        // Entries without a name or an ID could be neither matched nor connected; names that fail
        // the registry's check are dropped too.
        if (!name.has_value() || name->empty() || !id.has_value() || id->empty() ||
            !info.BlueTooth_CheckSensorName(*name)) {
            continue;
        }
        info.ScanResult_SensorList_ADD(*name, *id);
        // The sensor may advertise another address than the file holds; the scan wins (in
        // memory only: the file is saved only when the registry is edited).
        if (GolfReturn* registered = info.BlueTooth_SensorList_GetName(*name)) {
            registered->m_Str2 = *id;
        }
    }
    // Asked again rather than carried over from the start of the scan, since the view, the club or
    // a popup may have changed during those 5 s.
    const std::string wanted = AutoActive_SenName();
    const GolfReturn* found = info.m_ScanResult_SensorList.empty() || wanted.empty()
                                  ? nullptr
                                  : info.ScanResult_SensorList_GetName(wanted);
    if (found != nullptr && !mgr.IsConnect(found->m_Str2.value_or(""))) {
        const std::string address = found->m_Str2.value_or("");
        mgr.Connect(address);
        Log("Main Senser : 자동연결 [우선연결] : " + NameAddress(wanted, address));
        // State 2 polls the name and address stored here, so all of these fields must be set
        // together with the state.
        info.m_AutoConnect_State = 2;
        info.m_AutoConnect_TimeNum = 0.0f;
        info.m_AutoConnect_TimeCount = 0;
        info.m_AutoConnect_Name = wanted;
        info.m_AutoConnect_Address = address;
        return;
    }
    Log(info.m_ScanResult_SensorList.empty() ? "Main Senser : 자동연결 [ 리스트 0개 ]"
                                             : "Main Senser : 자동연결 [조건 없음]");
    AutoConnect_ToWait();
}

void Main_Senser::AutoConnect_Polled() {
    GolfSenInfo& info = *m_SenInfo;
    BT_ManagerScript& mgr = *m_SenMgr;
    // Copies, because the fields are overwritten or cleared below while the log lines still have
    // to name the sensor that was polled.
    const std::string name = info.m_AutoConnect_Name;
    const std::string address = info.m_AutoConnect_Address;
    if (mgr.IsConnect(address)) {
        Log("Main Senser : 자동연결 [성공] " + NameAddress(name, address));
        // One scan can bring up several sensors: after each success, the first registry entry that
        // was seen in the scan and is not yet connected is tried next. With A, B and C registered,
        // B missing from the scan and A just connected, C follows.
        for (const GolfReturn& entry : info.m_BlueTooth_SensorList) {
            const std::string nextName = entry.m_Str1.value_or("");
            const GolfReturn* scanned = info.ScanResult_SensorList_GetName(nextName);
            if (scanned == nullptr || mgr.IsConnect(scanned->m_Str2.value_or(""))) {
                continue;
            }
            const std::string nextAddress = scanned->m_Str2.value_or("");
            mgr.Connect(nextAddress);
            info.m_AutoConnect_State = 2;
            info.m_AutoConnect_TimeNum = 0.0f;
            info.m_AutoConnect_TimeCount = 0;
            info.m_AutoConnect_Name = nextName;
            info.m_AutoConnect_Address = nextAddress;
            Log("Main Senser : 다음연결 [있음] " + NameAddress(name, address));
            return;
        }
        Log("Main Senser : 다음연결 [없음]");
        AutoConnect_ToWait();
        return;
    }
    // The connection was tested first, so the 11th poll can still succeed; if it does not, 11 > 10
    // gives up. At 1 s or more a poll, that is about 11 s. A timeout also ends the chain of
    // further sensors.
    if (info.m_AutoConnect_TimeCount > kAutoConnectPolls) {
        Log("Main Senser : 자동연결 [실패] [ 시간초과 ] " + NameAddress(name, address));
        AutoConnect_ToWait();
    }
}

// Sets the box as a whole: 0 hides it, 1 asks to register, 2 is connecting, 3 offers the button
// with no text, and 4 is the adapter reset. Other methods should change the state through here, so
// that the widgets and the blink timer stay in step with it.
void Main_Senser::MsgBox1_SetState(int state) {
    GolfSenInfo& info = *m_SenInfo;
    info.m_MsgBox1_State = state;
    info.m_MsgBox1_Times = 0.0f;
    // All images go off first, so at most one is on after the switch.
    for (const Handle<GameObject>& image : m_MsgBox1_Image) {
        SetShown(image, false);
    }
    SetShown(m_MsgBox1, state != 0);
    const int lang = GolfDocment::gPlay.GetLangMode();
    std::string text;
    switch (state) {
        case 1:
            text = SensorLangString::MsgBox1_Register(lang);
            SetShown(m_MsgBox1_Image[0], true);
            break;
        case 2:
            text = SensorLangString::MsgBox1_Connecting(lang);
            SetShown(m_MsgBox1_Image[2], true);
            break;
        case 3:
            SetShown(m_MsgBox1_Image[2], true);
            Text::SetText(m_MsgBox1_ButText, SensorLangString::MsgBox1_Connect(lang));
            break;
        case 4:
            text = SensorLangString::MsgBox1_Reset(lang);
            SetShown(m_MsgBox1_Image[2], true);
            break;
        default:
            break;
    }
    Text::SetText(m_MsgBox1_Text, text);
    // The blink may have left the text disabled, so it is enabled again for the new state.
    if (Text* shown = m_MsgBox1_Text.get()) {
        shown->setEnabled(true);
    }
    m_MsgBox1_ButShow = state == 3;
    SetShown(m_MsgBox1_ButMesh, m_MsgBox1_ButShow);
}

// The cases are ranked: an open pairing popup closes the box, then an active sensor does, and only
// then can an empty registry ask for registration.
void Main_Senser::MsgBox1_Update(float timeMove) {
    GolfSenInfo& info = *m_SenInfo;
    if (PairingPopupOpen()) {
        if (info.m_MsgBox1_State != 0) {
            MsgBox1_SetState(0);
        }
        info.AutoConnect_Clear();
    } else if (m_SenMgr->HasActiveID()) {
        if (info.m_MsgBox1_State != 0) {
            MsgBox1_SetState(0);
        }
    } else if (info.m_BlueTooth_SensorList.empty() && info.m_AutoConnect_Version &&
               info.m_MsgBox1_State != 1) {
        // Done once, on entering state 1. Repeating it every frame would keep zeroing the blink
        // timer, and the text would never reach its hidden quarter.
        MsgBox1_SetState(1);
        info.AutoConnect_Clear();
    }
    if (info.m_MsgBox1_State == 0) {
        return;
    }
    info.m_MsgBox1_Times += timeMove;
    // Hidden during the last quarter of each second.
    if (Text* text = m_MsgBox1_Text.get()) {
        text->setEnabled(Quarters(info.m_MsgBox1_Times) % 4 < 3);
    }
}

void Main_Senser::MsgBox2_Update(float timeMove) {
    GolfSenInfo& info = *m_SenInfo;
    BT_ManagerScript& mgr = *m_SenMgr;
    const std::optional<std::string> active = mgr.GetActiveID();
    // Any good reading, or the loss of the active sensor, clears the count and the timer, so the
    // next low reading shows the box at once again.
    if (!active.has_value() || mgr.GetBatteryGauge(*active) >= kBatteryLow) {
        SetShown(m_MsgBox2, false);
        info.m_MsgBox2_Count = 0;
        info.m_MsgBox2_Times = 0.0f;
        return;
    }
    // Counts low passes, including those under a popup. Popups return before the timer moves, so
    // the box resumes where it was when they close.
    info.m_MsgBox2_Count += 1;
    if (info.m_MsgBox2_Count == 1) {
        info.m_MsgBox2_Times = kMsgBox2Show;  // the first time, the box shows at once
    }
    const _GolfLib::GolfViewDlg& dlg = GolfDocment::gViewDlg;
    if (dlg.m_Pop_BlueTooth2 || dlg.m_Pop_BlueTooth1 || dlg.m_Pop_ClubSelect ||
        dlg.m_Pop_GameExit || dlg.m_Pop_Loading || dlg.m_Pop_Loading2 || dlg.m_Pop_Restore ||
        dlg.m_Pop_MsgBox01 || dlg.m_Pop_MsgSafety || dlg.m_Pop_MsgMethod) {
        SetShown(m_MsgBox2, false);
        return;
    }
    info.m_MsgBox2_Times += timeMove;
    // The timer starts at 180 s, shows the box until it passes 184 s, then restarts at 0 and stays
    // hidden up to 180 s. A lasting low battery is thus shown for about 4 s in every 184 s.
    if (info.m_MsgBox2_Times > kMsgBox2End) {
        info.m_MsgBox2_Times = 0.0f;
    }
    if (info.m_MsgBox2_Times < kMsgBox2Show) {
        SetShown(m_MsgBox2, false);
        return;
    }
    SetShown(m_MsgBox2, true);
    Text::SetText(m_MsgBox2_Text,
                  SensorLangString::MsgBox2_LowBattery(GolfDocment::gPlay.GetLangMode()));
    // Swaps two images every half second: 180.0 s gives 360, even, for image 1; 180.5 s gives 361,
    // odd, for image 2.
    const bool even = static_cast<int>(std::floor(info.m_MsgBox2_Times * 2.0f)) % 2 == 0;
    SetShown(m_MsgBox2_Image[0], false);
    SetShown(m_MsgBox2_Image[1], even);
    SetShown(m_MsgBox2_Image[2], !even);
}

void Main_Senser::InvalidConnect_Check() {
    BT_ManagerScript& mgr = *m_SenMgr;
    const GolfSenInfo& info = *m_SenInfo;
    // The teardown waits until nothing else is using the link: no popup, no incoming data, no scan
    // or pending connection, and no reset.
    if (PairingPopupOpen() || mgr.IsDataSending() || info.m_AutoConnect_State != 0 ||
        info.m_BlueToothReSet_Use || !mgr.IsInvalidConnect()) {
        return;
    }
    // Cleared first, so one raised flag is handled once, whether or not anything is connected.
    mgr.SetInvalidConnect(false);
    Log("Main Senser : 블루투스 리셋 [ 플러그 변경 FALSE ]");
    if (mgr.GetConnectedIDCount() > 0) {
        mgr.DisconnectAll();
        Log("Main Senser : 블루투스 리셋 [ DisconnectAll ]");
    }
    Log("Main Senser : 블루투스 리셋 [ 모바일 버전은 리셋을 하지 않는다. ]");
}

void Main_Senser::BlueToothReSet_Event() {
    if (m_SenInfo == nullptr || m_SenInfo->m_BlueToothReSet_Use) {
        return;
    }
    GolfSenInfo& info = *m_SenInfo;
    // This flag makes auto-activation and auto-connect stand aside until the reset is over, and a
    // second request during it returns above.
    info.m_BlueToothReSet_Use = true;
    info.m_BlueToothReSet_State = 1;
    info.m_BlueToothReSet_Times = 0.0f;
    if (BT_ManagerScript* mgr = m_SenMgr.get()) {
        // AutoConnect_Reset below forgets a running scan, so it has to be stopped here.
        mgr->ScanStop();
    }
    AutoConnect_Reset();
    Log("Main Senser : 블루투스 리셋 [ 시작 ]");
    MsgBox1_SetState(4);
}

void Main_Senser::BlueToothReSet_Update(float timeMove) {
    // An open pairing popup holds the reset where it is, as the time passed under it is not handed
    // to Step.
    if (PairingPopupOpen()) {
        return;
    }
    static const BlueToothReSet::Lines kLines{
        .checked = "Main Senser : 블루투스 리셋 [ 연결 확인 ]",
        .off = "Main Senser : 블루투스 리셋 [ OFF ]",
        .on = "Main Senser : 블루투스 리셋 [ ON ]",
        .end = "Main Senser : 블루투스 리셋 [ 종료 ]",
    };
    if (BlueToothReSet::Step(*m_SenInfo, *m_SenMgr, timeMove, kLines)) {
        MsgBox1_SetState(0);
    }
}

void Main_Senser::Thread_Check(float realStep) {
    m_Thread_Times += realStep;
    if (m_Thread_Times <= kThreadCheck) {
        return;
    }
    m_Thread_Times = 0.0f;
    Thread_JoinEnded();
    const int beat = m_SenData->m_Thread_Count.load(std::memory_order_relaxed);
    // Any change counts as life, not just an increase. Relaxed order is enough, because the value
    // is only compared and guards no other data.
    if (beat != m_Thread_CheckCount) {
        m_Thread_CheckCount = beat;
        m_Thread_CheckReset = 0;
        return;
    }
    m_Thread_CheckReset += 1;
    // Checks 1 to 5 without a new beat are tolerated and the sixth acts, so a worker is replaced a
    // little over 6 s after its last seen beat.
    if (m_Thread_CheckReset > kThreadCheckMax) {
        if (m_Thread_Replaced.size() >= kThreadReplacedMax) {
            // Workers that never end are not piled up: the stalled one keeps its place.
            if (!m_Thread_CapLogged) {
                m_Thread_CapLogged = true;
                Log("Main Senser : sensor worker stalled; " +
                    std::to_string(m_Thread_Replaced.size()) +
                    " replaced workers still running, none started");
            }
            // m_Thread_CheckReset stays above the limit here, so each later check tries again and
            // a replacement starts as soon as Thread_JoinEnded frees a place. A new beat from the
            // stalled worker clears it instead.
            return;
        }
        m_Thread_CheckReset = 0;
        // The readiness and shot state left by the stalled worker are cleared before the new one
        // starts, so it does not take them over.
        m_SenData->Ready_Disarm();
        m_SenData->m_Shot_State.store(0, std::memory_order_release);
        Log("Main Senser : sensor worker stalled; replaced");
        Thread_Start();
    }
}

void Main_Senser::Thread_JoinEnded() {
    std::erase_if(m_Thread_Replaced, [this](Worker& worker) {
        // A wait of 0 s only asks whether the body has returned, so the frame does not block on a
        // busy worker. Once it has, the join below has just the thread's exit to wait for.
        if (worker.ended.valid() &&
            worker.ended.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return false;
        }
        if (worker.thread.joinable()) {
            worker.thread.join();
        }
        // A place is free again, so reaching the cap another time is worth a new log line.
        m_Thread_CapLogged = false;
        return true;
    });
}

void Main_Senser::Thread_Start() {
    // Only the main thread writes the generation; the new value tells every older worker to
    // stop at its next pass.
    const int generation = m_SenData->m_Thread_Generation.load(std::memory_order_relaxed) + 1;
    m_SenData->m_Thread_Generation.store(generation, std::memory_order_release);
    // The old thread must be moved out first: assigning to a std::thread that is still joinable
    // ends the program.
    if (m_Thread.joinable()) {
        m_Thread_Replaced.push_back({std::move(m_Thread), std::move(m_Thread_Ended)});
    }
    // The worker gets its own share of the link's queue and flags, never the component.
    BT_ManagerScript* mgr = m_SenMgr.get();
    m_Client = std::make_shared<BT_Client>(
        generation, mgr != nullptr ? mgr->GetLinkShared() : std::make_shared<BT_LinkShared>());
    if (s_ThreadStart) {
        std::promise<void> ended;
        m_Thread_Ended = ended.get_future();
        // The lambda holds its own shared_ptr, so a replaced worker keeps its client alive after
        // m_Client points to the new one. It is mutable because set_value changes the captured
        // promise.
        m_Thread = std::thread([client = m_Client, ended = std::move(ended)]() mutable {
            client->MainProc();
            ended.set_value();
        });
    }
}

void Main_Senser::Thread_StopAll() {
    if (!m_Thread.joinable() && m_Thread_Replaced.empty()) {
        return;
    }
    // Raising the generation once tells the current worker and all replaced ones to stop, before
    // any of them is waited for.
    m_SenData->m_Thread_Generation.fetch_add(1, std::memory_order_acq_rel);
    if (m_Thread.joinable()) {
        m_Thread_Replaced.push_back({std::move(m_Thread), std::move(m_Thread_Ended)});
    }
    // Every worker gets the same limit in all: one stuck for good is left behind, so quitting
    // still ends.
    const auto deadline = std::chrono::steady_clock::now() + s_ThreadJoinLimit;
    int left = 0;
    for (Worker& worker : m_Thread_Replaced) {
        if (!worker.thread.joinable()) {
            continue;
        }
        // The deadline is shared, so the current worker and four replaced ones together take 2 s
        // at most with the default limit, not 10 s.
        if (worker.ended.valid() &&
            worker.ended.wait_until(deadline) != std::future_status::ready) {
            // A thread object must be joined or detached before the list is cleared. The detached
            // worker still holds its own share of the client.
            worker.thread.detach();
            ++left;
            continue;
        }
        worker.thread.join();
    }
    m_Thread_Replaced.clear();
    if (left > 0) {
        Log("Main Senser : " + std::to_string(left) +
            " sensor worker(s) still running at quit; left behind");
    }
}

void Main_Senser::ButClick_BlueToothSetup1() {
    SoundManager::PlayButton(0);
    SceneManager::LoadScene("PopBlueTooth1", LoadSceneMode::Additive);
}

void Main_Senser::ButClick_BlueToothSetup2() {
    SoundManager::PlayButton(0);
    SceneManager::LoadScene("PopBlueTooth2", LoadSceneMode::Additive);
}

void Main_Senser::ButClick_SenRetScan() {
    SoundManager::PlayButton(0);
    if (m_SenInfo == nullptr) {
        return;
    }
    m_SenInfo->AutoConnect_Clear();
    // Leaving state 3 is what lets AutoConnect_Update move again; its next scan comes after the
    // usual 3 s wait.
    MsgBox1_SetState(0);
}
