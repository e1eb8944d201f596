/*
 * Exercises the information popup: its timed slide, the quality and language choices, the
 * captions, and what OK saves. Choices are held in the popup until OK, which writes a file only
 * for a setting that changed. A changed quality goes straight to the loading scene, while
 * otherwise the popup slides out and closes. Presses are ignored while the panel is sliding, so
 * most tests begin with OpenRested, which runs the slide to its end.
 */
#include "ui/PopInfo01.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/Screen.h"
#include "platform/widgets/Text.h"

namespace ui_test {
namespace {

using _GolfLib::_LANG_MODE;

constexpr const char* kLoadingStandIn = "LOADING_STAND_IN";

// Frames of 0.25 s on the play clock, and a stand-in loading scene that shows it was loaded.
class PopInfo01Test : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // With 0.25 s per frame the half-second slide takes a small, fixed number of steps, which
        // the frame counts in the tests rely on.
        GolfDocment::gPlay.m_TimeMove = 0.25f;
        SceneManager::Register(PopInfo01::kLoadingScene,
                               [] { GameObject::Create(kLoadingStandIn); });
    }
    // Opens the popup and runs frames until its slide in has ended.
    PopInfo01* OpenRested() {
        // The slide has to be over before a test presses anything, since earlier presses have no
        // effect. Clearing the sounds lets clip counts start from zero.
        PopInfo01* pop = Open<PopInfo01>(PopInfo01::kSceneName);
        m_Harness->Step(2);
        m_Harness->ClearSounds();
        return pop;
    }
    // Caption pairs hold the label at index 0 and the value at index 1.
    std::string Value(const std::array<Handle<Text>, 2>& pair) const { return pair[1]->text(); }
};

TEST_F(PopInfo01Test, ThePanelSlidesInOverHalfASecondAndPressesWaitForIt) {
    ASSERT_TRUE(SceneManager::LoadSceneNow(PopInfo01::kSceneName, LoadSceneMode::Additive));
    // The resting place is read after loading but before the first frame, because the popup moves
    // the panel once it runs.
    const Vector3 rest = GameObject::Find("PopInfo01/Panel")->transform()->position();
    m_Harness->Step();
    auto* pop = GameObject::Find(PopInfo01::kSceneName)->GetComponent<PopInfo01>();
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_Info01);
    const float width = static_cast<float>(Screen::Width());
    EXPECT_EQ(pop->m_AniPos[0], rest);
    // The slide starts one full screen width to the right of the resting place.
    EXPECT_EQ(pop->m_AniPos[1], rest + Vector3(width, 0.0f, 0.0f));
    EXPECT_EQ(pop->m_AniPos[2], rest + Vector3(width, 0.0f, 0.0f));
    const auto x = [&] { return pop->m_Mesh->transform()->position().x; };
    EXPECT_FLOAT_EQ(x(), rest.x + width * 0.5f);  // 0.25 s of 0.5 s
    EXPECT_TRUE(pop->m_AniUse);
    EXPECT_TRUE(pop->m_Mesh->activeSelf());

    // Each of these presses would leave a trace if accepted: a changed quality, a changed
    // language, or m_AniCome turned false by the start of the slide out.
    const auto pressAll = [&] {
        pop->ButClick_Quality(1);
        pop->ButClick_Language(1);
        pop->ButClick_Exit();
    };
    pressAll();
    m_Harness->Step();
    // Reaching the resting place does not yet end the slide: m_AniUse stays set for one more
    // frame, and presses in that gap are still ignored.
    EXPECT_FLOAT_EQ(x(), rest.x);  // resting after the second frame, the slide not over
    EXPECT_TRUE(pop->m_AniUse);
    pressAll();
    EXPECT_TRUE(m_Harness->PlayedClips().empty());
    EXPECT_EQ(pop->m_QualityNum, 1);
    EXPECT_EQ(pop->m_LanguageNum, _LANG_MODE::ENGLISH);
    EXPECT_TRUE(pop->m_AniCome);

    m_Harness->Step();
    EXPECT_FALSE(pop->m_AniUse);  // the slide ends in the third frame
    EXPECT_FLOAT_EQ(x(), rest.x);
    pop->ButClick_Quality(1);
    EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{kButtonClip});
    EXPECT_EQ(pop->m_QualityNum, 0);
}

