/*
 * Drives a scan-and-connect popup as several small per-frame state machines: adapter reset, scan
 * or connection, message line and panel slide all advance from Update with the same time step. The
 * scan and row handlers don't wait for anything; they set the scan state, zero its timer and poll
 * count and put up a message, and later frames carry on from there. Found sensors live in two
 * lists filled in the same loop when a scan stops: the shared scan results, which the rows are
 * drawn from, and the popup's own copy, which a touched row is looked up in. m_ScanView_SelNum
 * indexes both, so their order has to match.
 */
#include "sensor/PopBlueTooth1.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/PlatformLog.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "sensor/BT_ManagerScript.h"
#include "sensor/BlueToothReSet.h"
#include "sensor/SensorLangString.h"
#include "services/GameDebug.h"
#include "services/SoundManager.h"

using _GameLib::GameDebug;
using _GolfLib::GolfDocment;
using _GolfLib::GolfReturn;
using _GolfLib::GolfSenInfo;

namespace {

void SetShown(const Handle<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) {
        go->SetActive(shown);
    }
}

void SetShown(const Handle<Text>& text, bool shown) {
    if (Text* t = text.get()) {
        t->gameObject()->SetActive(shown);
    }
}

void Log(const std::string& line) {
    PlatformLog::Write(line);
}

int Lang() {
    return GolfDocment::gPlay.GetLangMode();
}

// Codes whose line starts with the sensor's name.
bool NamedCode(int code) {
    return code == 301 || code == 303 || code == 401 || code == 503;
}

// Codes 200 and 500 announce work in progress, so their time only has to outlast that work:
// Scan_Stopped hides 200 when the scan ends, and Scan_Poll replaces 500 with 501 or 504 long
// before 300 s.
float MsgTimeMax(int code) {
    switch (code) {
        case 200:
        case 500:
            return PopBlueTooth1::kMsgLong;
        case 301:
        case 302:
        case 303:
        case 304:
        case 401:
        case 402:
        case 501:
        case 502:
        case 503:
        case 504:
            return PopBlueTooth1::kMsgShort;
        default:
            return PopBlueTooth1::kMsgOther;
    }
}

RectTransform* RectOf(const Handle<GameObject>& object) {
    GameObject* go = object.get();
    return go != nullptr ? RectTransform::Of(go) : nullptr;
}

// The canvas height in canvas units of the canvas the object is drawn on; the reference
// height when none is found.
float CanvasHeight(GameObject* object) {
    // The walk starts at the object itself, so the nearest canvas at or above it wins.
    for (Transform* t = object->transform(); t != nullptr; t = t->parent()) {
        if (Canvas* canvas = t->gameObject()->GetComponent<Canvas>()) {
            return canvas->size().y;
        }
    }
    return 720.0f;
}

}  // namespace

// The manager is fetched anew on each call and can be null. Scan_Stopped, Scan_LookUp and
// Scan_Poll use it unchecked, so call them only from Scan_Update, which has tested it.
BT_ManagerScript* PopBlueTooth1::Link() const {
    return GolfDocment::m_SenMgr.get();
}

