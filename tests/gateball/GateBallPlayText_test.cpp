/*
 * Compares the texts of GateBallPlayText with literal strings for language modes 0 to 4. The tests
 * supply just the middle lines of a help text, and Help wraps them in the heading and settings
 * block of the same mode, so the three parts and their order are checked together. A mode outside
 * that range is expected to give the text of mode 0. The board labels are compared without the
 * wrapping, next to a font size that depends on the language.
 */
#include "gateball/GateBallPlayText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using _GolfLib::GateBallPlayText;

// The settings lines every help text ends with, by language mode 0 to 4.
const std::vector<std::string> kSettings{
    "\n\n[ Help text display settings ]\nOption => Information => Hele text => OFF",
    "\n\n[ 도움말 표시 설정 ]\n옵션 => 정보 => 도움말 OFF",
    "\n\n[ ヘルプの表示設定 ]\nオプション => 情報 => ヘルプ => オフ",
    "\n\n[ 帮助显示设置 ]\n选项 => 信息 => 帮助", "\n\n[ 幫助顯示設置 ]\n選項 => 信息 => 幫助"};
// Indexed like kSettings: English, Korean, Japanese, simplified Chinese, traditional Chinese. A
// new language needs an entry at the same position in both vectors and in the tables of the tests
// below.
const std::vector<std::string> kHeading{"[ Help Text ]\n", "[ 도움말 ]\n", "[ ヘルプ ]\n",
                                        "[ 帮助 ]\n", "[ 幫助 ]\n"};

// The mode indexes both vectors unchecked, so it must be 0 to 4. Checks of an out-of-range mode
// therefore pass 0 here and give the odd mode to the tested call alone.
std::string Help(int lang, const std::string& lines) {
    return kHeading[static_cast<std::size_t>(lang)] + lines +
           kSettings[static_cast<std::size_t>(lang)];
}

TEST(GateBallPlayTextTest, TouchSwingHelpTextsOfBothStepsInEveryLanguage) {
    const std::vector<std::string> step0{
        "Touch the circle on the right.\nPlease press and move down.",
        "오른쪽의 원을 터치해주세요.\n누르고 아래로 이동해주세요.",
        "右側の円をタッチしてください。\nを押して下に移動してください。",
        "触摸右侧的圆圈。\n请按下并向下移动。", "觸摸右側的圓圈。\n請按下並向下移動。"};
    const std::vector<std::string> step1{
        "Move to the desired position.\nRelease your hand and the ball starts.",
        "원하는 위치로 이동하십시오.\n손을 떼면 공이 출발합니다.",
        "希望の位置に移動してください。\n手を離すとボールが始まります。",
        "移动到所需的位置。\n松开手，球开始。", "移動到所需的位置。\n鬆開手，球開始。"};
    for (int lang = 0; lang < 5; ++lang) {
        const auto i = static_cast<std::size_t>(lang);
        EXPECT_EQ(GateBallPlayText::SenPlay_HelpText(lang, 0), Help(lang, step0[i])) << lang;
        EXPECT_EQ(GateBallPlayText::SenPlay_HelpText(lang, 1), Help(lang, step1[i])) << lang;
    }
    // One mode below the range and one above it, each with a different step, so the fallback to
    // mode 0 is seen at both ends and for both steps.
    EXPECT_EQ(GateBallPlayText::SenPlay_HelpText(-1, 0), Help(0, step0[0]));
    EXPECT_EQ(GateBallPlayText::SenPlay_HelpText(5, 1), Help(0, step1[0]));
}

