/*
 * Draws the numbered overlay pages: player, ball, course, country, camera, quality, level, putting
 * log and resolution. Each page fetches its records anew from GolfDocment on every pass and
 * returns early when one it needs is missing, so nothing is kept between passes. Most rows go
 * through Row, a box with a label over it. Several pages also change the game: their buttons
 * report a click from within the drawing call, and the new value is written at once to shared,
 * rendering or screen settings.
 */
#include <array>
#include <cmath>
#include <mutex>

#include "devtools/MainProcessor_DebugKey.h"
#include "model/GolfDocment.h"
#include "model/GolfEnumName.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/Transform.h"
#include "platform/os/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/widgets/GUI.h"
#include "play/GolfAreaName.h"
#include "services/GolfUtil.h"

using _GolfLib::_BALL_STATE;
using _GolfLib::_BALL_STATE_MOVE;
using _GolfLib::_GOLF_AREA;
using _GolfLib::_GOLF_CLUB;
using _GolfLib::_GOLF_LEVEL;
using _GolfLib::EnumName;
using _GolfLib::GolfBall;
using _GolfLib::GolfDocment;
using _GolfLib::GolfHole;
using _GolfLib::GolfUser;
using _GolfLib::GolfUtil;

namespace {

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr float kRowStep = 30.0f;  // px between stacked rows
constexpr float kPageTop = 170.0f;

// Streaming or converting a bool would give 1 or 0; the pages show words.
const char* BoolText(bool value) {
    return value ? "True" : "False";
}

std::string ShadowName(ShadowQuality quality) {
    switch (quality) {
        case ShadowQuality::Disable:
            return "Disable";
        case ShadowQuality::HardOnly:
            return "HardOnly";
        case ShadowQuality::All:
            return "All";
    }
    // A value outside the three known ones is shown as its number instead of being hidden.
    return std::to_string(static_cast<int>(quality));
}

// Can be null, and the pages test it before use.
GolfUser* PlayUser() {
    return GolfDocment::gUser.UserData_GetPlayUser();
}

GolfHole* SelectHole() {
    return GolfDocment::gCourse.CourseData_GetSelectHole();
}

// y of stacked row i from the page top.
float RowY(int i) {
    // Row 0 is at y = 170 and row 12 at 170 + 30 * 12 = 530.
    return kPageTop + kRowStep * static_cast<float>(i);
}

// The smallest deviation from a right angle between the cup-to-shot and cup-to-ball directions
// on the ground seen so far, with the ball's ground distance from the cup at that moment.
void MeasureHoleCross(const GolfHole& hole, const GolfBall& ball) {
    const Vector3 c = hole.HoleCup_GetAverage();
    const Vector3 s = ball.Shot_GetPos();
    const Vector3 m = ball.Move_GetPos();
    // Both directions start at the cup's average position and ignore height, so a slope does not
    // change the angle.
    const Vector3 a = Vector3(s.x - c.x, 0.0f, s.z - c.z).normalized();
    const Vector3 b = Vector3(m.x - c.x, 0.0f, m.z - c.z).normalized();
    // Angle answers 0 for a vector without length, so a degenerate pair reads as 90.
    const float angle = std::fabs(Vector3::Angle(a, b) - 90.0f);
    _GolfLib::GolfShot& shot = GolfDocment::gShotData;
    // Keeps a running minimum in the shared shot record. Angles of 70, 85 and 100 degrees deviate
    // by 20, 5 and 10: the second replaces the first, the third is ignored, and the stored
    // distance stays that of the second. This code only lowers the value, so a new measurement
    // needs it set high again beforehand.
    if (angle < shot.m_HoleCross_Angle) {
        shot.m_HoleCross_Angle = angle;
        shot.m_HoleCross_Dist = GolfUtil::Distance3D_XZ(c, m);
    }
}

}  // namespace

void MainProcessor_DebugKey::Debug_Text01() {
    const GolfUser* user = PlayUser();
    if (user == nullptr) {
        return;
    }
    const GUIStyle style = PageStyle(14, FontStyle::Normal, TextAnchor::MiddleLeft, kWhite);
    // The loop below uses a fixed count, so a line added here needs its bound raised too.
    const std::string lines[] = {
        "[ 플레이어 정보 ]",
        "번호  : " + std::to_string(user->GetSlot()),
        "이름  : " + user->LogIn_NickName,
        "난이도 : " + EnumName(static_cast<_GOLF_LEVEL>(user->m_Level.load())),
    };
    for (int i = 0; i < 4; ++i) {
        const Rect rect(10.0f, RowY(i), 300.0f, 28.0f);
        Row(rect, Rect(20.0f, rect.y, rect.width, rect.height), lines[i], style);
    }
}

