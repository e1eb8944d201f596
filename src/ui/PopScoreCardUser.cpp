/*
 * Fills one row of the stroke card: Start picks the background, and SetupUser writes the name, the
 * hole results and the three sums from one player's records.
 */
#include "ui/PopScoreCardUser.h"

#include <string>

#include "model/GolfDocment.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"

using _GolfLib::GolfDocment;

void PopScoreCardUser::Start() {
    for (int i = 0; i < 2; ++i) {
        if (GameObject* back = m_BackImg[i].get()) {
            // The two tests agree for exactly one image: m_BackNum 0 turns on image 0, while 3
            // turns on image 1.
            back->SetActive((m_BackNum == 0) == (i == 0));
        }
    }
}

void PopScoreCardUser::Name_Init(const _GolfLib::GolfUser& user) {
    Text::SetText(m_UserName, user.LogIn_NickName);
}

void PopScoreCardUser::SetupUser(const _GolfLib::GolfUser& user) {
    Name_Init(user);
    const _GolfLib::GolfCourse* course = GolfDocment::gCourse.CourseData_GetSelect();
    const bool counted =
        GolfDocment::gCompile.m_Compile_Company == _GolfLib::_COMPILE_COMPANY::TAVIK;
    std::array<int, 2> sums{};
    for (int hole = 0; hole < kHoles; ++hole) {
        Text::SetText(m_UserHole[hole], "");
        const _GolfLib::GolfHole* data =
            course != nullptr ? course->HoleList_GetSlot(hole) : nullptr;
        const int strokes = user.HoleScore_GetTable(hole);
        // A skipped hole adds nothing to the sums.
        if (data == nullptr || strokes == 0) {
            continue;
        }
        // Five strokes on a par 4 show as 5 when counted, otherwise as 1.
        const int shown = counted ? strokes : strokes - data->m_Hole_Par;
        Text::SetText(m_UserHole[hole], FormatNumber(shown, "0"));
        // Holes 0 to 8 go into the first sum, 9 to 17 into the second.
        sums[hole < 9 ? 0 : 1] += shown;
    }
    Text::SetText(m_UserSum[0], FormatNumber(sums[0], "0"));
    Text::SetText(m_UserSum[1], FormatNumber(sums[1], "0"));
    Text::SetText(m_UserTotal, FormatNumber(sums[0] + sums[1], "0"));
}
