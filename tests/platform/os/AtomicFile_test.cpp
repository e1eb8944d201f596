#include "platform/os/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/FileSystem.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public testing::Test {
  protected:
    void SetUp() override { m_Target = (m_Root / "Option.txt").string(); }
    void TearDown() override {
        AtomicFile::SetFaultHook({});
        AtomicFile::SetCopyFaultHook({});
        AtomicFile::SetDiskFull(false);
    }

    // The one temporary file a crashed write left beside the target; "" when there is none.
    std::string Leftover() const {
        const std::string prefix = fs::path(AtomicFile::TemporaryPath(m_Target)).filename();
        std::string found;
        for (const std::string& name : FileSystem::ListFiles(m_Root.string())) {
            if (name.rfind(prefix, 0) == 0 && name.size() == prefix.size() + 6) {
                EXPECT_TRUE(found.empty()) << "two leftovers";
                found = (m_Root / name).string();
            }
        }
        return found;
    }

    TestFolder m_Root{"atomic"};
    std::string m_Target{};
};

TEST_F(AtomicFileTest, CreatesAndReplacesWithoutLeavingTemporaries) {
    ASSERT_TRUE(AtomicFile::WriteText(m_Target, "0\n1\n"));
    EXPECT_EQ(FileSystem::ReadAllText(m_Target), "0\n1\n");
    // Larger than one chunk, so the pieces must join up exactly.
    std::string big;
    for (std::size_t i = 0; big.size() < 2 * AtomicFile::kChunkSize + 7; ++i) {
        big += std::to_string(i) + '\n';
    }
    ASSERT_TRUE(AtomicFile::WriteText(m_Target, big));
    EXPECT_EQ(FileSystem::ReadAllText(m_Target), big);
    ASSERT_TRUE(AtomicFile::WriteText(m_Target, ""));
    EXPECT_EQ(FileSystem::ReadAllText(m_Target), "");
    EXPECT_EQ(FileSystem::ListFiles(m_Root.string()), std::vector<std::string>{"Option.txt"});
}

