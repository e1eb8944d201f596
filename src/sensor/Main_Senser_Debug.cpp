/*
 * Draws the developer pages about the sensor in immediate mode and exports recorded swing samples
 * to a text log. OnGUI leads to DrawMain, which draws the shared rows and then the page picked by
 * m_GuiView_Type. Most pages place rows by advancing m_GuiView_PosY, so DrawBase has to run first
 * to set the start height. The values come from global sensor data: triples and samples that must
 * belong together are copied under m_Lock, others are loaded singly. Pages 5 and 6 also send
 * commands to the sensor link, and page 2 starts the export.
 */
#include <array>
#include <chrono>
#include <cmath>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "model/GolfDocment.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/Time.h"
#include "platform/os/AppPaths.h"
#include "platform/os/LocalClock.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/SleepService.h"
#include "platform/widgets/GUI.h"
#include "sensor/BT_ManagerScript.h"
#include "sensor/Main_Senser.h"
#include "services/GameLogFile.h"
#include "services/GolfUtil.h"

using _GolfLib::_COMPILE_VERSION;
using _GolfLib::GolfDocment;
using _GolfLib::GolfSenData;
using _GolfLib::GolfUtil;

namespace {

constexpr int kPageCount = 10;         // pages 0 to 9; 9 is the base rows alone
constexpr int kOverlayType = 4;        // the developer overlay's page type of these pages
constexpr float kRowStep = 30.0f;      // px between rows
constexpr float kQueueRefresh = 0.5f;  // s between queue counts on page 6
constexpr auto kQueueResetPause = std::chrono::milliseconds(200);

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// A text from a sensor: drawn as it stands, up to its first NUL (versions come padded).
std::string PeerText(const std::optional<std::string>& text) {
    // An absent text becomes an empty one, so callers can join or compare the result without a
    // check of their own.
    if (!text) {
        return {};
    }
    // Without a NUL, find returns npos and substr keeps the whole text; "1.2" followed by two NULs
    // comes out as "1.2".
    return text->substr(0, text->find('\0'));
}

// z, x, y of a triple in `pattern`, joined by " , ".
std::string ZXY(const Vector3& v, const char* pattern) {
    // For v = (1, 2, 3) the numbers come out in the order 3, 1, 2. Nothing follows the last one,
    // so a caller that wants a closing separator adds it.
    return FormatNumber(v.z, pattern) + " , " + FormatNumber(v.x, pattern) + " , " +
           FormatNumber(v.y, pattern);
}

// "   [X] x   [Y] y   [Z] z" in "0.00".
std::string XYZParts(const Vector3& e) {
    return "   [X] " + FormatNumber(e.x, "0.00") + "   [Y] " + FormatNumber(e.y, "0.00") +
           "   [Z] " + FormatNumber(e.z, "0.00");
}

// Zero falls on the L side, since only a value above 0 gives R.
const char* Side(float v) {
    return v > 0.0f ? " R " : " L ";
}

GUIStyle CellStyle() {
    GUIStyle style;
    style.fontSize = 14;
    style.alignment = TextAnchor::MiddleCenter;
    // With rich text off, tags inside a name sent by a sensor are drawn as plain characters
    // instead of being interpreted.
    style.richText = false;
    return style;
}

}  // namespace

// The formal build leaves before anything is drawn, so the buttons of the pages, which act as soon
// as they are drawn and clicked, do not exist there either.
void Main_Senser::OnGUI() {
    if (GolfDocment::gCompile.m_Compile_Version == _COMPILE_VERSION::FORMAL) {
        return;
    }
    DrawMain();
}

