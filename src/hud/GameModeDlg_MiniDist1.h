#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

namespace _GolfLib {
struct GolfHole;
struct GolfUser;
}  // namespace _GolfLib

// The mini games' distance: at a READY ball the distance and height from its lie to the cup,
// while it moves the distance left; yards for every unit but metres.
class GameModeDlg_MiniDist1 : public Component {
  public:
    Handle<GameObject> m_Mesh;  // the panel body; the panel does nothing with it
    Handle<Text> m_DistNum;
    std::string m_DistUnit;  // the unit word taken at start

    void Start() override;
    void Update() override;

    // "0.0" and the unit: the cup's ground distance from the shot position.
    static std::string GetDistString(const _GolfLib::GolfHole& hole,
                                     const _GolfLib::GolfUser& user);
    // The up or down mark and "0.00" with the unit: the cup's height above the ground under the
    // ball.
    static std::string GetHighString(const _GolfLib::GolfHole& hole,
                                     const _GolfLib::GolfUser& user);
};
