/*
 * Shows a swing as a looping rise and fall, with arrows and marks picked by the class of each
 * half. Setup stores the choice and arms a short delay, Update counts it down, and StartSequence
 * turns the classes into array indices and starts the coroutine. Figures, arrows and marks share
 * one index scheme, so the path tables, ArrowIndex and the offsets of 5 and 10 must change
 * together. A new start goes through ReSetAni first, which ends the running loop and hides what it
 * showed.
 */
#include "hud/UnDownArrow2.h"

#include <algorithm>
#include <string>

#include "model/GolfDocment.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rect.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/GUI.h"

using _GolfLib::GolfDocment;

namespace {

// The position is the ArrowMove index, so the order must match the index arithmetic. A down swing
// of class -1 in approach mode gives 4 + 5 + 10 = 19, "AllArrow/AppDw_DwL/DM".
constexpr std::array<const char*, 22> kArrowPaths = {
    "SwingMan2",
    "AllArrow/Up_M/UM",
    "AllArrow/Up_UpL/UM",
    "AllArrow/Up_UpH/UM",
    "AllArrow/Up_DwL/UM",
    "AllArrow/Up_DwH/UM",
    "AllArrow/Dw_M/DM",
    "AllArrow/Dw_UpL/DM",
    "AllArrow/Dw_UpH/DM",
    "AllArrow/Dw_DwL/DM",
    "AllArrow/Dw_DwH/DM",
    "AllArrow/AppUp_M/UM",
    "AllArrow/AppUp_UpL/UM",
    "AllArrow/AppUp_UpH/UM",
    "AllArrow/AppUp_DwL/UM",
    "AllArrow/AppUp_DwH/UM",
    "AllArrow/AppDw_M/DM",
    "AllArrow/AppDw_UpL/DM",
    "AllArrow/AppDw_UpH/DM",
    "AllArrow/AppDw_DwL/DM",
    "AllArrow/AppDw_DwH/DM",
    "Ap_SwingMan",
};
// Same order as the first eleven arrow entries, so a full-swing arrow's index is also its mark's
// index.
constexpr std::array<const char*, 11> kMarkPaths = {
    "BG",
    "BG/UiMark_Up_M",
    "BG/UiMark_Up_UpL",
    "BG/UiMark_Up_UpH",
    "BG/UiMark_Up_DwL",
    "BG/UiMark_Up_DwH",
    "BG/UiMark_Dw_M",
    "BG/UiMark_Dw_UpL",
    "BG/UiMark_Dw_UpH",
    "BG/UiMark_Dw_DwL",
    "BG/UiMark_Dw_DwH",
};

void SetActive(const Handle<GameObject>& object, bool on) {
    if (GameObject* o = object.get()) {
        o->SetActive(on);
    }
}

// Stops the animator's playback, then plays "Idle" from its start.
void ToIdle(const Handle<Animator>& animator) {
    if (Animator* a = animator.get()) {
        a->StopPlayback();
        a->Play("Idle");
    }
}

void Trigger(const Handle<Animator>& animator, const char* trigger, float speed) {
    if (Animator* a = animator.get()) {
        a->SetTrigger(trigger);
        a->setSpeed(speed);
    }
}

}  // namespace

// Positive classes come before negative ones, as in the path tables: 0, 1, 2, -1, -2 become 1 to
// 5.
int UnDownArrow2::ArrowIndex(int swingClass) {
    switch (swingClass) {
        case 1:
            return 2;
        case 2:
            return 3;
        case -1:
            return 4;
        case -2:
            return 5;
        default:
            return 1;
    }
}

const char* UnDownArrow2::ArrowPath(int index) {
    return index >= 0 && index < static_cast<int>(kArrowPaths.size())
               ? kArrowPaths[static_cast<std::size_t>(index)]
               : "";
}

const char* UnDownArrow2::MarkPath(int index) {
    return index >= 0 && index < static_cast<int>(kMarkPaths.size())
               ? kMarkPaths[static_cast<std::size_t>(index)]
               : "";
}

void UnDownArrow2::Awake() {
    Transform* t = transform();
    for (std::size_t i = 0; i < ArrowMove.size(); ++i) {
        // A path that is not found leaves its handle untouched, and the helpers above skip empty
        // handles.
        if (Transform* found = t->Find(kArrowPaths[i])) {
            ArrowMove[i] = Handle<Animator>(found->gameObject()->GetComponent<Animator>());
        }
    }
    for (std::size_t i = 0; i < UiMark.size(); ++i) {
        if (Transform* found = t->Find(kMarkPaths[i])) {
            UiMark[i] = Handle<GameObject>(found->gameObject());
        }
    }
    auto object = [t](const char* path) {
        Transform* found = t->Find(path);
        return Handle<GameObject>(found != nullptr ? found->gameObject() : nullptr);
    };
    RedLine01 = object("SwingMan2/RedLine01");
    RedLine02 = object("Ap_SwingMan/RedLine02");
    AllArrow = object("AllArrow");
}

