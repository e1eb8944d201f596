/*
 * Checks the file helpers on real files in a folder made for each test, then the path rules and
 * the key=value reader that need no files. Text goes in byte for byte through Write and comes back
 * through the readers, which separate an empty file from one that cannot be read. Tests that
 * expect a refusal to be logged clear the shared log tail just before the call, so the count
 * belongs to that call alone.
 */
#include "platform/os/FileSystem.h"
#include "platform/os/PlatformLog.h"
#include "platform/os/SettingsText.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class FileSystemTest : public testing::Test {
  protected:
    std::string Path(const std::string& name) const { return (m_Root / name).string(); }
    // Binary mode keeps CR and LF as given. The temporary stream closes at the end of the
    // statement, so the bytes are in the file before the caller reads it back.
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }

    TestFolder m_Root{"fs"};
};

TEST_F(FileSystemTest, SplitLines) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // An LF ends a line and takes one CR before it along. A final LF opens no further line, so
    // "a\n" is one line while "a\n\n" is two. A CR at the very end of the text is dropped as well.
    const std::vector<Case> cases = {
        {"", {}},
        {"\n", {""}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\n\n", {"a", ""}},
        {"\r\n\r\n", {"", ""}},
        {"a\rb\n", {"a\rb"}},  // only a CR right before the LF is a line end
        {"x\r", {"x"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileSystem::SplitLines(c.text), c.lines) << testing::PrintToString(c.text);
    }
}

TEST_F(FileSystemTest, ReadsFilesAsWritten) {
    // The length 7 is three bytes for "1\r\n", three for the encoded character and one LF. The
    // zero byte is added as its own string, because a plain literal would end there.
    const std::string bytes = std::string("1\r\n\xEC\x95\x88\n", 7) + std::string(1, '\0') + "z";
    Write("Option.txt", bytes);
    EXPECT_EQ(FileSystem::ReadAllText(Path("Option.txt")), bytes);
    EXPECT_EQ(FileSystem::Length(Path("Option.txt")), static_cast<std::int64_t>(bytes.size()));
    const std::vector<std::string> lines = {"1", "\xEC\x95\x88", std::string(1, '\0') + "z"};
    EXPECT_EQ(FileSystem::ReadAllLines(Path("Option.txt")), lines);

    // Lines are text: a leading byte-order mark is no part of the first line. The bytes keep it.
    Write("marked.txt",
          "\xEF\xBB\xBF"
          "1\n2\n");
    EXPECT_EQ(FileSystem::ReadAllLines(Path("marked.txt")), (std::vector<std::string>{"1", "2"}));
    // The literal is split after \xBF because a hex escape swallows the hex digits that follow it,
    // and the "1" is one.
    EXPECT_EQ(FileSystem::ReadAllText(Path("marked.txt")),
              "\xEF\xBB\xBF"
              "1\n2\n");

    Write("empty.txt", "");
    EXPECT_EQ(FileSystem::ReadAllText(Path("empty.txt")), "");
    // An empty file has no lines, which differs from the nullopt given for a file that cannot be
    // read.
    EXPECT_EQ(FileSystem::ReadAllLines(Path("empty.txt")), std::vector<std::string>{});
    EXPECT_EQ(FileSystem::Length(Path("empty.txt")), 0);
}

// Only the first line is read, up to the cap: a file whose first line runs past it is refused
// with one log line, however large the file.
TEST_F(FileSystemTest, ReadFirstLineReadsNoMoreThanItsCap) {
    constexpr std::size_t kCap = 8;
    struct Case {
        std::string file;
        std::optional<std::string> line;
    };
    // The cap counts the text of the line and not its line end, so "12345678\n" passes with a cap
    // of 8. Nine characters are refused outright, not cut to eight.
    const std::vector<Case> cases = {
        {"", ""},
        {"2020-05\n", "2020-05"},
        {"a\r\nb\n", "a"},
        {"\xEF\xBB\xBF"
         "1\n",
         "1"},
        {"12345678", "12345678"},  // exactly the cap, ending at the file's end
        {"12345678\n", "12345678"},
        {"123456789", std::nullopt},
        {std::string(20 * 1024 * 1024, 'v'), std::nullopt},
    };
    for (const Case& c : cases) {
        // Only the first 12 bytes go into the trace, otherwise a failure in the last row would
        // print 20 MiB.
        SCOPED_TRACE(c.file.substr(0, 12));
        Write("Version.txt", c.file);
        PlatformLog::ClearTail();
        EXPECT_EQ(FileSystem::ReadFirstLine(Path("Version.txt"), kCap), c.line);
        // A refusal leaves exactly one log line and a successful read leaves none.
        EXPECT_EQ(PlatformLog::Tail().size(), c.line ? 0u : 1u);
    }
    EXPECT_EQ(FileSystem::ReadFirstLine(Path("none.txt"), kCap), std::nullopt);
}

TEST_F(FileSystemTest, ReadAllTextWithACapRefusesALargerFile) {
    Write("Tovarix.apk", "12345678");
    // The cap is inclusive: 8 bytes pass with a cap of 8, and with 7 the whole read is refused
    // with no partial text.
    EXPECT_EQ(FileSystem::ReadAllText(Path("Tovarix.apk"), 8), "12345678");
    PlatformLog::ClearTail();
    EXPECT_EQ(FileSystem::ReadAllText(Path("Tovarix.apk"), 7), std::nullopt);
    EXPECT_EQ(PlatformLog::Tail().size(), 1u);
    EXPECT_EQ(FileSystem::ReadAllText(Path("none.apk"), 7), std::nullopt);
}

TEST_F(FileSystemTest, BadPathsAnswerNothing) {
    fs::create_directories(m_Root / "dir");
    // Three ways of not being a readable file: no path, nothing there, and a folder. Length
    // answers -1 for them, since 0 is a valid length.
    for (const std::string& bad : {std::string(), Path("missing"), Path("dir")}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(FileSystem::IsFile(bad));
        EXPECT_EQ(FileSystem::Length(bad), -1);
        EXPECT_EQ(FileSystem::ReadAllText(bad), std::nullopt);
        EXPECT_EQ(FileSystem::ReadAllLines(bad), std::nullopt);
        EXPECT_FALSE(FileSystem::Copy(bad, Path("copy"), true));
        // A refused copy must not leave an empty target behind.
        EXPECT_FALSE(FileSystem::Exists(Path("copy")));
    }
    // The folder is left out here because it does exist, and removing it would succeed.
    for (const std::string& bad : {std::string(), Path("missing")}) {
        EXPECT_FALSE(FileSystem::Exists(bad));
        EXPECT_FALSE(FileSystem::IsDirectory(bad));
        EXPECT_TRUE(FileSystem::ListFiles(bad).empty());
        EXPECT_TRUE(FileSystem::ListDirectories(bad).empty());
        EXPECT_FALSE(FileSystem::Remove(bad));
        EXPECT_FALSE(FileSystem::RemoveAll(bad));
    }
    EXPECT_FALSE(FileSystem::CreateDirectories(""));
    Write("file", "x");
    // "file" is a regular file, so no folder can be made beneath it, and listing it yields
    // nothing.
    EXPECT_FALSE(FileSystem::CreateDirectories(Path("file/sub")));
    EXPECT_TRUE(FileSystem::ListFiles(Path("file")).empty());
}

TEST_F(FileSystemTest, ListsSortedNamesByKind) {
    // The names show byte order: digits, then capitals, then small letters. "10000" is a file that
    // looks like the folder names, so a listing that went by name instead of kind would fail.
    for (const char* name : {"b.txt", "A.txt", "a.txt", "10000"}) {
        Write(name, "x");
    }
    for (const char* name : {"04000", "03000", "10004"}) {
        // The nested "inner" folder must not appear, as a listing covers one level only.
        fs::create_directories(m_Root / name / "inner");
    }
    // A link to a file is listed as a file.
    fs::create_symlink(m_Root / "a.txt", m_Root / "link.txt");
    EXPECT_EQ(FileSystem::ListFiles(m_Root.string()),
              (std::vector<std::string>{"10000", "A.txt", "a.txt", "b.txt", "link.txt"}));
    EXPECT_EQ(FileSystem::ListDirectories(m_Root.string()),
              (std::vector<std::string>{"03000", "04000", "10004"}));
}

TEST_F(FileSystemTest, CopyHonoursOverwrite) {
    Write("from", "new content");
    Write("old", "old");
    // Without overwrite an existing target is refused and keeps its bytes; a target that does not
    // exist yet may still be created.
    EXPECT_FALSE(FileSystem::Copy(Path("from"), Path("old"), false));
    EXPECT_EQ(FileSystem::ReadAllText(Path("old")), "old");
    EXPECT_TRUE(FileSystem::Copy(Path("from"), Path("old"), true));
    EXPECT_EQ(FileSystem::ReadAllText(Path("old")), "new content");

    EXPECT_TRUE(FileSystem::Copy(Path("from"), Path("fresh"), false));
    EXPECT_EQ(FileSystem::Length(Path("fresh")), 11);
    // The target folder is not created, and a folder is never overwritten.
    EXPECT_FALSE(FileSystem::Copy(Path("from"), Path("nofolder/x"), true));
    fs::create_directories(m_Root / "dir");
    EXPECT_FALSE(FileSystem::Copy(Path("from"), Path("dir"), true));
    EXPECT_TRUE(FileSystem::IsDirectory(Path("dir")));
}

TEST_F(FileSystemTest, CreateAndRemove) {
    EXPECT_TRUE(FileSystem::CreateDirectories(Path("a/b/c")));
    EXPECT_TRUE(FileSystem::CreateDirectories(Path("a/b/c")));  // already there
    Write("a/b/c/f", "x");
    EXPECT_FALSE(FileSystem::Remove(Path("a")));  // not empty
    EXPECT_TRUE(FileSystem::Remove(Path("a/b/c/f")));
    EXPECT_FALSE(FileSystem::Exists(Path("a/b/c/f")));
    // Written again because the file was just removed, so that RemoveAll has a filled tree to take
    // down.
    Write("a/b/c/f", "x");
    EXPECT_TRUE(FileSystem::RemoveAll(Path("a")));
    EXPECT_FALSE(FileSystem::Exists(Path("a")));
}

TEST_F(FileSystemTest, IsInside) {
    struct Case {
        const char* root;
        const char* path;
        bool inside;
    };
    // Paths are compared part by part after dots are resolved. "/data/play/../playground/a"
    // becomes "/data/playground/a", which begins with the same letters as the root but is a
    // different folder. A folder counts as inside itself, and an empty path on either side is
    // never inside.
    const Case cases[] = {
        {"/data/play", "/data/play/03000/a.txt", true},
        {"/data/play", "/data/play", true},
        {"/data/play/", "/data/play", true},
        {"/data/play", "/data/play/", true},
        {"/data/play", "/data/play/x/../y", true},
        {"/data/play", "/data/play/../play/y", true},
        {"/data/play", "/data/play/..", false},
        {"/data/play", "/data/play/../playground/a", false},
        {"/data/play", "/data/playground", false},
        {"/data/play", "/data", false},
        {"/data/./play", "/data/play/a", true},
        {"/", "/anything", true},
        {"", "/data", false},
        {"/data", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileSystem::IsInside(c.root, c.path), c.inside) << c.root << " vs " << c.path;
    }
    // Relative paths are taken from the current folder, so "../outside" climbs out of it.
    const fs::path cwd = fs::current_path();
    EXPECT_TRUE(FileSystem::IsInside(cwd.string(), "relative/file"));
    EXPECT_FALSE(FileSystem::IsInside(cwd.string(), "../outside"));
}

}  // namespace

