#pragma once

#include <string>

#include "hud/HudReadout.h"
#include "platform/engine/Component.h"

// The putting practice's set distance and the height the green's up/down slope gives over it,
// both in the option's distance unit as stored (feet read with the yard word).
class GameModeDlg_PuttingPracticeInfo1 : public Component {
  public:
    HudReadout::TextPair m_Dist;  // 0 caption, 1 value
    HudReadout::TextPair m_High;  // 0 caption, 1 value
    int m_UnitType = 0;           // the distance unit taken at start
    std::string m_UnitStr;        // its word

    void Start() override;
    void Update() override;

    void Unit_Init();
    void Dist_Init();
    void High_Init();
    void Dist_Update();
    void High_Update();
};
