#pragma once

#include <array>

#include "platform/engine/Handle.h"
#include "ui/UiPopup.h"

class GameObject;
class Text;

// The stroke score card (scene "PopScoreCard"): the course, hole numbers, lengths and pars with
// OUT, IN and TOTAL sums, and one row per player. Opened at a hole's end it moves on to the
// next hole by itself after 4 s, or waits for its button after the last hole and leads to the
// main menu; opened during a hole it only closes.
class PopScoreCard : public UiPopup {
  public:
    static constexpr const char* kSceneName = "PopScoreCard";
    static constexpr const char* kLoadingScene = "PopLoading";
    static constexpr int kHoles = 18;
    static constexpr int kRows = 4;
    static constexpr float kTimeLimit = 4.0f;  // s the card stays at a hole's end
    static constexpr int kBlueTee = 3;

    std::array<Handle<Text>, 2> m_TitleCap;
    std::array<Handle<Text>, 2> m_CourseCap;
    Handle<Text> m_HoleNumCap;
    std::array<Handle<Text>, 2> m_HoleNumSum;  // OUT, IN captions
    Handle<Text> m_HoleNumTotal;
    Handle<Text> m_HoleDistCap;
    std::array<Handle<Text>, kHoles> m_HoleDistNum;
    std::array<Handle<Text>, 2> m_HoleDistSum;
    Handle<Text> m_HoleDistTotal;
    Handle<Text> m_HoleParCap;
    std::array<Handle<Text>, kHoles> m_HoleParNum;
    std::array<Handle<Text>, 2> m_HoleParSum;
    Handle<Text> m_HoleParTotal;
    std::array<Handle<GameObject>, kRows> m_Users;  // rows, each with a PopScoreCardUser
    bool m_State_GameExit = false;
    bool m_State_HoleNext = false;
    bool m_State_TimeEvent = false;
    float m_State_TimeCount = 0.0f;  // s of real frame time since the card opened

    PopScoreCard();

    void Start() override;
    void Update() override;

    void ButtonClick_Exit();

  private:
    void Caption_Init();
    void Hole_Init();
    void User_Init();
    void State_Init();
};