void MainProcessor_DebugKey::Debug_Text02() {
    GolfUser* user = PlayUser();
    const GolfHole* hole = SelectHole();
    if (user == nullptr || hole == nullptr) {
        return;
    }
    const GolfBall& ball = user->GetBallData();
    const GUIStyle style = PageStyle(14, FontStyle::Bold, TextAnchor::MiddleLeft, kWhite);
    // The measurement is made by this page itself, so it advances only in passes that draw the
    // page while the ball moves. It runs before the lines are built, which lets them show the
    // updated minimum in the same pass.
    if (ball.GetState() == static_cast<int>(_BALL_STATE::MOVE)) {
        MeasureHoleCross(*hole, ball);
    }
    const _GolfLib::GolfShot& shot = GolfDocment::gShotData;
    const std::string lines[] = {
        "[ Ball 정보 ]",
        "STATE : " + EnumName(static_cast<_BALL_STATE>(ball.GetState())),
        "STATE : " + EnumName(static_cast<_BALL_STATE_MOVE>(ball.GetStateMove())),
        "CLUB : " + EnumName(static_cast<_GOLF_CLUB>(ball.GetClub())),
        "AREA : " + EnumName(static_cast<_GOLF_AREA>(ball.Move_GetArea())),
        "Shot Pos : " + FormatVector(ball.Shot_GetPos(), "0.000"),
        "Move Pos : " + FormatVector(ball.Move_GetPos(), "0.000"),
        "Stop Pos : " + FormatVector(ball.Stop_GetPos(), "0.000"),
        "Carry Dist : " + FormatNumber(ball.m_Carry_Dist, "0.000"),
        "Carry Pos : " + FormatVector(ball.m_Carry_Pos, "0.000"),
        "홀컵 수직 각도 : " + FormatNumber(shot.m_HoleCross_Angle, "0.00"),
        "홀컵 수직 거리 : " + FormatNumber(shot.m_HoleCross_Dist, "0.00"),
        "최종 물리 속도 : " + FormatNumber(shot.m_SpeedEx_Velocity, "0.00"),
    };
    // Must equal the number of entries in lines; the last row starts at y = 530.
    for (int i = 0; i < 13; ++i) {
        const Rect rect(10.0f, RowY(i), 300.0f, 28.0f);
        Row(rect, Rect(20.0f, rect.y, rect.width, rect.height), lines[i], style);
    }
}

void MainProcessor_DebugKey::Debug_Text03() {
    const GUIStyle style = PageStyle(14, FontStyle::Bold, TextAnchor::UpperLeft, kYellow);
    const _GolfLib::GolfCourseMgr& course = GolfDocment::gCourse;
    const GolfHole* hole = SelectHole();
    const GolfUser* user = PlayUser();
    // Uses the rows made in Awake, 22 px apart, and draws no box behind the text.
    const auto label = [&](int row, const std::string& text) {
        GUI::Label(m_List2[static_cast<std::size_t>(row)], text, style);
    };
    label(0, "[ Course Info ]");
    label(1, "Course Name  : ");
    label(2, "Course Num  : " + std::to_string(course.Course_GetSelect()));
    // The selected hole counts from 0 and is shown from 1, so index 0 reads as hole 1.
    label(3, "Hole Num  : " + std::to_string(course.Hole_GetSelect() + 1));
    // Without a selected hole the par reads -1, and the rows up to 6 are still drawn.
    label(4, "Hole Par  : " + std::to_string(hole != nullptr ? hole->Hole_GetPar() : -1));
    label(5, "Hole Play Cnt : " + std::to_string(course.HolePlay_GetCount()));
    label(6, "Hole Paly Max : " + std::to_string(course.HolePlay_GetMax()));
    if (hole == nullptr) {
        return;
    }
    label(7, "Hole Cup Pos : " + FormatVector(hole->HoleCup_GetPos(), "000.00"));
    label(8, "Hole Ave Pos : " + FormatVector(hole->HoleCup_GetAverage(), "000.00"));
    // The page fills in stages: rows 7 and 8 need only the hole, while 9 and 10 also need a player
    // for the ball position.
    if (user == nullptr) {
        return;
    }
    const Vector3 ball = user->GetBallData().Move_GetPos();
    const Vector3 cup = hole->HoleCup_GetPos();
    // Row 9 includes the height difference between ball and cup; row 10 measures on the ground
    // plane.
    label(9, "Hole Dist 3D: " + FormatNumber(GolfUtil::Distance3D(ball, cup), "000.00"));
    label(10, "Hole Dist 2D: " + FormatNumber(GolfUtil::Distance3D_XZ(ball, cup), "000.00"));
}

