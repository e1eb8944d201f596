/*
 * Holds the course list and the selection, and supplies the built-in courses. The selection is
 * kept as plain numbers, a course index and a hole position, and is resolved against the list on
 * each call, so it may name a course that is absent and lookups then give nullptr. Copying and
 * moving are written out by hand because the two selection fields are atomics.
 */
#include "model/GolfCourseMgr.h"

#include <algorithm>
#include <array>
#include <utility>

namespace _GolfLib {

namespace {

// One hole of the built-in stroke course: par and lengths from the red, white and blue tees.
struct BuiltInHole {
    int par = 0;
    std::array<float, 3> meter = {};  // red, white, blue
    std::array<float, 3> yard = {};   // red, white, blue
};

// Row 0 is hole 1. Both units are stored because one cannot be computed exactly from the other:
// 270 m stands beside 296 yd on hole 1 (red) and 295 yd on hole 2 (white).
constexpr std::array<BuiltInHole, 18> kPelloren = {{
    {4, {270.0f, 370.0f, 389.0f}, {296.0f, 405.0f, 425.0f}},
    {4, {236.0f, 270.0f, 298.0f}, {259.0f, 295.0f, 326.0f}},
    {5, {413.0f, 494.0f, 507.0f}, {451.0f, 541.0f, 555.0f}},
    {3, {110.0f, 191.0f, 203.0f}, {121.0f, 209.0f, 222.0f}},
    {4, {278.0f, 375.0f, 398.0f}, {304.0f, 410.0f, 435.0f}},
    {5, {387.0f, 429.0f, 442.0f}, {423.0f, 469.0f, 483.0f}},
    {4, {252.0f, 291.0f, 311.0f}, {275.0f, 319.0f, 341.0f}},
    {3, {106.0f, 146.0f, 150.0f}, {116.0f, 160.0f, 164.0f}},
    {4, {294.0f, 326.0f, 370.0f}, {322.0f, 357.0f, 404.0f}},
    {4, {225.0f, 261.0f, 301.0f}, {247.0f, 286.0f, 329.0f}},
    {4, {265.0f, 320.0f, 354.0f}, {290.0f, 350.0f, 387.0f}},
    {5, {411.0f, 586.0f, 602.0f}, {450.0f, 641.0f, 658.0f}},
    {4, {288.0f, 354.0f, 369.0f}, {315.0f, 387.0f, 404.0f}},
    {5, {404.0f, 452.0f, 502.0f}, {442.0f, 494.0f, 549.0f}},
    {3, {83.0f, 133.0f, 152.0f}, {91.0f, 145.0f, 166.0f}},
    {4, {267.0f, 319.0f, 342.0f}, {292.0f, 349.0f, 374.0f}},
    {3, {114.0f, 157.0f, 171.0f}, {124.0f, 172.0f, 187.0f}},
    {4, {241.0f, 380.0f, 390.0f}, {264.0f, 415.0f, 426.0f}},
}};

// The tee slots the table's three columns fill.
constexpr std::array<_GOLF_TEE, 3> kBuiltInTees = {_GOLF_TEE::RED, _GOLF_TEE::WHITE,
                                                   _GOLF_TEE::BLUE};

// Sets only the course index and the hole numbers; everything else, names included, keeps its
// default.
GolfCourse MakeTwoHoleCourse(int index) {
    GolfCourse course;
    course.m_Index = index;
    for (int num = 1; num <= 2; ++num) {
        GolfHole hole;
        hole.m_Hole_Num = num;
        course.HoleList_Add(hole);
    }
    return course;
}

GolfCourse MakePelloren() {
    GolfCourse course;
    course.m_Index = 11000;
    course.m_LangName[0] = "Pelloren";
    course.m_LangName[1] = "펠로렌";
    course.m_LangName[2] = "Pelloren";
    course.m_LangName[3] = "Pelloren";
    for (std::size_t i = 0; i < kPelloren.size(); ++i) {
        const BuiltInHole& row = kPelloren[i];
        GolfHole hole;
        // Numbers start at 1 while the table row starts at 0.
        hole.m_Hole_Num = static_cast<int>(i) + 1;
        hole.m_Hole_Par = row.par;
        for (std::size_t c = 0; c < kBuiltInTees.size(); ++c) {
            // The enum value is the slot in the hole's distance arrays, so a table column need not
            // equal its slot: column 0 goes wherever RED points. Slots of other tees keep their
            // defaults.
            const auto slot = static_cast<std::size_t>(kBuiltInTees[c]);
            hole.m_HoleDist_Meter[slot] = row.meter[c];
            hole.m_HoleDist_Yard[slot] = row.yard[c];
        }
        course.HoleList_Add(hole);
    }
    return course;
}

}  // namespace

// std::atomic cannot be copied, so each selection value is loaded and stored anew. The two loads
// are separate, so a change between them can pair an old course with a new hole. A new member has
// to be added here, in the move constructor and in the move assignment.
GolfCourseMgr::GolfCourseMgr(const GolfCourseMgr& other)
    : m_Version(other.m_Version),
      m_Course_Select(other.m_Course_Select.load()),
      m_Hole_Start(other.m_Hole_Start),
      m_Hole_Select(other.m_Hole_Select.load()),
      m_HolePlay_Cnt(other.m_HolePlay_Cnt),
      m_HolePlay_Max(other.m_HolePlay_Max),
      m_CourseData_List(other.m_CourseData_List) {}

// The vector hands over its storage, so pointers to courses in the other manager stay valid but
// now point into this one. The other's selection and counters are left unchanged.
GolfCourseMgr::GolfCourseMgr(GolfCourseMgr&& other) noexcept
    : m_Version(std::move(other.m_Version)),
      m_Course_Select(other.m_Course_Select.load()),
      m_Hole_Start(other.m_Hole_Start),
      m_Hole_Select(other.m_Hole_Select.load()),
      m_HolePlay_Cnt(other.m_HolePlay_Cnt),
      m_HolePlay_Max(other.m_HolePlay_Max),
      m_CourseData_List(std::move(other.m_CourseData_List)) {}

GolfCourseMgr& GolfCourseMgr::operator=(const GolfCourseMgr& other) {
    if (this != &other) {
        // Copies first, then moves: if copying the strings or courses throws, this manager is
        // still untouched.
        GolfCourseMgr copy(other);
        *this = std::move(copy);
    }
    return *this;
}

GolfCourseMgr& GolfCourseMgr::operator=(GolfCourseMgr&& other) noexcept {
    // Moving a string or vector onto itself could lose its contents.
    if (this != &other) {
        m_Version = std::move(other.m_Version);
        m_Course_Select.store(other.m_Course_Select.load());
        m_Hole_Start = other.m_Hole_Start;
        m_Hole_Select.store(other.m_Hole_Select.load());
        m_HolePlay_Cnt = other.m_HolePlay_Cnt;
        m_HolePlay_Max = other.m_HolePlay_Max;
        // Pointers to the courses held here before this point become invalid.
        m_CourseData_List = std::move(other.m_CourseData_List);
    }
    return *this;
}

GolfCourse* GolfCourseMgr::CourseData_GetSlot(int position) {
    // The const overload does the search; casting const away is sound because this object is not
    // const here. The other pairs that cast work the same way.
    return const_cast<GolfCourse*>(std::as_const(*this).CourseData_GetSlot(position));
}

const GolfCourse* GolfCourseMgr::CourseData_GetSlot(int position) const {
    // The negative test has to come before the cast, which would turn -1 into a huge position.
    if (position < 0 || static_cast<std::size_t>(position) >= m_CourseData_List.size()) {
        return nullptr;
    }
    return &m_CourseData_List[static_cast<std::size_t>(position)];
}

GolfCourse* GolfCourseMgr::CourseData_GetIndex(int index) {
    return const_cast<GolfCourse*>(std::as_const(*this).CourseData_GetIndex(index));
}

const GolfCourse* GolfCourseMgr::CourseData_GetIndex(int index) const {
    // Linear search in list order, so with duplicate indexes the earliest added course hides the
    // later ones.
    const auto it = std::find_if(m_CourseData_List.begin(), m_CourseData_List.end(),
                                 [index](const GolfCourse& c) { return c.m_Index == index; });
    return it == m_CourseData_List.end() ? nullptr : &*it;
}

bool GolfCourseMgr::CourseData_CheckIndex(int index) const {
    return CourseData_GetIndex(index) != nullptr;
}

bool GolfCourseMgr::CourseData_DelIndex(int index) {
    const auto it = std::find_if(m_CourseData_List.begin(), m_CourseData_List.end(),
                                 [index](const GolfCourse& c) { return c.m_Index == index; });
    if (it == m_CourseData_List.end()) {
        return false;
    }
    // Later courses shift down one place, so pointers to the erased course and those after it
    // become invalid. The selection is not touched: if it named this course, CourseData_GetSelect
    // gives nullptr unless a duplicate remains.
    m_CourseData_List.erase(it);
    return true;
}

GolfCourse* GolfCourseMgr::CourseData_GetSelect() {
    // Searches by index rather than position, so removing another course does not change which one
    // is selected.
    return CourseData_GetIndex(m_Course_Select.load());
}

const GolfCourse* GolfCourseMgr::CourseData_GetSelect() const {
    return CourseData_GetIndex(m_Course_Select.load());
}

GolfHole* GolfCourseMgr::CourseData_GetSelectHole() {
    return const_cast<GolfHole*>(std::as_const(*this).CourseData_GetSelectHole());
}

const GolfHole* GolfCourseMgr::CourseData_GetSelectHole() const {
    const GolfCourse* course = CourseData_GetSelect();
    // m_Hole_Select is a position, not a hole number: on the built-in stroke course, 0 stands for
    // the hole numbered 1.
    return course == nullptr ? nullptr : course->HoleList_GetSlot(m_Hole_Select.load());
}

void GolfCourseMgr::CourseData_MakeBuiltIn() {
    // Clearing first makes a repeated call give the same five courses instead of adding
    // duplicates, but it invalidates all pointers into the old list. A selection of 11000 resolves
    // again once the new list is filled.
    m_CourseData_List.clear();
    for (const int index : {3000, 4000, 5000, 5100}) {
        m_CourseData_List.push_back(MakeTwoHoleCourse(index));
    }
    m_CourseData_List.push_back(MakePelloren());
}

}  // namespace _GolfLib
