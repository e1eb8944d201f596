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

// The in-play display of the scene "GamePlay_UserInfo1", over the 3D view of every gateball
// play while the current player's ball is READY: the ball-number tag floating above the ball
// with its two camera-turn buttons, the distance to the ball's next target drawn at that target
// and, with sensor play, a help text that follows the sensor's ready steps.
class GamePlay_UserInfo1 : public Component {
  public:
    static constexpr float kNameRaise = 40.0f;     // pixels above the ball's screen point
    static constexpr float kDistHeight = 0.6f;     // m, height of the distance label's point
    static constexpr float kHelpShowTime = 1.9f;   // s the help text shows of each cycle
    static constexpr float kHelpCycleTime = 2.0f;  // s of one blink cycle

    Handle<GameObject> m_Mesh;                    // the whole display
    Handle<GameObject> m_NameMesh;                // the ball-number tag
    Handle<Text> m_NameCap;                       // its caption, which follows the ball
    std::array<Handle<GameObject>, 2> m_NameBut;  // the tag's two camera-turn buttons
    Handle<GameObject> m_DistMesh;                // the distance label, at the next target
    Handle<Text> m_DistCap;
    // What the distance caption shows: target gate, unit option and tenths (exact: a float
    // times ten fits a double), so it is written only when one of them changes.
    std::array<double, 3> m_DistShown = {-1.0, -1.0, -1.0};
    Handle<GameObject> m_HelpText_Mesh;
    Handle<Text> m_HelpText_Msg;
    float m_HelpText_AniTimes = 0.0f;  // s of the help text's blink clock

    // Creation: display and help text hidden, help text emptied.
    void Start() override;
    void Update() override;

    void Name_Update(const _GolfLib::GolfUser& user);
    void Dist_Update(const _GolfLib::GolfHole& hole, const _GolfLib::GolfUser& user);
    void HelpText_Update();
    // A camera turn of `degrees` about the ball, asked of the play camera while the display
    // shows.
    void ButClick_Rotion(float degrees);

    void ViewPlayNo();
    void HelpText_Init();
    void HelpText_ShowNo();
    void Name_Init() {}
    void Dist_Init() {}
};
