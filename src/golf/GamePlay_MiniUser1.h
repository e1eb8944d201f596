#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

namespace _GolfLib {
struct GolfHole;
struct GolfUser;
}  // namespace _GolfLib

// One row of the mini-game player table: name, shots taken of the game's count and points,
// in the player's colour, with a highlight that blinks (half of each second, on real time)
// while the row's player is the current one.
class GamePlay_MiniUser1 : public Component {
  public:
    static constexpr float kBlinkOn = 0.5f;      // s of each blink the highlight shows
    static constexpr float kBlinkPeriod = 1.0f;  // s

    std::array<Handle<GameObject>, 2> m_BackImg;  // 0 the current player's highlight
    Handle<Text> m_User_Name;
    Handle<Text> m_User_Shot;
    Handle<Text> m_User_Score;
    const _GolfLib::GolfHole* m_Hole = nullptr;  // the records shown, both alive all session
    const _GolfLib::GolfUser* m_User = nullptr;
    bool m_BackAni_Show = false;
    float m_BackAni_TimeCount = 0.0f;  // s

    void Update() override;

    void Setup(const _GolfLib::GolfHole* hole, const _GolfLib::GolfUser* user);
};