void PopBlueTooth1::Start() {
    // The rest position is read before a slide moves the panel. With rest y 0 and a canvas 720
    // high, both raised positions get y 720, so the panel enters from and leaves to the same
    // place. Without a panel the positions stay zero and a slide only runs its timer.
    if (RectTransform* panel = RectOf(m_Mesh)) {
        const Vector2 rest = panel->anchoredPosition();
        const Vector2 raised = rest + Vector2{0.0f, CanvasHeight(panel->gameObject())};
        m_AniPos = {rest, raised, raised};
    }
    SetShown(m_Mesh, false);

    const int lang = Lang();
    Text::SetText(m_ScanView_Title, SensorLangString::Pop1_ScanTitle(lang));
    if (Link() != nullptr) {
        m_ScanView_SelNum = -1;
        // The results are shared state that outlives the popup; left in place, those of an earlier
        // scan would fill the rows until this scan stops.
        GolfDocment::m_SenInfo.ScanResult_SensorList_Clear();
        ScanView_SetSlider();
        ScanView_SetTexts();
    }

    Text::SetText(m_ListView_Title, SensorLangString::Pop1_ListTitle(lang));
    const GolfReturn* registered = GolfDocment::m_SenInfo.BlueTooth_SensorList_GetSlot(0);
    Text::SetText(m_ListView_SelName,
                  registered != nullptr ? registered->m_Str1.value_or("") : std::string());

    Text::SetText(m_Button_Scan, SensorLangString::Pop1_ButScan(lang));
    Text::SetText(m_Button_Exit, SensorLangString::Pop1_ButExit(lang));

    MsgBox_Hide();
    m_MsgBox_TimeMax = kMsgOther;
    m_MsgBox_Type = 0;
    GolfDocment::gViewDlg.m_Pop_BlueTooth1 = true;
    // This only requests the scan; the next Scan_Update starts it.
    m_BlueToothScan_State = 1;
    m_BlueToothScan_Times = 0.0f;
    m_BlueToothScan_TimeCount = 0;
    MsgBox_SetEvent(200);
    Ani_SetCome(true);
}

// The order matters. Rows are drawn after the scan step, so new results show in the same frame,
// and the slide comes last because its end destroys the popup's object.
void PopBlueTooth1::Update() {
    const float timeMove = GolfDocment::gPlay.m_TimeMove;
    ReSet_Update(timeMove);
    Scan_Update(timeMove);
    ScanView_Update();
    MsgBox_Update(timeMove);
    Ani_Update(timeMove);
}

void PopBlueTooth1::OnDestroy() {
    GolfDocment::gViewDlg.m_Pop_BlueTooth1 = false;
}

void PopBlueTooth1::ReSet_Update(float timeMove) {
    const BT_ManagerScript* mgr = Link();
    if (mgr == nullptr) {
        return;
    }
    static const BlueToothReSet::Lines kLines{
        .checked = {},
        .off = "PopBlueTooth1 : 블루투스 OFF",
        .on = "PopBlueTooth1 : 블루투스 ON ",
        .end = "PopBlueTooth1 : 블루투스 ReSet End",
        .waitAtStep0 = true,
    };
    // A true result takes down whatever message is up, the searching or connecting one too, but
    // leaves the scan state as it is.
    if (BlueToothReSet::Step(GolfDocment::m_SenInfo, *mgr, timeMove, kLines)) {
        MsgBox_Hide();
    }
}

void PopBlueTooth1::Scan_Update(float timeMove) {
    BT_ManagerScript* mgr = Link();
    if (mgr == nullptr) {
        return;
    }
    // A plain scan runs through 1 and 2 and back to 0, while a touched row enters at 4 directly. A
    // state outside 1 to 4 just holds the timer and poll count at zero.
    switch (m_BlueToothScan_State) {
        case 1:
            mgr->Scan();
            Log("PopBlueTooth1 : 스캔 [ 시작 ]");
            m_BlueToothScan_State = 2;
            m_BlueToothScan_Times = 0.0f;
            m_BlueToothScan_TimeCount = 0;
            return;
        case 2:
            m_BlueToothScan_Times += timeMove;
            if (m_BlueToothScan_Times >= kScanTime) {
                Scan_Stopped();
            }
            return;
        case 3:
            Scan_LookUp();
            return;
        case 4:
            m_BlueToothScan_Times += timeMove;
            if (m_BlueToothScan_Times >= kPollTime) {
                // The timer restarts from zero and drops the remainder, so a single long frame of
                // 2.5 s still counts as one poll.
                m_BlueToothScan_Times = 0.0f;
                m_BlueToothScan_TimeCount += 1;
                Scan_Poll();
            }
            return;
        default:
            m_BlueToothScan_Times = 0.0f;
            m_BlueToothScan_TimeCount = 0;
            return;
    }
}

