#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/engine/Handle.h"
#include "ui/UiPopup.h"

class GameObject;
class Text;

namespace _GolfLib {
struct GolfTempData01;
}

// The practice statistics popup (scene "PopResult2", added on top of a gateball play scene):
// five tabs over the last ten shots of the practice record, the means of six measures and four
// bar charts. Each tab's panel reads the record once, when it first starts.
class PopResult2 : public UiPopup {
  public:
    static constexpr const char* kSceneName = "PopResult2";
    static constexpr int kTabCount = 5;
    static constexpr int kShotCount = 10;  // shots shown, newest first

    Handle<Text> m_Title_Cap;
    std::array<Handle<GameObject>, kTabCount> m_TabBut_Mesh;
    std::array<Handle<Text>, kTabCount> m_TabBut_Cap;
    Handle<GameObject> m_TabBut_Sel;  // the selection marker
    std::array<Handle<GameObject>, kTabCount> m_TabView_Mesh;

    PopResult2();

    void Start() override;

    void Title_Init();
    void TabBut_Init();
    // Shows panel n alone and moves the marker onto tab button n.
    void TabBut_SelNum(int n);
    void ButClick_TabNum(int n);
    void ButClick_Exit();

    // The k-th newest shot of the record of `count` shots (k = 0 the newest); none past it.
    static const _GolfLib::GolfTempData01* Shot_GetNewest(int count, int k);
    // A length in metres in the distance unit (the unit clamped to 0..2 where it is used, so
    // means, bars and guide lines always agree), and that unit's suffix.
    static float Dist_ToUnit(float meter);
    static std::string Dist_Suffix();
    // The shot's back-swing over down-swing time; none when its tempo was not measured.
    static std::optional<float> Tempo_GetRatio(const _GolfLib::GolfTempData01& shot);
};