// This page shares its type with the drop-area lines, which are scene objects and are not drawn
// here. It reads only the compile settings, so it needs neither player nor hole.
void MainProcessor_DebugKey::Debug_Text05() {
    const GUIStyle style = PageStyle(16, FontStyle::Normal, TextAnchor::MiddleCenter, kWhite);
    const _GolfLib::GolfCompile& compile = GolfDocment::gCompile;
    const std::string lines[] = {
        "[ IOS 국가정보 ]",
        "국가코드 : " + compile.m_Compile_CountryCode,
        "회사 : " + EnumName(compile.m_Compile_Company),
        "언어 : " + EnumName(compile.m_Compile_Language),
    };
    for (int i = 0; i < 4; ++i) {
        const Rect rect(10.0f, RowY(i), 200.0f, 28.0f);
        // Box and label share one rectangle because the text is centred and needs no indent.
        Row(rect, rect, lines[i], style);
    }
}

void MainProcessor_DebugKey::Debug_Text07() {
    const GUIStyle style = PageStyle(14, FontStyle::Normal, TextAnchor::MiddleLeft, kWhite);
    // The text rectangle sits 10 px to the right of its background, which gives the left-aligned
    // text a margin.
    const auto back = [](int i) { return Rect(10.0f, RowY(i), 200.0f, 28.0f); };
    const auto text = [](int i) { return Rect(20.0f, RowY(i), 200.0f, 28.0f); };
    Row(back(0), text(0), "[ 카메라 정보 ]", style);
    _GolfLib::GolfObjectMgr& objects = GolfDocment::gObjectMgr;
    const GolfUser* user = PlayUser();
    // This is the object manager's main camera, not the Camera::main that the base block uses, so
    // one may be missing while the other exists.
    const Camera* camera = objects.m_CamMain.get();
    // The title is already drawn at this point, so a page without its records shows the title
    // alone.
    if (GolfDocment::gCourse.CourseData_GetSelect() == nullptr || SelectHole() == nullptr ||
        user == nullptr || camera == nullptr) {
        return;
    }
    if (GUI::Button(back(1), " ")) {
        // Alternates between 0 and 1: from 0, 0 + 1 is below 2 and gives 1; from 1, 1 + 1 reaches
        // 2 and gives 0. A further view type would need a higher bound.
        objects.m_CamViewType = objects.m_CamViewType + 1 >= 2 ? 0 : objects.m_CamViewType + 1;
    }
    GUI::Label(text(1), "카메라 타입 :  " + FormatNumber(objects.m_CamViewType, "0"), style);
    if (GUI::Button(back(2), " ")) {
        // State and time go back to zero along with the flag, so the intro starts from its
        // beginning rather than from where an earlier run stopped.
        objects.m_Cam_IntroUse = true;
        objects.m_Cam_IntroState = 0;
        objects.m_Cam_IntroTimes = 0.0f;
    }
    // The button above has a blank caption and serves as the background. The label is drawn after
    // it, so it lies on top and already shows the value a click has just set.
    GUI::Label(text(2), std::string("인트로 :  ") + BoolText(objects.m_Cam_IntroUse), style);
    const GolfBall& ball = user->GetBallData();
    const Vector3 eye = camera->transform()->position();
    const Vector3 at = ball.Move_GetPos();
    const std::string lines[] = {
        "바운드 횟수 :  " + FormatNumber(ball.m_BoundCount2, "0"),
        "바운드 시간 :  " + FormatNumber(ball.m_BoundTimes2, "0.00"),
        "볼과 평면 거리 :  " + FormatNumber(GolfUtil::Distance3D_XZ(eye, at), "0.00"),
        "볼과 높이 거리 :  " + FormatNumber(eye.y - at.y, "0.00"),
        "캐리 거리 :  " + FormatNumber(ball.m_Carry_Dist, "0.00"),
    };
    for (int i = 0; i < 5; ++i) {
        // Rows 0 to 2 hold the title and the two buttons, so these lines start at row 3.
        Row(back(3 + i), text(3 + i), lines[i], style);
    }
}

