#pragma once

#include "hud/GameModeDlg_ModeTitle.h"

// The mode title of the long-drive screen.
class GameModeDlg_LongPlayer : public GameModeDlg_ModeTitle {
  public:
    Handle<Text> m_Title;

  protected:
    const Handle<Text>& TitleText() const override { return m_Title; }
};
