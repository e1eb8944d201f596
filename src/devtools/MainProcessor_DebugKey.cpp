/*
 * Runs the developer overlay: Update smooths the frame time and reads the page keys, and OnGUI
 * draws the frame, the base block and the page of the current type. The page type, the on/off
 * switch and the shot speed are shared values in GolfDocment, so keys and buttons change the same
 * state. Every change of type or switch also has to show or hide the drop-area lines, since those
 * are scene objects that do not vanish when drawing stops. Awake must run before the first
 * drawing, because the pages index its row lists directly.
 */
#include "devtools/MainProcessor_DebugKey.h"

#include "model/GolfDocment.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/widgets/GUI.h"
#include "platform/widgets/Text.h"

using _GolfLib::_COMPILE_VERSION;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;

namespace {

// Update and OnGUI both ask this first, so neither input nor drawing happens in that edition.
bool Formal() {
    return GolfDocment::gCompile.m_Compile_Version == _COMPILE_VERSION::FORMAL;
}

// "x, y, z" of a position as the base block writes it.
std::string BasePos(const Vector3& p) {
    // The comma and space are part of the number format, so the three parts need no separate
    // joining.
    return FormatNumber(p.x, "0.000, ") + FormatNumber(p.y, "0.000, ") + FormatNumber(p.z, "0.000");
}

}  // namespace

void MainProcessor_DebugKey::Awake() {
    // Clearing first keeps each list at exactly kRowCount rows if Awake runs again.
    m_List1.clear();
    m_List2.clear();
    for (int i = 0; i < kRowCount; ++i) {
        const float step = 22.0f * static_cast<float>(i);
        m_List1.emplace_back(10.0f, 20.0f + step, 300.0f, 20.0f);
        m_List2.emplace_back(10.0f, 170.0f + step, 300.0f, 20.0f);
    }
}

void MainProcessor_DebugKey::Update() {
    if (Formal()) {
        return;
    }
    if (GolfDocment::gPlay.m_ViewMode.load() == _VIEW_MODE::PLAY) {
        // Moves a tenth of the way to the newest frame time. From 0, two frames of 0.02 s give
        // 0.002 and then 0.0038, so the rate reads far too high at first and settles over some
        // dozens of frames. Unscaled time keeps the figure independent of a slowed or paused game
        // clock.
        m_DeltaTime += (Time::unscaledDeltaTime() - m_DeltaTime) * kSmoothing;
        Debug_Input();
    }
    if (Text* fps = m_ShowFPS_Text.get()) {
        fps->setText(RateText());
    }
}

void MainProcessor_DebugKey::OnGUI() {
    if (Formal()) {
        return;
    }
    Debug_Frame();
    // The frame above is drawn even while the overlay is off, so its F10 button can switch it on
    // again.
    if (GolfDocment::m_DebugKey_Show) {
        Debug_Base();
        DrawPage();
    }
}

void MainProcessor_DebugKey::Debug_Input() {
    // Both old values are read before either key is handled, so the decisions below rest on the
    // state at the start of the frame.
    const bool oldShow = GolfDocment::m_DebugKey_Show;
    const int oldType = GolfDocment::m_DebugKey_Type;
    if (Input::GetKeyDown(KeyCode::F10)) {
        GolfDocment::m_DebugKey_Show = !oldShow;
        DropLine_SetActive(!oldShow && oldType == kDropLineType);
    }
    if (Input::GetKeyDown(KeyCode::F9)) {
        // Type 10 goes to 0, and so does 11, which only the button can reach.
        GolfDocment::m_DebugKey_Type = oldType + 1 <= kKeyTypeMax ? oldType + 1 : 0;
        // An old type of 4 means that 5 has just been entered. The lines are rebuilt on each entry
        // to match the hole now in play; on any other step they are only hidden, not destroyed.
        if (oldType == kDropLineType - 1) {
            DropLine_CreateObject();
            DropLine_SetActive(true);
        } else {
            DropLine_SetActive(false);
        }
    }
}

