#pragma once

#include <string>

// The captions of the gateball setup screen by language mode (1 Korean, 2 Japanese, 3 Chinese
// simplified, 4 Chinese traditional, English for any other mode).
namespace GateBallSetupText {

std::string CourtTab(int langMode);
std::string LeadingTeam(int langMode);    // the leading team's default name
std::string FollowingTeam(int langMode);  // the following team's default name
int TeamNameFontSize(int langMode);
std::string PlayerDel(int langMode);
std::string PlayerAdd(int langMode);
std::string Next(int langMode);
std::string Prev(int langMode);
std::string Start(int langMode);
std::string AITeam(int langMode);
std::string AILevel(int langMode);  // the level caption before the number
std::string Right(int langMode);
std::string Left(int langMode);
std::string List(int langMode);
std::string Standard(int langMode);  // suffix of the standard court's size
std::string DistUnit(int langMode);
std::string TimeUser(int langMode);
std::string TimeGame(int langMode);
std::string Second(int langMode);   // suffix of the shot clock
std::string Minutes(int langMode);  // suffix of the playing time
std::string NoTimeLimit(int langMode);

}  // namespace GateBallSetupText
