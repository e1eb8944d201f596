#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

// The frame of the gateball setup scene "GameSetup_GateBallCourt01": three tabs (players,
// court, option), the start button that hands the match to the loader and the exit button
// back to the main menu. The widgets are handed over by the content that builds the scene.
class GameSetup_GateBallCourt01 : public Component {
  public:
    static constexpr const char* kSceneName = "GameSetup_GateBallCourt01";
    static constexpr int kTabs = 3;

    Handle<Text> m_TabBut_SelCap;                             // caption of the selected tab
    std::array<Handle<GameObject>, kTabs> m_TabBut_ImgBack1;  // not touched by code
    std::array<Handle<GameObject>, kTabs> m_TabBut_ImgBack2;  // selected-tab highlights
    std::array<Handle<Text>, kTabs> m_TabBut_ImgCap;
    int m_TabMode_Num = 0;                                 // 0 players, 1 court, 2 option
    std::array<Handle<GameObject>, kTabs> m_TabMode_Mesh;  // tab contents
    Handle<Text> m_Button_Exit;

    void Awake() override;
    void Update() override {}

    void ButClick_TabModeChange(int tab);
    // With the selected course present: the play view and "PopLoading" in place of the setup.
    void ButClick_Start();
    void ButClick_Exit();

    void TabMode_Change(int tab);
    void Company_Init() {}
    void Title_Init() {}
    void Select_Init() {}
    void TabMode_Init() {}
};
