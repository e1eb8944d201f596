#pragma once

#include <array>
#include <span>
#include <string>

#include "platform/engine/Handle.h"

class GameObject;
class Text;

namespace _GolfLib {
struct GolfBall;
struct GolfHole;
struct GolfTempData01;
struct GolfUser;
}  // namespace _GolfLib

// What the golf read-out panels share: the play user, the hole and the newest practice result
// they read, the units and words of the result panels, and the caption pairs they fill. Each
// panel keeps its own unit rule where the panels differ; these are the rules they have in common.
namespace HudReadout {

// A caption or value drawn as a shadow and a face that always show the same text.
using TextPair = std::array<Handle<Text>, 2>;
void SetPair(const TextPair& pair, const std::string& text);

int Lang();
_GolfLib::GolfUser* PlayUser();
const _GolfLib::GolfHole* Hole();
// The newest entry of the practice result list, or none while it is empty.
const _GolfLib::GolfTempData01* Newest();
bool IsReady(const _GolfLib::GolfBall& ball);
bool IsPutter(int club);

// The metre symbol for unit 0, the yard symbol for every other unit.
std::string UnitMin(int distUnit);
// Metres for unit 0, yards for every other unit (feet included).
float MetresOrYards(float metres, int distUnit);
// The cup's height above the ground under the ball's shot position (the ball's centre lies one
// radius above the ground).
float CupHeight(const _GolfLib::GolfHole& hole, const _GolfLib::GolfBall& ball);
// The up or down mark before a height at `size`: red up above 0, green down at or below it.
std::string HeightMark(float height, int size);

// The share of a stored shot speed that the putting result panels show.
inline constexpr float kShownSpeed = 0.65f;

// A speed in the result panels' unit: 0 km/h, 1 mph, 3 ft/s, every other code m/s.
float SpeedInUnit(float metresPerSecond, int speedUnit);
std::string SpeedWord(int speedUnit);

// 0 for exactly 0, 1 above, 2 below: the mark of a signed measure.
int SignMark(float value);
// Shows mark `shown` of the group alone.
void ShowMark(std::span<const Handle<GameObject>> marks, int shown);

}  // namespace HudReadout
