/*
 * Tests four message popups: how two of them blink, how they raise and drop their flags, how they
 * wait for one another, and what they say in several languages. The safety warning goes first, the
 * method popup shows its content after it, and the hit mode popup comes last. Popups are opened
 * through the fixture, then moved on by harness frames of chosen length, so times can be checked
 * to the exact frame. The hit mode tests compare the options in memory with the option file, and
 * the text tests read all four popups into one struct for comparison.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/PopMsgBox02.h"
#include "ui/PopMsgHitMode.h"
#include "ui/PopMsgMethod.h"
#include "ui/PopMsgSafety.h"

namespace ui_test {
namespace {

using _GolfLib::GolfOption;

class MessagePopupsTest : public UiTest {
  protected:
    // Passes only if the mode reached each club slot of each table and both practice modes, so one
    // slot left out of a change to all fails the test.
    static void ExpectAllHitModes(int mode) {
        const GolfOption& option = GolfDocment::gOption;
        for (int table = 0; table < GolfOption::kTableCount; ++table) {
            for (int slot = 0; slot < GolfOption::kClubSlots; ++slot) {
                EXPECT_EQ(option.HitMode_GetPlayHit(table, slot), mode) << table << slot;
            }
        }
        EXPECT_EQ(option.m_HitMode_Practice1, mode);
        EXPECT_EQ(option.m_HitMode_Practice2, mode);
    }
    static int OptionSaveFailures() {
        int n = 0;
        for (const std::string& line : PlatformLog::Tail()) {
            // rfind with position 0 can match only at the start of the line, so a line that merely
            // contains the prefix further on is not counted.
            n += line.rfind("Options: ", 0) == 0 ? 1 : 0;
        }
        return n;
    }
};

TEST_F(MessagePopupsTest, BlinkShowsBelowPointNineAndWrapsOncePastOne) {
    struct Case {
        float phase;
        float dt;
        bool shown;
        float after;
    };
    // Visibility follows the sum before wrapping: 0.95 + 0.1 = 1.05 is hidden although it is
    // stored as 0.05, which would show. Wrapping takes off 1, and only above 1, so a stored 1.0
    // lasts until the next frame makes it 1.0625 and then 0.0625.
    const Case cases[] = {
        {0.95f, 0.1f, false, 0.05f},  // 1.05: hidden, wrapped
        {0.8f, 0.0625f, true, 0.8625f},
        {0.84375f, 0.0625f, false, 0.90625f},  // exactly 0.9: hidden
        {0.9375f, 0.0625f, false, 1.0f},       // exactly 1: not wrapped
        {1.0f, 0.0625f, false, 0.0625f},       // 1.0625: hidden, wrapped
        {0.5f, 1.0f / 3.0f, true, 0.5f + 1.0f / 3.0f},
    };
    // Each case gets a fresh fixture by hand, as the framework runs SetUp and TearDown only once
    // around the whole test.
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        PopMsgBox02* box = Open<PopMsgBox02>(PopMsgBox02::kSceneName);
        PopMsgSafety* safety = Open<PopMsgSafety>(PopMsgSafety::kSceneName);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(safety, nullptr);
        // The phase is written after opening, so the one step below is the only time added to it.
        // Both popups get the same value because they keep separate counters under the same rule.
        box->m_MsgText_Times = c.phase;
        safety->m_MsgTimes = c.phase;
        m_Harness->Step(1, c.dt);
        EXPECT_EQ(box->m_MsgText_Cap->gameObject()->activeSelf(), c.shown) << c.phase;
        EXPECT_EQ(safety->m_MsgMesh->activeSelf(), c.shown) << c.phase;
        EXPECT_NEAR(box->m_MsgText_Times, c.after, 1e-6f) << c.phase;
        EXPECT_NEAR(safety->m_MsgTimes, c.after, 1e-6f) << c.phase;
    }
}

TEST_F(MessagePopupsTest, EachPopupRaisesItsFlagAndItsOkClosesItWithTheClick) {
    struct Case {
        const char* scene;
        bool _GolfLib::GolfViewDlg::*flag;
        const char* ok;
    };
    const Case cases[] = {
        {PopMsgBox02::kSceneName, &_GolfLib::GolfViewDlg::m_Pop_MsgBox02,
         "PopMsgBox02/Panel/ButOk"},
        {PopMsgSafety::kSceneName, &_GolfLib::GolfViewDlg::m_Pop_MsgSafety,
         "PopMsgSafety/Panel/ButOk"},
        {PopMsgMethod::kSceneName, &_GolfLib::GolfViewDlg::m_Pop_MsgMethod,
         "PopMsgMethod/Main/ButOk"},
        {PopMsgHitMode::kSceneName, &_GolfLib::GolfViewDlg::m_Pop_MsgHitMode,
         "PopMsgHitMode/Main/ButOk"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        ASSERT_TRUE(SceneManager::LoadSceneNow(c.scene, LoadSceneMode::Additive));
        m_Harness->Step();
        EXPECT_TRUE(GolfDocment::gViewDlg.*c.flag) << c.scene;
        ASSERT_TRUE(m_Harness->TapWidget(c.ok)) << c.scene;
        m_Harness->Step();
        // The list must equal exactly one clip, so a second click sound or a sound made on opening
        // would fail here.
        EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{kButtonClip}) << c.scene;
        EXPECT_FALSE(SceneManager::IsLoaded(c.scene)) << c.scene;
        EXPECT_FALSE(GolfDocment::gViewDlg.*c.flag) << c.scene;
    }
}

TEST_F(MessagePopupsTest, TheMethodPopupWaitsHiddenUnderTheSafetyWarning) {
    PopMsgSafety* safety = Open<PopMsgSafety>(PopMsgSafety::kSceneName);
    PopMsgMethod* method = Open<PopMsgMethod>(PopMsgMethod::kSceneName);
    ASSERT_NE(safety, nullptr);
    ASSERT_NE(method, nullptr);
    // 600 frames of 0.1 s make a minute, far beyond the five seconds after which the popup would
    // close itself, so a count still at zero shows that the clock does not run while it waits.
    m_Harness->Step(600, 0.1f);
    EXPECT_FALSE(method->m_MainObject->activeSelf());
    EXPECT_EQ(method->m_TimeCount, 0.0f);
    EXPECT_TRUE(SceneManager::IsLoaded(PopMsgMethod::kSceneName));
    safety->ButClick_Exit();
    m_Harness->Step();  // the warning goes at the end of this frame
    // By this frame the warning is gone, so the content appears and its clock starts; a count of
    // exactly 0.1 shows that the step before added nothing.
    m_Harness->Step(1, 0.5f);
    EXPECT_TRUE(method->m_MainObject->activeSelf());
    EXPECT_FLOAT_EQ(method->m_TimeCount, 0.1f);  // a 0.5 s frame counts 0.1 s
}

TEST_F(MessagePopupsTest, TheMethodPopupClosesItselfOnTheFirstFramePastFiveSeconds) {
    PopMsgMethod* method = Open<PopMsgMethod>(PopMsgMethod::kSceneName);
    ASSERT_NE(method, nullptr);
    // Sounds are cleared so that the empty list at the end speaks only of the closing: the timeout
    // makes no click, unlike the OK button.
    m_Harness->ClearSounds();
    // 4.9375 and 0.0625 are exact in binary, so their sum is exactly 5.0 and can be compared with
    // EXPECT_EQ. The popup stays at 5.0 and goes in the next frame, at 5.0625.
    method->m_TimeCount = 4.9375f;
    m_Harness->Step(1, 0.0625f);
    EXPECT_EQ(method->m_TimeCount, 5.0f);
    EXPECT_TRUE(SceneManager::IsLoaded(PopMsgMethod::kSceneName));
    m_Harness->Step(1, 0.0625f);
    EXPECT_FALSE(SceneManager::IsLoaded(PopMsgMethod::kSceneName));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_MsgMethod);
    EXPECT_TRUE(m_Harness->PlayedClips().empty());
}

TEST_F(MessagePopupsTest, TheHitModeContentWaitsForTheOtherTwo) {
    PopMsgSafety* safety = Open<PopMsgSafety>(PopMsgSafety::kSceneName);
    PopMsgMethod* method = Open<PopMsgMethod>(PopMsgMethod::kSceneName);
    PopMsgHitMode* hit = Open<PopMsgHitMode>(PopMsgHitMode::kSceneName);
    ASSERT_NE(hit, nullptr);
    EXPECT_FALSE(hit->m_MainObject->activeSelf());
    safety->ButClick_Exit();
    m_Harness->Step(2);
    EXPECT_TRUE(method->m_MainObject->activeSelf());
    EXPECT_FALSE(hit->m_MainObject->activeSelf());
    method->Button_ClickOk();
    m_Harness->Step(2);
    EXPECT_TRUE(hit->m_MainObject->activeSelf());
}

TEST_F(MessagePopupsTest, OpeningTheHitModePopupSetsEveryHitModeToZeroAndSaves) {
    // All modes start at 1, so zeros afterwards can come only from opening the popup and not from
    // the defaults.
    GolfDocment::gOption.HitMode_SetPlayHitAll(1);
    GolfDocment::gOption.m_HitMode_Practice1 = 1;
    GolfDocment::gOption.m_HitMode_Practice2 = 1;
    ASSERT_NE(Open<PopMsgHitMode>(PopMsgHitMode::kSceneName), nullptr);
    ExpectAllHitModes(0);
    EXPECT_EQ(ReadData("Option.txt"), GolfDocment::gOption.FileSaveText());
}

TEST_F(MessagePopupsTest, AChoiceSetsEveryHitModeMovesTheMarkerAndSavesOnce) {
    // A folder with something in it stands where the file should go. Each save then fails and logs
    // one line, which turns the number of failures into the number of saves.
    std::filesystem::create_directories(m_Data / "Option.txt" / "blocked");  // each save fails
    PlatformLog::ClearTail();
    PopMsgHitMode* hit = Open<PopMsgHitMode>(PopMsgHitMode::kSceneName);
    ASSERT_NE(hit, nullptr);
    // Opening the popup already saves once, as it resets the modes.
    EXPECT_EQ(OptionSaveFailures(), 1);
    // 7 is stored as given, and the marker goes to the second image for it just as for 1.
    for (const int type : {1, 0, 7}) {
        PlatformLog::ClearTail();
        m_Harness->ClearSounds();
        hit->Button_ModeSelect(type);
        EXPECT_EQ(OptionSaveFailures(), 1) << type;
        ExpectAllHitModes(type);
        EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{kButtonClip});
        const auto& image = hit->m_HitModeImg[type == 0 ? 0 : 1];
        EXPECT_EQ(hit->m_HitModeSlect->transform()->position(), image->transform()->position())
            << type;
    }
}

TEST_F(MessagePopupsTest, TheChoiceTappedIsSaved) {
    ASSERT_NE(Open<PopMsgHitMode>(PopMsgHitMode::kSceneName), nullptr);
    ASSERT_TRUE(m_Harness->TapWidget("PopMsgHitMode/Main/Mode1"));
    ExpectAllHitModes(1);
    EXPECT_EQ(ReadData("Option.txt"), GolfDocment::gOption.FileSaveText());
}

// Every text of the four popups in one language.
struct MessageTexts {
    std::string box;
    std::array<std::string, 3> safety;
    std::array<std::string, 5> method;
    std::array<std::string, 3> hitMode;
    std::string ok;
};

class MessageTextsTest : public MessagePopupsTest {
  protected:
    // Rebuilds the fixture for each language and sets the language before any popup opens. The
    // four OK captions are compared with each other here, so the struct needs only one.
    MessageTexts Read(int lang) {
        TearDown();
        SetUp();
        GolfDocment::gPlay.SetLangMode(lang);
        PopMsgBox02* box = Open<PopMsgBox02>(PopMsgBox02::kSceneName);
        PopMsgSafety* safety = Open<PopMsgSafety>(PopMsgSafety::kSceneName);
        PopMsgMethod* method = Open<PopMsgMethod>(PopMsgMethod::kSceneName);
        PopMsgHitMode* hit = Open<PopMsgHitMode>(PopMsgHitMode::kSceneName);
        EXPECT_EQ(box->m_Button_Cap->text(), safety->m_ButText->text());
        EXPECT_EQ(box->m_Button_Cap->text(), method->m_Button_Ok->text());
        EXPECT_EQ(box->m_Button_Cap->text(), hit->m_Button_Ok->text());
        // The values fill the struct by position, so their order must follow its fields: in
        // method, the title comes first and the four info texts after it.
        return {
            box->m_MsgText_Cap->text(),
            {safety->m_MsgText1->text(), safety->m_MsgText2->text(), safety->m_MsgText3->text()},
            {method->m_Title_Cap->text(), method->m_InfoText[0]->text(),
             method->m_InfoText[1]->text(), method->m_InfoText[2]->text(),
             method->m_InfoText[3]->text()},
            {hit->m_TitleCap->text(), hit->m_HitModeCap[0]->text(), hit->m_HitModeCap[1]->text()},
            box->m_Button_Cap->text()};
    }
};

TEST_F(MessageTextsTest, EnglishAlsoForChineseTraditionalAndOutOfRangeWithItsOwnOk) {
    const MessageTexts english = Read(0);
    EXPECT_EQ(english.box, "Not supported in cellular phone mode.\nSupported by board products.");
    EXPECT_EQ(english.safety[0], "WARNING！");
    EXPECT_EQ(english.safety[1],
              "Make sure that there are no persons or things around you.\n"
              "Keep a distance from the screen not to be hit by your golf club.\n"
              "While playing, please swing the golf club with attention looking around.\n");
    EXPECT_EQ(english.safety[2], "※ BEFORE PLAYING, READ DIRECTIONS FOR THE USE ON THE MANUAL.");
    // The parentheses around the array are needed: the macro would otherwise split its argument at
    // the commas inside the braces.
    EXPECT_EQ(english.method,
              (std::array<std::string, 5>{"Step of Swing", "Center Button", "Wait for 1~2 Sec.",
                                          "Can Swing",
                                          "Press the [READY] button and wait for 1 ~ 2 seconds.\n"
                                          "When the Ready ! sound comes out, you can swing."}));
    EXPECT_EQ(english.hitMode,
              (std::array<std::string, 3>{"Select a Mode", "Hit Mode No", "Hit Mode Yes"}));
    EXPECT_EQ(english.ok, "OK");

    // Language 4 falls back to the English texts except for the OK caption, which has its own.
    const MessageTexts traditional = Read(4);
    EXPECT_EQ(traditional.box, english.box);
    EXPECT_EQ(traditional.safety, english.safety);
    EXPECT_EQ(traditional.method, english.method);
    EXPECT_EQ(traditional.hitMode, english.hitMode);
    EXPECT_EQ(traditional.ok, "確認");

    // 12 lies outside the five languages, and here the OK caption falls back to English too.
    const MessageTexts outside = Read(12);
    EXPECT_EQ(outside.box, english.box);
    EXPECT_EQ(outside.safety, english.safety);
    EXPECT_EQ(outside.ok, "OK");
}

TEST_F(MessageTextsTest, KoreanTextsWithTheBlankHeadlineAndTheUnbrokenThirdLine) {
    const MessageTexts korean = Read(1);
    EXPECT_EQ(korean.box, "핸드폰 모드에서는 지원을 하지 않습니다.\n보드 제품에서 지원합니다.");
    EXPECT_EQ(korean.safety[0], "주의 ！");
    // The body ends without a line break, unlike the English, Japanese and simplified Chinese
    // ones. The comparison is exact, so adding one to the text would fail.
    EXPECT_EQ(korean.safety[1],
              "주위에 사람이나 물건이 없는지 확인 해 주세요.\n"
              "또한, 화면으로부터 떨어져 모의 클럽등이 부딪히지 않도록 확인 해 주세요.\n"
              "플레이중에는 항상 주위에 주의하여 스윙 해 주세요");
    EXPECT_EQ(korean.safety[2], "※ 취급설명서에 기재한 주의 사항을 확인한 후에 사용해 주세요.");
    EXPECT_EQ(korean.method, (std::array<std::string, 5>{
                                 "스윙 방법", "센서 가운데 버튼", "스윙 준비 단계", "스윙 가능",
                                 "센서 가운데 READY 버튼을 누르고 1~2초 대기 후\n"
                                 "[ READY ] 사운드가 나오면 스윙(퍼팅)을 하시면 됩니다."}));
    EXPECT_EQ(korean.hitMode,
              (std::array<std::string, 3>{"스윙모드 선택", "빈 스윙 모드", "타격 모드"}));
    EXPECT_EQ(korean.ok, "확인");
}

TEST_F(MessageTextsTest, JapaneseTextsWithTheThreePartExplanation) {
    const MessageTexts japanese = Read(2);
    EXPECT_EQ(japanese.box, "QUENZEL本体でのみ使用可能な機能です。\n別売の本体で楽しんで下さい。");
    EXPECT_EQ(japanese.safety[0], "注意！");
    EXPECT_EQ(japanese.safety[1],
              "まわりに人がいないこと、物がないことを確認ください。\n"
              "また、画面から離れ、模擬クラブなどが当たらない事を確認してください。\n"
              "プレー中は、常にまわりに注意してスイングしてください。\n");
    EXPECT_EQ(japanese.safety[2], "※ 取扱説明書に記載の注意事項を確認の上、ご使用ください。");
    // The last entry runs over three lines here, two in the other languages checked.
    EXPECT_EQ(japanese.method,
              (std::array<std::string, 5>{"簡単使用説明", "電源ボタンを押す", "アドレス",
                                          "スイング可能状態",
                                          "センサーの電源ボタンを押してから、アドレス姿勢で\n"
                                          "動かず1～2秒待機しましたら、｢レディー｣とスイング\n"
                                          "(バティング)可能な状態になります。"}));
    EXPECT_EQ(japanese.hitMode,
              (std::array<std::string, 3>{"スイングモードの選択", "非打撃モード", "打撃モード"}));
    EXPECT_EQ(japanese.ok, "確認");
}

TEST_F(MessageTextsTest, ChineseSimplifiedTextsWithTheEnglishBoardNote) {
    const MessageTexts chinese = Read(3);
    EXPECT_EQ(chinese.box, "Not supported in cellular phone mode.\nSupported by board products.");
    EXPECT_EQ(chinese.safety[0], "注意 !");
    EXPECT_EQ(
        chinese.safety[1],
        "请确认周围是否有人或物品，\n另外，注意使用不要撞击模拟球杆灯。\n挥杆时请注意周围。\n");
    EXPECT_EQ(chinese.safety[2], "※ 务必确认使用说明书上的注意事项后使用。");
    EXPECT_EQ(chinese.method,
              (std::array<std::string, 5>{"挥杆方法", "传感器中间案件", "挥杆准备阶段", "可以挥杆",
                                          "按传感器中间READY键等待1～2秒后\n"
                                          "出来［READY］声音后即可挥杆（推杆）。"}));
    EXPECT_EQ(chinese.hitMode,
              (std::array<std::string, 3>{"摆动模式选择", "空挥杆模式", "击球模式"}));
    EXPECT_EQ(chinese.ok, "确认");
}

}  // namespace
}  // namespace ui_test
