#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace _GolfLib {

// What both course information files hold, and their one layout. GolfCourseFile stores the
// version and the names as 128-character texts, GolfCourseFileInfo as counted texts; the rest
// is the same:
//   magic, version, 256 reserved words, nation, course level, green level, 256 reserved words,
//   course number, 256 reserved words, ten names, 256 reserved words, hole count, 18 pars,
//   18 lengths, 4096 reserved words.
struct GolfCourseFileFields {
    static constexpr std::uint32_t kMagic = 0x20160726;
    static constexpr int kNameSlots = 10;  // language slots of the course name
    static constexpr int kHoles = 18;

    std::uint32_t m_FileHeader = kMagic;
    std::string m_FileVersion;
    // The last load found the magic and read the whole file.
    bool m_FileOpen = false;
    int m_Nation = 0;  // _COURSE_NATION
    int m_LevelCourse = 2;
    int m_LevelGreen = 2;
    int m_CourseNum = 0;  // course index
    std::array<std::string, kNameSlots> m_CourseName = {};
    int m_HoleCount = 18;
    std::array<int, kHoles> m_HolePar = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    std::array<int, kHoles> m_HoleDist = {100, 100, 100, 100, 100, 100, 100, 100, 100,
                                          100, 100, 100, 100, 100, 100, 100, 100, 100};

  protected:
    enum class TextForm { Fixed, Counted };

    // The file's bytes; none when a text does not fit its form.
    std::optional<std::string> Layout_Save(TextForm form) const;
    // Reads a whole file: on success every field takes the file's value; otherwise only
    // m_FileOpen changes (to false).
    bool Layout_Load(std::string_view bytes, TextForm form);
    bool Layout_SaveFile(const std::string& path, TextForm form) const;
    bool Layout_LoadFile(const std::string& path, TextForm form);
};

}  // namespace _GolfLib
