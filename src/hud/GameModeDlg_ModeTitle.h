#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Text;

// The mode title of long drive and the mini games, written once when the label starts; the
// twin labels GameModeDlg_LongPlayer and GameModeDlg_MiniModeTitle differ only in the name of
// their text field.
class GameModeDlg_ModeTitle : public Component {
  public:
    void Start() override { MainName_Init(); }

    // The title of the current game mode in the current language.
    void MainName_Init();
    void MainName_SetLangBoat1();
    void MainName_SetLangArchery1();
    void MainName_SetLangPutShort();
    void MainName_SetLangPutLong();
    void MainName_SetLangLong();

    // The title of `gameMode` in `langMode`.
    static std::string MainName(int gameMode, int langMode);

  protected:
    virtual const Handle<Text>& TitleText() const = 0;
};