// Ends the scan, then rebuilds the results from the devices the manager holds. The popup's own
// list is rebuilt only when no connection is pending, so a chosen index keeps its meaning during
// an attempt.
void PopBlueTooth1::Scan_Stopped() {
    BT_ManagerScript& mgr = *Link();
    GolfSenInfo& info = GolfDocment::m_SenInfo;
    mgr.ScanStop();
    Log("PopBlueTooth1 : 스캔 [ 멈춤 ]");
    info.ScanResult_SensorList_Clear();
    if (!m_BlueToothScan_ConnectUse) {
        m_ScanView_SensorList.clear();
    }
    const int count = mgr.GetScanCount();
    for (int i = 0; i < count; ++i) {
        const std::optional<std::string> name = mgr.GetScanDeviceName(i);
        const std::optional<std::string> id = mgr.GetScanDeviceID(i);
        // A device without a name or an id, or with a name the registry rejects, is kept out of
        // both lists, so entries added here have an id to connect with.
        if (!name.has_value() || name->empty() || !id.has_value() ||
            !info.BlueTooth_CheckSensorName(*name)) {
            continue;
        }
        if (!m_BlueToothScan_ConnectUse) {
            ScanView_SensorList_ADD(*name, *id);
        }
        info.ScanResult_SensorList_ADD(*name, *id);
    }
    m_BlueToothScan_Times = 0.0f;
    m_BlueToothScan_TimeCount = 0;
    if (m_BlueToothScan_ConnectUse) {
        m_BlueToothScan_State = 3;
        return;
    }
    m_BlueToothScan_State = 0;
    // The scroll bounds come from the new result count, so this has to follow the loop. It also
    // scrolls to the top and drops the choice, since an old index means nothing in a new list.
    ScanView_SetSlider();
    ScanView_SetTexts();
    MsgBox_Hide();
}

void PopBlueTooth1::Scan_LookUp() {
    if (m_BlueToothScan_ConnectName.empty()) {
        m_BlueToothScan_ConnectUse = false;
        m_BlueToothScan_State = 0;
        MsgBox_Hide();
        return;
    }
    const GolfReturn* found =
        GolfDocment::m_SenInfo.ScanResult_SensorList_GetName(m_BlueToothScan_ConnectName);
    if (found == nullptr) {
        MsgBox_SetEvent(503, m_BlueToothScan_ConnectName);
        Log("PopBlueTooth1 : 연결 불가" + m_BlueToothScan_ConnectName);
        Scan_Abandon();
        return;
    }
    m_BlueToothScan_ConnectAddress = found->m_Str2.value_or("");
    Link()->Connect(m_BlueToothScan_ConnectAddress);
    m_BlueToothScan_State = 4;
    m_BlueToothScan_Times = 0.0f;
    m_BlueToothScan_TimeCount = 0;
    Log("PopBlueTooth1 : 연결 진행" + m_BlueToothScan_ConnectAddress);
}

// The link is tested before the limit, so one that comes up on the last poll still succeeds. The
// limit test is greater-than: with kPollMax 10, polls 1 to 10 can fail quietly and the eleventh,
// about 11 s after the start, raises 504.
void PopBlueTooth1::Scan_Poll() {
    BT_ManagerScript& mgr = *Link();
    if (mgr.IsConnect(m_BlueToothScan_ConnectAddress)) {
        MsgBox_SetEvent(501);
        Log("PopBlueTooth1 : 연결 성공" + m_BlueToothScan_ConnectName);
        mgr.SetActiveID(m_BlueToothScan_ConnectAddress);
        mgr.FindDevice(m_BlueToothScan_ConnectAddress);
        // Success ends through the same reset as failure. It clears the name and address, so the
        // log line and the manager calls that need them come first.
        Scan_Abandon();
    } else if (m_BlueToothScan_TimeCount > kPollMax) {
        MsgBox_SetEvent(504);
        Log("PopBlueTooth1 : 연결 실패" + m_BlueToothScan_ConnectName);
        Scan_Abandon();
    }
}

void PopBlueTooth1::Scan_Abandon() {
    m_BlueToothScan_ConnectName.clear();
    m_BlueToothScan_ConnectAddress.clear();
    m_BlueToothScan_ConnectUse = false;
    m_BlueToothScan_State = 0;
    m_BlueToothScan_Times = 0.0f;
    m_BlueToothScan_TimeCount = 0;
}

