/*
 * Tests the writer that puts a single pack entry into a folder under a name cut down to its last
 * component. Name reduction is checked alone with a table, then as part of Write, which returns
 * false when it refuses an entry. The log tail is shared state, so the tests that count its lines
 * clear it first.
 */
#include "model/GolfCourseFileExport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "CourseFileFixture.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/PlatformLog.h"

namespace {

using _GolfLib::GolfCourseFileBuffer;
using _GolfLib::GolfCourseFileExport;

GolfCourseFileBuffer Entry(const std::string& name, std::string_view data) {
    GolfCourseFileBuffer e;
    e.m_FileName = name;
    e.m_FileData = ToBytes(data);
    e.m_FileSize = static_cast<int>(data.size());
    return e;
}

using GolfCourseFileExportTest = CourseFileTest;

TEST_F(GolfCourseFileExportTest, NamesAreReducedToTheirLastComponent) {
    struct Case {
        const char* stored;
        const char* name;
    };
    // The cut falls after the last slash or backslash. What remains becomes an empty string if it
    // is "." or ".." or holds a control character, 0x7F included; "..." and UTF-8 bytes above 0x7F
    // pass unchanged.
    const Case cases[] = {
        {"a.txt", "a.txt"},
        {"dir/y", "y"},
        {"../x", "x"},
        {"/etc/passwd", "passwd"},
        {"a\\..\\..\\x", "x"},
        {"c:\\d\\e.png", "e.png"},
        {"..", ""},
        {".", ""},
        {"", ""},
        {"dir/", ""},
        {"dir\\..", ""},
        {"x/.", ""},
        {"tab\tname", ""},
        {"del\x7F", ""},
        {"...", "..."},
        {".hidden", ".hidden"},
        {"\xED\x95\x9C.png", "\xED\x95\x9C.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GolfCourseFileExport::SafeName(c.stored), c.name) << c.stored;
    }
}

TEST_F(GolfCourseFileExportTest, LinksOutOfTheFolderAreRefused) {
    std::filesystem::create_directories(Path("out"));
    WriteFile(Path("outside/secret"), "secret");
    std::filesystem::create_symlink(Path("outside/secret"), Path("out/link"));
    std::filesystem::create_symlink(Path("outside/secret"), Path("out/tmp.tmp"));
    std::filesystem::create_symlink(Path("outside"), Path("out/away"));
    PlatformLog::ClearTail();

    // The link's target lies outside "out", so the entry is refused and the file behind the link
    // keeps its text.
    EXPECT_FALSE(GolfCourseFileExport::Write(Path("out"), "", Entry("link", "x")));
    // A link planted where a temporary file could go is never followed: the temporary name is
    // unique and created new.
    EXPECT_TRUE(GolfCourseFileExport::Write(Path("out"), "", Entry("tmp", "x")));
    // The folder itself may be reached through a link: it is the folder written into.
    EXPECT_TRUE(GolfCourseFileExport::Write(Path("out/away"), "", Entry("inside", "y")));
    EXPECT_EQ(ReadFile(Path("outside/secret")), "secret");
    EXPECT_EQ(ReadFile(Path("outside/inside")), "y");
    const auto tail = PlatformLog::Tail();
    // The single line comes from the refused "link"; the two successful writes add none.
    ASSERT_EQ(tail.size(), 1u);
    EXPECT_NE(tail[0].find("\"link\""), std::string::npos);

    // A link to a file inside the folder may be written: the new file takes the link's place.
    WriteFile(Path("out/real"), "old");
    std::filesystem::create_symlink(Path("out/real"), Path("out/alias"));
    EXPECT_TRUE(GolfCourseFileExport::Write(Path("out"), "", Entry("alias", "new")));
    EXPECT_EQ(ReadFile(Path("out/alias")), "new");
    // A link is listed with a trailing "@". "alias" has no such mark because a regular file
    // replaced it, while "link" keeps its mark after the refused write.
    EXPECT_EQ(Tree(), (std::set<std::string>{"out/", "out/link@", "out/tmp.tmp@", "out/tmp",
                                             "out/away@", "out/real", "out/alias", "outside/",
                                             "outside/secret", "outside/inside"}));
}

TEST_F(GolfCourseFileExportTest, ControlCharactersAreNotLoggedAsThemselves) {
    PlatformLog::ClearTail();
    EXPECT_FALSE(GolfCourseFileExport::Write(Path(""), "", Entry("line\nbreak", "x")));
    const auto tail = PlatformLog::Tail();
    ASSERT_EQ(tail.size(), 1u);
    // The newline is logged as "?", so a stored name cannot spread one message over two lines.
    EXPECT_NE(tail[0].find("line?break"), std::string::npos);
    EXPECT_EQ(Tree(), std::set<std::string>{});
}

TEST_F(GolfCourseFileExportTest, AMissingFolderFailsTheWrite) {
    // Write does not create the folder it is given, so a caller has to make it first.
    EXPECT_FALSE(GolfCourseFileExport::Write(Path("none"), "", Entry("a", "x")));
    EXPECT_EQ(Tree(), std::set<std::string>{});
}

}  // namespace