void Main_Senser::DrawMain() {
    if (!GolfDocment::m_DebugKey_Show || GolfDocment::m_DebugKey_Type != kOverlayType) {
        return;
    }
    // The position is a member that rows only add to, so each pass has to start it over; DrawBase
    // then sets the height the pages really start from.
    m_GuiView_PosY = 180;
    DrawBase();
    // DrawBase may just have changed the page through its buttons, in which case the new page is
    // already drawn in this pass.
    switch (m_GuiView_Type) {
        case 0:
            DrawInfo0();
            break;
        case 1:
            DrawInfo1();
            break;
        case 2:
            DrawInfo2();
            break;
        case 3:
            DrawInfo3();
            break;
        case 4:
            DrawInfo4();
            break;
        case 5:
            DrawInfo5();
            break;
        case 6:
            DrawInfo6();
            break;
        case 7:
            DrawInfo7();
            break;
        case 8:
            DrawInfo8();
            break;
        default:
            break;  // the base rows alone
    }
}

namespace {

// The next row's rectangle: the running position moves down a row first.
Rect NextRow(int& posY, float x = 10.0f, float width = 400.0f) {
    // Moved before use: from 254 the first row lands at 284 and the second at 314. Boxes are 28 px
    // high, so 2 px stay free between rows.
    posY += static_cast<int>(kRowStep);
    return Rect(x, static_cast<float>(posY), width, 28.0f);
}

}  // namespace

void Main_Senser::DrawBase() {
    if (GUI::Button(Rect(10.0f, 180.0f, 48.0f, 28.0f), "<<")) {
        // Paging wraps at both ends: back from page 0 leads to 9, and forward from 9 leads to 0.
        m_GuiView_Type = m_GuiView_Type - 1 < 0 ? kPageCount - 1 : m_GuiView_Type - 1;
    }
    GUI::Box(Rect(60.0f, 180.0f, 218.0f, 28.0f), "View Type");
    if (GUI::Button(Rect(280.0f, 180.0f, 48.0f, 28.0f), ">>")) {
        m_GuiView_Type = m_GuiView_Type + 1 >= kPageCount ? 0 : m_GuiView_Type + 1;
    }
    const GolfSenData& data = GolfDocment::m_SenData;
    Vector3 next;
    {
        // Copying under the lock keeps x, y and z from one sample; the block ends before the
        // drawing, so the lock is held only for the copy.
        const std::lock_guard<std::mutex> lock(data.m_Lock);
        next = data.m_Next_PitchYawRoll;
    }
    GUI::Box(Rect(10.0f, 212.0f, 400.0f, 28.0f),
             "Quaternion " + FormatQuaternion(data.m_Next_Quaternion.Get(), " 0.0000 "));
    GUI::Box(Rect(10.0f, 244.0f, 400.0f, 28.0f), "XYZ : " + ZXY(next, "000.0000") + " , ");
    // The last shared row covers 244 to 272. Starting from 254, the first page row comes to 284,
    // 12 px below it.
    m_GuiView_PosY = 254;
}

void Main_Senser::DrawInfo0() {
    const GolfSenData& data = GolfDocment::m_SenData;
    // The four values are loaded one after the other, so a change in between can leave rows from
    // slightly different moments.
    GUI::Box(NextRow(m_GuiView_PosY), "Ready State : " + std::to_string(data.m_Ready_State.load()));
    GUI::Box(NextRow(m_GuiView_PosY), "Shot State : " + std::to_string(data.m_Shot_State.load()));
    GUI::Box(NextRow(m_GuiView_PosY),
             "Accuracy Type : " + std::to_string(data.m_BallHit_Accuracy.load()));
    GUI::Box(NextRow(m_GuiView_PosY),
             std::string("Hit Mode : ") + BoolText(data.m_BallHit_Mode.load()));
    // The switch is a developer setting: nothing is saved.
    auto& frontUse = GolfDocment::gOption.m_FrontUse;
    // The reference makes a click flip the global option itself. The label was built before the
    // click was known, so the new value shows from the next pass.
    if (GUI::Button(NextRow(m_GuiView_PosY), std::string("각도 고정 : ") + BoolText(frontUse))) {
        frontUse = !frontUse;
    }
}

