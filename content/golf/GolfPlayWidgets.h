#pragma once

#include "platform/core/Vector2.h"

class GamePlay_Distance1;
class GamePlay_GreenMap;
class GamePlay_HitMode;
class GamePlay_InfoResult01;
class GamePlay_InfoTarget01;
class GamePlay_MiniMap;
class GamePlay_TerrainSide;
class GamePlay_UserInfo;
class Transform;

// The golf play widgets as the golf mode scenes place them on their panels: each builder makes
// the widget's objects at `position` (from the centre of `at`) and answers its controller. The
// controllers that show and hide their content sit on a holder object that stays active.
namespace GolfPlayWidgets {

inline constexpr int kProfileWidth = 256;  // pixels of the terrain side view's texture
inline constexpr int kProfileHeight = 64;

GamePlay_GreenMap* AddGreenMap(Transform* at, Vector2 position);
GamePlay_MiniMap* AddMiniMap(Transform* at, Vector2 position);
GamePlay_TerrainSide* AddTerrainSide(Transform* at, Vector2 position);
GamePlay_HitMode* AddHitMode(Transform* at, Vector2 position);
GamePlay_UserInfo* AddUserInfo(Transform* at, Vector2 position);
GamePlay_InfoResult01* AddInfoResult(Transform* at, Vector2 position);
GamePlay_InfoTarget01* AddInfoTarget(Transform* at, Vector2 position);
GamePlay_Distance1* AddDistance(Transform* at, Vector2 position);

}  // namespace GolfPlayWidgets
