/*
 * Runs the two tabbed guide popups through opening, tab selection, paging, language choice and
 * closing. One template fixture serves both and reads back what is on screen: the active views,
 * the marker position, the page counter, the picture path and the page text. The popup decides
 * which view is active while a view holds its own page index, so tests change tabs through the
 * popup and turn pages through the view. Sounds made by opening are cleared, so click counts cover
 * only the presses of the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/PopGameGuide1.h"
#include "ui/PopGameGuide2.h"

namespace ui_test {
namespace {

constexpr const char* kOptionFile = "Option.txt";

// Pop has to supply kSceneName, kTabs, ButClick_TabSel and the tab, marker and view members used
// below; anything else the guides differ in stays in the tests.
template <class Pop>
class GuideTest : public UiTest {
  protected:
    // The extra frame and the cleared sounds give tests a settled guide with no clips recorded.
    // The pointer is passed on unchecked, so it can be null if the popup was not found.
    Pop* OpenGuide() {
        Pop* pop = Open<Pop>(Pop::kSceneName);
        m_Harness->Step();
        m_Harness->ClearSounds();
        return pop;
    }
    template <class View>
    View* ViewOf(Pop* pop, int tab) {
        // The type of m_View_Mesh depends on Pop, so the word template is needed for the compiler
        // to read GetComponent<View> as a template call.
        return pop->m_View_Mesh[static_cast<std::size_t>(tab)]->template GetComponent<View>();
    }
    GuideView* ViewAt(Pop* pop, int tab) { return ViewOf<GuideView>(pop, tab); }
    // Collects the index of each active view, so comparing with a one-element list also proves
    // that the other views are hidden.
    std::vector<int> Shown(Pop* pop) {
        std::vector<int> shown;
        for (int i = 0; i < Pop::kTabs; ++i) {
            if (pop->m_View_Mesh[static_cast<std::size_t>(i)]->activeSelf()) {
                shown.push_back(i);
            }
        }
        return shown;
    }
    Vector3 MarkerAt(Pop* pop) { return pop->m_Tab_SelMesh->transform()->position(); }
    Vector3 TabAt(Pop* pop, int tab) {
        return pop->m_Tab_ButMesh[static_cast<std::size_t>(tab)]->transform()->position();
    }
    // Selects a tab and pages it by `step`, one frame after each press.
    void Select(Pop* pop, int tab) {
        pop->ButClick_TabSel(tab);
        m_Harness->Step();
    }
    // The step goes to the view of the given tab, not to the popup, and may be larger than one
    // page or negative.
    void Move(Pop* pop, int tab, int step) {
        ViewAt(pop, tab)->ButClick_PageMove(step);
        m_Harness->Step();
    }
    std::string Counter(Pop* pop, int tab) { return ViewAt(pop, tab)->m_Button_Cap->text(); }
    std::string Picture(Pop* pop, int tab) { return ViewAt(pop, tab)->m_MainView_Img->sprite(); }
    std::string PageText(Pop* pop, int tab) { return ViewAt(pop, tab)->m_MainView_Cap->text(); }
    // Counts button clips alone; another sound played in the same frames does not change the
    // result.
    int Clicks() {
        const std::vector<std::string> clips = m_Harness->PlayedClips();
        return static_cast<int>(std::count(clips.begin(), clips.end(), kButtonClip));
    }
};

using GameGuideTest = GuideTest<PopGameGuide1>;
using GateGuideTest = GuideTest<PopGameGuide2>;

TEST_F(GameGuideTest, OpensOnTheTouchTabWithItsFirstPage) {
    PopGameGuide1* pop = OpenGuide();
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_GameGuide1);
    EXPECT_EQ(pop->m_Tab_Num, 3);
    EXPECT_EQ(Shown(pop), std::vector<int>{3});
    EXPECT_EQ(MarkerAt(pop), TabAt(pop, 3));
    // Guards the check above: if the tab buttons shared one position, the marker would match tab 3
    // without having been placed there.
    EXPECT_NE(MarkerAt(pop), TabAt(pop, 2));
    EXPECT_EQ(Counter(pop, 3), "1 / 3");
    EXPECT_EQ(Picture(pop, 3), "03_GameGuide/03/Img00");
    // rfind with position 0 can only match at the very start, so this is a prefix test and leaves
    // the rest of the page text open.
    EXPECT_EQ(PageText(pop, 3).rfind("◈ Touch\n", 0), 0u);
    EXPECT_EQ(pop->m_Title_Cap->text(), "GAME GUIDE");
    EXPECT_EQ(pop->m_Tab_ButCap[0]->text(), "[ SENSOR ]\nENROLLMENT");
    EXPECT_EQ(pop->m_Tab_ButCap[4]->text(), "[ GAME ]\nTIP");
}

TEST_F(GameGuideTest, TheFirstOpeningClearsTheFirstRunFlagWithOneSave) {
    ASSERT_TRUE(GolfDocment::gOption.m_GameGuide1);
    ASSERT_FALSE(DataExists(kOptionFile));
    OpenGuide()->ButClick_Exit();
    m_Harness->Step();
    EXPECT_FALSE(GolfDocment::gOption.m_GameGuide1);
    ASSERT_TRUE(DataExists(kOptionFile));
    // With the first save deleted, a second save during the next opening would show up as the file
    // coming back.
    std::filesystem::remove(m_Data / kOptionFile);

    OpenGuide();
    EXPECT_FALSE(GolfDocment::gOption.m_GameGuide1);
    EXPECT_FALSE(DataExists(kOptionFile));
}

TEST_F(GameGuideTest, PageStepsClampAtBothEndsAndReloadThePage) {
    PopGameGuide1* pop = OpenGuide();
    Select(pop, 0);
    Move(pop, 0, 1);
    EXPECT_EQ(Counter(pop, 0), "2 / 7");
    // Counter values start at 1 and picture numbers at 0: index 1 plus 5 gives index 6, shown as 7
    // / 7 with Img06.
    Move(pop, 0, 5);
    EXPECT_EQ(Counter(pop, 0), "7 / 7");
    EXPECT_EQ(Picture(pop, 0), "03_GameGuide/00/Img06");

    Select(pop, 4);
    Move(pop, 4, 9);
    EXPECT_EQ(Counter(pop, 4), "10 / 10");
    GuideView* view = ViewAt(pop, 4);
    const std::string text = PageText(pop, 4);
    // Picture and text are blanked by hand so that their return proves a reload. The press asks
    // for index 9 + 1 = 10, is held at 9, and must still click and fill the page again.
    view->m_MainView_Img->setSprite({});
    Text::SetText(view->m_MainView_Cap, {});
    m_Harness->ClearSounds();
    Move(pop, 4, 1);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(Counter(pop, 4), "10 / 10");
    EXPECT_EQ(Picture(pop, 4), "03_GameGuide/04/Img09");
    EXPECT_EQ(PageText(pop, 4), text);
    EXPECT_EQ(PageText(pop, 4).rfind("◈ How to stop the time\n", 0), 0u);
}

TEST_F(GameGuideTest, ATabKeepsItsPageWhileHidden) {
    PopGameGuide1* pop = OpenGuide();
    Select(pop, 2);
    Move(pop, 2, 1);
    Move(pop, 2, 1);
    // Tab 2 was left at index 2, so it has to come back as 3 / 5 with Img02 and not from its first
    // page.
    Select(pop, 1);
    EXPECT_EQ(Shown(pop), std::vector<int>{1});
    Select(pop, 2);
    EXPECT_EQ(Counter(pop, 2), "3 / 5");
    EXPECT_EQ(Picture(pop, 2), "03_GameGuide/02/Img02");
    EXPECT_EQ(pop->m_Tab_Num, 2);
    EXPECT_EQ(MarkerAt(pop), TabAt(pop, 2));
}

TEST_F(GameGuideTest, NumMoveShowsAViewWithoutMovingTheMarker) {
    PopGameGuide1* pop = OpenGuide();
    // Only the visible view changes here; the marker and m_Tab_Num both stay on tab 3, unlike
    // after ButClick_TabSel.
    pop->ButClick_NumMove(1);
    m_Harness->Step();
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(Shown(pop), std::vector<int>{1});
    EXPECT_EQ(MarkerAt(pop), TabAt(pop, 3));
    EXPECT_EQ(pop->m_Tab_Num, 3);
    EXPECT_EQ(Counter(pop, 1), "1 / 4");
}

TEST_F(GameGuideTest, ALanguageOutOfRangeShowsEnglish) {
    // Written straight into the field, past SetLangMode, so the guide itself meets a value outside
    // the language range.
    GolfDocment::gPlay.m_LangMode = static_cast<_GolfLib::_LANG_MODE>(5);
    PopGameGuide1* pop = OpenGuide();
    EXPECT_EQ(pop->m_Title_Cap->text(), "GAME GUIDE");
    EXPECT_EQ(pop->m_Tab_ButCap[3]->text(), "[ TOUCH ]\nPLAY");
    // The second argument of GuidePageText selects the language; 0 is the English text.
    EXPECT_EQ(PageText(pop, 3), GuidePageText(GameGuideTab3()[0], 0));
}

TEST_F(GameGuideTest, ClosingClicksAndLowersTheFlag) {
    PopGameGuide1* pop = OpenGuide();
    pop->ButClick_Exit();
    m_Harness->Step();
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(GameObject::Find(PopGameGuide1::kSceneName), nullptr);
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_GameGuide1);
}

TEST_F(GateGuideTest, OpensOnTabZero) {
    PopGameGuide2* pop = OpenGuide();
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_GameGuide2);
    EXPECT_EQ(Shown(pop), std::vector<int>{0});
    EXPECT_EQ(MarkerAt(pop), TabAt(pop, 0));
    EXPECT_EQ(Counter(pop, 0), "1 / 7");
    EXPECT_EQ(Picture(pop, 0), "05_GateBallGuide/00/Img00");
    EXPECT_EQ(pop->m_Title_Cap->text(), "GATEBALL GUIDE");
    EXPECT_EQ(pop->m_Tab_ButCap[6]->text(), "[ Requests ]\nEdit text");
}

TEST_F(GateGuideTest, PageCountsAndClamps) {
    PopGameGuide2* pop = OpenGuide();
    Select(pop, 3);
    EXPECT_EQ(Counter(pop, 3), "1 / 24");
    Move(pop, 3, 19);
    EXPECT_EQ(Counter(pop, 3), "20 / 24");
    // Index 19 plus 5 would be 24, one past the last index 23, so the view stops at 24 / 24 with
    // Img23.
    Move(pop, 3, 5);
    EXPECT_EQ(Counter(pop, 3), "24 / 24");
    EXPECT_EQ(Picture(pop, 3), "05_GateBallGuide/03/Img23");

    Select(pop, 6);
    EXPECT_EQ(Counter(pop, 6), "1 / 2");
    Move(pop, 6, 1);
    EXPECT_EQ(Counter(pop, 6), "2 / 2");
    EXPECT_EQ(Picture(pop, 6), "05_GateBallGuide/06/Img01");

    Select(pop, 5);
    m_Harness->ClearSounds();
    // A step back from index 0 stays at 0, yet the press is still heard once.
    Move(pop, 5, -1);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(Counter(pop, 5), "1 / 17");
    EXPECT_EQ(Picture(pop, 5), "05_GateBallGuide/05/Img00");
}

TEST_F(GateGuideTest, ATabKeepsItsPageAndReopeningStartsAfresh) {
    PopGameGuide2* pop = OpenGuide();
    Select(pop, 2);
    Move(pop, 2, 4);
    Select(pop, 4);
    // Paging another tab in between must not disturb tab 2, which was left at index 4 and so reads
    // 5 / 13.
    Move(pop, 4, 3);
    Select(pop, 2);
    EXPECT_EQ(Counter(pop, 2), "5 / 13");
    EXPECT_EQ(Picture(pop, 2), "05_GateBallGuide/02/Img04");
    EXPECT_EQ(PageText(pop, 2), GuidePageText(GateGuideTab2()[4], 0));

    pop->ButClick_Exit();
    m_Harness->Step();
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_GameGuide2);
    // Page positions last only as long as one opening: after closing and reopening, each tab has
    // to be back at index 0.
    pop = OpenGuide();
    EXPECT_EQ(Shown(pop), std::vector<int>{0});
    EXPECT_EQ(MarkerAt(pop), TabAt(pop, 0));
    for (int tab = 0; tab < PopGameGuide2::kTabs; ++tab) {
        Select(pop, tab);
        EXPECT_EQ(ViewAt(pop, tab)->m_Button_Num, 0) << "tab " << tab;
        EXPECT_EQ(Counter(pop, tab).rfind("1 / ", 0), 0u) << "tab " << tab;
    }
    pop->ButClick_Exit();
    m_Harness->Step();
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_GameGuide2);
}

// The named page routines are entries over their tab's table in the current language; an index
// without a page gives the empty text.
TEST_F(GameGuideTest, PageRoutinesReadTheirTablesInTheCurrentLanguage) {
    GolfDocment::gPlay.m_LangMode = _GolfLib::_LANG_MODE::KOREA;
    // The views are built directly without opening a guide; the routines take their language from
    // the global set above, and KOREA corresponds to text index 1.
    const PopGameGuide1_View4 tips;
    // The tab's counter ends at 10 / 10, which is index 9, but index 10 still yields a heading
    // mark with blank lines. Index 11 is past the texts and gives an empty string.
    EXPECT_EQ(tips.MessagePage10(), "◈ \n  \n  \n  \n  \n");
    EXPECT_EQ(tips.MessagePage09(), GuidePageText(GameGuideTab4()[9], 1));
    EXPECT_EQ(tips.MessagePage(11), "");
    EXPECT_EQ(tips.PicturePath(10), "03_GameGuide/04/Img10");
    const PopGameGuide2_View3 inBall;
    EXPECT_EQ(inBall.MessagePage23(), GuidePageText(GateGuideTab3()[23], 1));
    // The indexes on either side of the valid range 0 to 23 both give the empty text.
    EXPECT_EQ(inBall.MessagePage(-1), "");
    EXPECT_EQ(inBall.MessagePage(24), "");
    EXPECT_EQ(PopGameGuide2_View6().MessagePage01(), GuidePageText(GateGuideTab6()[1], 1));
}

}  // namespace
}  // namespace ui_test