// Compares the current pose with the one stored at ready in two ways: by subtracting the angle
// triples, and by the rotation that leads from one quaternion to the other.
void Main_Senser::DrawInfo1() {
    const GolfSenData& data = GolfDocment::m_SenData;
    const Quaternion r = data.m_Ready_Quaternion.Get();
    const Quaternion n = data.m_Next_Quaternion.Get();
    Vector3 next;
    {
        const std::lock_guard<std::mutex> lock(data.m_Lock);
        next = data.m_Next_PitchYawRoll;
    }
    // A plain difference can leave the signed range, for example 350 - 10 = 340, hence the pass
    // through Angle_ChangeSign, whose result page 4 labels as -180 to 180.
    const Vector3 delta = GolfUtil::Angle_ChangeSign(next - data.m_Ready_PitchYawRoll.Get());
    // Inverse(r) * n is the turn from the ready pose to the current one, seen in the axes of the
    // ready pose. Equal poses give the identity, so all three angles are 0.
    const Vector3 q = GolfUtil::Angle_ChangeSign((Quaternion::Inverse(r) * n).eulerAngles());
    // A quaternion and its negative describe the same rotation; dropping the sign measures the
    // shorter way round.
    const float dot = std::fabs(Quaternion::Dot(r, n));
    // For unit quaternions the dot is the cosine of half the angle: 0.5 gives 60 degrees from acos
    // and so 120. Rounding can lift the dot of equal poses just above 1, where acos yields NaN, so
    // values over 0.999999 count as 0; turns under about 0.16 degrees vanish with them.
    const float angle = dot > 0.999999f ? 0.0f : 2.0f * std::acos(dot) * 57.29578f;
    const float fa = delta.y + delta.z;
    GUI::Box(NextRow(m_GuiView_PosY), "Ready Info 차이");
    GUI::Box(NextRow(m_GuiView_PosY), "Angles : " + FormatNumber(angle, "000.000"));
    GUI::Box(NextRow(m_GuiView_PosY), "Quat Ang : " + ZXY(q, "000.000"));
    GUI::Box(NextRow(m_GuiView_PosY), "Euler Ang : " + ZXY(delta, "000.000"));
    GUI::Box(NextRow(m_GuiView_PosY),
             "Time Count : " + FormatNumber(data.m_Ready_CheckTimes.load(), "000.000"));
    // The letter carries the sign and the number only the size. Both angles are negated for the
    // letter, so q.z = 3.5 reads L with 03.50.
    GUI::Box(NextRow(m_GuiView_PosY), std::string("예상각도  ") + " [R/Q] " + Side(-q.z) +
                                          FormatNumber(std::fabs(q.z), "00.00") + " , " +
                                          " [F/A] " + Side(-fa) +
                                          FormatNumber(std::fabs(fa), "00.00"));
}

void Main_Senser::DrawInfo2() {
    const GolfSenData& data = GolfDocment::m_SenData;
    std::array<bool, GolfSenData::kReasonCount> miss{};
    {
        // The flags are copied together, and the lock must be gone before the button below: its
        // export locks the same std::mutex, which a thread may not lock twice.
        const std::lock_guard<std::mutex> lock(data.m_Lock);
        miss = data.m_MissShot;
    }
    if (GUI::Button(NextRow(m_GuiView_PosY), "File Log Save")) {
        FileButLogSave();
    }
    // The labels follow the index order of the flags, so label i describes miss[i]; reordering one
    // side alone would mislabel the rows.
    const char* const labels[] = {
        "Miss [ 페이스 60도 ] : ", "Miss [ 반대 스윙 ] : ", "Miss [ 클럽 UP ] : ",
        "Miss [ 타격 NO ] : ", "Miss [ 스윙범위 ] "};
    // The 5 is tied to the label list, and kReasonCount must not be smaller than it.
    for (std::size_t i = 0; i < 5; ++i) {
        GUI::Box(NextRow(m_GuiView_PosY), std::string(labels[i]) + BoolText(miss[i]));
    }
}

