/*
 * Pins GolfUtil's club tables and a few small helpers to literal expected values, so a changed
 * table entry shows up as a failing number. The tests share no state and can run in any order. The
 * table tests loop over rows that pair an input with its answer, including inputs outside the
 * known range. The last test works on the real file system, inside a temporary folder that it
 * creates and removes itself.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <vector>

#include "services/GolfUtil.h"

namespace {

using _GolfLib::GolfUtil;

// Every lookup of a row, and codes next to the rows that fall to "other".
TEST(GolfUtilClubTest, ClubLookupsTable) {
    // The rows below fill these fields by position, in the order of the ten checks in the loop, so
    // moving a field would silently shift the numbers onto other lookups.
    struct Case {
        int club;
        float shaft, front, toBall, backBase, backRatio, side, sideForce, sideMax, toDist, smash;
    };
    const std::vector<Case> cases = {
        {1, 1143.0f, 12, 9.266f, 2500, 1, 1.5f, 1, 3000, 1.08f, 1.47f},
        {15, 1085.85f, 15, 7.469f, 3000, 1, 1.1f, 0.95f, 2400, 1.07f, 1.47f},
        {23, 990.6f, 14, 7.436f, 3500, 1, 0.98f, 0.8f, 2000, 1.03f, 1.45f},
        {26, 952.5f, 20, 7.12f, 5000, 1, 0.92f, 0.65f, 1700, 1.0f, 1.39f},
        {29, 914.4f, 26, 6.39f, 6500, 1, 0.7f, 0.5f, 1400, 0.88f, 1.28f},
        {43, 889.0f, 40, 5.13f, 8000, 1, 0.6f, 0.3f, 1100, 0.86f, 1.28f},
        {51, 863.6f, 0, 10, 0, 0, 0, 0, 0, 1, 1},  // the putter has no row
        {30, 863.6f, 0, 10, 0, 0, 0, 0, 0, 1, 1},
        {0, 863.6f, 0, 10, 0, 0, 0, 0, 0, 1, 1},
        {-1, 863.6f, 0, 10, 0, 0, 0, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        // Ten checks share this loop, and the trace adds the club code to a failure, which would
        // otherwise show only the two numbers.
        SCOPED_TRACE(c.club);
        EXPECT_FLOAT_EQ(GolfUtil::ClubShaftSize(c.club), c.shaft);
        EXPECT_FLOAT_EQ(GolfUtil::ClubAngleFront(c.club), c.front);
        EXPECT_FLOAT_EQ(GolfUtil::ClubRatio_AngleToBall(c.club), c.toBall);
        EXPECT_FLOAT_EQ(GolfUtil::ClubRatio_SpinBackBase(c.club), c.backBase);
        EXPECT_FLOAT_EQ(GolfUtil::ClubRatio_SpinBackRatio(c.club), c.backRatio);
        EXPECT_FLOAT_EQ(GolfUtil::ClubRatio_SpinSide(c.club), c.side);
        EXPECT_FLOAT_EQ(GolfUtil::ClubRatio_SpinSideForce(c.club), c.sideForce);
        EXPECT_FLOAT_EQ(GolfUtil::ClubSpin_SideMax(c.club), c.sideMax);
        EXPECT_FLOAT_EQ(GolfUtil::ClubRatio_BallToDist(c.club), c.toDist);
        EXPECT_FLOAT_EQ(GolfUtil::ClubRatio_SmashFactor(c.club), c.smash);
    }
}

TEST(GolfUtilClubTest, GreenSpeedFactorAtItsEnds) {
    // From 1 to 13 the expected factors lie on 1 + 0.15 * (n - 4): 7 gives 1.45 and 13 gives 2.35.
    // Outside that range the answer drops to the neutral 1, as 0, 14 and -3 show.
    const std::vector<std::pair<int, float>> cases = {
        {0, 1.0f}, {1, 0.55f}, {4, 1.0f}, {7, 1.45f}, {13, 2.35f}, {14, 1.0f}, {-3, 1.0f}};
    for (const auto& [n, want] : cases) {
        EXPECT_NEAR(GolfUtil::GreenSpeedFactor(n), want, 1e-6) << n;
    }
}

TEST(GolfUtilClubTest, PlayerNameColorBySlot) {
    const Color first = GolfUtil::PlayerNameColor(0);
    EXPECT_FLOAT_EQ(first.r, 158.0f / 255.0f);
    EXPECT_FLOAT_EQ(first.g, 245.0f / 255.0f);
    EXPECT_FLOAT_EQ(first.b, 103.0f / 255.0f);
    EXPECT_FLOAT_EQ(first.a, 1.0f);
    const Color last = GolfUtil::PlayerNameColor(7);
    EXPECT_FLOAT_EQ(last.r, 163.0f / 255.0f);
    EXPECT_FLOAT_EQ(last.b, 0.0f);
    // Slots 0 to 7 have colours of their own; -1 and 8 are the first values outside and must give
    // opaque white.
    for (int slot : {-1, 8, 100}) {
        const Color c = GolfUtil::PlayerNameColor(slot);
        EXPECT_EQ(c, Color(1.0f, 1.0f, 1.0f, 1.0f)) << slot;
    }
}

TEST(GolfUtilClubTest, ClubHeadAnglesTable) {
    EXPECT_FLOAT_EQ(GolfUtil::ClubHeadAngle01(0.0f, 0.0f, 0.0f), 0.0f);
    // Yaw 90 turns left (-x) to +z: positive; -90 to -z: negative.
    EXPECT_NEAR(GolfUtil::ClubHeadAngle01(0.0f, 90.0f, 0.0f), 90.0f, 1e-3);
    EXPECT_NEAR(GolfUtil::ClubHeadAngle01(0.0f, -90.0f, 0.0f), -90.0f, 1e-3);
    EXPECT_NEAR(GolfUtil::ClubHeadAngle01(0.0f, 30.0f, 0.0f), 30.0f, 1e-3);
    EXPECT_NEAR(GolfUtil::ClubHeadAngle02(0.0f, 90.0f, 0.0f), 90.0f, 1e-3);
    EXPECT_NEAR(GolfUtil::ClubHeadAngle02(0.0f, -30.0f, 0.0f), -30.0f, 1e-3);
    EXPECT_NEAR(GolfUtil::ClubHeadAngle02(0.0f, 0.0f, 0.0f), 0.0f, 1e-3);
}

TEST(GolfUtilClubTest, FileSizeOfMissingEmptyAndWrittenFiles) {
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("golfutil_club_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    EXPECT_EQ(GolfUtil::FileSize((dir / "missing").string()), 0);
    EXPECT_EQ(GolfUtil::FileSize(dir.string()), 0);  // a folder is no file
    { std::ofstream(dir / "five") << "12345"; }
    // The unnamed stream above is destroyed at the end of its statement, which flushes and closes
    // the file before its size is read.
    EXPECT_EQ(GolfUtil::FileSize((dir / "five").string()), 5);
    // A sparse file of 2 GiB saturates at the int maximum.
    std::filesystem::resize_file(dir / "five", 2147483648ULL);
    // 2147483648 is one more than an int can hold, so a plain narrowing could not return it.
    EXPECT_EQ(GolfUtil::FileSize((dir / "five").string()), INT_MAX);
    // This is the largest size that fits, so callers get the same answer for an exact fit and for
    // a clamped size.
    std::filesystem::resize_file(dir / "five", 2147483647ULL);
    EXPECT_EQ(GolfUtil::FileSize((dir / "five").string()), INT_MAX);
    std::filesystem::remove_all(dir);
}

}  // namespace
