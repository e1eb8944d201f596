#pragma once

class GameObject;
class Transform;

// The golf ball "MainProcessor/BALL": the golf ball component on "BALL" and, as its child
// "Ball", the ball itself: a sphere body of the golf ball's radius with its own surface, a
// constant force for the side spin, the four meshes (only "BallMesh11" ever shows), the flight
// trail and the two trace meshes; beside it the ground shadow and the blinking marker. The
// ball starts hidden and held still, so it rests on the menus. Registers the ball in
// GolfObjectMgr and hands it to the tee under "GolfTeeStick" when that exists.
//
// The body values are the calibration of the game's tables on the flat calibration ground:
// linear drag gives the club carries, the ball slides without rolling so the green's friction
// gives the putter's roll table, and the mass sizes the side-spin force.
namespace GolfBallObject {

inline constexpr float kMass = 0.8f;                // kg; the side-spin force is in newtons
inline constexpr float kDrag = 0.3f;                // 1/s, linear
inline constexpr float kAngularDrag = 0.05f;        // 1/s
inline constexpr float kMaxAngularVelocity = 0.0f;  // rad/s: the ball never spins
inline constexpr float kFriction = 0.9f;            // multiplied with the terrain's
inline constexpr float kBounciness = 1.0f;          // multiplied with the terrain's

}  // namespace GolfBallObject

// Builds "BALL" under the persistent root; answers it.
GameObject* BuildGolfBall(Transform* mainProcessor);