void MainProcessor_DebugKey::Debug_Text08() {
    const GUIStyle style = PageStyle(14, FontStyle::Normal, TextAnchor::MiddleCenter, kWhite);
    // Rows here are 48 px high and 50 px apart, so row 4 starts at 170 + 200 = 370.
    const auto rect = [](int i) { return Rect(10.0f, kPageTop + 50.0f * i, 200.0f, 48.0f); };
    Row(rect(0), rect(0), "[ 퀄리티 ]", style);
    if (GUI::Button(rect(1), std::string("FOG : ") + BoolText(RenderSettings::fog()), style)) {
        // The quality buttons change the render settings themselves, so a choice stays in force
        // after the page is left.
        RenderSettings::setFog(!RenderSettings::fog());
    }
    Row(rect(2), rect(2), "Level : " + std::to_string(QualitySettings::qualityLevel()), style);
    // Read once, so the caption and the step taken on a click start from the same value.
    const int samples = QualitySettings::antiAliasing();
    if (GUI::Button(rect(3), "AntiAliasing : " + std::to_string(samples), style)) {
        // Steps 0, 2, 4, 8 and back to 0. Any other count also goes to 0, which brings it back
        // into the cycle.
        QualitySettings::setAntiAliasing(samples == 0   ? 2
                                         : samples == 2 ? 4
                                         : samples == 4 ? 8
                                                        : 0);
    }
    const ShadowQuality shadows = QualitySettings::shadows();
    if (GUI::Button(rect(4), "Shadows : " + ShadowName(shadows), style)) {
        // Steps from Disable to HardOnly to All and round again; an unknown value falls to
        // Disable.
        QualitySettings::setShadows(shadows == ShadowQuality::Disable    ? ShadowQuality::HardOnly
                                    : shadows == ShadowQuality::HardOnly ? ShadowQuality::All
                                                                         : ShadowQuality::Disable);
    }
}

void MainProcessor_DebugKey::Debug_Text09() {
    const GUIStyle style = PageStyle(14, FontStyle::Normal, TextAnchor::MiddleLeft, kWhite);
    Row(Rect(10.0f, kPageTop, 200.0f, 28.0f), Rect(20.0f, kPageTop, 200.0f, 28.0f), "[ 난이도 ]",
        style);
    GolfUser* user = PlayUser();
    if (user == nullptr) {
        return;
    }
    // The level is atomic and is loaded once, so the button's caption and the switch below work
    // from the same value.
    const int level = user->m_Level.load();
    // A running y from here on, since the blocks have extra gaps: the level button is at 200, the
    // club at 230, the three level rows at 270 to 330 and the angle rows at 370 to 460.
    float y = kPageTop + kRowStep;
    if (GUI::Button(Rect(10.0f, y, 200.0f, 28.0f),
                    "난이도 : " + EnumName(static_cast<_GOLF_LEVEL>(level)), style)) {
        // A click moves LOW to AMA, AMA to PRO and PRO back to LOW. The caption was made from the
        // old level, so the new name appears on the next pass.
        switch (static_cast<_GOLF_LEVEL>(level)) {
            case _GOLF_LEVEL::LOW:
                user->m_Level = static_cast<int>(_GOLF_LEVEL::AMA);
                break;
            case _GOLF_LEVEL::AMA:
                user->m_Level = static_cast<int>(_GOLF_LEVEL::PRO);
                break;
            case _GOLF_LEVEL::PRO:
                user->m_Level = static_cast<int>(_GOLF_LEVEL::LOW);
                break;
            default:
                break;  // MAX and any other value stay
        }
    }
    y += kRowStep;
    Row(Rect(10.0f, y, 200.0f, 28.0f), Rect(20.0f, y, 200.0f, 28.0f),
        "클럽   : " + EnumName(static_cast<_GOLF_CLUB>(user->GetBallData().GetClub())), style);
    const char* const levels[] = {"초보 : ", "중급 : ", "상급 : "};
    y += 10.0f;
    for (std::size_t k = 0; k < 3; ++k) {
        y += kRowStep;
        Row(Rect(10.0f, y, 60.0f, 28.0f), Rect(20.0f, y, 60.0f, 28.0f), levels[k], style);
        // Index k picks the same level in all three arrays, so their order must match the captions
        // in levels. The values are loaded one by one and may come from different moments.
        const std::pair<const char*, float> cells[] = {
            {"속도 : ", GolfDocment::m_TestLevel_Speed[k].load()},
            {"각도 : ", GolfDocment::m_TestLevel_Side[k].load()},
            {"스핀 : ", GolfDocment::m_TestLevel_Spin[k].load()},
        };
        for (int c = 0; c < 3; ++c) {
            // Cells start at x = 80, 200 and 320, which leaves 10 px between them.
            const float x = 80.0f + 120.0f * static_cast<float>(c);
            Row(Rect(x, y, 110.0f, 28.0f), Rect(x + 10.0f, y, 110.0f, 28.0f),
                cells[c].first + FormatNumber(cells[c].second, "0.00"), style);
        }
    }
    std::array<float, 20> line{};
    std::array<float, 20> top{};
    {
        // Both arrays are copied under one lock, so they belong to the same moment. The inner
        // block ends the lock before any drawing, which keeps the holding time short for whoever
        // else needs the record.
        const std::lock_guard<std::mutex> lock(GolfDocment::m_SenData.m_Lock);
        line = GolfDocment::m_SenData.m_LineAngle;
        top = GolfDocment::m_SenData.m_LineAngleTop;
    }
    y += 10.0f;
    for (int i = 0; i < 4; ++i) {
        y += kRowStep;
        // Shown in reverse: rows 0 to 3 read entries 8, 7, 6 and 5. The number in brackets is the
        // row, not the array index.
        const std::size_t e = static_cast<std::size_t>(8 - i);
        Row(Rect(10.0f, y, 170.0f, 28.0f), Rect(20.0f, y, 170.0f, 28.0f),
            "L/A  [" + std::to_string(i) + "]  " + FormatNumber(line[e], "0.00"), style);
        Row(Rect(210.0f, y, 170.0f, 28.0f), Rect(220.0f, y, 170.0f, 28.0f),
            "L/A/T  [" + std::to_string(i) + "]  " + FormatNumber(top[e], "0.00"), style);
    }
}

