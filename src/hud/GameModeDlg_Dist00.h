#pragma once

#include <string>

#include "hud/GameModeDlg_Panel.h"

class Text;

namespace _GolfLib {
struct GolfHole;
struct GolfUser;
}  // namespace _GolfLib

// The putting practice's distance during a shot: moved and left, "0.00 / 0.00" with the unit
// (feet for every unit but metres and yards). Shown exactly while there is a play user whose
// ball is not READY; hides 120 units above its rest position.
class GameModeDlg_Dist00 : public GameModeDlg_Panel {
  public:
    Handle<Text> m_DistMove;
    std::string m_DistUnit;  // the unit word taken at start

    bool Mesh_CheckShow() override;
    // The newest result's distance moved, or "----" without one. Nothing calls it.
    void BallState_ReadyUpdate(const _GolfLib::GolfHole* hole, const _GolfLib::GolfUser* user);

  protected:
    Vector3 SlideOffset() const override { return {0.0f, 120.0f, 0.0f}; }
    void Panel_Init() override;
    void Panel_Refresh() override;
};
