#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Image;
class Text;

// The putting green panel, the scene "GameOption_PuttingPractice": the up-down and right-left
// slope steps (-3..3) with their angles, shown on five marks (0 and 4 up-down, 1 and 3
// right-left, 2 flat). Closing it lays the putting practice out again. Nothing is saved.
class GameOption_PuttingPractice : public Component {
  public:
    static constexpr const char* kSceneName = "GameOption_PuttingPractice";
    // The putting practice's object, told when the panel closes.
    static constexpr const char* kPracticeObject = "GAMEPLAY_PUTTING";

    Handle<Text> m_Title;
    std::array<Handle<Image>, 5> m_LieAngle_Img1;  // plain mark of each slot
    std::array<Handle<Image>, 5> m_LieAngle_Img2;  // lit mark of each slot
    std::array<Handle<Text>, 5> m_LieAngle_Cap;    // step of each slot
    Handle<Text> m_Button_Exit;

    void Start() override;
    void Update() override { LieAngle_Update(); }
    void OnDestroy() override;

    void Title_Init();
    void Button_Init();
    void LieAngle_Update();
    // nNum 1 steps toward the positive direction (1, 2, 3, 1 ...), any other value toward the
    // negative one (-1, -2, -3, -1 ...).
    void LieAngle_ButClick_UpDown(int nNum);
    void LieAngle_ButClick_RightLeft(int nNum);
    void LieAngle_ButClick_Center();
    void ButClick_Close();

    // Degrees of slope of a step: -3 -4, -2 -2.5, -1 -1, 0 0, 1 1, 2 2.5, 3 4, else 0.
    static float StepAngle(int step);
    static int NextStep(int step, int nNum);
};
