#pragma once

#include "hud/GameModeDlg_Panel.h"

class Text;

// The putting practice's title bar: the caption and the shots played (the last two digits),
// with a button that starts the count and the result list afresh. Hides 320 px to the left.
class GameModeDlg_Title02 : public GameModeDlg_Panel {
  public:
    Handle<Text> m_ShotCount;

    bool Mesh_CheckShow() override { return PlayReady(true); }

    void ShotCount_Init();
    void ShotCount_Update();
    // Acts during the slide too: the count goes to 0 and the result list is emptied, which
    // also empties the top view and every statistic that reads the list.
    void ButClick_ShotClear();

  protected:
    Vector3 SlideOffset() const override { return {-320.0f, 0.0f, 0.0f}; }
    void Panel_Init() override { ShotCount_Init(); }
    void Panel_Refresh() override { ShotCount_Update(); }
};