// With 5 results the buttons show and the largest top is 5 - 3 = 2; with 2 results they hide and
// it is -1.
void PopBlueTooth1::ScanView_SetSlider() {
    const int count = static_cast<int>(GolfDocment::m_SenInfo.m_ScanResult_SensorList.size());
    for (const Handle<GameObject>& button : m_ScanView_SliderBut) {
        SetShown(button, count > kRows);
    }
    m_ScanView_SelTop = 0;
    m_ScanView_SelNum = -1;
    m_ScanView_SelMax = count - kRows;
}

// Draws from slot 0 whatever the scroll position, so it fits only after ScanView_SetSlider has put
// the top back to 0.
void PopBlueTooth1::ScanView_SetTexts() {
    GolfSenInfo& info = GolfDocment::m_SenInfo;
    for (int i = 0; i < kRows; ++i) {
        const Handle<Text>& row = m_ScanView_Texts[static_cast<std::size_t>(i)];
        const GolfReturn* entry = info.ScanResult_SensorList_GetSlot(i);
        Text::SetText(row, entry != nullptr ? entry->m_Str1.value_or(" ") : std::string(" "));
        SetShown(row, entry != nullptr);
    }
}

// Redraws the rows from the shared results on each frame, so a handler only has to change the top
// or the choice for the list to follow.
void PopBlueTooth1::ScanView_Update() {
    GolfSenInfo& info = GolfDocment::m_SenInfo;
    for (int i = 0; i < kRows; ++i) {
        const Handle<Text>& row = m_ScanView_Texts[static_cast<std::size_t>(i)];
        const GolfReturn* entry = info.ScanResult_SensorList_GetSlot(m_ScanView_SelTop + i);
        Text::SetText(row, entry != nullptr ? entry->m_Str1.value_or(" ") : std::string(" "));
        SetShown(row, entry != nullptr);
    }
    // With entry 4 chosen and top 2 the marker goes on row 2, the last one; scrolled back to top 0
    // the difference is 4, off the list, and the marker hides while the choice is kept.
    const int visible = m_ScanView_SelNum - m_ScanView_SelTop;
    const bool shown = m_ScanView_SelNum >= 0 && visible >= 0 && visible < kRows;
    SetShown(m_ScanView_Select, shown);
    if (!shown) {
        return;
    }
    // The marker sits on its row.
    const Text* row = m_ScanView_Texts[static_cast<std::size_t>(visible)].get();
    RectTransform* marker = RectOf(m_ScanView_Select);
    if (row != nullptr && marker != nullptr) {
        if (const RectTransform* rowRect = RectTransform::Of(row->gameObject())) {
            const Vector2 at = marker->anchoredPosition();
            // Only y is taken from the row, so the marker keeps its own x. This lines up only
            // while marker and rows measure y from the same anchor.
            marker->setAnchoredPosition({at.x, rowRect->anchoredPosition().y});
        }
    }
}

void PopBlueTooth1::ButClick_ScanSliderButton(int step) {
    // With fewer results than rows the largest first-visible entry is below 0: the list then
    // stays at its first entry.
    m_ScanView_SelTop = std::max(0, std::min(m_ScanView_SelTop + step, m_ScanView_SelMax));
}

