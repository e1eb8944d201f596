#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

namespace _GolfLib {
struct GolfHole;
}

// The mode scene "GamePlay_GateBallCourt1" of the court match and the match against the
// computer, which the hole loader adds over the court. It starts the match (every slot at the
// start, the game clock, the retake snapshot, the play log, the first player's ball readied),
// runs the game clock that ends the match after the playing time, and blinks the banner that
// tells the user the computer is playing. In developer editions it draws five pages of the
// slots' rule state with the immediate-mode GUI.
class GamePlay_GateBallCourt1 : public Component {
  public:
    static constexpr const char* kSceneName = "GamePlay_GateBallCourt1";
    static constexpr int kDebugPages = 5;
    static constexpr float kBannerShown = 0.8f;   // s the banner shows in each blink
    static constexpr float kBannerPeriod = 1.0f;  // s of one blink

    bool m_TimeGameCheck = false;  // the game clock runs in this match
    int m_TestView = 0;            // developer page shown, 0 none
    Handle<GameObject> m_AI_Mesh;  // the computer-turn banner
    Handle<Text> m_AI_MsgCap;
    float m_AI_AniTimes = 0.0f;  // s, the banner's blink clock

    void Awake() override;
    void Update() override;
    void OnGUI() override;

    void User_Init(const _GolfLib::GolfHole& hole);
    void TimeGame_Init();
    void TimeGame_Update();
    void AI_Init();
    void AI_Update();

    void Debug_Base();
    void Debug_Text01();
    void Debug_Text02();
    void Debug_Text03();
    void Debug_Text04();
    void Debug_Text05();

    // The banner's caption in a language mode.
    static std::string AI_Caption(int langMode);
};
