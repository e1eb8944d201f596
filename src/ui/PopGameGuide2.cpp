/*
 * Supplies the gateball guide's title and seven tab captions to GuidePopup and opens the guide on
 * its first tab.
 */
#include "ui/PopGameGuide2.h"

namespace {

constexpr UiPopup::LangTable kTitle{"GATEBALL GUIDE", "게이트볼 가이드", "ゲートボールガイド",
                                    "门球指南", "門球指南"};
// The position is the tab number: index 2 is START, index 6 the requests. The size must agree with
// the 7 in GuidePopup<7>.
constexpr std::array<UiPopup::LangTable, 7> kTabCaptions{{
    {"[ BASIC ]\nSTANDARD", "[ 기본 ]\n규격", "[ 基本的な ]\n標準", "[ 基本 ]\n标准",
     "[ 基本 ]\n標準"},
    {"[ BASIC ]\nPLAY", "[ 기본 ]\n플레이", "[ 基本的な ]\n遊びます", "[ 基本 ]\n玩",
     "[ 基本 ]\n玩"},
    {"[ BALL STATE ]\nSTART", "[ 볼 상태 ]\n스타트", "[ ボールの状態 ]\n開始", "[ 球状态 ]\n开始",
     "[ 球狀態 ]\n開始"},
    {"[ BALL STATE ]\nIN BALL", "[ 볼 상태 ]\n인볼", "[ ボールの状態 ]\nボールの中",
     "[ 球状态 ]\n在球", "[ 球狀態 ]\n在球"},
    {"[ BALL STATE ]\nSPARK", "[ 볼 상태 ]\n스파크", "[ ボールの状態 ]\nスパーク",
     "[ 球状态 ]\n火花", "[ 球狀態 ]\n火花"},
    {"[ BALL STATE ]\nOUT", "[ 볼 상태 ]\n아웃", "[ ボールの状態 ]\nでる", "[ 球状态 ]\n出",
     "[ 球狀態 ]\n出"},
    {"[ Requests ]\nEdit text", "[ 수정 요청사항 ]\n글자 수정", "[ リクエスト ]\nテキストを編集",
     "[ 要求 ]\n编辑文字", "[ 要求 ]\n編輯文字"},
}};

}  // namespace

PopGameGuide2::PopGameGuide2()
    : GuidePopup(kSceneName, &_GolfLib::GolfViewDlg::m_Pop_GameGuide2, kTitle, kTabCaptions) {}

void PopGameGuide2::Start() {
    // The tab number counts from 0, so this is the STANDARD tab.
    GuideStart(0);
}
