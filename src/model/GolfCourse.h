#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/GolfHole.h"

namespace _GolfLib {

// Country of a course (m_Nation); MAX is the count.
enum class _COURSE_NATION : int {
    NO = 0,
    KOREA = 1,
    USA = 2,
    JAPAN = 3,
    CHINA = 4,
    TAIWAN = 5,
    AUSTRALIA = 6,
    ENGLAND = 7,
    NEWZEALAND = 8,
    CANADA = 9,
    AUSTRIA = 10,
    GERMANY = 11,
    FRANCE = 12,
    MAX = 13,
};

// Course-list groupings kept for course menus; no screen of this edition uses them.
enum class _COURSE_FIRST : int {
    KOREA = 0,
    JAPAN = 1,
    CHINA = 2,
};

enum class _COURSE_SORT : int {
    NATION = 0,
    LEVEL = 1,
    NAME = 2,
    OPTION = 3,
};

// A course: its index (whose range tells the kind of game it serves), its names, a few
// descriptive values, the edition filters and its holes in play order.
struct GolfCourse {
    static constexpr int kLangNameSlots = 10;

    int m_Index = 0;
    // Name per language slot: 0 English, 1 Korean, 2 Japanese, 3 Chinese simplified.
    std::array<std::string, kLangNameSlots> m_LangName = {};
    int m_Active = 0;
    int m_Advise = 0;
    int m_Nation = static_cast<int>(_COURSE_NATION::KOREA);
    int m_Level = 3;
    std::uint32_t m_Matchs = 0;  // bit set of match kinds
    std::uint32_t m_Events = 0;  // bit set of events
    // Edition filters: bit sets of the firms, products and language sets that carry the course.
    std::uint32_t m_Have_Company = 0;
    std::uint32_t m_Have_Product = 0;
    std::uint32_t m_Have_Language = 0;
    std::string m_FileName;
    std::string m_FileNameEx;
    std::vector<GolfHole> m_HoleList;  // position 0 is the first hole

    int GetIndex() const { return m_Index; }
    void SetIndex(int index) { m_Index = index; }
    int GetActive() const { return m_Active; }
    void SetActive(int active) { m_Active = active; }
    int GetAdvise() const { return m_Advise; }
    void SetAdvise(int advise) { m_Advise = advise; }
    int GetNation() const { return m_Nation; }
    void SetNation(int nation) { m_Nation = nation; }
    int GetLevel() const { return m_Level; }
    void SetLevel(int level) { m_Level = level; }
    std::uint32_t GetMatchs() const { return m_Matchs; }
    void SetMatchs(std::uint32_t matchs) { m_Matchs = matchs; }
    std::uint32_t GetEvents() const { return m_Events; }
    void SetEvents(std::uint32_t events) { m_Events = events; }

    // The name for a language mode: Korean, Japanese and Chinese simplified have their own
    // slots; every other mode, Chinese traditional included, reads the English slot.
    const std::string& GetLangName(int langMode) const;

    void HoleList_Add(const GolfHole& hole) { m_HoleList.push_back(hole); }
    // The hole at a list position, or nullptr out of range. The pointer is valid until the
    // hole list changes.
    GolfHole* HoleList_GetSlot(int position);
    const GolfHole* HoleList_GetSlot(int position) const;

    // Range tests on the course's own index (see GolfCourseMgr).
    bool CheckIndex_Nearpin() const;
    bool CheckIndex_Long() const;
    bool CheckIndex_PutPractice() const;
    bool CheckIndex_Stroke() const;
    bool CheckIndex_StrokePay() const;

    // Every bit of the given set is present in the filter; an empty set always passes.
    bool Have_CompanyCheck(std::uint32_t bits) const { return (m_Have_Company & bits) == bits; }
    bool Have_ProductCheck(std::uint32_t bits) const { return (m_Have_Product & bits) == bits; }
    bool Have_LanguageCheck(std::uint32_t bits) const { return (m_Have_Language & bits) == bits; }
};

}  // namespace _GolfLib
