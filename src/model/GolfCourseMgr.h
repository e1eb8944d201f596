#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "model/GolfCourse.h"

namespace _GolfLib {

// The courses the app knows, the course-data version and the selection of course and hole.
//
// The list is built at start-up and then only read; holes are found through it by pointer, and
// a pointer stays valid until the list or that course's hole list changes. The two selection
// fields are atomics because the sensor worker thread looks the selected hole up while the main
// thread may move the selection to the next hole; every other member is main-thread data.
struct GolfCourseMgr {
    std::string m_Version;  // course-data version, first line of the play tree's Version.txt
    std::atomic<int> m_Course_Select{0};        // course index (not list position)
    int m_Hole_Start = 0;                       // start hole chosen in the stroke-play setup
    std::atomic<int> m_Hole_Select{0};          // list position (0-based) of the hole in play
    int m_HolePlay_Cnt = 0;                     // holes played so far
    int m_HolePlay_Max = 18;                    // holes to play
    std::vector<GolfCourse> m_CourseData_List;  // in the order added

    GolfCourseMgr() = default;
    GolfCourseMgr(const GolfCourseMgr& other);
    GolfCourseMgr(GolfCourseMgr&& other) noexcept;
    GolfCourseMgr& operator=(const GolfCourseMgr& other);
    GolfCourseMgr& operator=(GolfCourseMgr&& other) noexcept;
    ~GolfCourseMgr() = default;

    int Course_GetSelect() const { return m_Course_Select.load(); }
    void Course_SetSelect(int index) { m_Course_Select.store(index); }
    int Hole_GetStart() const { return m_Hole_Start; }
    void Hole_SetStart(int hole) { m_Hole_Start = hole; }
    int Hole_GetSelect() const { return m_Hole_Select.load(); }
    void Hole_SetSelect(int position) { m_Hole_Select.store(position); }
    int HolePlay_GetCount() const { return m_HolePlay_Cnt; }
    void HolePlay_SetCount(int count) { m_HolePlay_Cnt = count; }
    int HolePlay_GetMax() const { return m_HolePlay_Max; }
    void HolePlay_SetMax(int max) { m_HolePlay_Max = max; }
    std::vector<GolfCourse>& CourseData_GetList() { return m_CourseData_List; }
    const std::vector<GolfCourse>& CourseData_GetList() const { return m_CourseData_List; }

    // The course at a list position, or nullptr out of range.
    GolfCourse* CourseData_GetSlot(int position);
    const GolfCourse* CourseData_GetSlot(int position) const;
    // The first course with that index, or nullptr.
    GolfCourse* CourseData_GetIndex(int index);
    const GolfCourse* CourseData_GetIndex(int index) const;
    bool CourseData_CheckIndex(int index) const;
    // Removes the first course with that index; false when there is none.
    bool CourseData_DelIndex(int index);
    // The selected course, or nullptr.
    GolfCourse* CourseData_GetSelect();
    const GolfCourse* CourseData_GetSelect() const;
    // The selected course's hole at m_Hole_Select, or nullptr when the course is missing or the
    // position is outside its hole list.
    GolfHole* CourseData_GetSelectHole();
    const GolfHole* CourseData_GetSelectHole() const;

    // Replaces the list with the built-in courses, in this order: 3000, 4000, 5000 and 5100 with
    // two bare holes numbered 1 and 2 each, then the 18-hole stroke course 11000 "Pelloren" with
    // its pars and its red, white and blue tee lengths. The selection is left as it is.
    void CourseData_MakeBuiltIn();

    // Index ranges, ends included: the kind of game a course serves. 5000 and 5100 (gateball
    // grounds) fall in none of them.
    static constexpr bool CheckIndex_Nearpin(int index) { return index >= 2000 && index <= 2999; }
    static constexpr bool CheckIndex_Long(int index) { return index >= 3000 && index <= 3999; }
    // Putting greens, also the gateball practice ground.
    static constexpr bool CheckIndex_PutPractice(int index) {
        return index >= 4000 && index <= 4999;
    }
    static constexpr bool CheckIndex_Stroke(int index) { return index >= 10000 && index <= 19999; }
    // Stroke courses that come as add-on packages.
    static constexpr bool CheckIndex_StrokePay(int index) {
        return index >= 11000 && index <= 19999;
    }
};

}  // namespace _GolfLib