namespace {

// Stricter than IsInside: dots are not resolved but refused, so "a/../b" fails even though it
// would stay inside. Empty parts, a trailing slash and backslashes are refused too.
TEST(FileSystemResourcePathTest, OnlyRelativePathsThatStayInsideAreResourcePaths) {
    const struct {
        const char* path;
        bool good;
    } cases[] = {
        {"Sound/Effect/Hit04", true},
        {"a", true},
        {"a/b.c/d", true},
        {"", false},
        {"/etc/passwd", false},
        {"../x", false},
        {"a/../b", false},
        {"a/./b", false},
        {"a//b", false},
        {"a/", false},
        {"a\\b", false},
        {".", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileSystem::IsResourcePath(c.path), c.good) << c.path;
    }
}

}  // namespace

namespace {

TEST(SettingsTextTest, VisitsKeyValueLinesInOrder) {
    std::vector<std::pair<std::string, std::string>> seen;
    // Each line is split at its first equals sign, so "B=x=y" gives the value "x=y". A line
    // without one is skipped, while an empty key or value is still passed on.
    SettingsText::ForEach("A=1\nno equals sign\nB=x=y\r\n=empty key\nC=\n",
                          [&](std::string_view k, std::string_view v) {
                              // Views are copied into strings so that the results do not depend on
                              // how long the viewed text lives.
                              seen.emplace_back(std::string(k), std::string(v));
                          });
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"A", "1"}, {"B", "x=y"}, {"", "empty key"}, {"C", ""}};
    EXPECT_EQ(seen, expected);
}

TEST(SettingsTextTest, ALeadingByteOrderMarkIsNoPartOfTheFirstKey) {
    std::vector<std::string> keys;
    SettingsText::ForEach(
        "\xEF\xBB\xBF"
        "A=1\nB=2\n",
        [&](std::string_view k, std::string_view) { keys.emplace_back(k); });
    // If the mark were kept, the first key would be its three bytes followed by "A" and a lookup
    // of "A" would miss.
    EXPECT_EQ(keys, (std::vector<std::string>{"A", "B"}));
}

}  // namespace
