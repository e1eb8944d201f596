#pragma once

#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

namespace _GolfLib {
struct GolfHole;
struct GolfUser;
}  // namespace _GolfLib

// One row of the stroke games' player table: name, strokes, distance to the cup and score over
// par, with the player's tee mark and a blinking highlight behind the current player's row.
// It shows nothing until the table binds it to a hole and a player.
class GamePlay_StrokeUser : public Component {
  public:
    static constexpr const char* kHoledText = "ㅡㅡ";
    static constexpr float kBlinkOn = 0.5f;      // s the highlight shows in each period
    static constexpr float kBlinkPeriod = 1.0f;  // s

    std::array<Handle<GameObject>, 2> m_BackImg;  // only the first is used: the highlight
    std::array<Handle<GameObject>, 3> m_TeeImg;   // RED, other colours, BLUE
    Handle<Text> m_User_Name;
    Handle<Text> m_User_Shot;
    Handle<Text> m_User_Dist;
    Handle<Text> m_User_Score;
    // The shown records, owned by GolfDocment; bound again by the table every frame it shows.
    const _GolfLib::GolfHole* m_Hole = nullptr;
    const _GolfLib::GolfUser* m_User = nullptr;
    bool m_BackAni_Show = false;
    float m_BackAni_TimeCount = 0.0f;  // s of real time on the blink clock

    void Setup(const _GolfLib::GolfHole* pHole, const _GolfLib::GolfUser* pUser);
    void Update() override;

    // The distance column: metres from the ball to the cup, in yards for any unit but metres.
    static std::string DistText(const _GolfLib::GolfUser& user, const _GolfLib::GolfHole& hole,
                                int distUnit);
    // The score column: strokes over par on the counted holes of the selected course, empty
    // when no hole counted.
    static std::string ScoreText(const _GolfLib::GolfUser& user);
};