void Main_Senser::DrawInfo3() {
    const _GolfLib::GolfSenInfo& info = GolfDocment::m_SenInfo;
    // The manager is only tested for being there and never called, so the page can be drawn
    // without one; the other rows come from global data.
    GUI::Box(NextRow(m_GuiView_PosY), m_SenMgr.exists() ? "Sen Mgr : YES" : "Sen Mgr : NULL");
    GUI::Box(NextRow(m_GuiView_PosY),
             "자동접속 => 상태 : " + std::to_string(info.m_AutoConnect_State));
    GUI::Box(NextRow(m_GuiView_PosY),
             "자동접속 => 연결 횟수 : " + std::to_string(info.m_AutoConnect_Count));
    GUI::Box(NextRow(m_GuiView_PosY),
             "자동접속 => 시간 : " + FormatNumber(info.m_AutoConnect_TimeNum, "00.00"));
    GUI::Box(NextRow(m_GuiView_PosY),
             "자동접속 => 시간 횟수 : " + std::to_string(info.m_AutoConnect_TimeCount));
    GUI::Box(NextRow(m_GuiView_PosY), "자동접속 => 센서이름 : " + info.m_AutoConnect_Name);
    GUI::Box(NextRow(m_GuiView_PosY),
             "자동으로 끊어주는 타입 : " + std::to_string(GolfDocment::m_SenData.m_Log_Disconnect));
}

// Puts one raw quaternion through several axis orders side by side. It is copied once, so all rows
// and both columns describe the same sample.
void Main_Senser::DrawInfo4() {
    const GolfSenData& data = GolfDocment::m_SenData;
    Vector4 f;
    {
        const std::lock_guard<std::mutex> lock(data.m_Lock);
        f = data.m_SenVector4;
    }
    const Quaternion raw(f.x, f.y, f.z, f.w);
    // The axes move round in a circle and w stays: (1, 2, 3, w) becomes (2, 3, 1, w). Such a
    // cyclic shift keeps the handedness of the axes.
    const Quaternion q1(f.y, f.z, f.x, f.w);
    const Vector3 ang1 = q1.eulerAngles();
    // Brings 0 to 360 into the signed range: 350 becomes -10, while 180 itself stays 180.
    const Vector3 ang2(ang1.x > 180.0f ? ang1.x - 360.0f : ang1.x,
                       ang1.y > 180.0f ? ang1.y - 360.0f : ang1.y,
                       ang1.z > 180.0f ? ang1.z - 360.0f : ang1.z);
    GUI::Box(NextRow(m_GuiView_PosY), "센서에서 들어온값");
    GUI::Box(NextRow(m_GuiView_PosY), "XYZW  : " + FormatQuaternion(raw, " 0.0000 "));
    GUI::Box(NextRow(m_GuiView_PosY), "직접가공해서 출력 ");
    // Worked out before the next row moves the position, so the right column starts level with the
    // Quaternion row on the left.
    const int rightTop = m_GuiView_PosY + static_cast<int>(kRowStep);
    GUI::Box(NextRow(m_GuiView_PosY), "Quaternion : " + FormatQuaternion(q1, " 0.0000 "));
    GUI::Box(NextRow(m_GuiView_PosY), "Ang1 : " + FormatVector(ang1, " 000.00 "));
    GUI::Box(NextRow(m_GuiView_PosY), "Ang2 : " + FormatVector(ang2, " 000.00 "));
    GUI::Box(NextRow(m_GuiView_PosY),
             "업체함수 : " + FormatVector(GolfUtil::Angle_ChangePitchYawRoll(raw), " 000.00 "));
    const Vector3 e = raw.eulerAngles();
    // Only x and z trade places: (1, 2, 3, w) becomes (3, 2, 1, w). Unlike the cyclic shift above,
    // a single swap reverses the handedness of the axes.
    const Vector3 swapped = Quaternion(f.z, f.y, f.x, f.w).eulerAngles();
    const std::string right[] = {
        "쿼터의 값을 축 변환하지 않고 표시",
        "0 ~ 360 : " + XYZParts(e),
        "-180 ~ 180 : " + XYZParts(GolfUtil::Angle_ChangeSign(e)),
        "X,Z를 바꾸어서 표시",
        "0 ~ 360 : " + XYZParts(swapped),
        "-180 ~ 180 : " + XYZParts(GolfUtil::Angle_ChangeSign(swapped)),
    };
    // The count matches the six entries of `right`. The column begins at x 410, where the left
    // boxes, 400 px wide from x 10, end.
    for (int i = 0; i < 6; ++i) {
        GUI::Box(Rect(410.0f, static_cast<float>(rightTop) + kRowStep * static_cast<float>(i),
                      300.0f, 28.0f),
                 right[i]);
    }
}

