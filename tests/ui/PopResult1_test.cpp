/*
 * Checks the result popup, which shows the gateball log as one text in a box sized to fit it.
 * Tests fill the global log before opening, since the popup takes the lines at its start and
 * ignores later changes until it is opened again. Sizes are compared with the text's own preferred
 * size, so no font measure is fixed here.
 */
#include "ui/PopResult1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace ui_test {
namespace {

class PopResult1Test : public UiTest {
  protected:
    // Clears the global log first, so the popup shows exactly the given lines in their order.
    static void Log(const std::vector<std::string>& lines) {
        auto& log = GolfDocment::gPlay.m_GateBall_Result;
        log.Clear();
        for (const std::string& line : lines) {
            log.List_Add(0, line);
        }
    }
    static float Height(const Handle<GameObject>& object) {
        return object->GetComponent<RectTransform>()->rect().height;
    }
};

TEST_F(PopResult1Test, TheLinesAreJoinedByLineBreaksWithNoneAtTheEnd) {
    struct Case {
        std::vector<std::string> lines;
        const char* text;
    };
    // Breaks stand between lines only. An empty last line therefore still leaves a break, {"a",
    // ""} giving "a\n", while an empty log gives an empty text.
    const std::vector<Case> cases = {
        {{"a", "b", "c"}, "a\nb\nc"},
        {{"-----", "GATE 1"}, "-----\nGATE 1"},
        {{"a", ""}, "a\n"},
        {{"", "b"}, "\nb"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Log(c.lines);
        PopResult1* pop = Open<PopResult1>(PopResult1::kSceneName);
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->m_MsgCap->text(), c.text);
        EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_Result1);
    }
}

TEST_F(PopResult1Test, TheBoxStands96AboveTheTextAndTheTextSitsAt38) {
    // Zero lines is included because even an empty text must get a box 96 above its preferred
    // height.
    for (const int count : {0, 1, 5}) {
        TearDown();
        SetUp();
        Log(std::vector<std::string>(static_cast<std::size_t>(count), "GATE 1 PASS"));
        PopResult1* pop = Open<PopResult1>(PopResult1::kSceneName);
        ASSERT_NE(pop, nullptr);
        const float preferred = pop->m_MsgCap->preferredHeight();
        EXPECT_FLOAT_EQ(pop->m_MsgSize.y, preferred) << count;
        EXPECT_FLOAT_EQ(pop->m_MsgSize.x, pop->m_MsgCap->preferredWidth()) << count;
        EXPECT_FLOAT_EQ(Height(pop->m_MsgMesh), preferred) << count;
        EXPECT_FLOAT_EQ(Height(pop->m_Mesh), preferred + 96.0f) << count;
        // The local position is relative to the parent, so the text's offset of 38 must hold
        // whatever the line count.
        const Vector3 at = pop->m_MsgMesh->transform()->localPosition();
        EXPECT_FLOAT_EQ(at.x, 0.0f) << count;
        EXPECT_FLOAT_EQ(at.y, 38.0f) << count;
        EXPECT_FLOAT_EQ(at.z, 0.0f) << count;
    }
}

TEST_F(PopResult1Test, MoreLinesMakeATallerBox) {
    Log({"a"});
    PopResult1* one = Open<PopResult1>(PopResult1::kSceneName);
    ASSERT_NE(one, nullptr);
    const float oneLine = Height(one->m_Mesh);
    // The first popup is closed and a frame run before the second opens, so oneLine has to be
    // taken beforehand while its box still exists.
    one->ButClick_Ok();
    m_Harness->Step();
    Log({"a", "b", "c"});
    PopResult1* three = Open<PopResult1>(PopResult1::kSceneName);
    ASSERT_NE(three, nullptr);
    EXPECT_GT(Height(three->m_Mesh), oneLine);
}

TEST_F(PopResult1Test, EachOpeningShowsTheLogOfItsStart) {
    Log({"first"});
    PopResult1* pop = Open<PopResult1>(PopResult1::kSceneName);
    ASSERT_NE(pop, nullptr);
    // Changes the log under an open popup; the text must remain "first" after a frame and become
    // "second" only on the next opening.
    Log({"second"});
    m_Harness->Step();
    EXPECT_EQ(pop->m_MsgCap->text(), "first");
    ASSERT_TRUE(m_Harness->TapWidget("PopResult1/Box/ButOk"));
    m_Harness->Step();
    EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{kButtonClip});
    EXPECT_FALSE(SceneManager::IsLoaded(PopResult1::kSceneName));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_Result1);
    pop = Open<PopResult1>(PopResult1::kSceneName);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->m_MsgCap->text(), "second");
}

TEST_F(PopResult1Test, TheOkCaptionByLanguage) {
    // Values outside 0 to 4, here 5 and -3, fall back to the English caption.
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "OK"}, {1, "확인"}, {2, "確認"}, {3, "确认"}, {4, "確認"}, {5, "OK"}, {-3, "OK"}};
    for (const auto& [lang, caption] : cases) {
        TearDown();
        SetUp();
        GolfDocment::gPlay.SetLangMode(lang);
        PopResult1* pop = Open<PopResult1>(PopResult1::kSceneName);
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->m_ButCap->text(), caption) << lang;
    }
}

}  // namespace
}  // namespace ui_test
