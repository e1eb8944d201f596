#pragma once

#include <array>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;

namespace _GolfLib {
enum class _COMPILE_COMPANY : int;
struct GolfBall;
struct GolfHole;
struct GolfUser;
}  // namespace _GolfLib

// The flag stick in the cup of the hole in play: pulled out while a ball is within 3 m (and
// kept out for the rest of a putt that came that close), its cloth dressed in the edition
// firm's art; and the putt-chance marker at the cup while the putter is in hand, in one of
// three kinds by the strokes left to par. Both stay hidden while loading, outside the golf
// stroke and mini putting modes and without a hole or a play user.
class GolfProcessorFlagStick : public Component {
  public:
    static constexpr float kPullDistance = 3.0f;  // m from the cup on the ground
    static constexpr int kChanceKinds = 3;

    Handle<GameObject> m_Mesh_Object;
    bool m_Mesh_Clean = false;  // the flag was pulled for this approach
    Handle<GameObject> m_ChanceMesh;
    std::array<Handle<GameObject>, kChanceKinds> m_ChanceMeshType = {};
    int m_BallState = 0;  // _BALL_STATE seen by the last putt-chance update; nothing reads it
    Handle<GameObject> m_CompFlag;

    void Start() override;
    void Update() override;

    // The cloth's texture path of a firm; a value outside the firms takes the first firm's.
    static std::string_view FlagTexturePath(_GolfLib::_COMPILE_COMPANY company);
    void Company_Init();
    void ViewStateSelect() { HideAll(); }
    void ViewStateSetup() { HideAll(); }
    void ViewStatePlay();
    void ViewStatePlay_ChanceUpdate(const _GolfLib::GolfHole& hole, const _GolfLib::GolfUser& user);
    void ViewStatePlay_Stroke(const _GolfLib::GolfHole& hole, const _GolfLib::GolfUser& user);
    void ViewStatePlay_PuttingPractice() { Chance_Hide(); }
    void ViewStatePlay_Long() { Chance_Hide(); }

  private:
    void HideAll();
    void Chance_Hide();
    void Chance_Show(const _GolfLib::GolfHole& hole, int kind);
};