void Main_Senser::DrawInfo5() {
    BT_ManagerScript* link = m_SenMgr.get();
    GUI::Box(NextRow(m_GuiView_PosY), "LED 테스트");
    // Three buttons share this row, so the position advances once and only its y is used; each
    // button is 100 px wide and starts where the one before ends.
    const Rect row = NextRow(m_GuiView_PosY);
    const bool on = GUI::Button(Rect(10.0f, row.y, 100.0f, 28.0f), "ON");
    const bool off = GUI::Button(Rect(110.0f, row.y, 100.0f, 28.0f), "OFF");
    const bool run = GUI::Button(Rect(210.0f, row.y, 100.0f, 28.0f), "RUN");
    // The null test comes first in each condition, so without a link the keys read as not pressed.
    const bool k1 = link != nullptr && link->PressKey1();
    const bool k2 = link != nullptr && link->PressKey2();
    const bool k3 = link != nullptr && link->PressKey3();
    GUI::Box(NextRow(m_GuiView_PosY), std::string("Key 1 : ") + BoolText(k1) + "    Key 2 : " +
                                          BoolText(k2) + "    Key 3 : " + BoolText(k3));
    const bool request = GUI::Button(NextRow(m_GuiView_PosY), "Request MotionData");
    const bool stop = GUI::Button(NextRow(m_GuiView_PosY), "Stop MotionData");
    // Checked only after the whole page is drawn: without a link the page keeps its layout and the
    // clicks are dropped.
    if (link == nullptr) {
        return;
    }
    if (on) {
        link->SetReadyLED_On();
    }
    if (off) {
        link->SetReadyLED_Off();
    }
    if (run) {
        link->RunningBall();
    }
    if (request) {
        link->RequestMotionData();
    }
    if (stop) {
        link->StopMotionData();
    }
}

void Main_Senser::DrawInfo6() {
    BT_ManagerScript* link = m_SenMgr.get();
    GUI::Box(NextRow(m_GuiView_PosY), "Thread Check");
    GUI::Box(NextRow(m_GuiView_PosY),
             "Count : " + std::to_string(GolfDocment::m_SenData.m_Thread_Count.load()) +
                 "    버퍼 수 : " + std::to_string(nCheck100_Count));
    // Time adds up only while this page is drawn, and the queue is counted once the sum exceeds
    // 0.5 s: at 0.2 s a pass, on every third pass. The row above is already drawn by then, so a
    // new count shows one pass later.
    fCheck100_Times += Time::deltaTime();
    if (fCheck100_Times > kQueueRefresh) {
        fCheck100_Times = 0.0f;
        nCheck100_Count = link != nullptr ? link->GetQuaternionCount() : 0;
    }
    // Shared by both buttons. The pause runs inside the draw call, so drawing waits 200 ms after a
    // reset; without a link there is neither a reset nor a pause.
    const auto reset = [link] {
        if (link != nullptr) {
            link->ReSetQueueClear();
            SleepService::Sleep(kQueueResetPause);
        }
    };
    if (GUI::Button(NextRow(m_GuiView_PosY), "센서 버퍼, 큐 초기화 버튼  ")) {
        reset();
    }
    GUI::Box(NextRow(m_GuiView_PosY),
             "버퍼 초기화 : Times : " + FormatNumber(m_MotionData_Times, "0.00") +
                 "    Count : " + std::to_string(m_MotionData_StopCount));
    // Dividing by 10000 turns ticks of 100 ns into milliseconds.
    const std::int64_t ms = LocalClock::Now().ticks / 10000;
    if (GUI::Button(NextRow(m_GuiView_PosY), "Ticks " + FormatNumber(ms, "0000000"))) {
        reset();
    }
}

