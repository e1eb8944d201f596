#pragma once

class GameObject;

// The gateball play object "GateBallPlay" under the persistent root: the turn engine first,
// then the ten balls from their templates "GateBall/Ball/GBall_01".. (each with its rule
// recorder for slot 0..9), then their ten flat ground marks "GMark_01".. Everything starts
// hidden and still; the turn engine shows the balls it plays. The first scene's builder calls
// it; tests call it on a root of their own. Returns the play object.
GameObject* BuildGateBallPlay(GameObject& mainProcessor);