TEST_F(PopInfo01Test, LanguageStepsOverTheFourLanguagesOfThePanel) {
    struct Case {
        int start;
        int step;
        std::vector<int> seen;
    };
    // Steps of 1 and -1 wrap within 0 to 3, so 3 goes on to 0 and 0 goes back to 3. Start 4 lies
    // outside the four and either step leads to 0. Steps of 0 or 2 leave the language as it is.
    const std::vector<Case> cases = {
        {0, 1, {1, 2, 3, 0}}, {0, -1, {3, 2, 1, 0}}, {4, 1, {0}},
        {4, -1, {0}},         {2, 0, {2}},           {2, 2, {2}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        GolfDocment::gPlay.SetLangMode(c.start);
        PopInfo01* pop = OpenRested();
        ASSERT_NE(pop, nullptr);
        for (const int expected : c.seen) {
            pop->ButClick_Language(c.step);
            EXPECT_EQ(static_cast<int>(pop->m_LanguageNum), expected) << c.start << " " << c.step;
        }
        // One clip is expected per press, including presses whose step does not change the
        // language.
        EXPECT_EQ(m_Harness->PlayedClips().size(), c.seen.size());
    }
}

TEST_F(PopInfo01Test, TheLanguageNameFollowsTheChoiceEveryFrame) {
    PopInfo01* pop = OpenRested();
    ASSERT_NE(pop, nullptr);
    // TAIWAN is not among the four languages offered by the panel, so its value falls back to the
    // English name.
    const std::vector<std::pair<_LANG_MODE, const char*>> names = {
        {_LANG_MODE::ENGLISH, "English"}, {_LANG_MODE::KOREA, "한글"},
        {_LANG_MODE::JAPAN, "日本語"},    {_LANG_MODE::CHINA, "简体中文"},
        {_LANG_MODE::TAIWAN, "English"},
    };
    for (const auto& [lang, name] : names) {
        // Set without going through the button, so the new name can only come from the popup's
        // frame update.
        pop->m_LanguageNum = lang;
        m_Harness->Step();
        EXPECT_EQ(Value(pop->m_LanguageCap), name) << static_cast<int>(lang);
    }
}

TEST_F(PopInfo01Test, QualityThereAndBackSavesNothingAndClosesAfterTheSlideOut) {
    PopInfo01* pop = OpenRested();
    ASSERT_NE(pop, nullptr);
    ASSERT_EQ(pop->m_QualityNum, 1);
    EXPECT_EQ(Value(pop->m_QualityCap), "High");
    pop->ButClick_Quality(-1);
    m_Harness->Step();
    EXPECT_EQ(Value(pop->m_QualityCap), "Low");
    // Quality has two values and wraps: 1 goes to 0, and the same step again returns to 1, where
    // it started.
    pop->ButClick_Quality(-1);
    EXPECT_EQ(pop->m_QualityNum, 1);
    ASSERT_TRUE(m_Harness->TapWidget("PopInfo01/Panel/ButOk"));
    // Both choices equal the current settings again, so OK writes neither file and only starts the
    // slide out.
    EXPECT_FALSE(DataExists("Option.txt"));
    EXPECT_FALSE(DataExists("LangMode.txt"));
    EXPECT_TRUE(pop->m_AniUse);
    EXPECT_FALSE(pop->m_AniCome);
    // The slide out needs its frames before the popup's scene is gone; the fixture scene stays
    // because no reload was asked for.
    m_Harness->Step(3);
    EXPECT_FALSE(SceneManager::IsLoaded(PopInfo01::kSceneName));
    EXPECT_FALSE(SceneManager::IsLoaded(PopInfo01::kLoadingScene));
    EXPECT_TRUE(SceneManager::IsLoaded(kFixtureScene));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_Info01);
    EXPECT_EQ(m_Harness->PlayedClips().size(), 3u);  // two steps and OK; the close is silent
}

