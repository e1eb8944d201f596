/*
 * Runs sleeping, logging, folder reads and file writing from several threads at once and checks
 * that nothing is lost or mixed. Each test starts its workers, joins them all, and only then looks
 * at the shared result, so the final checks do not race with the work.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/AppPaths.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/FileSystem.h"
#include "platform/os/PlatformLog.h"
#include "platform/os/ScopedSleepRecorder.h"
#include "platform/os/SleepService.h"

namespace {

constexpr int kThreads = 4;
constexpr int kPerThread = 200;

TEST(OsThreadsTest, SleepRequestsFromWorkersAreAllRecorded) {
    // Must outlive the workers, as it collects their requests. The expected total is 20 ms x 4
    // threads x 200 calls = 16000 ms.
    ScopedSleepRecorder recorder;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([] {
            for (int i = 0; i < kPerThread; ++i) {
                SleepService::Sleep(std::chrono::milliseconds(20));
            }
        });
    }
    for (std::thread& w : workers) {
        w.join();
    }
    EXPECT_EQ(recorder.Total(), std::chrono::milliseconds(20 * kThreads * kPerThread));
}

TEST(OsThreadsTest, LogLinesFromWorkersArriveWhole) {
    // Echo is switched off for the 200 lines and back on at the end, because the setting is shared
    // by the process.
    PlatformLog::SetEcho(false);
    PlatformLog::ClearTail();
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([t] {
            for (int i = 0; i < 50; ++i) {
                PlatformLog::Write("worker " + std::to_string(t) + " line " + std::to_string(i));
            }
        });
    }
    // Reads of the folders run alongside.
    for (int i = 0; i < 100; ++i) {
        EXPECT_FALSE(AppPaths::DataFolder().empty());
    }
    for (std::thread& w : workers) {
        w.join();
    }
    const std::vector<std::string> tail = PlatformLog::Tail();
    // The count of 4 x 50 = 200 holds only while the tail can keep that many lines.
    EXPECT_EQ(tail.size(), std::size_t{kThreads * 50});
    for (const std::string& line : tail) {
        EXPECT_TRUE(line.starts_with("worker ")) << line;
    }
    PlatformLog::SetEcho(true);
}

TEST(OsThreadsTest, ConcurrentWritersOfOneFileLeaveOneWholeText) {
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "atomic_threads";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    const std::string target = (root / "BluetoothM.txt").string();
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value, since the loop changes it. The target is
        // captured by reference and stays alive until the joins below.
        workers.emplace_back([&target, t] {
            // Each writer uses one letter of its own, 'a' to 'd', so a mixed file would show.
            const std::string text(1000, static_cast<char>('a' + t));
            for (int i = 0; i < 20; ++i) {
                EXPECT_TRUE(AtomicFile::WriteText(target, text));
            }
        });
    }
    for (std::thread& w : workers) {
        w.join();
    }
    const std::optional<std::string> text = FileSystem::ReadAllText(target);
    ASSERT_TRUE(text);
    // Stops here on a wrong size, because front() below needs a text that is not empty.
    ASSERT_EQ(text->size(), 1000u);
    // Whichever writer came last may win, so the text is compared with its own first letter.
    EXPECT_EQ(*text, std::string(1000, text->front()));
    std::filesystem::remove_all(root);
}

}  // namespace
