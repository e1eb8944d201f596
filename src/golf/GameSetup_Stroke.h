#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Image;
class Text;

// The frame of the stroke setup scene "GameSetup_Stroke", for stroke play (1), the putting game
// (41) and the approach game (42): the title by game mode, three tabs (players, course,
// options), the start button that hands the game to the loader and the exit button back to the
// main menu. The widgets are handed over by the content that builds the scene.
class GameSetup_Stroke : public Component {
  public:
    static constexpr const char* kSceneName = "GameSetup_Stroke";
    static constexpr const char* kBackSprite = "01_Company/BackGround02";
    static constexpr int kTabs = 3;

    Handle<Image> m_Company_BackImg;
    Handle<Text> m_TitleCap;
    Handle<Text> m_TabMode_Title;                          // repeats the open tab's caption
    std::array<Handle<GameObject>, kTabs> m_TabMode_Back;  // open-tab highlights
    std::array<Handle<GameObject>, kTabs> m_TabMode_Mesh;  // tab panels
    std::array<Handle<Text>, kTabs> m_TabMode_Cap;
    int m_TabMode_Num = 0;  // 0 players, 1 course, 2 options
    Handle<Text> m_Button_Exit;

    void Awake() override;

    // With a selected course: the play view and "PopLoading"; otherwise only the click.
    void ButClick_Start();
    void ButClick_Exit();
    void ButClick_Prev(int tab);
    void ButClick_Next(int tab);

    void TabMode_Change(int tab);
    void Select_Init() {}
};
