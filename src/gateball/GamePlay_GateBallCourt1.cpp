/*
 * Sets up a gateball match once in Awake, then advances two separate clocks from Update: the match
 * time and the blink of the computer-turn banner. The rule state is kept in GolfDocment rather
 * than here: the slots hold the players' flags, lists and scores, gPlay the elapsed time and the
 * time-over flag, gOption the time limits. Awake has to run first, because it resets those shared
 * values and decides whether the match clock runs at all. OnGUI changes no match state; it picks a
 * page and prints what the slots and GateBallAI hold.
 */
#include "gateball/GamePlay_GateBallCourt1.h"

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "gateball/GateBallMatchStart.h"
#include "gateball_ai/GateBallAI.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfTee.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rect.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/GUI.h"
#include "platform/widgets/Text.h"
#include "play/GolfFunction_UserOrder.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::_BALL_STATE;
using _GolfLib::_COMPILE_VERSION;
using _GolfLib::GateBallAI;
using _GolfLib::GolfDocment;
using _GolfLib::GolfUser;

namespace {

// Slots are indexed 0 to 9, and a slot without a user comes back null, so the loops below test
// each one.
constexpr int kSlots = 10;

void SetBanner(const Handle<GameObject>& banner, bool shown) {
    if (GameObject* go = banner.get()) {
        go->SetActive(shown);
    }
}

// The developer pages: a slot column, then one row per slot of cells 80 px wide.
constexpr float kRowTop = 190.0f;
constexpr float kRowStep = 30.0f;
constexpr float kCellLeft = 80.0f;
constexpr float kCellWidth = 80.0f;
constexpr Color kSetColor{1.0f, 0.0f, 0.0f, 1.0f};

// Column and row count from 0. Cell(2, 3) starts at x 80 + 2 * 80 = 240 and y 190 + 3 * 30 = 280.
Rect Cell(int column, int row) {
    return Rect(kCellLeft + kCellWidth * static_cast<float>(column),
                kRowTop + kRowStep * static_cast<float>(row), kCellWidth, kRowStep);
}

void Heading(std::string_view title) {
    GUI::setFontSize(16);
    GUI::setColor(Color::white());
    GUI::Label(Rect(kCellLeft, 160.0f, 600.0f, kRowStep), title);
}

void TextCell(int column, int row, std::string_view text) {
    GUI::setColor(Color::white());
    GUI::Label(Cell(column, row), text);
}

void FlagCell(int column, int row, bool set) {
    GUI::setColor(set ? kSetColor : Color::white());
    GUI::Label(Cell(column, row), set ? "1" : "0");
}

// An empty list prints a word so that its cell is not mistaken for one that was not drawn. The
// comma goes in front of each number except the first, so {3, 7} becomes "3,7".
std::string List(const std::vector<int>& list) {
    if (list.empty()) {
        return "NULL";
    }
    std::string out;
    for (int n : list) {
        out += (out.empty() ? "" : ",") + std::to_string(n);
    }
    return out;
}

// A state number that matches none of the three names falls to the default, so a new ball state
// shows as "NO" until it gets a case here.
std::string StateName(int state) {
    switch (static_cast<_BALL_STATE>(state)) {
        case _BALL_STATE::READY:
            return "READY";
        case _BALL_STATE::MOVE:
            return "MOVE";
        case _BALL_STATE::STOP:
            return "STOP";
        default:
            return "NO";
    }
}

// Passes the slot index as the row, not a running count. A slot without a user therefore leaves
// its row blank, and the rows below stay beside the numbers Debug_Base prints.
void EachSlot(const std::function<void(const GolfUser&, int)>& row) {
    for (int s = 0; s < kSlots; ++s) {
        if (const GolfUser* user = GolfDocment::gUser.UserData_GetSlot(s)) {
            row(*user, s);
        }
    }
}

std::string Vec(const Vector3& v) {
    return FormatNumber(v.x, "0.00") + "," + FormatNumber(v.y, "0.00") + "," +
           FormatNumber(v.z, "0.00");
}

}  // namespace

