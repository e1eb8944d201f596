#pragma once

#include "model/GolfGameMode.h"
#include "platform/core/Vector3.h"

class Transform;

namespace _GolfLib {
struct GolfHole;
struct GolfUser;
}  // namespace _GolfLib

namespace _GolfFunction {

// Camera placement rules for a ball about to be played. The ready-up places the play camera in
// every mode; these rules stand beside it and keep no state.
class GolfFunction_Camera {
  public:
    static constexpr float kBack = 3.4f;    // m behind the ball, away from the hole
    static constexpr float kHeight = 1.5f;  // m above the ground there
    static constexpr float kLook = 1.0f;    // m above the ball the camera looks at

    // Puts the camera behind the ball, seen from the hole, on the ground there; unchanged when
    // there is no camera or no ground.
    static void Ready(Transform* camera, const Vector3& ballPos, const Vector3& holePos);
    static void ReadyEx(_GolfLib::_GAME_MODE wGameMode, const _GolfLib::GolfHole* pHole,
                        _GolfLib::GolfUser* pUser, Transform* camera);
    static void Rotione(_GolfLib::GolfUser* pUser, Transform* camera);
};

}  // namespace _GolfFunction
