/*
 * Looks up the fixed gateball message texts in a compile-time table, with the key choosing the row
 * and the language mode the column. Leading and trailing spaces and colons belong to the texts, so
 * they can be joined to other text as they are.
 */
#include "gateball/GateBallResultText.h"

#include <array>
#include <cstddef>

namespace _GolfLib {

namespace {

// Both the row width and the bound used in Get. A row given fewer texts still compiles and leaves
// the remaining columns empty.
constexpr std::size_t kLanguages = 5;
using Row = std::array<std::string_view, kLanguages>;

// One row per key in _GATEBALL_TEXT order: English, Korean, Japanese, Chinese simplified,
// Chinese traditional.
constexpr std::array<Row, 28> kTexts{{
    {" Start blow", " 스타트 타격", " 一撃を開始", " 开始打击", " 開始打擊"},
    {" Spark blow", " 스파크 타격", " スパークブロー", " 火花打击", " 火花打擊"},
    {" Out blow", " 아웃 타격", " アウトブロー", " 外球", " 外球"},
    {" Blow", " 타격", " ブロー", " 打击", " 打擊"},
    {"Timeout", "시간 초과", "タイムアウト", "超时", "超時"},
    {"Move start position", "스타트 위치 이동", "開始位置に移動", "去开始位置", "去開始位置"},
    {"1 Gate Pass", "1 게이트 통과", "1 ゲート通過", "1 门通道", "1 門通道"},
    {"1 gate fails", "1 게이트 실패", "1 ゲート故障", "1 门失败了", "1 門失敗了"},
    {"2 Gate Pass", "2 게이트 통과", "2 ゲート通過", "2 门通道", "2 門通道"},
    {"3 Gate Pass", "3 게이트 통과", "3 ゲート通過", "3 门通道", "3 門通道"},
    {"Finish", "완료", "完了", "完成", "完成"},
    {"Out", "아웃", "でる", "逐出", "逐出"},
    {"InBall", "인볼", "ボールの中", "在里面", "在裡面"},
    {"Inball", "인볼", "ボールの中", "在里面", "在裡面"},
    {" Set location", " 세트 위치", " 場所を設定", " 设定位置", " 設定位置"},
    {"Spark Foul [ Touch ]", "스파트 반칙 [ 터치 ]", "スパークファウル [ タッチ ]",
     "火花犯规 [ 触摸 ]", "火花犯規 [ 觸摸 ]"},
    {"Spark Foul [ 10 cm ]", "스파트 반칙 [ 10 cm ]", "スパークファウル [ 10 cm ]",
     "火花犯规 [ 10 cm ]", "火花犯規 [ 10 cm ]"},
    {"Spark ball result", "스파크 공 결과", "スパークボール結果", "火花球结果", "火花球結果"},
    {"Blow Foul", "타격 위반", "ブローファウル", "违反打击", "違反打擊"},
    {"Touch Foul", "터치 위반", "タッチファウル", "触摸犯规", "觸摸犯規"},
    {"Move Previous  ", "이전 이동  ", "前の位置に移動  ", "移至上一个位置  ", "移至上一個位置  "},
    {"Move Previous : ", "이전 이동 : ", "前の位置に移動 : ", "移至上一个位置 : ",
     "移至上一個位置 : "},
    {"Next Spark Ball Move  ", "스파크 후보 이동  ", "次のスパークボール移動  ",
     "火花候选人移动球  ", "火花候選人移動球  "},
    {"2 Gate Pass : ", "2 게이트 통과 : ", "2 ゲート通過 : ", "2 门通道 : ", "2 門通道 : "},
    {"3 Gate Pass : ", "3 게이트 통과 : ", "3 ゲート通過 : ", "3 门通道 : ", "3 門通道 : "},
    {"Finish : ", "완료 : ", "完了 : ", "完成 : ", "完成 : "},
    {"Out : ", "아웃 : ", "でる : ", "逐出 : ", "逐出 : "},
    {"Touch : ", "터치 : ", "タッチ : ", "触摸 : ", "觸摸 : "},
}};

// LIST_TOUCH must stay the last key. The check compares sizes only, so the order of the rows has
// to be kept by hand.
static_assert(kTexts.size() == static_cast<std::size_t>(_GATEBALL_TEXT::LIST_TOUCH) + 1,
              "one row per key");

}  // namespace

// The view points into string literals, so it stays valid for the whole run and needs no freeing.
// The key is not range-checked and must be one of the table's keys.
std::string_view GateBallResultText::Get(int langMode, _GATEBALL_TEXT key) {
    // Modes 1 to 4 select their own column, and anything else falls back to English: 2 gives
    // Japanese, while -1, 0 and 5 give English.
    const std::size_t language = langMode >= 1 && langMode < static_cast<int>(kLanguages)
                                     ? static_cast<std::size_t>(langMode)
                                     : 0;
    return kTexts[static_cast<std::size_t>(key)][language];
}

}  // namespace _GolfLib