TEST(GateBallPlayTextTest, DisplayHelpTextsFollowTheReadyStateInEveryLanguage) {
    const std::vector<std::vector<std::string>> texts{
        {"Please stand in your desired direction.\nPlease press the 'Ready' button.",
         "Turn the stick down.\nIf you wait without moving, you will be ready.",
         "When you swing the ball will leave."},
        {"원하는 방향으로 서주세요.\n'레디' 버튼을 눌러 주세요.",
         "스틱을 아래 방향으로 해주세요.\n움직이지 않고 기다리시면 레디됩니다.",
         "스윙하시면 볼이 출발합니다."},
        {"任意の方向に立ってください。\n「レディ」ボタンを押してください。",
         "スティックを下方向にしてください。\n動かずに待ってたらレディれジダ。",
         "スイングとボールが出発します。"},
        {"请站在你想要的方向。\n请按“就绪”按钮。", "把杆转下来。\n请不要摇摆。",
         "当你挥动球时会离开。"},
        {"請站在你想要的方向。\n請按“就緒”按鈕。", "把桿轉下來。\n請不要搖擺。",
         "當你揮動球時會離開。"}};
    for (int lang = 0; lang < 5; ++lang) {
        for (int ready = 0; ready < 3; ++ready) {
            EXPECT_EQ(
                GateBallPlayText::UserInfo_HelpText(lang, ready),
                Help(lang, texts[static_cast<std::size_t>(lang)][static_cast<std::size_t>(ready)]))
                << lang << " " << ready;
        }
        // A ready state past 2 gives a completely empty string, without even the heading and
        // settings, so a caller can tell that there is nothing to show.
        EXPECT_EQ(GateBallPlayText::UserInfo_HelpText(lang, 3), "");
    }
}

TEST(GateBallPlayTextTest, BoardTextsInEveryLanguage) {
    struct Case {
        std::string help;
        std::string blow;
        std::string spark;
        std::string noTime;
        std::string ok;
        std::string banner;
        int nameSize;
    };
    const std::vector<Case> cases{
        {"Click on the desired direction and press the 'OK' button.", " Blow", " Spark blow",
         "NO TIME", "O K", "A.I is in the game.", 16},
        {"원하는 방향을 클릭후 '확인' 버튼을 눌러 주세요.", " 타격", " 스파크 타격", "제한 없음",
         "확인", "A.I 경기 진행중입니다.", 24},
        {"所望の方向をクリックした後、「確認」ボタンを押してください。", " ブロー",
         " スパークブロー", "制限なし", "確認", "A.I 試合進行中です.", 18},
        {"单击方向，然后单击“确定”按钮。", " 打击", " 火花打击", "没有限制", "确定",
         "A.I 游戏正在进行中。", 24},
        {"單擊方向，然後單擊“確定”按鈕。", " 打擊", " 火花打擊", "沒有限制", "確定",
         "A.I 遊戲正在進行中。", 24}};
    for (int lang = 0; lang < 5; ++lang) {
        // The help text is the one board text that goes through Help; the other labels are
        // compared bare. The leading space in the blow texts is part of the expected value.
        const Case& c = cases[static_cast<std::size_t>(lang)];
        EXPECT_EQ(GateBallPlayText::Board_HelpText(lang), Help(lang, c.help)) << lang;
        EXPECT_EQ(GateBallPlayText::Board_Blow(lang), c.blow) << lang;
        EXPECT_EQ(GateBallPlayText::Board_SparkBlow(lang), c.spark) << lang;
        EXPECT_EQ(GateBallPlayText::Board_NoTime(lang), c.noTime) << lang;
        EXPECT_EQ(GateBallPlayText::Board_ButtonExit(lang), c.ok) << lang;
        EXPECT_EQ(GateBallPlayText::Board_AIBanner(lang), c.banner) << lang;
        EXPECT_EQ(GateBallPlayText::Board_TeamNameFontSize(lang), c.nameSize) << lang;
    }
    // The fallback covers numbers as well as strings: mode 9 gets the size of mode 0, 16, and not
    // the 24 or 18 of other modes.
    EXPECT_EQ(GateBallPlayText::Board_ButtonExit(9), "O K");
    EXPECT_EQ(GateBallPlayText::Board_TeamNameFontSize(9), 16);
}

}  // namespace
