#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "model/GolfOption.h"

using namespace _GolfLib;

namespace {

// Two option files that differ in the swing-analysis inputs the worker reads.
std::vector<std::string> FileWith(const std::string& green, const std::string& factor,
                                  const std::string& correction, const std::string& hitMode) {
    std::vector<std::string> lines(GolfOption::kStoredLines, "0");
    lines[1] = green;
    for (int i = 9; i < 19; ++i) {
        lines[i] = factor;
    }
    for (int i = 19; i < 29; ++i) {
        lines[i] = correction;
    }
    for (int i = 56; i < 81; ++i) {
        lines[i] = hitMode;
    }
    return lines;
}

// The main thread reads option files and edits the tuning tables while a worker reads them,
// as the swing analysis does: every value the worker sees is one the main thread wrote
// (and ThreadSanitizer sees no race).
TEST(GolfOptionThreads, TheWorkerReadsWholeValuesWhileTheMainThreadChangesThem) {
    GolfOption option;
    const std::vector<std::string> a = FileWith("2", "80", "-50", "0");
    const std::vector<std::string> b = FileWith("6", "120", "50", "1");
    option.FileLoadLines(a);
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::atomic<int> passes{0};

    std::thread worker([&] {
        while (!done.load(std::memory_order_acquire)) {
            const int green = option.m_GreenSpeed;
            const int factor = option.m_DistanceFactor_HitYes_Iron;
            const int correction = option.m_AngleCorrection_HitYes_Putter;
            const int hit = option.HitMode_GetPlayHit(0, 4);
            const float ratio = option.m_BallRatio_Iron7;
            const int shot = option.m_ShotType2;
            if ((green != 2 && green != 6) || (factor != 80 && factor != 120) ||
                (correction != -50 && correction != 50) || (hit != 0 && hit != 1) ||
                (ratio != 5.0f && ratio != 4.0f) || (shot != 1 && shot != 3)) {
                torn.fetch_add(1);
            }
            // The flag is written too; reading it exercises its atomic under ThreadSanitizer.
            [[maybe_unused]] const bool front = option.m_FrontUse;
            passes.fetch_add(1, std::memory_order_relaxed);
        }
    });
    for (int i = 0; i < 2000 || passes.load(std::memory_order_relaxed) == 0; ++i) {
        const bool even = i % 2 == 0;
        option.FileLoadLines(even ? b : a);
        option.m_BallRatio_Iron7 = even ? 4.0f : 5.0f;
        option.m_FrontUse = even;
        option.m_ShotType2 = even ? 3 : 1;
        option.HitMode_SetPlayHitAll(even ? 1 : 0);
    }
    done.store(true, std::memory_order_release);
    worker.join();
    EXPECT_EQ(torn.load(), 0);
}

}  // namespace
