/*
 * Supplies the captions of the gateball setup screen. Each caption function hands
 * GolfLangString::Select the language mode, the English text and a list of four translations, and
 * returns the text picked. The functions share no state and can be called in any order. The one
 * number among them, the team name's font size, is looked up here by the same mode.
 */
#include "gateball/GateBallSetupText.h"

#include <array>
#include <string_view>

#include "services/GolfLangString.h"

using _GolfLib::GolfLangString;

namespace GateBallSetupText {

// The list runs in mode order: Korean, Japanese, simplified Chinese, traditional Chinese. Swapping
// two entries here or below would show a player the wrong language without any compile error.
std::string CourtTab(int langMode) {
    return GolfLangString::Select(langMode, "Court", {"경기장", "裁判所", "体育场", "體育場"});
}

std::string LeadingTeam(int langMode) {
    return GolfLangString::Select(langMode, "LEADING TEAM",
                                  {"선공팀", "一流チーム", "领导团队", "領導團隊"});
}

std::string FollowingTeam(int langMode) {
    return GolfLangString::Select(langMode, "FOLLOWING TEAM",
                                  {"후공팀", "次のチーム", "以下团队", "以下團隊"});
}

// The range check must come before the lookup, since the mode minus one is the index. Mode 2 reads
// entry 1 and gives 18, while modes 0 and 5 skip the table and give 16.
int TeamNameFontSize(int langMode) {
    constexpr std::array<int, 4> kOwn{24, 18, 24, 24};
    return langMode >= 1 && langMode <= 4 ? kOwn[langMode - 1] : 16;
}

// The bracketed number is part of the text, so a change to it has to be made in all five strings.
std::string PlayerDel(int langMode) {
    return GolfLangString::Select(
        langMode, "Player Del [-2]",
        {"플레이어 삭제 [-2]", "プレイヤーの削除 [-2]", "删除播放器 [-2]", "刪除播放器 [-2]"});
}

std::string PlayerAdd(int langMode) {
    return GolfLangString::Select(
        langMode, "Player Add [+2]",
        {"플레이어 추가 [+2]", "プレーヤーを追加 [+2]", "添加播放器 [+2]", "添加播放器 [+2]"});
}

std::string Next(int langMode) {
    return GolfLangString::Select(langMode, "NEXT", {"다음", "次へ", "下一页", "下一頁"});
}

std::string Prev(int langMode) {
    return GolfLangString::Select(langMode, "PREV", {"이전", "前へ", "上一页", "上一頁"});
}

std::string Start(int langMode) {
    return GolfLangString::Select(langMode, "START", {"시작", "スタート", "开始", "開始"});
}

std::string AITeam(int langMode) {
    return GolfLangString::Select(
        langMode, "A.I TEAM SELECT",
        {"A.I 팀 선택", "A.I チームセレクト", "A.I 选择团队", "A.I 選擇團隊"});
}

// The bracket stays open in every language, so whoever appends the level number must also close
// it.
std::string AILevel(int langMode) {
    return GolfLangString::Select(langMode, "A.I LEVEL [ ",
                                  {"A.I 레벨 [ ", "A.I レベル [ ", "A.I 水平 [ ", "A.I 水平 [ "});
}

// Korean names the batting side here and in Left, where the other languages just say right or
// left.
std::string Right(int langMode) {
    return GolfLangString::Select(langMode, "RIGHT", {"우타석", "右", "右", "右"});
}

std::string Left(int langMode) {
    return GolfLangString::Select(langMode, "LEFT", {"좌타석", "左", "左", "左"});
}

std::string List(int langMode) {
    return GolfLangString::Select(langMode, "LIST", {"리스트", "リスト", "清单", "清單"});
}

// The leading space separates this suffix from the size it follows.
std::string Standard(int langMode) {
    return GolfLangString::Select(langMode, " [ Standard ]",
                                  {" [ 표준 ]", " [ 標準 ]", " [ 标准 ]", " [ 標準 ]"});
}

std::string DistUnit(int langMode) {
    return GolfLangString::Select(langMode, "Distance Unit",
                                  {"거리 단위", "距離単位", "距离单位", "距離單位"});
}

std::string TimeUser(int langMode) {
    return GolfLangString::Select(langMode, "Private time",
                                  {"개인 시간", "個人的な時間", "私人时间", "私人時間"});
}

std::string TimeGame(int langMode) {
    return GolfLangString::Select(langMode, "Game time",
                                  {"경기 시간", "試合時間", "游戏时间", "遊戲時間"});
}

// The leading space is needed because the text is joined straight to a number, as in "10 Second";
// Minutes works the same way.
std::string Second(int langMode) {
    return GolfLangString::Select(langMode, " Second", {" 초", " 秒", " 秒", " 秒"});
}

std::string Minutes(int langMode) {
    return GolfLangString::Select(langMode, " Minutes", {" 분", " 分", " 分钟", " 分鐘"});
}

// A caption of its own rather than a suffix, hence no leading space.
std::string NoTimeLimit(int langMode) {
    return GolfLangString::Select(
        langMode, "No time limit",
        {"시간 제한 없음", "時間制限なし", "没有时间限制", "沒有時間限制"});
}

}  // namespace GateBallSetupText
