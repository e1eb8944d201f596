/*
 * Drives the settings screen the way a player would, by tapping widgets from the main menu, and
 * checks what the two screens hand to each other. A language picked in the settings reaches the
 * menu only on closing, through the shared play state and its change flag; the sensor play button
 * closes the settings in favour of another popup.
 */
#include <gtest/gtest.h>

#include <string>

#include "gateball/GameSelect01.h"
#include "gateball/MenuFixture.h"
#include "model/GolfViewMode.h"
#include "platform/engine/SceneManager.h"
#include "ui/OptionMain2.h"

namespace {

using _GolfLib::_LANG_MODE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;

// The settings screen opened and closed through the main menu's buttons, by taps.
class OptionMenuTest : public MenuFixture {
  protected:
    // A failed ASSERT here ends only this helper, and the calling test goes on.
    void OpenSettings() {
        GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::SELECT;
        ASSERT_TRUE(h_.LoadScene(GameSelect01::kSceneName));
        h_.Step();
        ASSERT_TRUE(h_.TapWidget("GameSelect01/BackImg/Option"));
        h_.Step(2);
        ASSERT_TRUE(SceneManager::IsLoaded(OptionMain2::kSceneName));
        ASSERT_TRUE(GolfDocment::gViewDlg.m_PopOpiton_Main2);
    }
    // A missing caption gives a marker text, so the comparison fails readably instead of reading
    // an empty optional.
    std::string Caption() const {
        return h_.TextOf("GameSelect01/BackImg/Practice/Text").value_or("<none>");
    }
};

TEST_F(OptionMenuTest, ALanguagePickedInTheSettingsRecaptionsTheMenuWhenTheyClose) {
    OpenSettings();
    EXPECT_EQ(h_.TextOf("OptionMain2/Panel/View0/Language/Value"), "English");
    ASSERT_TRUE(h_.TapWidget("OptionMain2/Panel/View0/Language/Next"));
    h_.Step();
    EXPECT_EQ(h_.TextOf("OptionMain2/Panel/View0/Language/Value"), "한글");
    // The menu under the settings still has its English caption, since the pick is not yet
    // committed.
    EXPECT_EQ(Caption(), GameSelect01::ModeCaptions(0)[0]);
    ASSERT_TRUE(h_.TapWidget("OptionMain2/Panel/ButExit"));
    h_.Step(2);
    EXPECT_FALSE(SceneManager::IsLoaded(OptionMain2::kSceneName));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_PopOpiton_Main2);
    EXPECT_EQ(GolfDocment::gPlay.m_LangMode, _LANG_MODE::KOREA);
    EXPECT_FALSE(GolfDocment::gPlay.m_LangChange);  // taken up by the menu
    EXPECT_EQ(Read(Data("LangMode.txt")), "1\n");
    EXPECT_EQ(Caption(), GameSelect01::ModeCaptions(1)[0]);
    // Were the two captions equal, the check before this one would pass without any change.
    EXPECT_NE(GameSelect01::ModeCaptions(1)[0], GameSelect01::ModeCaptions(0)[0]);
}

TEST_F(OptionMenuTest, TheTabsAndTheSensorPlayButtonWorkByTaps) {
    OpenSettings();
    ASSERT_TRUE(h_.TapWidget("OptionMain2/Panel/Tab1"));
    h_.Step();
    EXPECT_TRUE(h_.IsShown("OptionMain2/Panel/View1"));
    EXPECT_FALSE(h_.IsShown("OptionMain2/Panel/View0"));
    ASSERT_TRUE(h_.TapWidget("OptionMain2/Panel/Tab2"));
    h_.Step();
    ASSERT_TRUE(h_.TapWidget("OptionMain2/Panel/View2/SenerPlay/ButSenPlay"));
    h_.Step(2);
    EXPECT_FALSE(SceneManager::IsLoaded(OptionMain2::kSceneName));
    EXPECT_TRUE(SceneManager::IsLoaded("PopMsgSafety2"));
    // The menu stays loaded beneath the popup that replaced the settings.
    EXPECT_TRUE(SceneManager::IsLoaded(GameSelect01::kSceneName));
}

}  // namespace