void PopBlueTooth1::ButClick_ScanListSelect(int row) {
    // Row 1 with top 2 chooses entry 3. This is stored before the manager check, so the marker
    // follows the touch even when there is no manager.
    m_ScanView_SelNum = row + m_ScanView_SelTop;
    GameDebug::Log("ButClick_ScanListSelect : Event ");
    BT_ManagerScript* mgr = Link();
    if (mgr == nullptr) {
        return;
    }
    // The old links and the active sensor are dropped before the entry is looked up, so an index
    // outside the list still disconnects.
    mgr->DisconnectAll();
    mgr->SetActiveID(std::nullopt);
    GameDebug::Log("ButClick_ScanListSelect : DisconnectAll ");
    const GolfReturn* entry = ScanView_SensorList_GetSlot(m_ScanView_SelNum);
    GameDebug::Log("ButClick_ScanListSelect : ScanView_SensorList_GetSlot ");
    if (entry == nullptr) {
        return;
    }
    const std::string name = entry->m_Str1.value_or("");
    const std::string address = entry->m_Str2.value_or("");
    GolfSenInfo& info = GolfDocment::m_SenInfo;
    // Clearing first makes the new choice replace the earlier sensor instead of joining it.
    info.m_BlueTooth_SensorList.clear();
    info.BlueTooth_SensorList_ADD(name, address);
    // A failed save is logged by the writer; the connection goes on with the registry in memory.
    info.BlueTooth_FileSave();
    GameDebug::Log("ButClick_ScanListSelect : BlueTooth_FileSave ");
    m_BlueToothScan_ConnectName = name;
    m_BlueToothScan_ConnectAddress = address;
    m_BlueToothScan_ConnectUse = true;
    // The list already holds the address, so the attempt goes straight to polling with no new
    // scan. The timer must start at zero, or time left from a scan would bring the first poll
    // forward.
    m_BlueToothScan_State = 4;
    m_BlueToothScan_Times = 0.0f;
    m_BlueToothScan_TimeCount = 0;
    mgr->Connect(address);
    GameDebug::Log("ButClick_ScanListSelect : BlueTooth Connect ");
    MsgBox_SetEvent(500);
    Text::SetText(m_ListView_SelName, name);
}

void PopBlueTooth1::ButClick_Scan(int soundType) {
    BT_ManagerScript* mgr = Link();
    if (mgr == nullptr) {
        return;
    }
    if (soundType == 1) {
        SoundManager::PlayButton(0);
    }
    Log("PopBlueTooth1 : Scan [ 버튼 ] ");
    mgr->DisconnectAll();
    mgr->SetActiveID(std::nullopt);
    m_ScanView_SelTop = 0;
    m_ScanView_SelNum = -1;
    m_ScanView_SelMax = 0;
    SetShown(m_ScanView_Select, false);
    ScanView_SetSlider();
    ScanView_SetTexts();
    // ScanView_SetSlider above still counted the old results, which are cleared only below, and
    // may have shown the buttons. They are hidden here until Scan_Stopped counts the new ones.
    for (const Handle<GameObject>& button : m_ScanView_SliderBut) {
        SetShown(button, false);
    }
    m_ScanView_SensorList.clear();
    GolfDocment::m_SenInfo.ScanResult_SensorList_Clear();
    m_BlueToothScan_ConnectName.clear();
    m_BlueToothScan_ConnectAddress.clear();
    // With this flag down, the coming Scan_Stopped refills the popup's own list and goes idle
    // instead of continuing a connection.
    m_BlueToothScan_ConnectUse = false;
    m_BlueToothScan_State = 1;
    m_BlueToothScan_Times = 0.0f;
    m_BlueToothScan_TimeCount = 0;
    MsgBox_SetEvent(200);
}

void PopBlueTooth1::ButClick_Add() {
    GolfSenInfo& info = GolfDocment::m_SenInfo;
    // One registered sensor is enough to refuse with 304. Past this test, an unset choice of -1
    // gives no entry and ends in 302.
    if (!info.m_BlueTooth_SensorList.empty()) {
        MsgBox_SetEvent(304);
        return;
    }
    const GolfReturn* entry = ScanView_SensorList_GetSlot(m_ScanView_SelNum);
    if (entry == nullptr) {
        MsgBox_SetEvent(302);
        return;
    }
    const std::string name = entry->m_Str1.value_or("");
    if (info.BlueTooth_SensorList_GetName(name) != nullptr) {
        MsgBox_SetEvent(303, name);
        return;
    }
    MsgBox_SetEvent(301, name);
    info.BlueTooth_SensorList_ADD(name, entry->m_Str2.value_or(""));
    info.BlueTooth_FileSave();
}

void PopBlueTooth1::ButClick_Exit() {
    // A press during either slide is ignored, so the slide-out can't be restarted and the panel
    // doesn't jump.
    if (m_AniUse) {
        return;
    }
    SoundManager::PlayButton(0);
    Ani_SetCome(false);
}

