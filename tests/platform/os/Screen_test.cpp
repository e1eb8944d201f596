/*
 * Checks the screen settings kept in static state: their defaults, which sizes are accepted, and
 * the autorotation flags. The fixture resets that state around each test, so the expected values
 * can start from the defaults.
 */
#include "platform/os/Screen.h"

#include <gtest/gtest.h>

namespace {

class ScreenTest : public testing::Test {
  protected:
    void SetUp() override { Screen::Reset(); }
    void TearDown() override { Screen::Reset(); }
};

TEST_F(ScreenTest, Defaults) {
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_EQ(Screen::Height(), 720);
    EXPECT_FALSE(Screen::FullScreen());
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::SleepTimeout(), Screen::SystemSetting);
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
}

TEST_F(ScreenTest, ResolutionRefusesEmptySizes) {
    struct Case {
        int width;
        int height;
        bool accepted;
    };
    const Case cases[] = {
        {1920, 1080, true}, {1, 1, true}, {0, 720, false}, {1280, 0, false}, {-5, 720, false}};
    for (const Case& c : cases) {
        // Without this a refused size would be compared with the last accepted one: {0, 720} would
        // find 1x1 left by the case before, not 1280x720.
        Screen::Reset();
        EXPECT_EQ(Screen::SetResolution(c.width, c.height, true), c.accepted);
        EXPECT_EQ(Screen::Width(), c.accepted ? c.width : 1280);
        EXPECT_EQ(Screen::Height(), c.accepted ? c.height : 720);
        // True is passed in each case, so a refused size must leave the full-screen flag alone as
        // well.
        EXPECT_EQ(Screen::FullScreen(), c.accepted);
    }
}

TEST_F(ScreenTest, AutorotateFlagsAreIndependent) {
    Screen::SetAutorotateTo(ScreenOrientation::Portrait, false);
    Screen::SetAutorotateTo(ScreenOrientation::PortraitUpsideDown, false);
    // AutoRotation and values outside the enum have no flag of their own: setting them is ignored
    // and reading them gives false. AutoRotation is still valid as the orientation itself.
    Screen::SetAutorotateTo(ScreenOrientation::AutoRotation, true);
    Screen::SetAutorotateTo(static_cast<ScreenOrientation>(99), true);
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    EXPECT_FALSE(Screen::AutorotateTo(ScreenOrientation::Portrait));
    EXPECT_FALSE(Screen::AutorotateTo(ScreenOrientation::PortraitUpsideDown));
    EXPECT_TRUE(Screen::AutorotateTo(ScreenOrientation::LandscapeLeft));
    EXPECT_TRUE(Screen::AutorotateTo(ScreenOrientation::LandscapeRight));
    EXPECT_FALSE(Screen::AutorotateTo(ScreenOrientation::AutoRotation));
    EXPECT_FALSE(Screen::AutorotateTo(static_cast<ScreenOrientation>(99)));
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::AutoRotation);

    Screen::SetSleepTimeout(Screen::NeverSleep);
    EXPECT_EQ(Screen::SleepTimeout(), -1);
}

}  // namespace