// English is handed over apart from the other four captions. Those stand in the order Korean,
// Japanese, simplified Chinese, traditional Chinese, which matters because Select picks by
// language mode.
std::string GamePlay_GateBallCourt1::AI_Caption(int langMode) {
    static constexpr std::array<std::string_view, 4> kOwn{
        "A.I 경기 진행중입니다.", "A.I 競技進行中です。", "A.I 游戏正在进行中。",
        "A.I 遊戲正在進行中。"};
    return _GolfLib::GolfLangString::Select(langMode, "A.I is in the game.", kOwn);
}

// Without a selected hole nothing is started: m_TimeGameCheck keeps its false, so the match clock
// stays off as well.
void GamePlay_GateBallCourt1::Awake() {
    const _GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    if (hole == nullptr) {
        return;
    }
    User_Init(*hole);
    _GolfLib::GolfPlay& play = GolfDocment::gPlay;
    // These values live in the shared GolfDocment and outlast this component, so what an earlier
    // match left there has to be cleared before this one begins.
    play.m_GateBall_TimeGameOver = false;
    play.m_GateBall_TimeGameCount = 0.0f;
    play.m_MulliganData2.m_FileSave = false;
    play.m_GateBall_Result.Clear();
    // Runs after User_Init has put the slots at the start, and before the play user is fetched:
    // the ball readied below belongs to whoever holds the turn once this search returns.
    _GolfFunction::GolfFunction_UserOrder().SearchNext(play.m_GameMode.load(), true, -1, 0);
    if (GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser()) {
        user->GetBallData().SetState(static_cast<int>(_BALL_STATE::READY));
        user->GetBallData().Event_SetReady(true);
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->BackGroundEx(0);
    }
    TimeGame_Init();
    AI_Init();
}

void GamePlay_GateBallCourt1::User_Init(const _GolfLib::GolfHole& hole) {
    const Vector3 tee = hole.ShotPos_GetPosition(_GolfLib::_GOLF_TEE::WHITE);
    for (int s = 0; s < kSlots; ++s) {
        GolfUser* user = GolfDocment::gUser.UserData_GetSlot(s);
        if (user == nullptr) {
            continue;
        }
        // The tee is passed as both positions, since in a match the ball starts on the tee itself.
        // Practice gives a separate ball position to the same function.
        GateBall_StartSlot(*user, tee, tee);
        user->m_GateBall_MoveEvent = false;
        user->m_GateBall_MoveNullity = false;
        user->m_GateBall_Touch = false;
        user->m_GateBall_Start = true;
        user->m_GateBall_Finish = false;
        user->m_GateBall_GatePass.fill(false);
        user->GateBall_GateDir_Clear();
        user->GateBall_Score_Clear();
        user->GateBall_CollBallList_Clear();
        user->GateBall_SparkListClear1();
        user->GateBall_SparkListClear2();
    }
}

void GamePlay_GateBallCourt1::TimeGame_Init() {
    const _GolfLib::GolfOption& option = GolfDocment::gOption;
    // Both options must be nonzero for the clock to run. The decision is taken once per match,
    // while the length itself is read again on each update.
    m_TimeGameCheck = option.m_GateBall_TimeUser != 0 && option.m_GateBall_TimeGame != 0;
}

void GamePlay_GateBallCourt1::AI_Init() {
    SetBanner(m_AI_Mesh, false);
    m_AI_AniTimes = 0.0f;
    if (Text* caption = m_AI_MsgCap.get()) {
        caption->setText(AI_Caption(GolfDocment::gPlay.GetLangMode()));
    }
}

void GamePlay_GateBallCourt1::Update() {
    TimeGame_Update();
    AI_Update();
}

// Adds frame time to the match clock only while play is going on. It stands still when there is no
// play user, when the ball is in STOP and while one of the four popups is open. Once time is over
// the flag also ends the counting, so the count stays at its final value.
void GamePlay_GateBallCourt1::TimeGame_Update() {
    _GolfLib::GolfPlay& play = GolfDocment::gPlay;
    if (!m_TimeGameCheck || play.m_GateBall_TimeGameOver) {
        return;
    }
    const GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    if (user == nullptr || user->GetBallData().GetState() == static_cast<int>(_BALL_STATE::STOP)) {
        return;
    }
    const _GolfLib::GolfViewDlg& dlg = GolfDocment::gViewDlg;
    if (dlg.m_Pop_Mulligan || dlg.m_Pop_GameExit || dlg.m_Pop_ScoreCard || dlg.m_Pop_Result1) {
        return;
    }
    play.m_GateBall_TimeGameCount += play.m_TimeMove;
    // The option is in minutes and the count in seconds: a setting of 30 gives a limit of 1800.
    // The comparison is strict, so a count of exactly 1800 still plays on.
    if (play.m_GateBall_TimeGameCount >
        static_cast<float>(GolfDocment::gOption.m_GateBall_TimeGame * 60)) {
        play.m_GateBall_TimeGameOver = true;
    }
}

