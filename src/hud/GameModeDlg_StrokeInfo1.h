#pragma once

#include "hud/HudReadout.h"
#include "platform/engine/Component.h"

// The stroke scenes' information panel at a READY ball: distance and height from the ball's
// lie to the cup, numbers only (the distance in yards for every unit but metres, the height
// always in metres). When it starts it publishes its own screen position in
// GolfObjectMgr::m_MovePos1 for the stroke distance panel, so it must start before that one.
class GameModeDlg_StrokeInfo1 : public Component {
  public:
    HudReadout::TextPair m_DistCap;
    HudReadout::TextPair m_DistNum;
    HudReadout::TextPair m_HighCap;
    HudReadout::TextPair m_HighNum;

    void Start() override;
    void Update() override;

    void Dist_Init();
    void High_Init();
    void Dist_Update();
    void High_Update();
};