TEST_F(AtomicFileTest, KeepsPermissionBitsOfTheOldFile) {
    ASSERT_TRUE(AtomicFile::WriteText(m_Target, "old"));
    fs::permissions(m_Target, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(AtomicFile::WriteText(m_Target, "new"));
    EXPECT_EQ(fs::status(m_Target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(AtomicFileTest, FailuresLeaveTheOldStateAlone) {
    EXPECT_FALSE(AtomicFile::WriteText("", "x"));
    EXPECT_FALSE(AtomicFile::WriteText((m_Root / "missing" / "f.txt").string(), "x"));
    EXPECT_FALSE(FileSystem::Exists((m_Root / "missing").string()));

    const std::string folder = (m_Root / "folder").string();
    fs::create_directories(folder);
    EXPECT_FALSE(AtomicFile::WriteText(folder, "x"));
    EXPECT_FALSE(AtomicFile::WriteText(folder + "/", "x"));
    EXPECT_TRUE(FileSystem::IsDirectory(folder));

    // A full disk: the write fails, the old file stays and no temporary file is left.
    ASSERT_TRUE(AtomicFile::WriteText(m_Target, "old"));
    AtomicFile::SetDiskFull(true);
    EXPECT_FALSE(AtomicFile::WriteText(m_Target, "new"));
    EXPECT_FALSE(AtomicFile::CopyFile(m_Target, (m_Root / "Copy.txt").string()));
    AtomicFile::SetDiskFull(false);
    EXPECT_EQ(FileSystem::ReadAllText(m_Target), "old");
    EXPECT_EQ(FileSystem::ListFiles(m_Root.string()), std::vector<std::string>{"Option.txt"});
}

// A process killed at any byte of a write leaves readers the complete old text, and the next
// write after the "restart" replaces the leftover temporary file and lands in full.
TEST_F(AtomicFileTest, CrashAtEveryByteLeavesOldOrNewNeverAMix) {
    const std::string oldText = "1\n0\n3\n";
    const std::string newText = "2\r\n5\r\n-150\r\n";
    for (std::size_t cut = 0; cut <= newText.size(); ++cut) {
        SCOPED_TRACE(cut);
        AtomicFile::SetFaultHook({});
        ASSERT_TRUE(AtomicFile::WriteText(m_Target, oldText));

        std::size_t asked = 0;
        AtomicFile::SetFaultHook([&](std::size_t written) {
            EXPECT_EQ(written, asked++);
            return written == cut;
        });
        EXPECT_FALSE(AtomicFile::WriteText(m_Target, newText));
        EXPECT_EQ(asked, cut + 1);
        EXPECT_EQ(FileSystem::ReadAllText(m_Target), oldText);
        EXPECT_EQ(FileSystem::ReadAllText(Leftover()), newText.substr(0, cut));
    }
    AtomicFile::SetFaultHook({});
    ASSERT_TRUE(AtomicFile::WriteText(m_Target, newText));
    EXPECT_EQ(FileSystem::ReadAllText(m_Target), newText);
    EXPECT_EQ(FileSystem::ListFiles(m_Root.string()), std::vector<std::string>{"Option.txt"});
}

TEST_F(AtomicFileTest, HookThatNeverFiresStillWritesEverything) {
    std::size_t calls = 0;
    AtomicFile::SetFaultHook([&](std::size_t) {
        ++calls;
        return false;
    });
    ASSERT_TRUE(AtomicFile::WriteText(m_Target, "abc"));
    EXPECT_EQ(calls, 4u);  // before each byte and after the last
    EXPECT_EQ(FileSystem::ReadAllText(m_Target), "abc");
}

// A copy killed part-way leaves the old target whole; the next copy lands in full, clears the
// leftover and keeps the length; a source that is no regular file is refused.
TEST_F(AtomicFileTest, CopyReplacesWholeOrNotAtAll) {
    const std::string source = (m_Root / "Source.bin").string();
    std::string big(3 * AtomicFile::kChunkSize + 11, 'x');
    big[AtomicFile::kChunkSize] = 'y';
    ASSERT_TRUE(AtomicFile::WriteText(source, big));
    ASSERT_TRUE(AtomicFile::WriteText(m_Target, "old"));
    for (const std::int64_t cut : {std::int64_t{0}, std::int64_t{AtomicFile::kChunkSize},
                                   static_cast<std::int64_t>(big.size())}) {
        SCOPED_TRACE(cut);
        AtomicFile::SetCopyFaultHook([&](const std::string& to, std::int64_t copied) {
            EXPECT_EQ(to, m_Target);
            return copied == cut;
        });
        EXPECT_FALSE(AtomicFile::CopyFile(source, m_Target));
        EXPECT_EQ(FileSystem::ReadAllText(m_Target), "old");
        EXPECT_EQ(FileSystem::Length(Leftover()), cut);
    }
    AtomicFile::SetCopyFaultHook({});
    ASSERT_TRUE(AtomicFile::CopyFile(source, m_Target));
    EXPECT_EQ(FileSystem::ReadAllText(m_Target), big);
    EXPECT_EQ(Leftover(), "");
    EXPECT_FALSE(AtomicFile::CopyFile(m_Root.string(), m_Target));
    EXPECT_FALSE(AtomicFile::CopyFile((m_Root / "none").string(), m_Target));
    EXPECT_EQ(FileSystem::ReadAllText(m_Target), big);
}

// Two processes replacing the same file 100 times each, with texts of several chunks: every
// read in between, and the end, finds one whole text, never a mix or a short file.
TEST_F(AtomicFileTest, TwoProcessesSavingTheSameFileNeverTearIt) {
    const std::string first(3 * AtomicFile::kChunkSize + 1, '1');
    const std::string second(2 * AtomicFile::kChunkSize + 3, '2');
    ASSERT_TRUE(AtomicFile::WriteText(m_Target, first));
    std::vector<pid_t> writers;
    for (const std::string* text : {&first, &second}) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            bool ok = true;
            for (int i = 0; i < 100; ++i) {
                ok = AtomicFile::WriteText(m_Target, *text) && ok;
            }
            ::_exit(ok ? 0 : 1);
        }
        writers.push_back(pid);
    }
    int torn = 0;
    for (int done = 0; done < 2;) {
        const auto text = FileSystem::ReadAllText(m_Target);
        torn += text != first && text != second ? 1 : 0;
        int status = 0;
        for (pid_t& pid : writers) {
            if (pid > 0 && ::waitpid(pid, &status, WNOHANG) == pid) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                pid = 0;
                ++done;
            }
        }
    }
    EXPECT_EQ(torn, 0);
    const auto last = FileSystem::ReadAllText(m_Target);
    EXPECT_TRUE(last == first || last == second);
    EXPECT_EQ(FileSystem::ListFiles(m_Root.string()), std::vector<std::string>{"Option.txt"});
}

}  // namespace
