/*
 * Runs the popups that share one pattern through a single table, which pairs a scene with its root
 * object and with its flag in the view model. One test opens the scenes in turn and expects the
 * flag up while the fixture's own scene stays loaded. The other loads them all side by side,
 * replaces everything with the main menu, and expects the flags down again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "ui/PopExitGame.h"
#include "ui/PopInfo01.h"
#include "ui/PopMsgBox02.h"
#include "ui/PopMsgHitMode.h"
#include "ui/PopMsgMethod.h"
#include "ui/PopMsgSafety.h"
#include "ui/PopMulligan.h"
#include "ui/PopResult1.h"
#include "ui/PopScoreCard3.h"

namespace ui_test {
namespace {

using _GolfLib::GolfViewDlg;

// The flag is a pointer to member, so one loop can read a different bool of the same gViewDlg
// object for each row.
struct Dialog {
    const char* scene;
    const char* root;
    bool GolfViewDlg::*flag;
};

const std::vector<Dialog>& Dialogs() {
    // Scene and root are separate columns because they need not match: PopExitGame names its root
    // apart from its scene.
    static const std::vector<Dialog> dialogs = {
        {PopScoreCard3::kSceneName, PopScoreCard3::kSceneName, &GolfViewDlg::m_Pop_ScoreCard},
        {PopExitGame::kSceneName, PopExitGame::kRootName, &GolfViewDlg::m_Pop_GameExit},
        {PopResult1::kSceneName, PopResult1::kSceneName, &GolfViewDlg::m_Pop_Result1},
        {PopMulligan::kSceneName, PopMulligan::kSceneName, &GolfViewDlg::m_Pop_Mulligan},
        {PopInfo01::kSceneName, PopInfo01::kSceneName, &GolfViewDlg::m_Pop_Info01},
        {PopMsgBox02::kSceneName, PopMsgBox02::kSceneName, &GolfViewDlg::m_Pop_MsgBox02},
        {PopMsgSafety::kSceneName, PopMsgSafety::kSceneName, &GolfViewDlg::m_Pop_MsgSafety},
        {PopMsgMethod::kSceneName, PopMsgMethod::kSceneName, &GolfViewDlg::m_Pop_MsgMethod},
        {PopMsgHitMode::kSceneName, PopMsgHitMode::kSceneName, &GolfViewDlg::m_Pop_MsgHitMode},
    };
    return dialogs;
}

using DialogScenesTest = UiTest;

TEST_F(DialogScenesTest, EachSceneBuildsItsRootWithAControllerOfThePattern) {
    for (const Dialog& d : Dialogs()) {
        // Opened as the base type, so the loop needs no concrete popup class. Nothing is unloaded
        // between rows, so the popups pile up over the fixture scene.
        auto* pop = Open<UiPopup>(d.scene, d.root);
        ASSERT_NE(pop, nullptr) << d.scene;
        EXPECT_STREQ(pop->SceneName(), d.scene);
        EXPECT_TRUE(GolfDocment::gViewDlg.*d.flag) << d.scene;
        EXPECT_TRUE(SceneManager::IsLoaded(kFixtureScene)) << d.scene;
    }
}

TEST_F(DialogScenesTest, TheMainMenuReplacingEveryScenePutsEveryFlagDown) {
    for (const Dialog& d : Dialogs()) {
        ASSERT_TRUE(SceneManager::LoadSceneNow(d.scene, LoadSceneMode::Additive)) << d.scene;
    }
    m_Harness->Step();
    for (const Dialog& d : Dialogs()) {
        // Asserted before the replacement: without it, the checks for lowered flags below would
        // also pass for flags that never went up.
        ASSERT_TRUE(GolfDocment::gViewDlg.*d.flag) << d.scene;
    }
    // No Additive mode here, so this load takes the place of the popups' scenes instead of joining
    // them.
    ASSERT_TRUE(SceneManager::LoadSceneNow(UiPopup::kMainMenuScene));
    m_Harness->Step();
    for (const Dialog& d : Dialogs()) {
        EXPECT_FALSE(GolfDocment::gViewDlg.*d.flag) << d.scene;
        EXPECT_FALSE(SceneManager::IsLoaded(d.scene)) << d.scene;
    }
}

}  // namespace
}  // namespace ui_test