// Replaces the current message and restarts its clock. For 301 and name "A" the text is "A", a
// line break and the line; for 302 the name is ignored.
void PopBlueTooth1::MsgBox_SetEvent(int code, const std::string& name) {
    m_MsgBox_Type = code;
    m_MsgBox_TimeNum = 0.0f;
    m_MsgBox_TimeMax = MsgTimeMax(code);
    const std::string line = SensorLangString::Pop1_Message(code, Lang());
    Text::SetText(m_MsgBox_Text, NamedCode(code) ? name + "\n" + line : line);
    m_MsgBox_Show = true;
    SetShown(m_MsgBox_Mesh, true);
}

void PopBlueTooth1::MsgBox_Hide() {
    m_MsgBox_Show = false;
    m_MsgBox_TimeNum = 0.0f;
    SetShown(m_MsgBox_Mesh, false);
}

void PopBlueTooth1::MsgBox_Update(float timeMove) {
    if (!m_MsgBox_Show) {
        return;
    }
    m_MsgBox_TimeNum += timeMove;
    if (m_MsgBox_TimeNum > m_MsgBox_TimeMax) {
        MsgBox_Hide();
        return;
    }
    // Hidden during the first quarter of each second.
    const float second = m_MsgBox_TimeNum - std::floor(m_MsgBox_TimeNum);
    if (Text* text = m_MsgBox_Text.get()) {
        // At 2.1 s the fraction is 0.1 and the text is off; at 2.6 s it is on. Only the text
        // component is switched, so the message clock keeps running through the dark part.
        text->setEnabled(second >= 0.25f);
    }
}

// Restarts the clock and picks the end points through m_AniCome, so a call in the middle of a
// slide makes the panel jump to the new slide's start.
void PopBlueTooth1::Ani_SetCome(bool come) {
    m_AniUse = true;
    m_AniCome = come;
    m_AniTimes = 0.0f;
    SetShown(m_Mesh, true);
}

void PopBlueTooth1::Ani_Update(float timeMove) {
    if (!m_AniUse) {
        return;
    }
    m_AniTimes += timeMove;
    const Vector2 from = m_AniCome ? m_AniPos[1] : m_AniPos[0];
    const Vector2 to = m_AniCome ? m_AniPos[0] : m_AniPos[2];
    const bool done = m_AniTimes >= kAniTime;
    if (RectTransform* panel = RectOf(m_Mesh)) {
        // At 0.25 s of 0.5 s the ratio is 0.5 and the panel is halfway. A frame that reaches or
        // passes the end uses the target itself, so the panel stops exactly there.
        panel->setAnchoredPosition(done ? to : Vector2::Lerp(from, to, m_AniTimes / kAniTime));
    }
    if (!done) {
        return;
    }
    m_AniUse = false;
    // Only a finished slide-out closes the popup; a finished slide-in just leaves the panel at
    // rest.
    if (!m_AniCome) {
        Object::Destroy(gameObject());
        SceneManager::UnloadScene(kSceneName);
    }
}

// Returns null for -1, the value for no choice, and for an index past the end. The pointer leads
// into the vector, so it holds only until the list next changes.
const GolfReturn* PopBlueTooth1::ScanView_SensorList_GetSlot(int n) const {
    if (n < 0 || n >= static_cast<int>(m_ScanView_SensorList.size())) {
        return nullptr;
    }
    return &m_ScanView_SensorList[static_cast<std::size_t>(n)];
}

// A repeated name keeps its place and takes the newer address: adding "A" with "1", then "A" with
// "2", leaves one entry "A" with "2".
void PopBlueTooth1::ScanView_SensorList_ADD(const std::string& name, const std::string& address) {
    for (GolfReturn& entry : m_ScanView_SensorList) {
        if (entry.m_Str1 == name) {
            entry.m_Str2 = address;
            return;
        }
    }
    GolfReturn entry;
    entry.m_Str1 = name;
    entry.m_Str2 = address;
    m_ScanView_SensorList.push_back(std::move(entry));
}
