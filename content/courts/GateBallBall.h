#pragma once

#include <string>

class GameObject;

// The ten gateball balls, "GBall_01" to "GBall_10" for player slots 0 to 9, as object
// templates under "GateBall/Ball/": a sphere of radius GolfDef::BALL_RADIUS2 and 230 g with
// its own surface material, red for the odd numbers (the leading team, even slots) and white
// for the even ones.
//
// The body values are calibrated so that a ball launched along the court at the computer
// player's speed for a distance of d metres comes to rest within 5 % of d (1 to 40 m), with
// the surfaces the turn engine sets at every ready-up (court 0.12 / 0.12 / 0.1, ball 1 / 1 /
// 0.6). The ball takes the slicker of the two frictions (combine Minimum), so it slides on
// the court's 0.12; its spin is capped at kMaxAngularVelocity (0.6 m/s of rolling surface),
// so above that speed it skids while friction and drag brake it, and below it it rolls out
// against its drag and angular drag.
class GateBallBall {
  public:
    static constexpr int kCount = 10;
    static constexpr float kMass = 0.23f;                // kg
    static constexpr float kDrag = 0.3085f;              // 1/s
    static constexpr float kAngularDrag = 1.885f;        // 1/s
    static constexpr float kMaxAngularVelocity = 17.7f;  // rad/s
    static constexpr float kFriction = 1.0f;
    static constexpr float kBounciness = 0.6f;

    // "GBall_01" .. "GBall_10"; empty for a slot outside 0..9.
    static std::string ObjectName(int slot);
    // "GateBall/Ball/GBall_01" ..; empty for a slot outside 0..9.
    static std::string TemplatePath(int slot);
    // Fills `root` with the ball of `slot` (collider, body, mesh, material).
    static void Build(GameObject& root, int slot);
    static void RegisterTemplates();
};