void UnDownArrow2::Setup(bool right, bool approach, int back, int down, float speed) {
    SetActive(m_MarkImage[0], right);
    SetActive(m_MarkImage[1], !right);
    // A negative x scale mirrors the model for a left-handed swing: (-0.95, 0.95, 0.95).
    const float x = right ? kMarkScale : -kMarkScale;
    for (const Handle<GameObject>& mesh : m_MarkMesh) {
        if (GameObject* m = mesh.get()) {
            m->transform()->setLocalScale({x, kMarkScale, kMarkScale});
        }
    }
    m_SwingAniSpeed = speed;
    m_SwingBack = back;
    m_SwingDown = down;
    m_RunApproach = approach;
    // Restarts the delay, so a second call within it replaces the stored values and still leads to
    // one start. A loop already running goes on until that start.
    m_EventTimes = 0.0f;
    m_EventCheck = true;
    // Both arrays have the same length, so one index serves both.
    for (std::size_t i = 0; i < m_AniMesh1.size(); ++i) {
        SetActive(m_AniMesh1[i], false);
        SetActive(m_AniMesh2[i], false);
    }
}

void UnDownArrow2::Update() {
    if (!m_EventCheck) {
        return;
    }
    // Unscaled time keeps the delay the same when the game's time scale changes.
    m_EventTimes += Time::unscaledDeltaTime();
    if (m_EventTimes > kStartDelay) {
        m_EventTimes = 0.0f;
        m_EventCheck = false;
        StartSequence();
    }
}

void UnDownArrow2::StartSequence() {
    const int back = ArrowIndex(m_SwingBack);
    // Down arrows follow the five back arrows. Back class 1 and down class -2 give 2 and 10, or 12
    // and 20 for an approach.
    const int down = ArrowIndex(m_SwingDown) + 5;
    // Must come before StopAndGo is overwritten: the old id is needed to stop the old loop, which
    // would otherwise run on beside the new one.
    ReSetAni();
    if (m_RunApproach) {
        StopAndGo = StartCoroutine(
            Appr_MoveArrow(back + 10, down + 10, kUpTime, kApproachDownTime, m_SwingAniSpeed));
    } else {
        StopAndGo = StartCoroutine(MoveArrow(back, down, kUpTime, kDownTime, m_SwingAniSpeed));
    }
}

void UnDownArrow2::ReSetAni() {
    // The id is used only while a sequence has marked itself as running.
    if (LiveAndDie) {
        StopCoroutine(StopAndGo);
    }
    ToIdle(ArrowMove[kFigure]);
    ToIdle(ArrowMove[kApproachFigure]);
    SetActive(RedLine01, false);
    SetActive(RedLine02, false);
    SetActive(AllArrow, false);
    // Starts at 1 because entry 0 is the background, which stays visible.
    for (std::size_t i = 1; i < UiMark.size(); ++i) {
        SetActive(UiMark[i], false);
    }
    LiveAndDie = false;
}

// Starts a rise from idle for both figure and arrow. An arrow index out of range skips the arrow,
// and the figure still moves.
void UnDownArrow2::HalfUp(int figure, int arrow, float speed) {
    const Handle<Animator>& man = ArrowMove[static_cast<std::size_t>(figure)];
    ToIdle(man);
    if (arrow >= 0 && arrow < static_cast<int>(ArrowMove.size())) {
        const Handle<Animator>& a = ArrowMove[static_cast<std::size_t>(arrow)];
        ToIdle(a);
        Trigger(a, "U_Mid_AE", speed);
    }
    Trigger(man, "SM_UP", speed);
}

// Only the arrow goes back to idle here; the figure keeps its state, so the fall follows on from
// the rise.
void UnDownArrow2::HalfDown(int figure, int arrow, float speed) {
    if (arrow >= 0 && arrow < static_cast<int>(ArrowMove.size())) {
        const Handle<Animator>& a = ArrowMove[static_cast<std::size_t>(arrow)];
        ToIdle(a);
        Trigger(a, "D_Mid_AE", speed);
    }
    Trigger(ArrowMove[static_cast<std::size_t>(figure)], "SM_Down", speed);
}

void UnDownArrow2::MoveUp(int arrow, float speed) {
    HalfUp(kFigure, arrow, speed);
}

void UnDownArrow2::MoveDown(int arrow, float speed) {
    HalfDown(kFigure, arrow, speed);
}

void UnDownArrow2::Appr_MoveUp(int arrow, float speed) {
    HalfUp(kApproachFigure, arrow, speed);
}

void UnDownArrow2::Appr_MoveDown(int arrow, float speed) {
    HalfDown(kApproachFigure, arrow, speed);
}

Routine UnDownArrow2::MoveArrow(int back, int down, float upTime, float downTime, float speed) {
    return Sequence(kFigure, back, down, upTime, downTime, speed);
}

Routine UnDownArrow2::Appr_MoveArrow(int back, int down, float upTime, float downTime,
                                     float speed) {
    return Sequence(kApproachFigure, back, down, upTime, downTime, speed);
}

