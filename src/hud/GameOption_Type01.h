#pragma once

#include <array>

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Slider;
class Text;

// The gateball practice's target distance panel, the scene "GameOption_Type01": slides in from
// the left over 0.5 s, sets the distance unit and the target distance, and on its close slides
// out, stores the distance, has the practice scene place its ball again and unloads itself.
class GameOption_Type01 : public Component {
  public:
    static constexpr const char* kSceneName = "GameOption_Type01";

    Handle<GameObject> m_Mesh;  // the panel body that slides
    bool m_AniUse = false;      // a slide is running
    bool m_AniCome = true;      // true coming in, false going out
    // px: 0 rest, 1 start of the slide in, 2 end of the slide out (both a screen width left)
    std::array<Vector3, 3> m_AniPos = {};
    float m_AniTimes = 0.0f;                 // s into the slide
    std::array<Handle<Text>, 2> m_Unit;      // caption, unit name
    std::array<Handle<Text>, 2> m_Distance;  // caption, value
    Handle<Slider> m_DistanceSlider;         // the target distance in the display unit
    Handle<Text> m_But_ExitCap;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Ani_Init();
    void Unit_Init();
    void Distance_Init();
    void Button_Init();
    void Ani_Update(float dt);
    void Unit_Update();
    void Distance_Update();
    void Ani_SetCome(bool bCome);

    void ButClick_Uint(int nMove);
    void ButClick_Distance(int nMove);
    void ButClick_Exit();
    // Converts the slider's whole number between the units and sets the new unit's range:
    // feet to metres or yards by 0.3048, metres or yards to feet by 3.28084, otherwise kept.
    void Distance_Change(int nPrev, int nNext);
    void Button_Exit();
};
