#include "devtools/MainProcessor_TestKey.h"

#include <gtest/gtest.h>

#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfViewMode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputFeed.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/ExpectNear.h"
#include "support/Harness.h"

namespace {

using _GolfLib::_BALL_STATE;
using _GolfLib::_COMPILE_VERSION;
using _GolfLib::_GAME_MODE;
using _GolfLib::GolfDocment;

// The simulator on a persistent root with the play camera's object and a golf ball body that
// only the simulator moves (no gravity), in the developer edition's play view with a play user
// in slot 0 whose ball waits at address.
class TestKeyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GolfDocment::gCompile.m_Compile_Version = _COMPILE_VERSION::KEYBOARD;
        GameObject* root = GameObject::Create("MainProcessor");
        m_Key = root->AddComponent<MainProcessor_TestKey>();
        m_Camera = GameObject::Create("GolfMainCamera", root->transform());
        GameObject* ball = GameObject::Create("BALL", root->transform());
        ball->AddComponent<SphereCollider>();
        m_Body = ball->AddComponent<Rigidbody>();
        m_Body->setUseGravity(false);
        GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::PLAY;
        GolfDocment::gUser.UserPlay_SetSlot(0);
        SetBall(_BALL_STATE::READY);
    }
    static void SetBall(_BALL_STATE state) {
        GolfDocment::gUser.UserData_GetSlot(0)->GetBallData().SetState(static_cast<int>(state));
    }
    // Holds `keys` for `frames` frames, then lets them go.
    void Hold(std::initializer_list<KeyCode> keys, int frames) {
        for (const KeyCode k : keys) {
            InputFeed::KeyDown(k);
        }
        h_.Step(frames);
        for (const KeyCode k : keys) {
            InputFeed::KeyUp(k);
        }
        h_.Step();
    }

    Harness h_;
    MainProcessor_TestKey* m_Key = nullptr;
    GameObject* m_Camera = nullptr;
    Rigidbody* m_Body = nullptr;
};

// Held keys step the shot values every frame, finer with left Shift, within their ranges.
TEST_F(TestKeyTest, HeldKeysStepTheShotValuesWithinTheirRanges) {
    struct Case {
        const char* name;
        float start;
        std::initializer_list<KeyCode> keys;
        float want;
    };
    const Case speed[] = {
        {"= 100 frames", 10.0f, {KeyCode::Equals}, 20.0f},
        {"= with left Shift", 10.0f, {KeyCode::Equals, KeyCode::LeftShift}, 11.0f},
        {"= with right Shift", 10.0f, {KeyCode::Equals, KeyCode::RightShift}, 20.0f},
        {"= at the top", 145.0f, {KeyCode::Equals}, 150.0f},
        {"- at the bottom", 5.0f, {KeyCode::Minus}, 0.0f},
    };
    for (const Case& c : speed) {
        GolfDocment::m_ShotKey_Speed = c.start;
        Hold(c.keys, 100);
        EXPECT_NEAR(GolfDocment::m_ShotKey_Speed, c.want, 1e-3f) << c.name;
    }
    const Case side[] = {
        {"; with '", 5.0f, {KeyCode::Semicolon, KeyCode::Quote}, 0.1f},
        {"l with ;", 5.0f, {KeyCode::L, KeyCode::Semicolon}, 0.0f},
        {"' to the bound", 19.5f, {KeyCode::Quote}, 20.0f},
        {"l to the bound", -19.5f, {KeyCode::L}, -20.0f},
    };
    for (const Case& c : side) {
        GolfDocment::m_ShotKey_AngleSide = c.start;
        Hold(c.keys, c.want == 0.1f ? 1 : 100);
        EXPECT_NEAR(GolfDocment::m_ShotKey_AngleSide, c.want, 1e-4f) << c.name;
    }
    GolfDocment::m_ShotKey_AngleFront = 59.95f;
    Hold({KeyCode::RightBracket}, 2);
    EXPECT_FLOAT_EQ(GolfDocment::m_ShotKey_AngleFront, 60.0f);
    Hold({KeyCode::LeftBracket, KeyCode::LeftShift}, 100);
    EXPECT_NEAR(GolfDocment::m_ShotKey_AngleFront, 59.0f, 1e-3f);
    Hold({KeyCode::Keypad3}, 3);
    EXPECT_FLOAT_EQ(GolfDocment::m_ShotKey_SpinBack, 30.0f);
    Hold({KeyCode::Keypad2, KeyCode::Keypad1}, 1);  // zero, then one step down
    EXPECT_FLOAT_EQ(GolfDocment::m_ShotKey_SpinBack, -10.0f);
    Hold({KeyCode::Keypad4, KeyCode::LeftShift}, 2);
    EXPECT_FLOAT_EQ(GolfDocment::m_ShotKey_SpinSide, -4.0f);
    GolfDocment::m_ShotKey_SpinSide = 9995.0f;
    Hold({KeyCode::Keypad6}, 1);
    EXPECT_FLOAT_EQ(GolfDocment::m_ShotKey_SpinSide, 10000.0f);
    Hold({KeyCode::Keypad5, KeyCode::Keypad6}, 1);
    EXPECT_FLOAT_EQ(GolfDocment::m_ShotKey_SpinSide, 10.0f);
}

