/*
 * Answers queries about one course: its name for a language, a hole by position, and the kind of
 * game its index stands for, which is left to the static range tests of GolfCourseMgr.
 */
#include "model/GolfCourse.h"

#include "model/GolfCourseMgr.h"

namespace _GolfLib {

const std::string& GolfCourse::GetLangName(int langMode) const {
    switch (langMode) {
        case 1:  // Korean
        case 2:  // Japanese
        case 3:  // Chinese simplified
            // The mode doubles as the slot number, so mode 2 reads slot 2. A slot that was never
            // filled gives an empty string, not the English name.
            return m_LangName[static_cast<std::size_t>(langMode)];
        default:
            return m_LangName[0];
    }
}

GolfHole* GolfCourse::HoleList_GetSlot(int position) {
    // The sign is tested before the cast, because a negative position would turn into a huge
    // unsigned value.
    if (position < 0 || static_cast<std::size_t>(position) >= m_HoleList.size()) {
        return nullptr;
    }
    return &m_HoleList[static_cast<std::size_t>(position)];
}

const GolfHole* GolfCourse::HoleList_GetSlot(int position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= m_HoleList.size()) {
        return nullptr;
    }
    return &m_HoleList[static_cast<std::size_t>(position)];
}

bool GolfCourse::CheckIndex_Nearpin() const {
    return GolfCourseMgr::CheckIndex_Nearpin(m_Index);
}
bool GolfCourse::CheckIndex_Long() const {
    return GolfCourseMgr::CheckIndex_Long(m_Index);
}
bool GolfCourse::CheckIndex_PutPractice() const {
    return GolfCourseMgr::CheckIndex_PutPractice(m_Index);
}
bool GolfCourse::CheckIndex_Stroke() const {
    return GolfCourseMgr::CheckIndex_Stroke(m_Index);
}
bool GolfCourse::CheckIndex_StrokePay() const {
    return GolfCourseMgr::CheckIndex_StrokePay(m_Index);
}

}  // namespace _GolfLib
