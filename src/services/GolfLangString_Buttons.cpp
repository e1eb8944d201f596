/*
 * Supplies the button captions, exit and save messages and game-mode names in the language picked
 * by the integer langMode. Each method pairs a fixed English text with a constant table of the
 * other wordings and lets Select choose between them. The tables are positional, so the order of
 * the entries decides which language gets which word. No state is kept between calls, so the
 * methods can be called in any order, and the caller receives a string of its own.
 */
#include "services/GolfLangString.h"

#include <array>

namespace _GolfLib {

namespace {

using Table3 = std::array<std::string_view, 3>;  // Korean, Japanese, Chinese simplified
using Table4 = std::array<std::string_view, 4>;  // ... and Chinese traditional

}  // namespace

// The Chinese off words end with a blank; Korean shows the English words.
std::string GolfLangString::But_OnOff(int langMode, bool on) {
    static constexpr Table4 kOn{"ON", "オン", "开", "開"};
    // The trailing blank is part of the returned text, so a comparison or a width measurement sees
    // two characters in the Chinese off words and one in the on words.
    static constexpr Table4 kOff{"OFF", "オフ", "关 ", "關 "};
    return on ? Select(langMode, "ON", kOn) : Select(langMode, "OFF", kOff);
}

std::string GolfLangString::But_YesNo(int langMode, bool yes) {
    static constexpr Table4 kYes{"예", "はい", "是", "是"};
    static constexpr Table4 kNo{"아니오", "いいえ", "不是", "不是"};
    // The flag picks both the table and its English text, so the two must be swapped together.
    return yes ? Select(langMode, "YES", kYes) : Select(langMode, "NO", kNo);
}

std::string GolfLangString::But_OkCancel(int langMode, bool ok) {
    static constexpr Table4 kOk{"확인", "確認", "确认", "確認"};
    static constexpr Table4 kCancel{"취소", "取消", "取消", "取消"};
    return ok ? Select(langMode, "OK", kOk) : Select(langMode, "CANCEL", kCancel);
}

std::string GolfLangString::But_Exit(int langMode) {
    static constexpr Table4 kOwn{"종료", "終了", "退出", "退出"};
    return Select(langMode, "EXIT", kOwn);
}

std::string GolfLangString::But_GameGuide(int langMode) {
    static constexpr Table4 kOwn{"게임 가이드", "ゲームガイド", "游戏指南", "遊戲指南"};
    return Select(langMode, "GAME GUIDE", kOwn);
}

std::string GolfLangString::But_GateGuide(int langMode) {
    static constexpr Table4 kOwn{"게이트 가이드", "ゲートガイド", "球门指南", "球門指南"};
    return Select(langMode, "GATE GUIDE", kOwn);
}

std::string GolfLangString::But_Settings(int langMode) {
    static constexpr Table4 kOwn{"설정", "設定", "设置", "設定"};
    return Select(langMode, "SETTINGS", kOwn);
}

std::string GolfLangString::But_Sensor(int langMode) {
    static constexpr Table4 kOwn{"센서", "センサー", "传感器", "傳感器"};
    return Select(langMode, "SENSOR", kOwn);
}

// Leaves a setup screen for the main menu.
std::string GolfLangString::But_Out(int langMode) {
    // Shares the English EXIT with But_Exit, but the Japanese and traditional Chinese wordings
    // differ, so the two methods cannot be merged.
    static constexpr Table4 kOwn{"나가기", "ゲーム終了", "退出", "離開"};
    return Select(langMode, "EXIT", kOwn);
}

std::string GolfLangString::But_Close(int langMode) {
    // Only Korean has its own word here; the Japanese and simplified Chinese entries repeat the
    // English because a positional table cannot leave a gap.
    static constexpr Table3 kOwn{"닫기", "CLOSE", "CLOSE"};
    return Select(langMode, "CLOSE", kOwn);
}

std::string GolfLangString::But_Finish(int langMode) {
    static constexpr Table4 kOwn{"끝내기", "終了", "结束", "結束"};
    return Select(langMode, "FINISH", kOwn);
}

std::string GolfLangString::But_Start(int langMode) {
    static constexpr Table4 kOwn{"시작", "ゲームスタート", "开始", "開始"};
    return Select(langMode, "START", kOwn);
}

std::string GolfLangString::But_ReStart(int langMode) {
    static constexpr Table4 kOwn{"다시 시작", "リスタート", "重新开始", "重新開始"};
    // Restart, Prev and Next are in mixed case, unlike the upper-case English of the other
    // buttons.
    return Select(langMode, "Restart", kOwn);
}

std::string GolfLangString::But_Prev(int langMode) {
    // With three entries there is no traditional Chinese wording, so that language shows the
    // English text.
    static constexpr Table3 kOwn{"이전", "戻る", "上一步"};
    return Select(langMode, "Prev", kOwn);
}

std::string GolfLangString::But_Next(int langMode) {
    static constexpr Table3 kOwn{"다음", "次へ", "下一步"};
    return Select(langMode, "Next", kOwn);
}

std::string GolfLangString::MsgBox_PlayGameExit(int langMode) {
    static constexpr Table4 kOwn{"게임을 종료하시겠습니까?", "ゲームを終了しますか？",
                                 "比赛结束吗?", "您要結束比賽嗎？"};
    return Select(langMode, "Do you want to finish a Game?", kOwn);
}

std::string GolfLangString::MsgBox_ProgramExit(int langMode) {
    static constexpr Table4 kOwn{"프로그램을 종료하시겠습니까?", "プログラムを終了しますか？",
                                 "要退出程序吗？", "您要結束程式嗎？"};
    return Select(langMode, "Do you want to finish a program?", kOwn);
}

std::string GolfLangString::MsgBox_SaveFailed(int langMode) {
    // Every wording holds one line break, and so does the English text below; a new wording needs
    // its own break to keep the message at two lines.
    static constexpr Table4 kOwn{
        "설정을 저장하지 못했습니다.\n게임을 끝낼 때까지만 적용됩니다.",
        "設定を保存できませんでした。\nゲームを終了するまで有効です。",
        "无法保存设置。\n设置仅在游戏结束前有效。",
        "無法儲存設定。\n設定僅在遊戲結束前有效。",
    };
    return Select(langMode, "The setting could not be saved.\nIt applies until the game ends.",
                  kOwn);
}

std::string GolfLangString::GameMode_PuttingPractice(int langMode) {
    // The four mode names use three-entry tables, so adding a traditional Chinese name means
    // changing the type to Table4 as well as adding the word.
    static constexpr Table3 kOwn{"퍼팅 연습", "パッティング練習", "推杆练习"};
    return Select(langMode, "PUTTING PRACTICE", kOwn);
}

std::string GolfLangString::GameMode_DrivingRange(int langMode) {
    static constexpr Table3 kOwn{"장타 연습", "打球練習", "练习场"};
    return Select(langMode, "DRIVING RANGE", kOwn);
}

std::string GolfLangString::GameMode_MiniPutShort(int langMode) {
    static constexpr Table3 kOwn{"숏 퍼팅 게임", "パティングゲーム(ショット)", "短推杆游戏"};
    return Select(langMode, "SHORT PUTTING GAME", kOwn);
}

std::string GolfLangString::GameMode_MiniPutLong(int langMode) {
    static constexpr Table3 kOwn{"롱 퍼팅 게임", "パティングゲーム(ロング)", "长推杆游戏"};
    return Select(langMode, "LONG PUTTING GAME", kOwn);
}

}  // namespace _GolfLib
