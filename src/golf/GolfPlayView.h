#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "model/GolfBall.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Handle.h"

class GameObject;
class Image;

// What the golf play widgets read every frame: the current player with its ball on the
// selected hole, the map rules they share, and distances in the shown unit.
namespace GolfPlayView {

struct Current {
    _GolfLib::GolfUser* user = nullptr;
    _GolfLib::GolfBall* ball = nullptr;
    const _GolfLib::GolfHole* hole = nullptr;
};

// The current player and the selected hole; none when either is missing.
std::optional<Current> Now();
bool ScoreCardOpen();
// A map is shown with a selected hole, a current player and no score card.
bool MapShown();
bool BallReady(const _GolfLib::GolfBall& ball);

// The players whose balls the maps mark besides the current one, in slot order: playing,
// neither holed out nor given up, with a stroke on this hole, not the current player.
std::vector<const _GolfLib::GolfUser*> OtherBalls();

// Places marker i on the mapped move position of player i; a marker is shown when `inside`
// answers true for its point. The markers not taken, up to the tenth, are hidden; markers
// missing from the array are skipped.
void PlaceOtherBalls(std::vector<Handle<GameObject>>& markers,
                     const std::function<Vector3(const Vector3&)>& map,
                     const std::function<bool(const Vector3&)>& inside);

// A marker at a point; its world z stays. Shown as asked, or left as it is with none.
void Place(const Handle<GameObject>& marker, const Vector3& point,
           std::optional<bool> shown = std::nullopt);

// The hole scene's picture at `path` (an Image with a sprite) becomes the sprite of `image`;
// without one the picture frame is hidden.
void TakeHolePicture(const char* path, const Handle<Image>& image, const Handle<GameObject>& frame);

// Metres, or yards when asked.
float Shown(float metres, bool yards);

}  // namespace GolfPlayView