void Main_Senser::DrawInfo7() {
    const GUIStyle style = CellStyle();
    // A cell is an empty box with the text laid over it as a label. The style is copied for each
    // cell, so a red one does not colour those after it.
    const auto cell = [&style](const Rect& rect, const std::string& text, const Color& color) {
        GUI::Box(rect, "");
        GUIStyle coloured = style;
        coloured.textColor = color;
        GUI::Label(rect, text, coloured);
    };
    constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
    constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
    const BT_ManagerScript* link = m_SenMgr.get();
    // The heights here are offsets from this one value; m_GuiView_PosY stays unchanged, as the
    // page does not use NextRow.
    const float y0 = static_cast<float>(m_GuiView_PosY);
    const std::optional<std::string> active =
        link != nullptr ? link->GetActiveID() : std::optional<std::string>();
    cell(Rect(10.0f, y0 + 30.0f, 386.0f, 28.0f),
         "센서 연결 수 : " + std::to_string(link != nullptr ? link->GetConnectedIDCount() : 0),
         kWhite);
    cell(Rect(10.0f, y0 + 60.0f, 386.0f, 28.0f), "센서 활성 : " + PeerText(active), kWhite);
    // Each row of the table asks the link about its address, so without a link the page ends after
    // the two header cells.
    if (link == nullptr) {
        return;
    }
    float y = y0 + 100.0f;
    for (const _GolfLib::GolfReturn& sensor : GolfDocment::m_SenInfo.m_BlueTooth_SensorList) {
        // The address is cut at its first NUL once, and this form serves as the key for the
        // connection, version and battery queries alike.
        const std::string address = PeerText(sensor.m_Str2);
        const bool connected = link->IsConnect(address);
        // The optional is tested before it is read, so with no active sensor every row shows N.
        const bool isActive = active && *active == address;
        const std::string version = PeerText(link->GetDeviceVersion(address));
        cell(Rect(10.0f, y, 186.0f, 28.0f), PeerText(sensor.m_Str1), kWhite);
        cell(Rect(200.0f, y, 76.0f, 28.0f), std::string("연결 ") + (connected ? "Y" : "N"),
             connected ? kRed : kWhite);
        cell(Rect(280.0f, y, 76.0f, 28.0f), std::string("활성 ") + (isActive ? "Y" : "N"),
             isActive ? kRed : kWhite);
        cell(Rect(360.0f, y, 76.0f, 28.0f), version.empty() ? "  " : version, kWhite);
        cell(Rect(440.0f, y, 86.0f, 28.0f),
             "배터리 " + std::to_string(link->GetBatteryGauge(address)), kWhite);
        y += kRowStep;
    }
}

void Main_Senser::DrawInfo8() {
    const GUIStyle style = CellStyle();
    const auto cell = [&style](const Rect& rect, const std::string& text) {
        GUI::Box(rect, "");
        GUI::Label(rect, text, style);
    };
    // Scan results are read from global data, so this page needs no link.
    const auto& results = GolfDocment::m_SenInfo.m_ScanResult_SensorList;
    const float y0 = static_cast<float>(m_GuiView_PosY);
    cell(Rect(10.0f, y0 + 30.0f, 386.0f, 28.0f),
         "스캔 결과 수 : " + std::to_string(results.size()));
    // Each result takes two stacked cells and so 60 px: with the position at 254 the first pair
    // lies at 324 and 354, the next at 384.
    float y = y0 + 70.0f;
    for (const _GolfLib::GolfReturn& result : results) {
        cell(Rect(10.0f, y, 186.0f, 28.0f), PeerText(result.m_Str1));
        cell(Rect(10.0f, y + 30.0f, 186.0f, 28.0f), PeerText(result.m_Str2));
        y += 60.0f;
    }
}

