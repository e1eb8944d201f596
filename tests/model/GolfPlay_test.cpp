/*
 * Checks how GolfPlay turns a screen size into an aspect class and a canvas size, and how its int
 * accessors map onto enum fields. ScreenTypeCheck is run both with explicit sizes from a table and
 * with the size taken from Screen, and both forms leave their results in the same three m_Screen
 * fields.
 */
#include "model/GolfPlay.h"

#include <gtest/gtest.h>

#include "platform/os/Screen.h"

using namespace _GolfLib;

namespace {

struct ScreenCase {
    int width;
    int height;
    int type;
    // A matched aspect has a fixed size. With type -1 the width is 1280 and the height is scaled
    // and truncated: 1076 * 1280 / 1920 = 717.33 gives 717. A zero or negative side gives 1280 x
    // 720, so there is no division by zero.
    GolfResolution next;
};

// Every aspect row, the order in which rows are tried, the 4-pixel boundary on both sides and
// the fallback size.
constexpr ScreenCase kScreens[] = {
    {1024, 768, 0, {1280, 960}},   // 4:3, tried first
    {1400, 1000, 0, {1076, 768}},  // 7:5
    {1920, 1080, 2, {1280, 720}},  // 16:9
    {1920, 1200, 1, {1280, 800}},  // 16:10, tested after 16:9
    {2160, 1080, 3, {1440, 720}},  // 18:9
    {2220, 1080, 4, {1480, 720}},  // 18.5:9
    {2280, 1080, 5, {1520, 720}},  // 19:9
    {2340, 1080, 6, {1560, 720}},  // 19.5:9
    {2400, 1080, 7, {1600, 720}},  // 20:9
    {2520, 1080, 8, {1960, 840}},  // 21:9
    {2640, 1080, 8, {1760, 720}},  // 22:9: same class as 21:9, another size
    {1920, 1083, 2, {1280, 720}},  // 3 pixels off still matches
    {1920, 1077, 2, {1280, 720}},
    {1920, 1084, -1, {1280, 722}},  // 4 pixels off does not; 1084 * 1280 / 1920 = 722.67
    {1920, 1076, -1, {1280, 717}},
    {2560, 1080, -1, {1280, 540}},  // 64:27 is not 21:9
    {0, 0, -1, {1280, 720}},        // no size: the reference canvas
    {0, 720, -1, {1280, 720}},
    {1280, -5, -1, {1280, 720}},
};

TEST(GolfPlayTest, ScreenTypeCheckClassifiesByAspect) {
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        GolfPlay play;
        play.ScreenTypeCheck(c.width, c.height);
        EXPECT_EQ(play.m_Screen_Type, c.type);
        EXPECT_EQ(play.m_Screen_Next, c.next);
        // The input is kept as given, even when it is zero or negative.
        EXPECT_EQ(play.m_Screen_Prev, (GolfResolution{c.width, c.height}));
    }
}

TEST(GolfPlayTest, ScreenTypeCheckReadsTheScreenSize) {
    Screen::SetResolution(2400, 1080, true);
    GolfPlay play;
    play.ScreenTypeCheck();
    // The resolution is static state; it is reset so that later tests don't inherit it. The checks
    // below read only what play has stored.
    Screen::Reset();
    EXPECT_EQ(play.m_Screen_Prev, (GolfResolution{2400, 1080}));
    EXPECT_EQ(play.m_Screen_Type, 7);
    EXPECT_EQ(play.m_Screen_Next, (GolfResolution{1600, 720}));
}

TEST(GolfPlayTest, IntAccessorsWriteTheEnumeratedFields) {
    GolfPlay play;
    play.SetViewMode(5);
    play.SetGameMode(212);
    play.SetLangMode(4);
    play.SetGameModeEx(7);
    EXPECT_EQ(play.m_ViewMode, _VIEW_MODE::PLAY);
    EXPECT_EQ(play.m_GameMode, _GAME_MODE::GATEBALL_COURT2);
    EXPECT_EQ(play.m_LangMode, _LANG_MODE::TAIWAN);
    EXPECT_EQ(play.GetViewMode(), 5);
    EXPECT_EQ(play.GetGameMode(), 212);
    EXPECT_EQ(play.GetLangMode(), 4);
    EXPECT_EQ(play.GetGameModeEx(), 7);
}

}  // namespace