void MainProcessor_DebugKey::Debug_Text10() {
    const GUIStyle style = PageStyle(14, FontStyle::Normal, TextAnchor::MiddleLeft, kWhite);
    Row(Rect(10.0f, kPageTop, 200.0f, 28.0f), Rect(20.0f, kPageTop, 200.0f, 28.0f),
        "[ 퍼팅볼속도 ]", style);
    // The player only decides whether the log appears; the texts themselves come from the options.
    if (PlayUser() == nullptr) {
        return;
    }
    for (int i = 0; i < 10; ++i) {
        // The first log row is at 180 + 30 = 210, which leaves a wider gap under the title than on
        // the other pages.
        const float y = 180.0f + kRowStep * static_cast<float>(i + 1);
        // Reads entries 0 to 9, so m_LogText1 must hold at least ten.
        Row(Rect(10.0f, y, 400.0f, 28.0f), Rect(20.0f, y, 400.0f, 28.0f),
            GolfDocment::gOption.m_LogText1[static_cast<std::size_t>(i)], style);
    }
}

void MainProcessor_DebugKey::Debug_Text11() {
    const GUIStyle style = PageStyle(18, FontStyle::Normal, TextAnchor::MiddleCenter, kWhite);
    const Rect header(10.0f, 170.0f, 200.0f, 48.0f);
    Row(header, header, "[ 해상도 정보 ]", style);
    const Rect now(10.0f, 220.0f, 200.0f, 48.0f);
    // Made before the buttons are handled, so a newly chosen size can show here on a later pass at
    // the earliest.
    Row(now, now,
        "현재 : " + std::to_string(Screen::Width()) + " X " + std::to_string(Screen::Height()),
        style);
    struct Choice {
        float x;
        float y;
        const char* caption;
        int width;
        int height;
    };
    // The size has to agree with the caption by hand, as nothing computes one from the other: 1560
    // / 720 and 19.5 / 9 are both about 2.17. Five entries keep a height of 720 or 800 and vary
    // the shape; the first is 960 high.
    const Choice choices[] = {
        {10.0f, 280.0f, "4 : 3", 1280, 960},   {10.0f, 330.0f, "16 : 10", 1280, 800},
        {10.0f, 380.0f, "16 : 9", 1280, 720},  {230.0f, 280.0f, "19.5 : 9", 1560, 720},
        {230.0f, 330.0f, "18 : 9", 1440, 720}, {230.0f, 380.0f, "18.5 : 9", 1480, 720},
    };
    for (const Choice& c : choices) {
        const Rect rect(c.x, c.y, 200.0f, 48.0f);
        // Drawn before the button so that it lies behind the caption, which uses the page's own
        // text style.
        GUI::Box(rect, " ");
        if (GUI::Button(rect, c.caption, style)) {
            Screen::SetResolution(c.width, c.height, true);
        }
    }
}
