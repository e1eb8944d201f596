/*
 * Checks the file helpers for the course data tree: folder names, sizes, the version mark and
 * copying. The reading helpers answer 0 or an empty string when something is missing or unusable,
 * so callers get no exception to handle. CopyInto is stricter and returns false unless the real
 * destination, with links followed, lies inside the tree.
 */
#include "shell/CourseDataFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ShellFixture.h"
#include "model/GolfReturn.h"

namespace {

using CourseDataFilesTest = ShellTest;

TEST_F(CourseDataFilesTest, NamesSizesAndVersions) {
    // Names are padded to five digits; a negative index or one of six digits has no folder name.
    const std::pair<int, const char*> names[] = {{3000, "03000"},  {10004, "10004"}, {0, "00000"},
                                                 {99999, "99999"}, {-1, ""},         {100000, ""}};
    for (const auto& [index, name] : names) {
        EXPECT_EQ(CourseDataFiles::FolderName(index), name) << index;
    }

    const std::string tree = Data("CourseData");
    EXPECT_EQ(CourseDataFiles::FileSize(tree + "/none"), 0);
    EXPECT_EQ(CourseDataFiles::ReadVersion(tree), "");
    MakeDir(tree + "/Version.txt.d");
    EXPECT_EQ(CourseDataFiles::FileSize(tree + "/Version.txt.d"), 0);  // a folder is no file
    Write(CourseDataFiles::VersionPath(tree), "");
    EXPECT_EQ(CourseDataFiles::ReadVersion(tree), "");
    Write(CourseDataFiles::VersionPath(tree), "2020-05\r\nsecond line\n");
    // Nine bytes for the first line with its \r\n and twelve for the second make 21. The version
    // is the first line without the \r.
    EXPECT_EQ(CourseDataFiles::FileSize(CourseDataFiles::VersionPath(tree)), 21);
    EXPECT_EQ(CourseDataFiles::ReadVersion(tree), "2020-05");
    // The literal is split because a hex escape takes every hex digit after it and would swallow
    // the 2020. The three bytes are a UTF-8 byte order mark, which is not part of the version.
    Write(CourseDataFiles::VersionPath(tree),
          "\xEF\xBB\xBF"
          "2020-06\n");
    EXPECT_EQ(CourseDataFiles::ReadVersion(tree), "2020-06");
    // A 20 MB mark on removable storage is refused after one line's cap, with one log line.
    Write(CourseDataFiles::VersionPath(tree), std::string(20 * 1024 * 1024, '9'));
    PlatformLog::ClearTail();
    EXPECT_EQ(CourseDataFiles::ReadVersion(tree), "");
    EXPECT_EQ(PlatformLog::Tail().size(), 1u);

    // Both sizes read as 0 here, yet missing files must not count as equal.
    EXPECT_FALSE(CourseDataFiles::SameLength(tree + "/none", tree + "/none"));
    Write(tree + "/a", "abc");
    Write(tree + "/b", "xyz");
    // Only the lengths are compared, not the contents.
    EXPECT_TRUE(CourseDataFiles::SameLength(tree + "/a", tree + "/b"));
}

// Whatever the names and links in the trees, a copy lands inside its tree or nowhere.
TEST_F(CourseDataFilesTest, CopiesNeverLeaveTheTree) {
    const std::string tree = Data("CourseData");
    const std::string source = Data("source.bin");
    Write(source, "new bytes");
    MakeDir(tree + "/03000");
    MakeDir(Outside(""));
    Write(Outside("victim"), "old");
    // Both links have paths that begin with the tree, so comparing the text of the paths would not
    // be enough.
    std::filesystem::create_directory_symlink(Outside(""), tree + "/04000");
    std::filesystem::create_symlink(Outside("victim"), tree + "/03000/linked");

    const std::string refused[] = {
        tree + "/../outside/victim",  // climbs out by name
        tree + "/04000/victim",       // through a linked folder
        tree + "/03000/linked",       // a linked file
        Outside("victim"),            // plainly elsewhere
        tree,                         // the tree itself
    };
    for (const std::string& to : refused) {
        EXPECT_FALSE(CourseDataFiles::CopyInto(tree, source, to)) << to;
    }
    EXPECT_EQ(Read(Outside("victim")), "old");

    EXPECT_FALSE(CourseDataFiles::CopyInto(tree, Data("missing"), tree + "/03000/x"));
    ASSERT_TRUE(CourseDataFiles::CopyInto(tree, source, tree + "/03000/x"));
    // Shorter than the first copy, so the last check would also show any old bytes left at the
    // end.
    Write(source, "newer");
    _GolfLib::GolfReturn pair;
    pair.m_Str1 = source;
    EXPECT_FALSE(CourseDataFiles::CopyInto(tree, pair));  // no destination
    pair.m_Str2 = tree + "/03000/x";
    ASSERT_TRUE(CourseDataFiles::CopyInto(tree, pair));  // overwrites
    EXPECT_EQ(Read(tree + "/03000/x"), "newer");
}

}  // namespace
