/*
 * Turns a game mode and a language into a title and writes it into the label that the derived
 * class names through TitleText. At start the mode comes from gPlay; the MainName_SetLang methods
 * put a fixed mode in its place. Both ways read the current language at the moment of the call, so
 * a later language change reaches the label only through another call.
 */
#include "hud/GameModeDlg_ModeTitle.h"

#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"

using _GolfLib::_GAME_MODE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

namespace {

int Lang() {
    return GolfDocment::gPlay.GetLangMode();
}

}  // namespace

// Depends on nothing but its two arguments. A mode without a case of its own, whatever its number,
// gets the driving-range title, so a new mode needs a case here to be named differently.
std::string GameModeDlg_ModeTitle::MainName(int gameMode, int langMode) {
    switch (static_cast<_GAME_MODE>(gameMode)) {
        case _GAME_MODE::MINI_BOAT1:
            // Korean and Japanese only: the Chinese tables show the English word.
            return GolfLangString::Select(langMode, "BOAT",
                                          GolfLangString::Own<2>{"보트", "ボートゲーム"});
        case _GAME_MODE::MINI_ARCHERY1:
            return GolfLangString::Select(langMode, "ARCHERY",
                                          GolfLangString::Own<2>{"양궁", "標的ゲーム"});
        case _GAME_MODE::MINI_PUTSHORT:
            return GolfLangString::GameMode_MiniPutShort(langMode);
        case _GAME_MODE::MINI_PUTLONG:
            return GolfLangString::GameMode_MiniPutLong(langMode);
        default:
            return GolfLangString::GameMode_DrivingRange(langMode);
    }
}

// Derived labels must supply TitleText, since Start comes straight here.
void GameModeDlg_ModeTitle::MainName_Init() {
    Text::SetText(TitleText(), MainName(GolfDocment::gPlay.GetGameMode(), Lang()));
}

void GameModeDlg_ModeTitle::MainName_SetLangBoat1() {
    Text::SetText(TitleText(), MainName(static_cast<int>(_GAME_MODE::MINI_BOAT1), Lang()));
}

void GameModeDlg_ModeTitle::MainName_SetLangArchery1() {
    Text::SetText(TitleText(), MainName(static_cast<int>(_GAME_MODE::MINI_ARCHERY1), Lang()));
}

void GameModeDlg_ModeTitle::MainName_SetLangPutShort() {
    Text::SetText(TitleText(), MainName(static_cast<int>(_GAME_MODE::MINI_PUTSHORT), Lang()));
}

void GameModeDlg_ModeTitle::MainName_SetLangPutLong() {
    Text::SetText(TitleText(), MainName(static_cast<int>(_GAME_MODE::MINI_PUTLONG), Lang()));
}

// GAME_LONG has no case in MainName and gets its title from the default branch.
void GameModeDlg_ModeTitle::MainName_SetLangLong() {
    Text::SetText(TitleText(), MainName(static_cast<int>(_GAME_MODE::GAME_LONG), Lang()));
}
