#pragma once

#include <array>
#include <span>

#include "platform/engine/Handle.h"

class GameObject;
class Text;

// The rules the golf setup screens share: opening a tab, starting and leaving, the players tab's
// reset and captions, and the option steps. Each step answers the new value; the caller stores
// and saves it.
namespace GolfSetupRules {

inline constexpr int kConcedeMin = 100;  // cm
inline constexpr int kConcedeMax = 200;
inline constexpr int kGreenSpeedMin = 1;
inline constexpr int kGreenSpeedMaxTavik = 7;
inline constexpr int kGreenSpeedMax = 10;
inline constexpr int kShotCountMin = 3;
inline constexpr int kShotCountMax = 9;
inline constexpr int kSetupPlayers = 4;  // slots 0 to 3

// Tab n's caption black, its highlight and panel shown and the header given its caption; every
// other tab's caption white, highlight and panel hidden. A tab outside the arrays changes
// nothing.
void OpenTab(int tab, std::span<const Handle<Text>> captions,
             std::span<const Handle<GameObject>> highlights,
             std::span<const Handle<GameObject>> panels, const Handle<Text>& header);

// With a selected course: the play view and the loading screen in place of the setup.
// Otherwise nothing.
void StartPlay();
// The select view and the main menu in place of the setup.
void ExitToMenu();

// The players tab: the four column captions (player name, bats, level, tee position), the
// level and tee captions hidden where asked, the next button's caption, and slots 0 to 3 reset
// to "Player1" to "Player4" (tee WHITE, level AMA, neither playing nor left) with slot 0
// playing. Slots 4 to 9 are not touched.
void PlayerTab_Init(const std::array<Handle<Text>, 4>& columns, const Handle<Text>& next,
                    bool hideLevel, bool hideTee);

// A highlight placed over its target; nothing when either is missing.
void MoveOnto(const Handle<GameObject>& highlight, const GameObject* target);

// True in the putting and approach games (41, 42), whose players tee from no tee colour.
bool NoTeeMode();
// True in editions made for TAVIK.
bool CompanyTavik();

// u + s, two values wrapping: below 0 gives 1, 2 or more gives 0.
int DistUnitStep(int unit, int step);
// Steps the distance unit of the options and saves them.
void DistUnit_Change(int step);
// c + s held within 100 to 200 cm.
int ConcedeStep(int concede, int step);
// g + s held within 1 and 7 (TAVIK) or 10.
int GreenSpeedStep(int speed, int step, bool tavik);
// d + s, two values wrapping as the distance unit.
int DoubleParStep(int type, int step);
// n + s, wrapping within 3 to 9.
int ShotCountStep(int count, int step);

}  // namespace GolfSetupRules
