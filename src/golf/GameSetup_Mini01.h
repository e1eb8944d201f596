#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Image;
class Text;

// The frame of the mini-game setup scene "GameSetup_Mini01", for the short (102) and the long
// (103) putting game, whose course the caller has selected: the title by game mode, two tabs
// (players, options), start and exit. The widgets are handed over by the content that builds
// the scene.
class GameSetup_Mini01 : public Component {
  public:
    static constexpr const char* kSceneName = "GameSetup_Mini01";
    static constexpr int kTabs = 2;

    Handle<Image> m_Company;  // not used
    Handle<Text> m_TitleCap;
    Handle<Text> m_TabMode_Title;                          // repeats the open tab's caption
    std::array<Handle<GameObject>, kTabs> m_TabBut_Obj;    // the tab buttons
    std::array<Handle<GameObject>, kTabs> m_TabBut_Sel;    // open-tab highlights
    std::array<Handle<GameObject>, kTabs> m_TabMode_Mesh;  // tab panels
    std::array<Handle<Text>, kTabs> m_TabBut_Cap;
    int m_TabMode_Num = 0;  // 0 players, 1 options
    Handle<Text> m_Button_Exit;

    void Awake() override;

    void ButClick_Start();
    void ButClick_Exit();
    void ButClick_TabModeChange(int tab);

    void TabMode_Change(int tab);
    void Company_Init() {}
    void Select_Init() {}
    void TabMode_Init() {}
};