void MainProcessor_DebugKey::Debug_Frame() {
    // References, so the buttons write straight to the shared values and the rest of this OnGUI
    // pass already sees the new page.
    int& type = GolfDocment::m_DebugKey_Type;
    bool& show = GolfDocment::m_DebugKey_Show;
    if (GUI::Button(Rect(346.0f, 10.0f, 58.0f, 60.0f), "F9")) {
        // Type 10 goes on to 11 here, and 11 returns to 0.
        type = type + 1 > kButtonTypeMax ? 0 : type + 1;
        if (type == kDropLineType) {
            DropLine_CreateObject();
            DropLine_SetActive(true);
        } else {
            DropLine_SetActive(false);
        }
    }
    if (GUI::Button(Rect(406.0f, 10.0f, 58.0f, 60.0f), "F10")) {
        const bool wasShown = show;
        show = !wasShown;
        // Lines appear only when the overlay comes on while their page is current; switching it
        // off hides them.
        DropLine_SetActive(type == kDropLineType && !wasShown);
    }
    // No bound here: the keyboard simulator clamps the speed on its next frame at address.
    if (GUI::Button(Rect(500.0f, 10.0f, 40.0f, 40.0f), "<<")) {
        GolfDocment::m_ShotKey_Speed -= 1.0f;
    }
    if (GUI::Button(Rect(540.0f, 10.0f, 40.0f, 40.0f), ">>")) {
        GolfDocment::m_ShotKey_Speed += 1.0f;
    }
    GUI::Box(Rect(600.0f, 10.0f, 120.0f, 40.0f), RateText());
}

std::string MainProcessor_DebugKey::RateText() const {
    // A smoothed time of 0.02 s gives "50 FPS".
    return FormatNumber(1.0f / m_DeltaTime, "00") + " FPS";
}

void MainProcessor_DebugKey::DrawPage() {
    switch (GolfDocment::m_DebugKey_Type) {
        case 1:
            Debug_Text01();
            break;
        case 2:
            Debug_Text02();
            break;
        case 3:
            Debug_Text03();
            break;
        case 5:
            Debug_Text05();
            break;
        case 7:
            Debug_Text07();
            break;
        case 8:
            Debug_Text08();
            break;
        case 9:
            Debug_Text09();
            break;
        case 10:
            Debug_Text10();
            break;
        case 11:
            Debug_Text11();
            break;
        // Types 0 and 6 end here too.
        default:
            break;  // the base block alone (page 4 is the sensor supervisor's)
    }
}

GUIStyle MainProcessor_DebugKey::PageStyle(int size, FontStyle weight, TextAnchor alignment,
                                           Color color) {
    GUIStyle style;
    style.fontSize = size;
    style.fontStyle = weight;
    style.alignment = alignment;
    style.textColor = color;
    style.richText = false;
    return style;
}

void MainProcessor_DebugKey::Row(const Rect& rect, const Rect& label, const std::string& text,
                                 const GUIStyle& style) {
    // The box is only a background. Its separate rectangle lets a caller indent the text without
    // moving the frame.
    GUI::Box(rect, " ");
    GUI::Label(label, text, style);
}

void MainProcessor_DebugKey::Debug_Base() {
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    const Camera* camera = Camera::main();
    const _GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    // One missing record drops the whole block, since the lines below read all three without
    // further checks.
    if (user == nullptr || camera == nullptr || hole == nullptr) {
        return;
    }
    const GUIStyle style =
        PageStyle(14, FontStyle::Bold, TextAnchor::UpperLeft, Color(1.0f, 0.0f, 0.0f, 1.0f));
    const std::string lines[] = {
        "[BASE] => Ball Pos [ " + BasePos(user->GetBallData().Move_GetPos()) + " ]",
        "[BASE] => Cam Pos [ " + BasePos(camera->transform()->position()) + " ]",
        "[BASE] => Hole Pos [ " + BasePos(hole->HoleCup_GetPos()) + " ]",
        "[SHOT] => Speed [ " + FormatNumber(GolfDocment::m_ShotKey_Speed, "0.000") + " ]",
        "[SHOT] =>  Angle Front [ " + FormatNumber(GolfDocment::m_ShotKey_AngleFront, " 0.00 ]") +
            " Angle Sied [ " + FormatNumber(GolfDocment::m_ShotKey_AngleSide, " 0.00 ]"),
        "[SHOT] =>  Spin Back [ " + FormatNumber(GolfDocment::m_ShotKey_SpinBack, " 0.00 ]") +
            " Spin Side [ " + FormatNumber(GolfDocment::m_ShotKey_SpinSide, " 0.00 ]"),
        "표시용 속도체크하기위한 => " + FormatNumber(GolfDocment::m_ShotKey_Speed1, "0.000"),
    };
    // Row 0 of m_List1 stays empty: the first text lands in row 1 at y = 42. The bound must match
    // the seven entries of lines.
    for (int row = 1; row <= 7; ++row) {
        GUI::Label(m_List1[static_cast<std::size_t>(row)], lines[row - 1], style);
    }
}