// The ball-speed ladder at its bounds.
TEST_F(TestKeyTest, TheBallSpeedLadder) {
    const std::pair<float, float> cases[] = {
        {1.99f, 1.8308f}, {2.0f, 1.863f},     {2.19f, 2.039985f}, {2.6f, 2.5116f},
        {3.0f, 2.967f},   {5.79f, 6.591915f}, {5.8f, 6.67f},      {10.0f, 11.5f},
    };
    for (const auto& [k, ball] : cases) {
        EXPECT_NEAR(MainProcessor_TestKey::BallSpeed(k), ball, 1e-4f) << k;
    }
}

// Enter or Space at address fires the keyboard shot whole; with a shot still waiting the
// record keeps every field, while held keys still change the keyboard values.
TEST_F(TestKeyTest, FiringFillsTheShotRecordUnlessAShotWaits) {
    auto& user = *GolfDocment::gUser.UserData_GetSlot(0);
    user.m_Batter_Right = false;
    user.GetBallData().SetClub(27);
    GolfDocment::m_ShotKey_Speed = 3.0f;
    GolfDocment::m_ShotKey_AngleSide = -2.5f;
    GolfDocment::m_ShotKey_SpinBack = 100.0f;
    GolfDocment::gShotData.m_HoleCross_Angle = 3.0f;
    GolfDocment::gShotData.m_SensorOn = true;
    GolfDocment::gShotData.m_SwingTempo_Count1 = 42;
    h_.PressKey(KeyCode::Return);
    _GolfLib::GolfShot& shot = GolfDocment::gShotData;
    ASSERT_TRUE(shot.Event_IsSet());
    EXPECT_FALSE(shot.m_HitMode);
    EXPECT_FALSE(shot.m_SensorOn);
    EXPECT_FALSE(shot.m_Right);
    EXPECT_EQ(shot.m_Club, 27);
    EXPECT_EQ(shot.m_Speed_Angle, 0.0f);
    EXPECT_EQ(shot.m_Speed_Shaft, 0.0f);
    EXPECT_FLOAT_EQ(shot.m_Speed_Club, 3.0f);
    EXPECT_NEAR(shot.m_Speed_Ball, 2.967f, 1e-5f);
    EXPECT_FLOAT_EQ(shot.m_SpeedEx_World, 3.0f);
    EXPECT_FLOAT_EQ(shot.m_Angle_Front, 20.0f);
    EXPECT_FLOAT_EQ(shot.m_Angle_Side, -2.5f);
    EXPECT_FLOAT_EQ(shot.m_Spin_Back, 100.0f);
    EXPECT_EQ(shot.m_Spin_Side, 0.0f);
    EXPECT_EQ(shot.m_HoleCross_Angle, 90.0f);
    EXPECT_EQ(shot.m_HoleCross_Dist, 1000.0f);
    EXPECT_EQ(shot.m_SwingTempo_Count1, 42);  // kept from the previous shot
    EXPECT_NEAR(GolfDocment::m_ShotKey_Speed1, 2.967f, 1e-5f);

    GolfDocment::m_ShotKey_Speed = 8.0f;
    InputFeed::KeyDown(KeyCode::Equals);
    InputFeed::KeyDown(KeyCode::Space);
    h_.Step();
    InputFeed::KeyUp(KeyCode::Equals);
    InputFeed::KeyUp(KeyCode::Space);
    h_.Step();
    EXPECT_FLOAT_EQ(shot.m_Speed_Club, 3.0f);
    EXPECT_NEAR(shot.m_Speed_Ball, 2.967f, 1e-5f);
    EXPECT_NEAR(GolfDocment::m_ShotKey_Speed1, 2.967f, 1e-5f);
    EXPECT_NEAR(GolfDocment::m_ShotKey_Speed, 8.1f, 1e-4f);

    // Taken by the ball: the next Space fires again.
    shot.m_Event = false;
    h_.PressKey(KeyCode::Space);
    EXPECT_TRUE(shot.Event_IsSet());
    EXPECT_NEAR(shot.m_Speed_Club, 8.1f, 1e-4f);

    // Without a play user the shot producer fills a right-handed shot with club 0.
    shot.m_Event = false;
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    m_Key->BallEventShot();
    EXPECT_TRUE(shot.m_Right);
    EXPECT_EQ(shot.m_Club, 0);
}