// Shows the line, arrows and marks of one figure, then alternates rise and fall. The figure index
// alone decides between the full-swing and approach sets.
Routine UnDownArrow2::Sequence(int figure, int back, int down, float upTime, float downTime,
                               float speed) {
    const bool approach = figure == kApproachFigure;
    const Handle<GameObject>& line = approach ? RedLine02 : RedLine01;
    if (GameObject* l = line.get(); l != nullptr && !l->activeSelf()) {
        l->SetActive(true);
    }
    SetActive(AllArrow, true);
    // Approach arrows share the full-swing marks.
    const int offset = approach ? 10 : 0;
    const int backMark = back - offset;
    const int downMark = down - offset;
    // The lower bound of 1 keeps the background out of the marks. Approach arrows 12 and 20 light
    // marks 2 and 10.
    if (backMark >= 1 && backMark < static_cast<int>(UiMark.size())) {
        SetActive(UiMark[static_cast<std::size_t>(backMark)], true);
    }
    if (downMark >= 1 && downMark < static_cast<int>(UiMark.size())) {
        SetActive(UiMark[static_cast<std::size_t>(downMark)], true);
    }
    LiveAndDie = true;
    // Waits shrink as playback speeds up: at speed 2 a rise of 1.7 s waits 0.85 s. Zero or a
    // negative speed counts as 1, which keeps the division valid.
    const float s = speed > 0.0f ? speed : 1.0f;
    HalfUp(figure, back, speed);
    co_await WaitForSecondsRealtime{upTime / s};
    // The loop has no exit of its own; ReSetAni ends it through StopCoroutine.
    for (;;) {
        HalfDown(figure, down, speed);
        co_await WaitForSecondsRealtime{downTime / s};
        HalfUp(figure, back, speed);
        co_await WaitForSecondsRealtime{upTime / s};
    }
}

void UnDownArrow2::OnGUI() {
    if (GolfDocment::gCompile.m_Compile_Version == _GolfLib::_COMPILE_VERSION::FORMAL) {
        return;
    }
    constexpr float x = 20.0f;
    constexpr float y = 200.0f;
    constexpr float row = 44.0f;
    // Draws one row and runs the callback of a tapped button within the same call. The value text
    // was made before the tap, so the new value shows on the next pass.
    auto stepper = [&](float top, const char* caption, std::string value, auto&& onLess,
                       auto&& onMore) {
        GUI::Box({x, top, 120.0f, 40.0f}, caption);
        if (GUI::Button({x + 125.0f, top, 50.0f, 40.0f}, "<<")) {
            onLess();
        }
        GUI::Label({x + 180.0f, top, 60.0f, 40.0f}, value);
        if (GUI::Button({x + 245.0f, top, 50.0f, 40.0f}, ">>")) {
            onMore();
        }
    };
    // The class stops at -2 and 2. A running loop holds its own copies of the classes and speed,
    // so changes here show from the next start.
    stepper(
        y, "백 스윙", std::to_string(m_SwingBack),
        [this] { m_SwingBack = std::max(m_SwingBack - 1, -2); },
        [this] { m_SwingBack = std::min(m_SwingBack + 1, 2); });
    stepper(
        y + row, "다운 스윙", std::to_string(m_SwingDown),
        [this] { m_SwingDown = std::max(m_SwingDown - 1, -2); },
        [this] { m_SwingDown = std::min(m_SwingDown + 1, 2); });
    GUI::Box({x, y + 2 * row, 120.0f, 40.0f}, "어프로치");
    if (GUI::Button({x + 125.0f, y + 2 * row, 170.0f, 40.0f}, m_RunApproach ? "True" : "False")) {
        m_RunApproach = !m_RunApproach;
    }
    // Steps of 0.1 kept on the tenth, so repeated taps land on 0.1 and 3.0 exactly.
    auto speedStep = [this](int tenths) {
        // Adding 0.5 rounds to the nearest tenth before the step: 1.1 gives 11, one step up gives
        // 12, stored as 1.2. At 3.0 a further step gives 31, held at 30.
        const int now = static_cast<int>(m_SwingAniSpeed * 10.0f + 0.5f);
        m_SwingAniSpeed = static_cast<float>(std::clamp(now + tenths, 1, 30)) / 10.0f;
    };
    stepper(
        y + 3 * row, "에니 속도", FormatNumber(m_SwingAniSpeed, "0.0"),
        [&speedStep] { speedStep(-1); }, [&speedStep] { speedStep(1); });
    if (GUI::Button({x, y + 4 * row, 145.0f, 40.0f}, " PLAY ")) {
        // Drops a pending delayed start, which would otherwise restart the sequence shortly after
        // this one.
        m_EventCheck = false;
        StartSequence();
    }
    if (GUI::Button({x + 150.0f, y + 4 * row, 145.0f, 40.0f}, " 멈춤 ")) {
        ReSetAni();
    }
}