// Blinks the banner while a computer player's ball is READY. The clock runs from 0: below 0.8 s
// the banner shows, from 0.8 to 1.0 s it is hidden, and at 1.0 s the clock returns to 0. That last
// frame leaves the banner as it was, and the next one shows it again.
void GamePlay_GateBallCourt1::AI_Update() {
    const GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    if (user == nullptr || !user->m_AI_State ||
        user->GetBallData().GetState() != static_cast<int>(_BALL_STATE::READY)) {
        // Resetting the clock together with the banner makes the next computer turn begin with the
        // visible part of the blink.
        SetBanner(m_AI_Mesh, false);
        m_AI_AniTimes = 0.0f;
        return;
    }
    m_AI_AniTimes += GolfDocment::gPlay.m_TimeMove;
    if (m_AI_AniTimes < kBannerShown) {
        SetBanner(m_AI_Mesh, true);
    } else if (m_AI_AniTimes < kBannerPeriod) {
        SetBanner(m_AI_Mesh, false);
    } else {
        m_AI_AniTimes = 0.0f;
    }
}

void GamePlay_GateBallCourt1::OnGUI() {
    if (GolfDocment::gCompile.m_Compile_Version == _COMPILE_VERSION::FORMAL) {
        return;
    }
    // The pages form a ring that includes 0, the closed state. From 0 this button goes to page 5,
    // and from page 5 the other one returns to 0.
    if (GUI::Button(Rect(10.0f, 120.0f, 60.0f, 30.0f), "<<<<")) {
        m_TestView = m_TestView <= 0 ? kDebugPages : m_TestView - 1;
    }
    if (GUI::Button(Rect(80.0f, 120.0f, 60.0f, 30.0f), ">>>>")) {
        m_TestView = m_TestView >= kDebugPages ? 0 : m_TestView + 1;
    }
    if (m_TestView < 1 || m_TestView > kDebugPages) {
        return;
    }
    Debug_Base();
    switch (m_TestView) {
        case 1:
            Debug_Text01();
            break;
        case 2:
            Debug_Text02();
            break;
        case 3:
            Debug_Text03();
            break;
        case 4:
            Debug_Text04();
            break;
        // The range check above lets only 1 to 5 through, so this case is page 5. A further page
        // needs its own case as well as a larger kDebugPages.
        default:
            Debug_Text05();
            break;
    }
}

// Numbers all ten rows from 1, whether or not the slot has a user, so slot index 0 reads as "1" on
// the pages.
void GamePlay_GateBallCourt1::Debug_Base() {
    GUI::setFontSize(16);
    GUI::setColor(Color::white());
    GUI::Label(Rect(10.0f, 160.0f, 60.0f, kRowStep), "Slot");
    for (int s = 0; s < kSlots; ++s) {
        GUI::Label(Rect(10.0f, kRowTop + kRowStep * static_cast<float>(s), 60.0f, kRowStep),
                   std::to_string(s + 1));
    }
}

void GamePlay_GateBallCourt1::Debug_Text01() {
    Heading("진행 상태");
    EachSlot([](const GolfUser& u, int s) {
        FlagCell(0, s, u.m_Enable_Play);
        TextCell(1, s, StateName(u.GetBallData().GetState()));
        FlagCell(2, s, u.m_GateBall_Start);
        FlagCell(3, s, u.m_GateBall_Finish);
        FlagCell(4, s, u.m_GateBall_MoveEvent);
        FlagCell(5, s, u.m_GateBall_MoveNullity);
        FlagCell(6, s, u.m_GateBall_Touch);
        FlagCell(7, s, u.m_GateBall_OutLine1);
        FlagCell(8, s, u.m_GateBall_OutLine2);
        TextCell(9, s, std::to_string(u.m_GateBall_HitBonus));
        TextCell(10, s, List(u.m_GateBall_CollBallList));
        FlagCell(11, s, u.m_AI_State);
    });
}

