/*
 * Supplies the game guide's title and tab captions to GuidePopup, opens it on kStartTab and turns
 * clicks into calls on the base.
 */
#include "ui/PopGameGuide1.h"

namespace {

constexpr UiPopup::LangTable kTitle{"GAME GUIDE", "게임 가이드", "ゲームガイド", "游戏指南",
                                    "遊戲指南"};
// The position is the tab number, so index 3, TOUCH PLAY, captions the tab the guide opens on.
constexpr std::array<UiPopup::LangTable, 5> kTabCaptions{{
    {"[ SENSOR ]\nENROLLMENT", "[ 센서 ]\n등록", "[ センサー ]\n登録", "[ 传感器 ]\n注册",
     "[ 傳感器 ]\n註冊"},
    {"[ SENSOR ]\nINSTALL", "[ 센서 ]\n설치", "[ センサー ]\nインストール", "[ 传感器 ]\n安装",
     "[ 傳感器 ]\n安裝"},
    {"[ SENSOR ]\nPLAY", "[ 센서 ]\n플레이", "[ センサー ]\nプレー", "[ 传感器 ]\n玩",
     "[ 傳感器 ]\n玩"},
    {"[ TOUCH ]\nPLAY", "[ 터치 ]\n플레이", "[ タッチ ]\nプレー", "[ 触摸 ]\n玩", "[ 觸摸 ]\n玩"},
    {"[ GAME ]\nTIP", "[ 게임 ]\n팁", "[ ゲーム ]\n先端", "[ 游戏 ]\n小费", "[ 遊戲 ]\n小費"},
}};

}  // namespace

PopGameGuide1::PopGameGuide1()
    : GuidePopup(kSceneName, &_GolfLib::GolfViewDlg::m_Pop_GameGuide1, kTitle, kTabCaptions) {}

void PopGameGuide1::Start() {
    // Reset together with the shown tab, so the two agree however often Start runs.
    m_Tab_Num = kStartTab;
    GuideStart(kStartTab);
    auto& option = _GolfLib::GolfDocment::gOption;
    // Tested first, so later openings with the flag already clear write no file.
    if (option.m_GameGuide1) {
        option.m_GameGuide1 = false;
        option.FileSave();
    }
}

void PopGameGuide1::ButClick_TabSel(int tab) {
    SoundManager::PlayButton(0);
    m_Tab_Num = tab;
    SelectTab(tab);
}

void PopGameGuide1::ButClick_NumMove(int tab) {
    SoundManager::PlayButton(0);
    SetTabPage(tab);
}
