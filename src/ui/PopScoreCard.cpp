/*
 * Fills the card in Start from the selected course and the players, then settles how it will
 * close. If UserData_GetPlayUser gives a player, State_Init sets no flag and the button only
 * closes the card. Otherwise it either starts the countdown to the next hole or marks the end of
 * the game. When the countdown in Update runs out it calls ButtonClick_Exit, so timer and button
 * share one path, sound included.
 */
#include "ui/PopScoreCard.h"

#include <string>

#include "model/GolfDocment.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"
#include "ui/PopScoreCardUser.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

namespace {

// Captions: Chinese simplified and Japanese have their own, every other language the English.
std::string Caption(int lang, const char* english, const char* japanese, const char* chinese) {
    return lang == 3 ? chinese : (lang == 2 ? japanese : english);
}

// A row of 18 numbers with its OUT and IN sums and the total; a hole that does not exist
// leaves its column empty. `value` gives a hole's number.
template <class Value>
void FillRow(const _GolfLib::GolfCourse* course,
             std::array<Handle<Text>, PopScoreCard::kHoles>& cells,
             std::array<Handle<Text>, 2>& sums, const Handle<Text>& total, Value value) {
    // Everything is blanked first, so a null course or a missing hole shows empty cells and not
    // whatever text was there before.
    for (const Handle<Text>& cell : cells) {
        Text::SetText(cell, "");
    }
    Text::SetText(sums[0], "");
    Text::SetText(sums[1], "");
    Text::SetText(total, "");
    if (course == nullptr) {
        return;
    }
    std::array<int, 2> sum{};
    for (int hole = 0; hole < PopScoreCard::kHoles; ++hole) {
        const _GolfLib::GolfHole* data = course->HoleList_GetSlot(hole);
        if (data == nullptr) {
            // A missing hole adds nothing to the sums either.
            continue;
        }
        const int n = value(*data);
        Text::SetText(cells[hole], FormatNumber(n, "0"));
        // Slots 0..8 go to OUT and 9..17 to IN: nine holes of par 4 make an OUT of 36.
        sum[hole < 9 ? 0 : 1] += n;
    }
    Text::SetText(sums[0], FormatNumber(sum[0], "0"));
    Text::SetText(sums[1], FormatNumber(sum[1], "0"));
    Text::SetText(total, FormatNumber(sum[0] + sum[1], "0"));
}

}  // namespace

PopScoreCard::PopScoreCard() : UiPopup(kSceneName, &_GolfLib::GolfViewDlg::m_Pop_ScoreCard) {}

void PopScoreCard::Start() {
    Caption_Init();
    Hole_Init();
    User_Init();
    State_Init();
    RaiseFlag();
}

void PopScoreCard::Caption_Init() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    const std::string title = Caption(lang, "SCORE CARD", "SCORE CARD", "记分卡");
    Text::SetText(m_TitleCap[0], title);
    Text::SetText(m_TitleCap[1], title);
    Text::SetText(m_HoleNumCap, Caption(lang, "HOLE", "ホール", "洞"));
    Text::SetText(m_HoleNumSum[0], Caption(lang, "OUT", "OUT", "出去"));
    Text::SetText(m_HoleNumSum[1], Caption(lang, "IN", "IN", "进入"));
    Text::SetText(m_HoleNumTotal, Caption(lang, "TOTAL", "TOTAL", "全部"));
    // Japanese reads "ヤード" whatever the unit.
    Text::SetText(m_HoleDistCap, lang == 2 ? "ヤード" : GolfLangString::Distance(lang));
    const _GolfLib::GolfCourse* course = GolfDocment::gCourse.CourseData_GetSelect();
    const std::string name = course != nullptr ? course->GetLangName(lang) : "Course";
    Text::SetText(m_CourseCap[0], name);
    Text::SetText(m_CourseCap[1], name);
}

void PopScoreCard::Hole_Init() {
    const _GolfLib::GolfCourse* course = GolfDocment::gCourse.CourseData_GetSelect();
    const bool yards = GolfDocment::gOption.m_DistUnit != 0;
    FillRow(course, m_HoleDistNum, m_HoleDistSum, m_HoleDistTotal,
            [yards](const _GolfLib::GolfHole& hole) {
                // The cast cuts off any fraction hole by hole, before FillRow adds, so the sums
                // agree with the numbers shown.
                return static_cast<int>(yards ? hole.m_HoleDist_Yard[kBlueTee]
                                              : hole.m_HoleDist_Meter[kBlueTee]);
            });
    FillRow(course, m_HoleParNum, m_HoleParSum, m_HoleParTotal,
            [](const _GolfLib::GolfHole& hole) { return hole.m_Hole_Par; });
}

void PopScoreCard::User_Init() {
    // Rows start hidden, and only those filled below are shown again.
    for (const Handle<GameObject>& row : m_Users) {
        if (GameObject* r = row.get()) {
            r->SetActive(false);
        }
    }
    int next = 0;
    // Slot counts users and next counts rows, which closes gaps: players in slots 0 and 2 take
    // rows 0 and 1.
    for (int slot = 0; slot < kRows && next < kRows; ++slot) {
        const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetSlot(slot);
        if (user == nullptr || !user->m_Enable_Play || user->m_Enable_Exit) {
            continue;
        }
        GameObject* row = m_Users[next].get();
        // Moves on even if the row turns out to be unusable, so the next player gets the following
        // row and not the same one again.
        ++next;
        auto* cells = row != nullptr ? row->GetComponent<PopScoreCardUser>() : nullptr;
        if (cells == nullptr) {
            continue;
        }
        // The row gets the user's slot, which can differ from the row's own index. It is filled
        // before it is shown.
        cells->m_UserSlot = slot;
        cells->SetupUser(*user);
        row->SetActive(true);
    }
}

void PopScoreCard::State_Init() {
    if (GolfDocment::gUser.UserData_GetPlayUser() != nullptr) {
        return;
    }
    const auto& course = GolfDocment::gCourse;
    // The count is raised only on leaving the card, so it is still that of the hole just ended.
    // With a maximum of 9, counts 0..7 lead to another hole and 8 ends the game.
    if (course.m_HolePlay_Cnt < course.m_HolePlay_Max - 1) {
        m_State_HoleNext = true;
        m_State_TimeEvent = true;
    } else {
        m_State_GameExit = true;
    }
}

void PopScoreCard::Update() {
    if (!m_State_TimeEvent) {
        return;
    }
    // Unscaled frame time keeps the countdown running even if the game's time scale is 0.
    m_State_TimeCount += Time::unscaledDeltaTime();
    if (m_State_TimeCount > kTimeLimit) {
        // Cleared before the exit, so the timer cannot fire again in frames that pass before the
        // new scene takes over.
        m_State_TimeEvent = false;
        ButtonClick_Exit();
    }
}

void PopScoreCard::ButtonClick_Exit() {
    SoundManager::PlayButton(0);
    if (m_State_GameExit) {
        ReturnToMainMenu();
        return;
    }
    if (m_State_HoleNext) {
        auto& course = GolfDocment::gCourse;
        // The hole index wraps from 17 to 0, so a round can start in mid-course. The count below
        // does not wrap, and it is what State_Init compares with the maximum.
        course.m_Hole_Select = (course.m_Hole_Select.load() + 1) % kHoles;
        course.m_HolePlay_Cnt += 1;
        SceneManager::LoadScene(kLoadingScene);
        return;
    }
    ClosePopup(false);
}
