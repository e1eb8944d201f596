/*
 * Checks the mulligan question: Yes raises m_MulliganEvent, No leaves it alone, and either answer
 * closes the popup with one button click. The request is a flag in the global play state that
 * outlives the popup, so the tests look at it after the scene has gone. Question, font size and
 * button captions are checked by language.
 */
#include "ui/PopMulligan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/widgets/Text.h"

namespace ui_test {
namespace {

using PopMulliganTest = UiTest;

TEST_F(PopMulliganTest, YesTwiceLeavesOneRaisedRequest) {
    // Both rounds share one fixture, so the flag is already raised in the second; Yes must set it,
    // not toggle it.
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(Open<PopMulligan>(PopMulligan::kSceneName), nullptr);
        EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_Mulligan);
        ASSERT_TRUE(m_Harness->TapWidget("PopMulligan/Panel/ButYes"));
        m_Harness->Step();
        EXPECT_TRUE(GolfDocment::gPlay.m_MulliganEvent) << i;
        EXPECT_FALSE(SceneManager::IsLoaded(PopMulligan::kSceneName));
        EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_Mulligan);
    }
    EXPECT_EQ(m_Harness->PlayedClips(), (std::vector<std::string>{kButtonClip, kButtonClip}));
}

TEST_F(PopMulliganTest, NoKeepsTheRequestAsItWas) {
    // Both starting values are tried, as clearing the flag would go unnoticed if it began false.
    for (const bool before : {false, true}) {
        GolfDocment::gPlay.m_MulliganEvent = before;
        PopMulligan* pop = Open<PopMulligan>(PopMulligan::kSceneName);
        ASSERT_NE(pop, nullptr);
        m_Harness->ClearSounds();
        pop->ButClickNo();
        m_Harness->Step();
        EXPECT_EQ(GolfDocment::gPlay.m_MulliganEvent, before);
        EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{kButtonClip});
        EXPECT_FALSE(SceneManager::IsLoaded(PopMulligan::kSceneName));
        EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_Mulligan);
    }
}

TEST_F(PopMulliganTest, QuestionFontSizeAndButtonsByLanguage) {
    struct Case {
        int lang;
        const char* question;
        int size;
        const char* yes;
        const char* no;
    };
    // The font size varies with the language too, from 18 for language 2 to 26 for 1, 3 and 4; 5
    // and -1 take the English row complete with its 24.
    const Case cases[] = {
        {0, "Do you want to use a Mulligan?", 24, "YES", "NO"},
        {1, "멀리건을 사용 하시겠습니까?", 26, "예", "아니오"},
        {2, "無打罰の打ち直しをしますか？", 18, "はい", "いいえ"},
        {3, "需要加击吗？", 26, "是", "不是"},
        {4, "需要加擊嗎?", 26, "是", "不是"},
        {5, "Do you want to use a Mulligan?", 24, "YES", "NO"},
        {-1, "Do you want to use a Mulligan?", 24, "YES", "NO"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        GolfDocment::gPlay.SetLangMode(c.lang);
        PopMulligan* pop = Open<PopMulligan>(PopMulligan::kSceneName);
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->m_MsgBox->text(), c.question) << c.lang;
        EXPECT_EQ(pop->m_MsgBox->fontSize(), c.size) << c.lang;
        EXPECT_EQ(pop->m_ButYes->text(), c.yes) << c.lang;
        EXPECT_EQ(pop->m_ButNo->text(), c.no) << c.lang;
    }
}

}  // namespace
}  // namespace ui_test