// A moving ball: Up adds 0.2 m/s along the view each frame, Down -0.1 (winning over Up), Left
// 0.1 m/s to the left of the view, Right the other way (winning), Space 4 m/s upwards.
TEST_F(TestKeyTest, ArrowsPushTheMovingBallAlongTheView) {
    SetBall(_BALL_STATE::MOVE);
    struct Case {
        const char* name;
        std::initializer_list<KeyCode> keys;
        int frames;
        Vector3 want;
    };
    const Case cases[] = {
        {"Up", {KeyCode::UpArrow}, 3, {0.0f, 0.0f, 0.6f}},
        {"Down wins", {KeyCode::UpArrow, KeyCode::DownArrow}, 1, {0.0f, 0.0f, -0.1f}},
        {"Left", {KeyCode::LeftArrow}, 1, {-0.1f, 0.0f, 0.0f}},
        {"Right wins", {KeyCode::LeftArrow, KeyCode::RightArrow}, 1, {0.1f, 0.0f, 0.0f}},
        {"Space", {KeyCode::Space}, 1, {0.0f, 4.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        m_Body->setVelocity(Vector3::zero());
        Hold(c.keys, c.frames);
        ExpectNear(m_Body->velocity(), c.want, c.name, 1e-4f);
    }
    // A view turned right: Up pushes along it; the view's tilt is kept, the side stays level.
    m_Camera->transform()->setRotation(Quaternion::Euler(30.0f, 90.0f, 0.0f));
    const Vector3 view = m_Camera->transform()->forward();
    m_Body->setVelocity(Vector3::zero());
    Hold({KeyCode::UpArrow, KeyCode::LeftArrow}, 1);
    ExpectNear(m_Body->velocity(), view * 0.2f + Vector3(0.0f, 0.0f, 0.1f), "turned", 1e-4f);
    // At address the arrows do nothing.
    SetBall(_BALL_STATE::READY);
    m_Body->setVelocity(Vector3::zero());
    Hold({KeyCode::UpArrow}, 2);
    ExpectNear(m_Body->velocity(), Vector3::zero(), "ready", 1e-6f);
}

// In the gateball modes the play user's gateball body is pushed; without one nothing moves.
TEST_F(TestKeyTest, GateballModesPushThePlayUsersGateBall) {
    SetBall(_BALL_STATE::MOVE);
    GameObject* gate = GameObject::Create("GateBall");
    gate->AddComponent<SphereCollider>();
    auto* body = gate->AddComponent<Rigidbody>();
    body->setUseGravity(false);
    GolfDocment::gPlay.m_GameMode = _GAME_MODE::GATEBALL_COURT1;
    Hold({KeyCode::UpArrow}, 1);
    ExpectNear(body->velocity(), Vector3::zero(), "no body in the slot", 1e-6f);
    GolfDocment::gObjectMgr.m_GateBall_BallBody[0] = body;
    Hold({KeyCode::UpArrow}, 1);
    ExpectNear(body->velocity(), {0.0f, 0.0f, 0.2f}, "slot 0", 1e-4f);
    ExpectNear(m_Body->velocity(), Vector3::zero(), "golf ball", 1e-6f);
}

// FORMAL: no key acts, no value changes, nothing is fired or pushed.
TEST_F(TestKeyTest, FormalDoesNothing) {
    GolfDocment::gCompile.m_Compile_Version = _COMPILE_VERSION::FORMAL;
    for (int k = static_cast<int>(KeyCode::None) + 1; k < static_cast<int>(KeyCode::Count); ++k) {
        InputFeed::KeyDown(static_cast<KeyCode>(k));
    }
    h_.Step(5);
    EXPECT_FLOAT_EQ(GolfDocment::m_ShotKey_Speed, 10.0f);
    EXPECT_FLOAT_EQ(GolfDocment::m_ShotKey_AngleFront, 20.0f);
    EXPECT_FALSE(GolfDocment::gShotData.Event_IsSet());
    SetBall(_BALL_STATE::MOVE);
    h_.Step(5);
    ExpectNear(m_Body->velocity(), Vector3::zero(), "formal", 1e-6f);
}

}  // namespace
