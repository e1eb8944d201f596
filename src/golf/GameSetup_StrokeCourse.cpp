/*
 * Fills the course tab and writes its choices straight into the shared `GolfDocment::gCourse`,
 * which holds the selected course, the hole count and the start hole. The button handlers only add
 * the click sound and pass on to the `_Select` methods, which also set the start-up defaults, so a
 * press and a default take the same path. Choosing a course puts the round back to 18 holes from
 * hole 0, so a hole choice lasts only if it is made after the course choice.
 */
#include "golf/GameSetup_StrokeCourse.h"

#include <algorithm>
#include <string_view>

#include "golf/GolfSetupRules.h"
#include "golf/GolfSetupText.h"
#include "model/GolfCourseMgr.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/os/AppPaths.h"
#include "platform/os/FileSystem.h"
#include "platform/os/PlatformInfo.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

namespace {

// Removable storage probed for add-on courses, in this order.
constexpr std::array<std::string_view, 5> kCoursePayFolders = {
    "/storage/sdcard1/CourseDataEx",  "/storage/usbdisk1/CourseDataEx",
    "/storage/usbdisk2/CourseDataEx", "/storage/usbdisk3/CourseDataEx",
    "/storage/usbdisk4/CourseDataEx",
};
constexpr const char* kCoursePayEditor = "C:/CourseDataEx";
constexpr int kFullRound = 18;

}  // namespace

void GameSetup_StrokeCourse::Awake() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    Text::SetText(m_Column_Course, GolfSetupText::ColumnCourse(lang));
    Text::SetText(m_Column_Hole, GolfSetupText::ColumnHole(lang));
    CourseList_Init();
    // The folder is stored before the second list pass, so that pass runs with the add-on
    // directory already set.
    GolfDocment::m_Directory_CousePay = CoursePay_Folder();
    CourseList_Init();
    Text::SetText(m_Setup_PlayCap, GolfSetupText::PlayHole(lang));
    Text::SetText(m_Setup_HoleCap, GolfSetupText::StartHole(lang));
    // Set here as well because `CourseSlot_Select` returns early on an empty list and would then
    // leave the hole count and start hole of an earlier setup in place.
    HolePlayMax_Select(kFullRound);
    HoleStart_Select(0);
    Text::SetText(m_Button_Prev, GolfLangString::But_Prev(lang));
    Text::SetText(m_Button_Next, GolfLangString::But_Next(lang));
}

void GameSetup_StrokeCourse::CourseList_Init() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    m_Course_List.clear();
    for (const _GolfLib::GolfCourse& course : GolfDocment::gCourse.CourseData_GetList()) {
        if (course.CheckIndex_Stroke()) {
            // Keeps the course index, not the list position: row 2 may stand for any course
            // number, and `m_Course_List[2]` translates it.
            m_Course_List.push_back(course.GetIndex());
        }
    }
    for (int row = 0; row < kRows; ++row) {
        // The list may be longer than the rows. With 8 stroke courses, entries 6 and 7 stay in the
        // list but get no row; with 4, rows 4 and 5 are hidden.
        const bool listed = row < static_cast<int>(m_Course_List.size());
        if (GameObject* mesh = m_Course_Mesh[row].get()) {
            mesh->SetActive(listed);
        }
        if (listed) {
            const _GolfLib::GolfCourse* course =
                GolfDocment::gCourse.CourseData_GetIndex(m_Course_List[row]);
            Text::SetText(m_Course_Name[row], course != nullptr ? course->GetLangName(lang) : "");
        }
    }
    CourseSlot_Select(0);
}

void GameSetup_StrokeCourse::CourseSlot_Select(int row) {
    // The smaller of the two limits guards both the widget arrays and the list, so row 0 of an
    // empty list is refused too.
    const int rows = std::min(kRows, static_cast<int>(m_Course_List.size()));
    if (row < 0 || row >= rows) {
        return;
    }
    GolfSetupRules::MoveOnto(m_Course_Back, m_Course_Mesh[row].get());
    GolfDocment::gCourse.Course_SetSelect(m_Course_List[row]);
    HolePlayMax_Select(kFullRound);
    HoleStart_Select(0);
}

void GameSetup_StrokeCourse::HolePlayMax_Select(int holes) {
    // The count is stored even when no button stands for it; only the highlight depends on
    // `kPlayMax`. For 9 holes the search stops at position 2, so the highlight moves onto the
    // third button.
    GolfDocment::gCourse.HolePlay_SetMax(holes);
    const auto at = std::find(kPlayMax.begin(), kPlayMax.end(), holes);
    if (at != kPlayMax.end()) {
        GolfSetupRules::MoveOnto(m_Setup_PlaySel, m_Setup_PlayMax[at - kPlayMax.begin()].get());
    }
}

void GameSetup_StrokeCourse::HoleStart_Select(int hole) {
    GolfDocment::gCourse.Hole_SetStart(hole);
    // The selected hole follows the start hole, so both name the same hole when the round begins.
    // The range check below guards only the highlight, not these two values.
    GolfDocment::gCourse.Hole_SetSelect(hole);
    if (hole >= 0 && hole < kHoleButtons) {
        GolfSetupRules::MoveOnto(m_Setup_HoleSel, m_Setup_HoleNum[hole].get());
    }
}

void GameSetup_StrokeCourse::ButClick_CourseSlot(int row) {
    SoundManager::PlayButton(0);
    CourseSlot_Select(row);
}

void GameSetup_StrokeCourse::ButClick_HolePlayMax(int holes) {
    SoundManager::PlayButton(0);
    HolePlayMax_Select(holes);
}

void GameSetup_StrokeCourse::ButClick_HoleStart(int hole) {
    SoundManager::PlayButton(0);
    HoleStart_Select(hole);
}

std::string GameSetup_StrokeCourse::CoursePay_Folder() {
    if (PlatformInfo::Kind() == PlatformKind::DevelopmentHost) {
        return kCoursePayEditor;
    }
    for (std::string_view folder : kCoursePayFolders) {
        // The resolved path is both tested and returned, so the caller gets the folder that was
        // found and not the raw constant.
        const std::string path = AppPaths::ResolveStorage(folder);
        if (FileSystem::IsDirectory(path)) {
            return path;
        }
    }
    return {};
}