namespace {

constexpr const char* kLogFolder = "/storage/sdcard1/ShotData";
constexpr int kLogSamples = 2000;

// The triple's z, x, y, each in "000.0000" followed by " , ".
std::string LogTriple(const Vector3& v) {
    return FormatNumber(v.z, "000.0000") + " , " + FormatNumber(v.x, "000.0000") + " , " +
           FormatNumber(v.y, "000.0000") + " , ";
}

// Ending in a separator lets fields be chained directly; a log line therefore ends in one too.
std::string LogValue(float v) {
    return FormatNumber(v, "000.0000") + " , ";
}

}  // namespace

// Builds one comma-separated line in which labels stand as columns ahead of their values, so
// inserting a field shifts all later columns. n is the place within the export; the slot stored in
// the sample has its own column.
std::string Main_Senser::FileLogData(int n, const _GolfLib::GolfQuatData& s) {
    float fa = s.m_ReadyInfo_AngleNum.y + s.m_ReadyInfo_AngleNum.z;
    if (fa > 180.0f) {
        fa -= 180.0f;
    } else if (fa < -180.0f) {
        fa += 180.0f;
    }
    return FormatNumber(n, "0000") + " , " + "Slot, " + FormatNumber(s.m_Slot, "0000") + " , " +
           "Shot, " + FormatNumber(s.m_ShotNum, "0000") + " , " + "Ready Ang , " +
           LogTriple(s.m_Ready_PitchYawRoll) + "Ang , " + LogTriple(s.m_Next_PitchYawRoll) +
           "U/D , " + LogValue(s.m_Move_UpDown) + "M , " + LogValue(s.m_Move_Angle) + "M/P , " +
           LogTriple(s.m_Move_AngleNum) + "R/3D , " +
           FormatNumber(s.m_ReadyInfo_Angle, "000.0000") + "," + "R/Q , " +
           LogTriple(GolfUtil::Angle_ChangeSign(s.m_ReadyInfo_Quaternion.eulerAngles())) +
           "R/E , " + LogTriple(s.m_ReadyInfo_AngleNum) + "A/R , " + LogValue(s.m_Move_AngleRatio) +
           "F/A , " + LogValue(fa);
}

// Works in two stages: the samples are copied under the lock, then formatted and written without
// it, so slow file output does not hold up the worker.
void Main_Senser::FileButLogSave() {
    // Off a device, in the formal build or with no playing user the click ends here without a
    // file. The user is only tested, not written to the log.
    if (PlatformInfo::Kind() != PlatformKind::Device ||
        GolfDocment::gCompile.m_Compile_Version == _COMPILE_VERSION::FORMAL ||
        GolfDocment::gUser.UserData_GetPlayUser() == nullptr) {
        return;
    }
    // One consistent picture of the ring: the worker writes no sample meanwhile.
    std::vector<std::optional<_GolfLib::GolfQuatData>> samples;
    // Reserved ahead of the lock, so that adding samples does not reallocate the vector while the
    // worker waits.
    samples.reserve(kLogSamples);
    {
        const GolfSenData& data = GolfDocment::m_SenData;
        const std::lock_guard<std::mutex> lock(data.m_Lock);
        const int slot = data.m_Move_Slot.load();
        for (int n = 0; n < kLogSamples; ++n) {
            // The indexes run from slot - 2000 to slot - 1. With slot = 100 that starts at -1900,
            // which is why each one passes through Move_GetRangeSlot before the lookup.
            const _GolfLib::GolfQuatData* sample =
                data.Move_GetData(GolfSenData::Move_GetRangeSlot(slot + n - kLogSamples));
            // A place without a sample is kept as nullopt, so the index in the vector stays equal
            // to n.
            samples.push_back(sample != nullptr ? std::optional(*sample) : std::nullopt);
        }
    }
    const std::string folder = AppPaths::ResolveStorage(kLogFolder);
    _GameLib::GameLogFile file(
        _GameLib::GameLogFile::FileName(folder, "ButFileLog", LocalClock::Now()));
    file.WriteLine("[ VERSION ]");
    file.WriteLine("S/W , " + std::string(PlatformInfo::AppVersion()));
    file.WriteLine("\n\n");
    file.WriteLine("[ SENSOR ]");
    file.WriteLine("\n\n");
    for (int n = 0; n < kLogSamples; ++n) {
        // Empty places write no line but keep their number: if only sample 3 is absent, 0002 is
        // followed by 0004.
        if (const auto& sample = samples[static_cast<std::size_t>(n)]) {
            file.WriteLine(FileLogData(n, *sample));
        }
    }
    file.Close();
}