TEST_F(PopInfo01Test, ANewQualityIsSavedAndReloadsThroughTheLoadingSceneAtOnce) {
    PopInfo01* pop = OpenRested();
    ASSERT_NE(pop, nullptr);
    pop->ButClick_Quality(1);
    ASSERT_EQ(pop->m_QualityNum, 0);
    ASSERT_TRUE(m_Harness->TapWidget("PopInfo01/Panel/ButOk"));
    // No frame is run between the tap and these checks, so the save, the scene change and the
    // lowered flag must all happen within the press itself.
    EXPECT_EQ(GolfDocment::gOption.m_QualityLevel, 0);
    EXPECT_EQ(ReadData("Option.txt"), GolfDocment::gOption.FileSaveText());
    EXPECT_TRUE(SceneManager::IsLoaded(PopInfo01::kLoadingScene));
    EXPECT_NE(GameObject::Find(kLoadingStandIn), nullptr);
    EXPECT_FALSE(SceneManager::IsLoaded(kFixtureScene));
    EXPECT_FALSE(SceneManager::IsLoaded(PopInfo01::kSceneName));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_Info01);
}

TEST_F(PopInfo01Test, EnglishToKoreanIsSavedWithoutTheChangeFlagAndThePopupCloses) {
    PopInfo01* pop = OpenRested();
    ASSERT_NE(pop, nullptr);
    pop->ButClick_Language(1);
    ASSERT_TRUE(m_Harness->TapWidget("PopInfo01/Panel/ButOk"));
    EXPECT_EQ(GolfDocment::gPlay.m_LangMode, _LANG_MODE::KOREA);
    EXPECT_EQ(ReadData("LangMode.txt"), "1\n");
    // The language is stored and applied, yet m_LangChange stays false and the loading scene is
    // not entered.
    EXPECT_FALSE(GolfDocment::gPlay.m_LangChange);
    EXPECT_FALSE(DataExists("Option.txt"));
    m_Harness->Step(3);
    EXPECT_FALSE(SceneManager::IsLoaded(PopInfo01::kSceneName));
    EXPECT_FALSE(SceneManager::IsLoaded(PopInfo01::kLoadingScene));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_Info01);
}

TEST_F(PopInfo01Test, CaptionsByLanguage) {
    struct Case {
        int lang;
        std::array<const char*, 8> texts;  // version, sensor, battery, quality, high, low,
                                           // language, OK
    };
    // Language 4 has its own text only for the OK button and uses English for the rest; 9 is
    // outside the known languages and is English throughout.
    const Case cases[] = {
        {0, {"Version", "Bluetooth", "Battery", "Quality", "High", "Low", "Language", "OK"}},
        {1, {"버전", "블루투스", "배터리", "퀄리티", "높음", "낮음", "언어", "확인"}},
        {2,
         {"バージョン", "ブルートゥース", "バッテリー残量", "解像度", "高解像", "低解像", "言語",
          "確認"}},
        {3, {"版", "蓝牙", "电池", "质量", "高品质的", "低质量", "语言", "确认"}},
        {4, {"Version", "Bluetooth", "Battery", "Quality", "High", "Low", "Language", "確認"}},
        {9, {"Version", "Bluetooth", "Battery", "Quality", "High", "Low", "Language", "OK"}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        GolfDocment::gPlay.SetLangMode(c.lang);
        PopInfo01* pop = OpenRested();
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->m_Version[0]->text(), c.texts[0]) << c.lang;
        EXPECT_EQ(pop->m_Buletooth[0]->text(), c.texts[1]) << c.lang;
        EXPECT_EQ(pop->m_Battery[0]->text(), c.texts[2]) << c.lang;
        EXPECT_EQ(pop->m_QualityCap[0]->text(), c.texts[3]) << c.lang;
        EXPECT_EQ(Value(pop->m_QualityCap), c.texts[4]) << c.lang;
        // The quality value is rewritten each frame, so setting the field and stepping once is
        // enough to see the Low caption.
        pop->m_QualityNum = 0;
        m_Harness->Step();
        EXPECT_EQ(Value(pop->m_QualityCap), c.texts[5]) << c.lang;
        EXPECT_EQ(pop->m_LanguageCap[0]->text(), c.texts[6]) << c.lang;
        EXPECT_EQ(pop->m_Button_Exit->text(), c.texts[7]) << c.lang;
    }
}

TEST_F(PopInfo01Test, TheAppVersionComesFromThePlatformAndNoSensorShowsEmptyValues) {
    PopInfo01* pop = OpenRested();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(Value(pop->m_Version), std::string(PlatformInfo::AppVersion()));
    // Without this, two empty strings would satisfy the comparison above.
    EXPECT_FALSE(Value(pop->m_Version).empty());
    EXPECT_EQ(Value(pop->m_Buletooth), "");
    EXPECT_EQ(Value(pop->m_Battery), "");
}

}  // namespace
}  // namespace ui_test
