/*
 * Taps both guide buttons of the main menu in turn and checks that each guide's scene, view flag
 * and page counter appear, and that its exit button removes the guide while the menu stays loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "gateball/GameSelect01.h"
#include "ui/PopGameGuide1.h"
#include "ui/PopGameGuide2.h"

namespace ui_test {
namespace {

class GuideFromMenuTest : public UiTest {};

// Each guide button of the main menu opens its guide over the menu, whose close button takes
// it away again, leaving the menu.
TEST_F(GuideFromMenuTest, BothGuideButtonsOpenTheirGuidesWhichCloseAgain) {
    struct Case {
        const char* button;
        const char* scene;
        // A pointer to member lets the one loop read a different flag of the shared gViewDlg for
        // each guide.
        bool _GolfLib::GolfViewDlg::*flag;
        const char* counter;
    };
    const Case cases[] = {
        {"GameGuide", PopGameGuide1::kSceneName, &_GolfLib::GolfViewDlg::m_Pop_GameGuide1,
         "PopGameGuide1/Panel/View3/Button_Cap"},
        {"GateGuide", PopGameGuide2::kSceneName, &_GolfLib::GolfViewDlg::m_Pop_GameGuide2,
         "PopGameGuide2/Panel/View0/Button_Cap"},
    };
    ASSERT_TRUE(m_Harness->LoadScene(GameSelect01::kSceneName));
    m_Harness->Step();
    for (const Case& c : cases) {
        ASSERT_TRUE(m_Harness->TapWidget(std::string("GameSelect01/BackImg/") + c.button))
            << c.button;
        m_Harness->Step(2);
        EXPECT_TRUE(SceneManager::IsLoaded(c.scene)) << c.button;
        EXPECT_TRUE(GolfDocment::gViewDlg.*c.flag) << c.button;
        EXPECT_EQ(m_Harness->TextOf(c.counter).value_or("<none>").rfind("1 / ", 0), 0u) << c.button;
        ASSERT_TRUE(m_Harness->TapWidget(std::string(c.scene) + "/Panel/ButExit")) << c.button;
        m_Harness->Step(2);
        EXPECT_FALSE(SceneManager::IsLoaded(c.scene)) << c.button;
        EXPECT_FALSE(GolfDocment::gViewDlg.*c.flag) << c.button;
        // The next case taps a button of this same menu.
        EXPECT_TRUE(SceneManager::IsLoaded(GameSelect01::kSceneName)) << c.button;
    }
}

}  // namespace
}  // namespace ui_test
