#pragma once

#include <array>

#include "platform/engine/Handle.h"
#include "ui/UiPopup.h"

class GameObject;
class Text;

// The mini games' score card (scene "PopScoreCard2"): the game's title and one row per player
// with the mini-game total. OK starts the game again in the same scene. It raises no popup flag.
class PopScoreCard2 : public UiPopup {
  public:
    static constexpr const char* kSceneName = "PopScoreCard2";
    static constexpr int kRows = 4;

    Handle<Text> m_Title;
    std::array<Handle<GameObject>, kRows> m_UserMesh;
    std::array<Handle<Text>, kRows> m_UserName;
    std::array<Handle<Text>, kRows> m_UserScore;

    PopScoreCard2();

    void Start() override;

    void Button_ClickOK();
};
