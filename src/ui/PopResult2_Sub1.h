#pragma once

#include <array>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Text;

// The statistics' first panel: the means of six measures over the last ten shots, gathered
// once when the panel starts and shown every frame. Each text pair is a caption and a value.
class PopResult2_Sub1 : public Component {
  public:
    std::array<Handle<Text>, 2> m_Dist1_Text;  // distance moved
    std::vector<float> m_Dist1_List;           // m
    std::array<Handle<Text>, 2> m_Dist2_Text;  // distance left to the goal pole
    std::vector<float> m_Dist2_List;           // m
    std::array<Handle<Text>, 2> m_Angle_Text;  // side angle
    std::vector<float> m_Angle_List;           // degrees
    std::array<Handle<Text>, 2> m_Tempo_Text;  // back-swing over down-swing time
    std::vector<float> m_Tempo_List;           // measured tempos only
    std::array<Handle<Text>, 2> m_TimeBack_Text;
    std::vector<float> m_TimeBack_List;  // s, 0 for an unmeasured tempo
    std::array<Handle<Text>, 2> m_TimeDwon_Text;
    std::vector<float> m_TimeDwon_List;  // s, 0 for an unmeasured tempo

    void Start() override;
    void Update() override;

    void Dist1_Init();
    void Dist2_Init();
    void Angle_Init();
    void Tempo_Init();
    void TimeBack_Init();
    void TimeDwon_Init();
    void ListSetup();
    void Dist1_Update();
    void Dist2_Update();
    void Angle_Update();
    void Tempo_Update();
    void TimeBack_Update();
    void TimeDwon_Update();
};
