#pragma once

#include <array>
#include <string>

// The captions of the golf panel of the main menu and of the golf setup screens by language
// mode (1 Korean, 2 Japanese, 3 Chinese simplified, 4 Chinese traditional, English for any
// other mode). Texts without a wording of their own in a language give the English one.
namespace GolfSetupText {

// The stroke setup's title by game mode: the approach game (42), the putting game (41) or
// stroke play (any other mode).
std::string StrokeTitle(int langMode, int gameMode);

// Course tab.
std::string ColumnCourse(int langMode);
std::string ColumnHole(int langMode);
std::string PlayHole(int langMode);   // caption of the holes-to-play buttons
std::string StartHole(int langMode);  // caption of the start-hole buttons

// Option tabs.
std::string DistUnit(int langMode);
std::string Concede(int langMode);
std::string GreenSpeed(int langMode);
std::string DoublePar(int langMode);
std::string DoubleParValue(int langMode, bool on);
std::string ShotCount(int langMode);

// The three level captions of a player row: low, amateur, professional.
std::array<std::string, 3> Levels(int langMode);

// The golf panel of the main menu.
std::string Golf(int langMode);
std::string GolfSettings(int langMode);
std::string Back(int langMode);

}  // namespace GolfSetupText
