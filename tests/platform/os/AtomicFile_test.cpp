#include "platform/os/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/os/FileSystem.h"

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public testing::Test {
  protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        m_Root = fs::path(testing::TempDir()) / ("atomic_" + std::string(info->name()));
        fs::remove_all(m_Root);
        fs::create_directories(m_Root);
        m_Target = (m_Root / "Option.txt").string();
    }
    void TearDown() override {
        AtomicFile::SetFaultHook({});
        fs::remove_all(m_Root);
    }

    fs::path m_Root{};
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

    // The temporary path is taken by a folder: the write fails before touching the target.
    ASSERT_TRUE(AtomicFile::WriteText(m_Target, "old"));
    fs::create_directories(AtomicFile::TemporaryPath(m_Target));
    EXPECT_FALSE(AtomicFile::WriteText(m_Target, "new"));
    EXPECT_EQ(FileSystem::ReadAllText(m_Target), "old");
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
        EXPECT_EQ(FileSystem::ReadAllText(AtomicFile::TemporaryPath(m_Target)),
                  newText.substr(0, cut));
    }
    AtomicFile::SetFaultHook({});
    ASSERT_TRUE(AtomicFile::WriteText(m_Target, newText));
    EXPECT_EQ(FileSystem::ReadAllText(m_Target), newText);
    EXPECT_FALSE(FileSystem::Exists(AtomicFile::TemporaryPath(m_Target)));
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

}  // namespace
