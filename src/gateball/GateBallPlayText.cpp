/*
 * Builds the texts of the gateball play screens in the player's language. Each text is a constant
 * set of four translations, and GolfLangString::Select picks from it by language mode or falls
 * back to the English text passed beside it. The three help methods choose their instruction lines
 * and hand them to HelpText, which adds the shared heading and settings hint. Nothing is stored
 * between calls, so a change of language shows with the next call.
 */
#include "gateball/GateBallPlayText.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "services/GolfLangString.h"

namespace _GolfLib {

namespace {

// Heading, instruction lines, an empty line, settings heading and settings path.
std::string HelpText(int langMode, std::initializer_list<std::string> lines) {
    // The four entries stand in the order of language modes 1 to 4: Korean, Japanese, simplified
    // and traditional Chinese. The same order holds for the other sets here, and swapping two
    // entries would show the wrong language.
    static constexpr GolfLangString::Own<> kHeading{"[ 도움말 ]", "[ ヘルプ ]", "[ 帮助 ]",
                                                    "[ 幫助 ]"};
    static constexpr GolfLangString::Own<> kSettings{"[ 도움말 표시 설정 ]", "[ ヘルプの表示設定 ]",
                                                     "[ 帮助显示设置 ]", "[ 幫助顯示設置 ]"};
    static constexpr GolfLangString::Own<> kPath{"옵션 => 정보 => 도움말 OFF",
                                                 "オプション => 情報 => ヘルプ => オフ",
                                                 "选项 => 信息 => 帮助", "選項 => 信息 => 幫助"};
    std::string text = GolfLangString::Select(langMode, "[ Help Text ]", kHeading) + "\n";
    // The number of lines is free. Two instruction lines give six lines in all: the heading, the
    // two lines, the empty one, the settings heading and the path, joined by five line breaks.
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    // The text so far already ends in a break, so one more leaves an empty line before the
    // settings part.
    text += "\n";
    text += GolfLangString::Select(langMode, "[ Help text display settings ]", kSettings) + "\n";
    // The path gets no break, so the text does not end in an empty line.
    text += GolfLangString::Select(langMode, "Option => Information => Hele text => OFF", kPath);
    return text;
}

}  // namespace

std::string GateBallPlayText::SenPlay_HelpText(int langMode, int step) {
    // Only step 0 asks for the first touch; other numbers, negative ones included, fall through to
    // the text about releasing.
    if (step == 0) {
        static constexpr GolfLangString::Own<> kLine1{"오른쪽의 원을 터치해주세요.",
                                                      "右側の円をタッチしてください。",
                                                      "触摸右侧的圆圈。", "觸摸右側的圓圈。"};
        static constexpr GolfLangString::Own<> kLine2{"누르고 아래로 이동해주세요.",
                                                      "を押して下に移動してください。",
                                                      "请按下并向下移动。", "請按下並向下移動。"};
        // The lines are already translated when they are passed on, so HelpText needs the mode
        // only for its own headings.
        return HelpText(langMode,
                        {GolfLangString::Select(langMode, "Touch the circle on the right.", kLine1),
                         GolfLangString::Select(langMode, "Please press and move down.", kLine2)});
    }
    static constexpr GolfLangString::Own<> kLine1{"원하는 위치로 이동하십시오.",
                                                  "希望の位置に移動してください。",
                                                  "移动到所需的位置。", "移動到所需的位置。"};
    static constexpr GolfLangString::Own<> kLine2{"손을 떼면 공이 출발합니다.",
                                                  "手を離すとボールが始まります。",
                                                  "松开手，球开始。", "鬆開手，球開始。"};
    return HelpText(
        langMode,
        {GolfLangString::Select(langMode, "Move to the desired position.", kLine1),
         GolfLangString::Select(langMode, "Release your hand and the ball starts.", kLine2)});
}

std::string GateBallPlayText::UserInfo_HelpText(int langMode, int readyState) {
    // The state picks the whole text: 0 for taking a stance, 1 for holding the stick still, 2 for
    // the swing.
    switch (readyState) {
        case 0: {
            static constexpr GolfLangString::Own<> kLine1{
                "원하는 방향으로 서주세요.", "任意の方向に立ってください。", "请站在你想要的方向。",
                "請站在你想要的方向。"};
            static constexpr GolfLangString::Own<> kLine2{"'레디' 버튼을 눌러 주세요.",
                                                          "「レディ」ボタンを押してください。",
                                                          "请按“就绪”按钮。", "請按“就緒”按鈕。"};
            return HelpText(
                langMode,
                {GolfLangString::Select(langMode, "Please stand in your desired direction.",
                                        kLine1),
                 GolfLangString::Select(langMode, "Please press the 'Ready' button.", kLine2)});
        }
        case 1: {
            static constexpr GolfLangString::Own<> kLine1{"스틱을 아래 방향으로 해주세요.",
                                                          "スティックを下方向にしてください。",
                                                          "把杆转下来。", "把桿轉下來。"};
            static constexpr GolfLangString::Own<> kLine2{"움직이지 않고 기다리시면 레디됩니다.",
                                                          "動かずに待ってたらレディれジダ。",
                                                          "请不要摇摆。", "請不要搖擺。"};
            return HelpText(
                langMode,
                {GolfLangString::Select(langMode, "Turn the stick down.", kLine1),
                 GolfLangString::Select(langMode, "If you wait without moving, you will be ready.",
                                        kLine2)});
        }
        case 2: {
            static constexpr GolfLangString::Own<> kLine{
                "스윙하시면 볼이 출발합니다.", "スイングとボールが出発します。",
                "当你挥动球时会离开。", "當你揮動球時會離開。"};
            // One instruction line is enough here, which makes this text one line shorter than
            // those for states 0 and 1.
            return HelpText(langMode, {GolfLangString::Select(
                                          langMode, "When you swing the ball will leave.", kLine)});
        }
        default:
            // HelpText is not called here, so an unknown state gives no heading either, and a
            // caller can test for an empty string.
            return {};
    }
}

std::string GateBallPlayText::Board_HelpText(int langMode) {
    static constexpr GolfLangString::Own<> kLine{
        "원하는 방향을 클릭후 '확인' 버튼을 눌러 주세요.",
        "所望の方向をクリックした後、「確認」ボタンを押してください。",
        "单击方向，然后单击“确定”按钮。", "單擊方向，然後單擊“確定”按鈕。"};
    // Uses the same frame as the other help texts, with a single instruction line that names the
    // board's closing button.
    return HelpText(
        langMode,
        {GolfLangString::Select(
            langMode, "Click on the desired direction and press the 'OK' button.", kLine)});
}

std::string GateBallPlayText::Board_Blow(int langMode) {
    // The leading space is part of each translation, because the word is put directly behind the
    // ball numbers.
    static constexpr GolfLangString::Own<> kOwn{" 타격", " ブロー", " 打击", " 打擊"};
    return GolfLangString::Select(langMode, " Blow", kOwn);
}

std::string GateBallPlayText::Board_SparkBlow(int langMode) {
    // Begins with a space for the same reason as the plain blow text.
    static constexpr GolfLangString::Own<> kOwn{" 스파크 타격", " スパークブロー", " 火花打击",
                                                " 火花打擊"};
    return GolfLangString::Select(langMode, " Spark blow", kOwn);
}

std::string GateBallPlayText::Board_NoTime(int langMode) {
    static constexpr GolfLangString::Own<> kOwn{"제한 없음", "制限なし", "没有限制", "沒有限制"};
    return GolfLangString::Select(langMode, "NO TIME", kOwn);
}

std::string GateBallPlayText::Board_ButtonExit(int langMode) {
    static constexpr GolfLangString::Own<> kOwn{"확인", "確認", "确定", "確定"};
    return GolfLangString::Select(langMode, "O K", kOwn);
}

std::string GateBallPlayText::Board_AIBanner(int langMode) {
    static constexpr GolfLangString::Own<> kOwn{"A.I 경기 진행중입니다.", "A.I 試合進行中です.",
                                                "A.I 游戏正在进行中。", "A.I 遊戲正在進行中。"};
    return GolfLangString::Select(langMode, "A.I is in the game.", kOwn);
}

int GateBallPlayText::Board_TeamNameFontSize(int langMode) {
    // Korean and both Chinese modes share 24 and Japanese gets 18. English and unknown modes get
    // 16, so a mode without a case still has a usable size.
    switch (langMode) {
        case 1:
        case 3:
        case 4:
            return 24;
        case 2:
            return 18;
        default:
            return 16;
    }
}

}  // namespace _GolfLib