void GamePlay_GateBallCourt1::Debug_Text02() {
    Heading("게이트 통과");
    EachSlot([](const GolfUser& u, int s) {
        FlagCell(0, s, u.m_GateBall_Touch);
        for (int g = 0; g < 3; ++g) {
            FlagCell(1 + g, s, u.m_GateBall_GatePass[g]);
        }
        // Pointers to the three pairs let one loop print them without copying the arrays. Each
        // cell shows the pair's two numbers as "a/b", in columns 4 to 6.
        const std::array<const std::array<int, 2>*, 3> dirs{
            &u.m_GateBall_GateDir1, &u.m_GateBall_GateDir2, &u.m_GateBall_GateDir3};
        for (int g = 0; g < 3; ++g) {
            TextCell(4 + g, s, std::to_string((*dirs[g])[0]) + "/" + std::to_string((*dirs[g])[1]));
        }
        FlagCell(7, s, u.m_GateBall_GateRadius1);
        FlagCell(8, s, u.m_GateBall_GateRadius2);
        FlagCell(9, s, u.m_GateBall_GateRadius3);
    });
}

void GamePlay_GateBallCourt1::Debug_Text03() {
    Heading("점수 상태   [1] Gate   [2] Gate   [3] Gate   Pole   Sum");
    EachSlot([](const GolfUser& u, int s) {
        // The sum is added up here from the four entries shown, so it agrees with the cells beside
        // it.
        int sum = 0;
        for (int e = 0; e < 4; ++e) {
            TextCell(e, s, std::to_string(u.m_GateBall_ScoreTable[e]));
            sum += u.m_GateBall_ScoreTable[e];
        }
        TextCell(4, s, std::to_string(sum));
    });
}

void GamePlay_GateBallCourt1::Debug_Text04() {
    Heading("스파크");
    EachSlot([](const GolfUser& u, int s) {
        FlagCell(0, s, u.m_GateBall_SparkUse);
        TextCell(1, s, std::to_string(u.m_GateBall_SparkNum));
        FlagCell(2, s, u.m_GateBall_SparkCheck);
        FlagCell(3, s, u.m_GateBall_SparkFoul);
        TextCell(4, s, List(u.m_GateBall_SparkList1));
        // Column 5 is left empty: the first list starts at x 400 and the second at x 560.
        TextCell(6, s, List(u.m_GateBall_SparkList2));
    });
}

void GamePlay_GateBallCourt1::Debug_Text05() {
    Heading("인공지능");
    EachSlot([](const GolfUser& u, int s) { FlagCell(0, s, u.m_AI_State); });
    // These lines describe the one shared GateBallAI state, not a slot. They use the slot rows'
    // heights but start at x 80 + 2 * 80 = 240, to the right of the flag column.
    const std::array<std::string, 9> lines{
        "Active " + std::to_string(GateBallAI::m_Active ? 1 : 0),
        "Team " + std::to_string(GateBallAI::m_Team ? 1 : 0),
        "Level " + std::to_string(GateBallAI::m_Level),
        "Decide " + std::to_string(GateBallAI::m_DecideNum) + " " + GateBallAI::m_DecideStr,
        "Angle " + FormatNumber(GateBallAI::m_Shot_Angle, "0.00"),
        "Speed " + FormatNumber(GateBallAI::m_Shot_Speed, "0.00"),
        "TagetPos " + Vec(GateBallAI::m_Shot_TagetPos),
        "TagetDir " + Vec(GateBallAI::m_Shot_TagetDir),
        "TagetDist " + FormatNumber(GateBallAI::m_Shot_TagetDist, "0.00"),
    };
    GUI::setColor(Color::white());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        GUI::Label(Rect(kCellLeft + 2.0f * kCellWidth, kRowTop + kRowStep * static_cast<float>(i),
                        480.0f, kRowStep),
                   lines[i]);
    }
}