namespace {

// A fixed row of the test pages: a blank box at x 10 and the label at x 20.
void FixedRow(float y, const std::string& text) {
    GUIStyle style;
    style.fontSize = 14;
    style.alignment = TextAnchor::MiddleLeft;
    style.richText = false;
    GUI::Box(Rect(10.0f, y, 400.0f, 28.0f), " ");
    GUI::Label(Rect(20.0f, y, 400.0f, 28.0f), text, style);
}

}  // namespace

// Only reads global values and places its rows at fixed heights, so it depends neither on the
// manager nor on DrawBase having run.
void Main_Senser::TestCode01() {
    const _GolfLib::GolfSenInfo& info = GolfDocment::m_SenInfo;
    FixedRow(130.0f, "[ 블루투스 ReSet 정보 ]");
    FixedRow(160.0f, std::string("리셋 상태 :  ") + BoolText(info.m_BlueToothReSet_Use));
    FixedRow(190.0f, "리셋 단계 : [ " + std::to_string(info.m_BlueToothReSet_State) + " ]  , ");
    FixedRow(220.0f, "리셋 시간 :  " + FormatNumber(info.m_BlueToothReSet_Times, "0.00"));
    FixedRow(260.0f, "[ 자동 접속 정보 ]");
    FixedRow(290.0f, "자동 횟수 :  " + std::to_string(info.m_AutoConnect_Count));
    FixedRow(330.0f, "자동 횟수 :  " + std::to_string(info.m_AutoConnect_Count));
}

void Main_Senser::TestCode02() {
    const GolfSenData& data = GolfDocment::m_SenData;
    const Vector3 ready = data.m_Ready_PitchYawRoll.Get();
    const float a = GolfUtil::ClubHeadAngle01(ready.x, ready.y, ready.z);
    // Stays 0 when the current slot holds no sample; the last row then shows the negated ready
    // angle.
    float b = 0.0f;
    {
        // Slot and sample are read under one lock, and the pointer does not leave the block,
        // because the worker may write to the record again once the lock is released.
        const std::lock_guard<std::mutex> lock(data.m_Lock);
        if (const _GolfLib::GolfQuatData* sample = data.Move_GetData(data.m_Move_Slot.load())) {
            const Vector3 e = sample->m_Next_PitchYawRoll;
            b = GolfUtil::ClubHeadAngle01(e.x, e.y, e.z);
        }
    }
    FixedRow(130.0f, "[ 테스트 클럽 해드 ]");
    FixedRow(160.0f, "레디 해드 :  " + FormatNumber(a, "0.00"));
    FixedRow(190.0f, "이동 해드 :  " + FormatNumber(b, "0.00"));
    FixedRow(220.0f, "차이 해드 :  " + FormatNumber(b - a, "0.00"));
}
