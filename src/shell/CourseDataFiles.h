#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace _GolfLib {
struct GolfReturn;
}

// File tools the update chain and the course-data popups share. Every tree is a folder path
// of GolfDocment (base, play or backup course-data tree).
class CourseDataFiles {
  public:
    static constexpr std::string_view kVersionFile = "Version.txt";

    // Byte size of a regular file, 0 when it is missing (or not a regular file).
    static std::int64_t FileSize(const std::string& path);
    // True when both files exist and have the same byte size.
    static bool SameLength(const std::string& a, const std::string& b);
    // The first line of a text file, "" when it is missing or empty, or its first line is longer
    // than FileSystem::kMaxLineBytes (refused with one log line; only that much is read).
    static std::string FirstLine(const std::string& path);
    // tree + "/Version.txt".
    static std::string VersionPath(const std::string& tree);
    // A course index as its five-digit folder name ("03000"); "" outside 0 .. 99999.
    static std::string FolderName(int index);

    // The play tree's data version: the first line of its "Version.txt" when that file is
    // not empty, else "".
    static std::string ReadVersion(const std::string& playTree);

    // Copies one regular file over `to`, but only when `to` lies inside `tree` for real: the
    // destination's folder, links resolved, is inside the tree's folder, and the destination
    // itself is not a symbolic link. So a copy never writes outside its tree, whatever names
    // or links the trees hold. False when refused or when the copy fails.
    static bool CopyInto(const std::string& tree, const std::string& from, const std::string& to);
    // CopyInto with a copy pair (m_Str1 source, m_Str2 destination); false for a pair
    // without both paths.
    static bool CopyInto(const std::string& tree, const _GolfLib::GolfReturn& pair);
};
