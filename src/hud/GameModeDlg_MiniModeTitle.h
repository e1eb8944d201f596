#pragma once

#include "hud/GameModeDlg_ModeTitle.h"

// The mode title of the mini-game screens.
class GameModeDlg_MiniModeTitle : public GameModeDlg_ModeTitle {
  public:
    Handle<Text> m_TitleCap;

  protected:
    const Handle<Text>& TitleText() const override { return m_TitleCap; }
};
