// The golf ball component's rules on fixture terrain: the launch, the lie ratio, the side spin,
// the terrain materials, the contacts, the launch particles, the traces, shadow and marker,
// the retake and the gateball modes.

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "GolfBallRig.h"
#include "holes/GolfHoleScenes.h"
#include "holes/HoleLayout.h"
#include "model/GolfLocusMgr.h"
#include "model/GolfUserState.h"
#include "platform/core/Mathf.h"
#include "platform/engine/Resources.h"
#include "platform/os/PlatformLog.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/CollisionDetectionMode.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/PhysicMaterial.h"
#include "play/GolfAreaCode.h"
#include "play/GolfFunction_Terrain.h"
#include "play/GolfProcessorTeeStick.h"

namespace golf_test {
namespace {

using Surface = GolfProcessorBall::Surface;

// Multiplies radians into degrees; the angles expected below are written in degrees while
// std::asin and std::atan return radians.
constexpr float kDeg = Mathf::Rad2Deg;

class GolfBallTest : public GolfBallRig {
  protected:
    // The rig's own set-up runs first. The templates hold no particle system, only a name, so a
    // test can tell which effect was spawned by looking its name up with GameObject::Find.
    void SetUp() override {
        GolfBallRig::SetUp();
        // The particle templates the launch and the contacts ask for, as named markers.
        for (const char* path : {"Effect/Particle/Shot_Bunker", "Effect/Particle/Shot_Fair0",
                                 "Effect/Particle/Shot_Fair1", "Effect/Particle/Shot_Fair2",
                                 "Effect/Particle/Shot_Fair3", "Effect/Particle/Bound_Grass",
                                 "Effect/Particle/Bound_Water"}) {
            // "Effect/Particle/" is 16 characters long, so "Effect/Particle/Shot_Fair0" leaves
            // "Shot_Fair0". The lambda below captures the name by value, which keeps it valid
            // after this loop pass has ended.
            const std::string name = std::string(path).substr(16);
            Resources::RegisterTemplate(path, [name](GameObject& root) { root.setName(name); });
        }
    }

    // Matches by substring, so a clip counts whatever path or prefix stands around its name. Tests
    // that care about one moment call h.ClearSounds() first, since a clip from an earlier step
    // would match as well.
    bool Played(const std::string& clip) const {
        for (const std::string& c : h.PlayedClips()) {
            if (c.find(clip) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Launches slot 0's ready ball with `fill` and runs the launch frame.
    void Launch(const std::function<void(GolfShot&)>& fill) {
        Shoot(fill);
        h.Step();
    }

    // Reads the angle above the horizon back from the launch direction. This holds only for a unit
    // vector: a y of 0.5 gives 30 degrees, a negative y a downward launch.
    float Elevation() const { return std::asin(Ball().m_Shot_WorldDir.y) * kDeg; }

    PhysicMaterial* TerrainMaterial() const { return m_Golf->m_PhysicMaterial.get(); }

    // Lists the values in the order dynamic friction, static friction, bounciness, the same order
    // as the Surface literals in the tables, so a material can be compared with them directly.
    static Surface Of(const PhysicMaterial& m) {
        return {m.dynamicFriction(), m.staticFriction(), m.bounciness()};
    }

    // A contact with an object of `tag`, handed to the contact step.
    void Touch(const std::string& tag) {
        // Calls the contact step directly and runs no physics step. A velocity read right
        // afterwards is therefore what the contact rules made of it, without gravity or a solver
        // bounce mixed in.
        GameObject* other = GameObject::Create("Other_" + tag);
        other->setTag(tag);
        Collision c;
        c.gameObject = other;
        c.transform = other->transform();
        m_Golf->BallContact(c);
    }

    // Slot 0's ball flying in the open: dynamic, at p, shot from `shot`, with `club`.
    void Flying(const Vector3& shot, const Vector3& p, int club, int area) {
        // Clears the carry and both bound counters, so the next Touch is treated as the first
        // contact of the flight. The velocity is left alone: callers set it after this call, once
        // the body is no longer kinematic.
        GolfBall& ball = Ball();
        ball.SetState(static_cast<int>(_BALL_STATE::MOVE));
        ball.SetClub(club);
        ball.m_Shot_Pos = shot;
        ball.m_Move_Pos = p;
        ball.m_Move_Area = area;
        ball.m_Carry_Dist = 0.0f;
        ball.m_BoundCount1 = 0;
        ball.m_BoundCount2 = 0;
        BallObject()->SetActive(true);
        Body()->setIsKinematic(false);
        Body()->setUseGravity(true);
        BallObject()->transform()->setPosition(p);
    }
};

// Covers how the ground's slope is added to the club's front angle. Each row builds a new course,
// launches at 20 m/s and reads the elevation back from the world direction.
TEST_F(GolfBallTest, TheLaunchElevationTakesTheSlopeAndTheCap) {
    struct Case {
        _GOLF_CLUB club;
        float tilt;   // degrees, the ground rising along the aim
        float front;  // degrees
        float elevation;
    };
    // A rise of 0.1 m per metre. With the 7-iron at 20 degrees the uphill row expects 20 + 0.5 *
    // 5.71 = 22.86 degrees; the putter at 0 degrees expects 0.8 * 5.71 = 4.57, and the same below
    // the horizon downhill.
    const float up = std::atan(0.1f) * kDeg;  // 5.71
    const std::vector<Case> cases = {
        {_GOLF_CLUB::IRON7, up, 20.0f, 20.0f + 0.5f * up},  // upslope: half the slope
        {_GOLF_CLUB::IRON7, -up, 20.0f, 20.0f},             // downslope: no correction
        {_GOLF_CLUB::PUTTER, up, 0.0f, 0.8f * up},          // putter: 0.8 of the slope
        {_GOLF_CLUB::PUTTER, -up, 0.0f, -0.8f * up},
        {_GOLF_CLUB::IRON7, 0.0f, 85.0f, 80.0f},    // capped
        {_GOLF_CLUB::IRON7, 0.0f, -10.0f, -10.0f},  // no lower bound
    };
    for (const Case& c : cases) {
        Course(_GAME_MODE::GAME_STROKE, c.tilt);
        // On tilted ground the height at z = 100 differs per row, so the ball's start is taken
        // from the same height function as the course.
        Ready({0.0f, GolfCalibrationGround::Height(100.0f, c.tilt), 100.0f}, Club(c.club));
        Launch([&](GolfShot& s) {
            s.SetAngle(c.front, 0.0f);
            s.m_SpeedEx_World = 20.0f;
        });
        EXPECT_NEAR(Elevation(), c.elevation, 0.05f) << Club(c.club) << " tilt " << c.tilt;
        // Straight down the aim toward the cup (+z).
        EXPECT_NEAR(Ball().m_Shot_WorldDir.x, 0.0f, 1e-4f);
        EXPECT_GT(Ball().m_Shot_WorldDir.z, 0.0f);
    }
    // The slope rule on its own: 0.01 m up over 0.1 m is 5.71 degrees, and half of that is 2.855,
    // the share that applies when the club is not the putter.
    EXPECT_NEAR(GolfProcessorBall::LaunchSlope({0, 0, 0}, {0, 0.01f, 0.1f}, false), 2.855f, 1e-3f);
}

// A lie ratio of 93 turns 60 m/s into 60 * 0.93 = 55.8 m/s. The putter and a running approach are
// launched from the same rough with the same ratio and keep the full 60.
TEST_F(GolfBallTest, TheLaunchSpeedKeepsTheLieRatioExceptForPuttsAndRunningApproaches) {
    struct Case {
        _GOLF_CLUB club;
        bool runApproach;
        float velocity;
    };
    const std::vector<Case> cases = {
        {_GOLF_CLUB::IRON7, false, 55.8f},
        {_GOLF_CLUB::PUTTER, false, 60.0f},
        {_GOLF_CLUB::IRON7, true, 60.0f},
    };
    for (const Case& c : cases) {
        Course();
        Patch("ROUGH", 0.0f, 100.0f, 5.0f);
        // Has to come before Ready, because the ready-up is what draws the ratio. The two ASSERTs
        // below confirm that the ball really lies in the rough with 93 before any speed is judged.
        h.ScriptRandom({93});
        Ready({0.0f, 0.0f, 100.0f}, Club(c.club));
        ASSERT_EQ(Ball().m_Shot_Area, static_cast<int>(_GOLF_AREA::ROUGH));
        ASSERT_EQ(Ball().m_ShotAreaRatio, 93);
        Launch([&](GolfShot& s) {
            s.SetAngle(10.0f, 0.0f);
            s.SetSpin(0.0f, 1000.0f);
            s.m_RunApproach = c.runApproach;
            s.m_SpeedEx_World = 60.0f;
        });
        // The launch leaves the resulting speed in two places, the shared shot data and the
        // component's own copy of the shot, and both must agree.
        EXPECT_NEAR(GolfDocment::gShotData.m_SpeedEx_Velocity, c.velocity, 1e-3f) << Club(c.club);
        EXPECT_NEAR(m_Golf->m_ShotTaken.m_SpeedEx_Velocity, c.velocity, 1e-3f);
        EXPECT_EQ(User().HoleShot_Count, 1);
        h.Step();  // the body flies from the next physics step
        // The tolerance is one percent of the speed because a physics step has already acted on
        // the body by now.
        EXPECT_NEAR(Body()->velocity().magnitude(), c.velocity, c.velocity * 0.01f);
        h.Step(10);
        // A putt gets no side-spin force.
        const Vector3 force = BallObject()->GetComponent<ConstantForce>()->force();
        // Compares two truth values: the force is zero exactly when the club is the putter. The
        // running approach must therefore still carry a side-spin force, although its speed
        // skipped the lie ratio.
        EXPECT_EQ(force == Vector3::zero(), c.club == _GOLF_CLUB::PUTTER) << Club(c.club);
    }
}

// The drawn number becomes the ratio unchanged, with separate bands for the two bunker materials
// and the rough. The fairway scripts no number and must come out at 100.
TEST_F(GolfBallTest, TheReadyUpDrawsTheLieRatio) {
    struct Case {
        const char* material;
        std::optional<double> draw;
        int ratio;
    };
    const std::vector<Case> cases = {
        {"BUNKERGREEN", 71, 71},     {"BUNKERGREEN", 75, 75}, {"BUNKER", 81, 81},
        {"BUNKER", 85, 85},          {"ROUGH", 91, 91},       {"ROUGH", 95, 95},
        {"FAIR", std::nullopt, 100},
    };
    for (const Case& c : cases) {
        Course();
        Patch(c.material, 0.0f, 100.0f, 5.0f);
        if (c.draw) {
            h.ScriptRandom({*c.draw});
        }
        // A value that no row expects, so the check below passes only if the ready-up wrote the
        // ratio itself. This matters for the fairway, where nothing is drawn.
        Ball().m_ShotAreaRatio = 0;
        Ready({0.0f, 0.0f, 100.0f}, Club(_GOLF_CLUB::IRON7));
        EXPECT_EQ(Ball().m_ShotAreaRatio, c.ratio) << c.material;
        EXPECT_TRUE(GolfDocment::gObjectMgr.m_TerrainSide_Event);
    }
}

// First checks the two pure functions, the spin vector and its course over time, then follows a
// real drive to see that the force on the body is built from them and ends at the landing.
TEST_F(GolfBallTest, TheSideSpinForceRisesThenDecaysAndStopsAtTheFirstContact) {
    // The expected vector is about 8 long for a spin of 1000. At the same rate 5000 gives 40, the
    // cap, which is why 10000 must return the same vector as 5000 further down.
    const Vector3 v = GolfProcessorBall::SpinVector(1000.0f, {0.0f, 0.0f, 1.0f}, true);
    ExpectNear(v, {7.9875f, -0.08f, -0.4466f}, "right-handed, camera along +z", 1e-3f);
    const Vector3 left = GolfProcessorBall::SpinVector(1000.0f, {0.0f, 0.0f, 1.0f}, false);
    EXPECT_NEAR(left.y, -0.8f, 1e-4f);
    ExpectNear(GolfProcessorBall::SpinVector(10000.0f, {0.0f, 0.0f, 1.0f}, true),
               GolfProcessorBall::SpinVector(5000.0f, {0.0f, 0.0f, 1.0f}, true), "capped at 40");
    // The share of the spin vector that acts as force is 0.45 at half a second, 0.6 at two seconds
    // and nothing at five. The 6 s check shows that it stays at zero and does not turn into a push
    // the other way.
    ExpectNear(GolfProcessorBall::SpinForce(v, 0.5f), v * 0.45f, "0.5 s");
    ExpectNear(GolfProcessorBall::SpinForce(v, 2.0f), v * 0.6f, "2 s");
    ExpectNear(GolfProcessorBall::SpinForce(v, 5.0f), Vector3::zero(), "5 s");
    ExpectNear(GolfProcessorBall::SpinForce(v, 6.0f), Vector3::zero(), "6 s");

    Course();
    Ready(GolfCalibrationGround::kTee, Club(_GOLF_CLUB::DRIVER));
    Launch([&](GolfShot& s) {
        s.SetAngle(12.0f, 0.0f);
        s.SetSpin(0.0f, 1000.0f);
        s.m_SpeedEx_World = 80.0f;
    });
    auto* force = BallObject()->GetComponent<ConstantForce>();
    // Lets the spin clock run on, so the comparison below uses a time at which the force is no
    // longer zero.
    h.Step(20);
    EXPECT_NE(force->force(), Vector3::zero());
    // Rebuilds the force from the ball's stored vector and clock. It matches only while the clock
    // value left on the ball is the one the force was last computed with.
    ExpectNear(force->force(),
               GolfProcessorBall::SpinForce(Ball().m_Spin_Vector, Ball().m_Spin_TimeCount),
               "the force of the spin clock", 1e-4f);
    ASSERT_TRUE(StepToLanding());
    EXPECT_EQ(force->force(), Vector3::zero());
    // A later frame could write the force back from the spin vector still stored on the ball; ten
    // more steps show that it does not.
    h.Step(10);
    EXPECT_EQ(force->force(), Vector3::zero());
}

// Checks the two lookup functions by table, then that the shared terrain material really receives
// their values, once at the ready-up and once while a putt is rolling.
TEST_F(GolfBallTest, TheTerrainMaterialFollowsTheLieAndTheSurfaceUnderTheBall) {
    struct ReadyCase {
        int lie;
        bool putter;
        Surface s;
    };
    // Each row gives a lie, whether the putter is held, and the surface. The putter makes no
    // difference on lie 1, but on lie 2 it cuts the dynamic friction from 3.0 to 0.33.
    for (const ReadyCase& c : std::vector<ReadyCase>{
             {1, true, {0.11f, 0.2f, 0.1f}},
             {1, false, {0.11f, 0.2f, 0.1f}},
             {10, false, {0.22f, 0.4f, 0.1f}},
             {2, true, {0.33f, 0.6f, 0.1f}},
             {2, false, {3.0f, 1.0f, 0.15f}},
         }) {
        EXPECT_EQ(GolfProcessorBall::ReadySurface(c.lie, c.putter), c.s) << c.lie;
    }
    struct Move {
        _GOLF_AREA area;
        bool putter;
        bool run;
        bool toward;
        std::optional<Surface> s;
    };
    // Columns are the area, putter, running approach and toward the cup. The two fairway rows with
    // the putter differ only in the last flag and get 0.33 or 2.0 dynamic friction. std::nullopt
    // marks areas for which the function names no surface, so callers must test the result before
    // using it.
    for (const Move& c : std::vector<Move>{
             {_GOLF_AREA::GREEN, true, false, false, Surface{0.11f, 0.2f, 0.1f}},
             {_GOLF_AREA::GREEN, false, true, false, Surface{0.3f, 0.3f, 0.15f}},
             {_GOLF_AREA::GREEN, false, false, false, Surface{0.6f, 0.6f, 0.1f}},
             {_GOLF_AREA::FAIR, true, false, true, Surface{0.33f, 0.6f, 0.1f}},
             {_GOLF_AREA::FAIR, true, false, false, Surface{2.0f, 1.0f, 0.15f}},
             {_GOLF_AREA::ROUGH, false, false, true, Surface{3.0f, 3.0f, 0.15f}},
             {_GOLF_AREA::BUNKER1, false, false, false, Surface{10.0f, 10.0f, 0.01f}},
             {_GOLF_AREA::OB_HAZARD, false, false, false, Surface{10.0f, 10.0f, 0.01f}},
             {_GOLF_AREA::ROAD, false, false, false, Surface{0.2f, 0.2f, 0.5f}},
             {_GOLF_AREA::APRON, true, false, false, Surface{0.22f, 0.4f, 0.1f}},
             {_GOLF_AREA::APRON, false, false, false, Surface{0.7f, 0.7f, 0.1f}},
             {_GOLF_AREA::OB_OUT, false, false, false, Surface{4.0f, 4.0f, 0.15f}},
             {_GOLF_AREA::OB_STONE, false, false, false, Surface{0.2f, 0.2f, 0.4f}},
             {_GOLF_AREA::OB_WATER, false, false, false, Surface{0.0f, 0.0f, 0.0f}},
             {_GOLF_AREA::HOLECUP, true, false, true, std::nullopt},
             {_GOLF_AREA::WATER, false, false, false, std::nullopt},
             {_GOLF_AREA::NO, false, false, false, std::nullopt},
         }) {
        EXPECT_EQ(
            GolfProcessorBall::MoveSurface(static_cast<int>(c.area), c.putter, c.run, c.toward),
            c.s)
            << static_cast<int>(c.area);
    }

    // On the ground: the ready-up on the green with the putter, then a putt rolling off the
    // green's near edge onto the fairway away from the cup, and one toward it.
    Course();
    const Vector3 onGreen = GolfCalibrationGround::kPuttStart;
    Ready(onGreen, Club(_GOLF_CLUB::PUTTER));
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(TerrainMaterial(), nullptr);
    EXPECT_EQ(Of(*TerrainMaterial()), (Surface{0.11f, 0.2f, 0.1f}));
    // A putt on the fairway: toward the cup when nearer to it than at the stop rules' last
    // move frame, else away.
    Course();
    // Starts 20 m short of the fairway's end, so the slow putt is still on the fairway after the
    // few frames below.
    Ready({0.0f, 0.0f, GolfCalibrationGround::kFairLength - 20.0f}, Club(_GOLF_CLUB::PUTTER));
    Launch([](GolfShot& s) { s.m_SpeedEx_World = 4.0f; });
    h.Step(3);
    ASSERT_EQ(Ball().m_Move_Area, static_cast<int>(_GOLF_AREA::FAIR));
    for (const bool toward : {false, true}) {
        const Vector3 ball = BallObject()->transform()->position();
        // The cup lies toward +z. A previous position 1 cm behind the ball means it has come
        // nearer, which is toward; 1 cm ahead means it has moved away.
        Ball().m_MoveCheck_Prev = ball + Vector3{0.0f, 0.0f, toward ? -0.01f : 0.01f};
        // The move step is called directly, without a physics step whose travel could outweigh the
        // 1 cm offset set above.
        m_Golf->BallState_Move(Hole(), User());
        EXPECT_EQ(Of(*TerrainMaterial()),
                  (toward ? Surface{0.33f, 0.6f, 0.1f} : Surface{2.0f, 1.0f, 0.15f}));
    }
}

// Follows the contact rules through a flight: the dead zone around the shot position, the first
// landing with its speed factor, a tree before the second landing, and a plain landing without the
// running approach.
TEST_F(GolfBallTest, ContactsNearTheShotAreIgnoredAndTheFirstLandingScalesTheSpeed) {
    Course();
    const Vector3 shot{0.0f, 0.048f, 100.0f};
    // Within 0.1 m of the shot position: nothing at all.
    Flying(shot, shot + Vector3{0.0f, 0.0f, 0.099f}, Club(_GOLF_CLUB::IRON7),
           static_cast<int>(_GOLF_AREA::FAIR));
    Body()->setVelocity({0.0f, 0.0f, 5.0f});
    h.ClearSounds();
    Touch("LAND");
    EXPECT_EQ(Ball().m_BoundCount1, 0);
    EXPECT_EQ(Ball().m_Carry_Dist, 0.0f);
    EXPECT_TRUE(h.PlayedClips().empty());
    ExpectNear(Body()->velocity(), {0.0f, 0.0f, 5.0f}, "kept");

    // A running approach with the 8-iron lands on the green: x 1.4, and again at a tree before
    // the second landing; the second landing keeps the speed.
    m_Golf->m_ShotTaken.m_RunApproach = true;
    const Vector3 p = shot + Vector3{0.0f, 0.0f, 30.0f};
    Flying(shot, p, Club(_GOLF_CLUB::IRON8), static_cast<int>(_GOLF_AREA::GREEN));
    Body()->setVelocity({0.0f, -5.0f, 10.0f});
    Touch("LAND");
    // The first counter also rises on flag contacts, the second only on landings. Ground raises
    // both; the flag test below ends with 1 and 0.
    EXPECT_EQ(Ball().m_BoundCount1, 1);
    EXPECT_EQ(Ball().m_BoundCount2, 1);
    EXPECT_NEAR(Ball().m_Carry_Dist, 30.0f, 1e-4f);
    EXPECT_NEAR(Ball().m_BoundHeight, p.y, 1e-6f);
    // (-5, 10) * 1.4 = (-7, 14). The tree then gives (-9.8, 19.6), because the factor still
    // applies while only one landing has been counted and the tree does not add to that count.
    ExpectNear(Body()->velocity(), {0.0f, -7.0f, 14.0f}, "x 1.4");
    EXPECT_TRUE(Played("Bound08"));
    Touch("TREE");
    ExpectNear(Body()->velocity(), {0.0f, -9.8f, 19.6f}, "the tree, x 1.4 again");
    EXPECT_TRUE(Played("Bound06"));
    Touch("LAND");
    EXPECT_EQ(Ball().m_BoundCount2, 2);
    // With the second landing counted the factor is no longer applied, so repeated bounces cannot
    // keep speeding the ball up.
    ExpectNear(Body()->velocity(), {0.0f, -9.8f, 19.6f}, "second landing kept");

    // Without the running approach the first landing keeps 0.85.
    m_Golf->m_ShotTaken.m_RunApproach = false;
    // Calling Flying again resets the counters, which makes this another first landing. It is on
    // the fairway this time: (-5, 10) * 0.85 = (-4.25, 8.5).
    Flying(shot, p, Club(_GOLF_CLUB::IRON8), static_cast<int>(_GOLF_AREA::FAIR));
    Body()->setVelocity({0.0f, -5.0f, 10.0f});
    Touch("LAND");
    ExpectNear(Body()->velocity(), {0.0f, -4.25f, 8.5f}, "x 0.85");
    EXPECT_NE(GameObject::Find("Bound_Grass"), nullptr);
    EXPECT_EQ(BallObject()->GetComponent<ConstantForce>()->force(), Vector3::zero());
}

// Both flag parts count as a contact but not as a landing, and neither clears the side-spin force
// as the ground does. Only the cloth slows the ball, to a tenth: 20 m/s becomes 2.
TEST_F(GolfBallTest, TheFlagKeepsTheForceAndTheClothCutsTheSpeed) {
    Course();
    const Vector3 shot{0.0f, 0.048f, 100.0f};
    auto* force = BallObject()->GetComponent<ConstantForce>();
    for (const char* tag : {"FLAG_STICK", "FLAG_CLOTH"}) {
        Flying(shot, shot + Vector3{0.0f, 2.0f, 40.0f}, Club(_GOLF_CLUB::IRON9),
               static_cast<int>(_GOLF_AREA::GREEN));
        Body()->setVelocity({0.0f, -2.0f, 20.0f});
        // A recognisable value set by hand, so that both clearing the force and recomputing it
        // would show.
        force->setForce({3.0f, 0.0f, 0.0f});
        h.ClearSounds();
        Touch(tag);
        const bool cloth = std::string(tag) == "FLAG_CLOTH";
        EXPECT_EQ(Ball().m_BoundCount1, 1) << tag;
        EXPECT_EQ(Ball().m_BoundCount2, 0) << tag;
        EXPECT_EQ(force->force(), (Vector3{3.0f, 0.0f, 0.0f})) << tag;
        ExpectNear(Body()->velocity(),
                   cloth ? Vector3{0.0f, -0.2f, 2.0f} : Vector3{0.0f, -2.0f, 20.0f}, tag);
        EXPECT_TRUE(Played(cloth ? "Bound09" : "Bound07")) << tag;
        // The spin step no longer runs after a contact.
        Ball().m_Spin_Vector = {9.0f, 0.0f, 0.0f};
        m_Golf->BallStateMove_Spin(Ball());
        EXPECT_EQ(force->force(), (Vector3{3.0f, 0.0f, 0.0f})) << tag;
    }
}

// The ball is put half a metre below the point of contact and stopped there. The area must change
// for both the moving and the stopped ball, since the body will not come to rest on any ground.
TEST_F(GolfBallTest, ABallInTheWaterHangsStillUnderItsSurface) {
    Course();
    const Vector3 shot{0.0f, 0.048f, 100.0f};
    const Vector3 p{0.0f, 0.2f, 150.0f};
    Flying(shot, p, Club(_GOLF_CLUB::IRON7), static_cast<int>(_GOLF_AREA::FAIR));
    Body()->setVelocity({0.0f, -10.0f, 20.0f});
    Touch("WATER");
    ExpectNear(BallObject()->transform()->position(), p - Vector3{0.0f, 0.5f, 0.0f}, "object");
    // The ball's stored position has to move together with the object; if only one were lowered,
    // the two would disagree by 0.5 m.
    ExpectNear(Ball().m_Move_Pos, p - Vector3{0.0f, 0.5f, 0.0f}, "move position");
    EXPECT_EQ(Ball().m_Move_Area, static_cast<int>(_GOLF_AREA::WATER));
    EXPECT_EQ(Ball().m_Stop_Area, static_cast<int>(_GOLF_AREA::WATER));
    EXPECT_EQ(Body()->velocity(), Vector3::zero());
    // The body stays dynamic. What holds it in place is zero velocity with gravity switched off,
    // and the 60 steps below confirm that this is enough.
    EXPECT_FALSE(Body()->useGravity());
    EXPECT_FALSE(Body()->isKinematic());
    EXPECT_TRUE(Played("Bound02"));
    GameObject* splash = GameObject::Find("Bound_Water");
    ASSERT_NE(splash, nullptr);
    // The splash belongs at the contact point, so it uses the position from before the ball was
    // lowered.
    ExpectNear(splash->transform()->position(), p, "splash at the surface");
    h.Step(60);
    ExpectNear(BallObject()->transform()->position(), p - Vector3{0.0f, 0.5f, 0.0f}, "still");

    // Flying turns gravity on again and resets the counters. The out-of-bounds water tag must give
    // its own area, not the one of ordinary water.
    Flying(shot, p, Club(_GOLF_CLUB::IRON7), static_cast<int>(_GOLF_AREA::FAIR));
    Touch("OB_WATER");
    EXPECT_EQ(Ball().m_Stop_Area, static_cast<int>(_GOLF_AREA::OB_WATER));
}

// Each row expects one particular effect or none. The launch must pick it from the lie, the club,
// the ball's speed and the distance to the cup.
TEST_F(GolfBallTest, TheLaunchParticlesFollowTheLieClubSpeedAndCupDistance) {
    struct Case {
        const char* material;  // nullptr: the fairway
        _GOLF_CLUB club;
        float speed;         // m/s of the ball
        float cup;           // m from the ball
        const char* effect;  // nullptr: none
    };
    // The rows sit on the limits: 40.0 m/s belongs to the strongest fairway effect and 39.9 to the
    // one below. At 10 m/s the sand wedge shows nothing 30 m from the cup, but does at exactly 50
    // m. The driver throws up nothing, not even in the bunker.
    const std::vector<Case> cases = {
        {nullptr, _GOLF_CLUB::IRON7, 40.0f, 30.0f, "Shot_Fair3"},
        {nullptr, _GOLF_CLUB::IRON7, 39.9f, 30.0f, "Shot_Fair2"},
        {nullptr, _GOLF_CLUB::IRON7, 15.0f, 30.0f, "Shot_Fair1"},
        {nullptr, _GOLF_CLUB::WEDGE_S, 10.0f, 30.0f, nullptr},
        {nullptr, _GOLF_CLUB::WEDGE_S, 10.0f, 50.0f, "Shot_Fair0"},
        {nullptr, _GOLF_CLUB::WEDGE_S, 10.0f, 60.0f, "Shot_Fair0"},
        {nullptr, _GOLF_CLUB::WOOD3, 40.0f, 30.0f, nullptr},
        {nullptr, _GOLF_CLUB::DRIVER, 40.0f, 30.0f, nullptr},
        {"BUNKER", _GOLF_CLUB::WEDGE_S, 20.0f, 30.0f, "Shot_Bunker"},
        {"BUNKER", _GOLF_CLUB::DRIVER, 20.0f, 30.0f, nullptr},
        {"ROUGH", _GOLF_CLUB::IRON7, 40.0f, 30.0f, nullptr},
    };
    const std::vector<std::string> all = {"Shot_Bunker", "Shot_Fair0", "Shot_Fair1", "Shot_Fair2",
                                          "Shot_Fair3"};
    for (const Case& c : cases) {
        Course();
        if (c.material != nullptr) {
            Patch(c.material, 0.0f, 100.0f, 5.0f);
        }
        const Vector3 at{0.0f, 0.0f, 100.0f};
        SetCup(at + Vector3{0.0f, 0.0f, c.cup});
        Ready(at, Club(c.club));
        Launch([&](GolfShot& s) {
            s.SetAngle(20.0f, 0.0f);
            // Both speed fields get the same value, so the effect's limits and the flight refer to
            // one speed.
            s.m_Speed_Ball = c.speed;
            s.m_SpeedEx_World = c.speed;
        });
        // Looks for all five names and not just the expected one, so a wrong or an additional
        // effect fails the row too.
        for (const std::string& name : all) {
            const bool expected = c.effect != nullptr && name == c.effect;
            GameObject* effect = GameObject::Find(name);
            EXPECT_EQ(effect != nullptr, expected)
                << name << " club " << Club(c.club) << " v " << c.speed << " cup " << c.cup;
            if (effect != nullptr && name != "Shot_Bunker") {
                // The ball's centre rests 0.048 m above the ground, so 0.038 m below the shot
                // position puts the effect 1 cm above the turf. The bunker effect is left out of
                // this check.
                EXPECT_NEAR(effect->transform()->position().y, Ball().m_Shot_Pos.y - 0.038f, 1e-4f);
            }
        }
    }
}

// A component standing in for the long-drive trace panel: counts its redraws.
class LocusPanel : public Component {
  public:
    // Rises by one for each redraw message received; the test expects exactly one per launched
    // drive.
    int m_Redraws = 0;
    void OnMessage(const std::string& name, const std::string&) override {
        if (name == GolfProcessorBall::kLocusRedraw) {
            ++m_Redraws;
        }
    }
};

// Each long drive adds a trace and the oldest goes once there would be more than four. The event
// number keeps counting, so after the fifth drive it is 5 while the list holds 4.
TEST_F(GolfBallTest, FiveLongDrivesKeepFourTraces) {
    Course(_GAME_MODE::GAME_LONG);
    GameObject* longRoot = GameObject::Create("GAMEPLAY_LONG");
    // The panel has to exist as LOCUS under GAMEPLAY_LONG before the first launch, or its count
    // would fall behind the shot number.
    auto* panel = GameObject::Create("LOCUS", longRoot->transform())->AddComponent<LocusPanel>();
    const GolfLocusMgr& locus = GolfDocment::gLocusMgr;
    for (int shot = 1; shot <= 5; ++shot) {
        Ready(GolfCalibrationGround::kTee, Club(_GOLF_CLUB::DRIVER));
        Launch([](GolfShot& s) {
            s.SetAngle(12.0f, 0.0f);
            s.m_SpeedEx_World = 60.0f;
        });
        h.Step(30);
        EXPECT_EQ(locus.m_ListData.size(), static_cast<std::size_t>(std::min(shot, 4)));
        EXPECT_EQ(locus.m_EventNum, shot);
        EXPECT_TRUE(locus.m_EventShot);
        EXPECT_EQ(panel->m_Redraws, shot);
        const GolfLocusData& last = locus.m_ListData.back();
        // Slots number the shots from 0 and are not reused: the fifth drive gets slot 4, and the
        // front of the list is then slot 1.
        EXPECT_EQ(last.m_Slot, shot - 1);
        // At least one point per stepped frame. It is an ASSERT because the last point is read
        // next.
        ASSERT_GE(last.m_List.size(), 30u);
        const GolfLocus& point = last.m_List.back();
        // Points are drawn relative to the shot position. One 100 m out, 10 m to the side and 20 m
        // up becomes (7.2, 40) in the top view and (40, -14.4) in the side view, whose vertical
        // axis is negated.
        const Vector3 d = point.m_Pos - Ball().m_Shot_Pos;
        ExpectNear(point.m_LineTop, {d.x * 0.72f, d.z * 0.4f, 0.0f}, "top view");
        ExpectNear(point.m_LineSide, {d.z * 0.4f, d.y * -0.72f, 0.0f}, "side view");
    }
    EXPECT_EQ(locus.m_ListData.front().m_Slot, 1);
    // A launch in another mode empties the traces.
    GolfDocment::gPlay.m_GameMode = _GAME_MODE::GAME_STROKE;
    Ready(GolfCalibrationGround::kTee, Club(_GOLF_CLUB::DRIVER));
    Launch([](GolfShot& s) { s.m_SpeedEx_World = 60.0f; });
    EXPECT_TRUE(locus.m_ListData.empty());
    EXPECT_EQ(locus.m_EventNum, 0);
    EXPECT_FALSE(locus.m_EventShot);
}

// The shadow is checked with made-up ball positions, the marker on a real flight with the camera
// set at two distances.
TEST_F(GolfBallTest, TheShadowAndTheMarkerScaleWithHeightAndCameraDistance) {
    Course();
    struct Case {
        float h;
        _GOLF_AREA area;
        std::optional<float> scale;  // none: hidden
    };
    // Three metres up the shadow is hidden, at two it has full size, and a ball one metre below
    // the terrain point still shows one at 0.5. The two hazard rows hide it even at height zero,
    // so the area counts as well as the height.
    for (const Case& c : std::vector<Case>{{3.0f, _GOLF_AREA::FAIR, std::nullopt},
                                           {2.0f, _GOLF_AREA::FAIR, 1.0f},
                                           {0.4f, _GOLF_AREA::FAIR, 0.45f},
                                           {-1.0f, _GOLF_AREA::FAIR, 0.5f},
                                           {0.0f, _GOLF_AREA::WATER, std::nullopt},
                                           {0.0f, _GOLF_AREA::HAZARD, std::nullopt}}) {
        GolfBall ball;
        // The terrain point differs from the ball in x and z on purpose: the shadow must take
        // those from the ball and only its height from the terrain.
        ball.m_Terrain_Pos = {1.0f, 2.0f, 3.0f};
        ball.m_Move_Pos = {1.5f, 2.0f + c.h, 3.5f};
        ball.m_Move_Area = static_cast<int>(c.area);
        m_Golf->BallShadow(ball);
        GameObject* shadow = m_Golf->m_BallShadow.get();
        EXPECT_EQ(shadow->activeSelf(), c.scale.has_value()) << c.h;
        if (c.scale) {
            EXPECT_NEAR(shadow->transform()->localScale().x, *c.scale, 1e-5f) << c.h;
            ExpectNear(shadow->transform()->position(), {1.5f, 2.0f, 3.5f}, "under the ball");
        }
    }

    Ready(GolfCalibrationGround::kTee, Club(_GOLF_CLUB::IRON7));
    Launch([](GolfShot& s) {
        s.SetAngle(30.0f, 0.0f);
        s.m_SpeedEx_World = 40.0f;
    });
    for (const float distance : {50.0f, 200.0f}) {
        const Vector3 ball = BallObject()->transform()->position();
        // Placed straight behind the ball, so the offset is also the distance. The move step is
        // then called directly, before the ball can travel on.
        Cam()->transform()->setPosition(ball - Vector3{0.0f, 0.0f, distance});
        m_Golf->BallState_Move(Hole(), User());
        // 50 m gives 0.1 + 1.5 = 1.6; 200 m would give 6.1 and is held at 3.
        const float scale = std::min(0.1f + 0.03f * distance, 3.0f);
        EXPECT_NEAR(m_Golf->m_BallMake.get()->transform()->localScale().x, scale, 1e-3f);
    }
}

// Launches, imitates the ball coming to rest 30 m further on, then presses M. In the stroke modes
// the stroke count and the spot must return; in the others both the count and the missing sound
// show that the key did nothing.
TEST_F(GolfBallTest, TheRetakeKeyActsInTheStrokeModesAndRestoresTheBall) {
    struct Case {
        _GAME_MODE mode;
        bool retake;
    };
    for (const Case& c : std::vector<Case>{{_GAME_MODE::GAME_STROKE, true},
                                           {_GAME_MODE::STROKE_PUTTING, true},
                                           {_GAME_MODE::STROKE_APPROACH, true},
                                           {_GAME_MODE::GAME_LONG, false},
                                           {_GAME_MODE::PUTTING_PRACTICE, false}}) {
        Course(c.mode);
        // Drops the retake data of the previous row; otherwise the modes without a retake could
        // find it still armed.
        GolfDocment::gPlay.m_MulliganData.Clear();
        User().HoleShot_Count = 2;
        User().HoleShot_Score = 2;
        const Vector3 from{0.0f, 0.0f, 100.0f};
        Ready(from, Club(_GOLF_CLUB::IRON7));
        // Read after Ready, which settles the ball on the ground. The retake must bring back this
        // position and not the raw point passed in.
        const Vector3 settled = Ball().m_Shot_Pos;
        Launch([](GolfShot& s) { s.m_SpeedEx_World = 10.0f; });
        EXPECT_EQ(User().HoleShot_Count, 3);
        // The launch itself arms the retake, and only in the modes that allow one.
        EXPECT_EQ(GolfDocment::gPlay.m_MulliganData.m_OnCheck, c.retake);
        // The stop rules ready the ball again further on.
        h.Step(30);
        // Stands in for the stop rules: the ball is ready again 30 m from where it was struck, so
        // a restored position cannot be mistaken for one that never changed.
        Ball().SetState(static_cast<int>(_BALL_STATE::READY));
        Ball().m_Shot_Pos = {0.0f, 0.048f, 130.0f};
        h.ClearSounds();
        h.PressKey(KeyCode::M);
        const int mode = static_cast<int>(c.mode);
        EXPECT_EQ(Played("Event02"), c.retake) << mode;
        EXPECT_EQ(Ball().GetState(), static_cast<int>(_BALL_STATE::READY));
        if (c.retake) {
            EXPECT_EQ(User().HoleShot_Count, 2) << mode;
            ExpectNear(Ball().m_Shot_Pos, settled, "back on its spot");
            EXPECT_FALSE(GolfDocment::gPlay.m_MulliganData.m_OnCheck);
            EXPECT_FALSE(Ball().Event_GetReady());  // readied again in the same frame
        } else {
            EXPECT_EQ(User().HoleShot_Count, 3) << mode;
        }
        // The request is used up whether or not the mode grants it, so it cannot take effect in a
        // later frame.
        EXPECT_FALSE(GolfDocment::gPlay.m_MulliganEvent);
    }

    // A player who holed out keeps everything.
    Course();
    Ready({0.0f, 0.0f, 100.0f}, Club(_GOLF_CLUB::IRON7));
    Launch([](GolfShot& s) { s.m_SpeedEx_World = 10.0f; });
    // Set after the launch has armed the retake, so the player's state is the only thing left to
    // refuse it.
    User().m_State = static_cast<int>(_USER_STATE::HOLEIN);
    Ball().SetState(static_cast<int>(_BALL_STATE::READY));
    h.ClearSounds();
    // Raises the request directly in place of the key. It must be cleared, while the armed retake
    // data and the stroke count stay as they were.
    GolfDocment::gPlay.m_MulliganEvent = true;
    h.Step();
    EXPECT_FALSE(GolfDocment::gPlay.m_MulliganEvent);
    EXPECT_TRUE(GolfDocment::gPlay.m_MulliganData.m_OnCheck);
    EXPECT_EQ(User().HoleShot_Count, 1);
    EXPECT_FALSE(Played("Event02"));
}

// In these modes the golf ball component must keep its hands off: it hides the ball and the
// marker, and leaves the pending shot and the ready event for others to take.
TEST_F(GolfBallTest, TheGateBallModesHideTheBallAndLeaveTheirShots) {
    for (const _GAME_MODE mode : {_GAME_MODE::GATEBALL_PRACTICE1, _GAME_MODE::GATEBALL_COURT1,
                                  _GAME_MODE::GATEBALL_COURT2}) {
        // Starts as ordinary golf so that the ball is visible; otherwise finding it hidden later
        // would prove nothing.
        Course(_GAME_MODE::GAME_STROKE);
        Ready({0.0f, 0.0f, 100.0f}, Club(_GOLF_CLUB::IRON7));
        ASSERT_TRUE(BallObject()->activeSelf());
        m_Golf->m_BallMake.get()->SetActive(true);
        GolfDocment::gPlay.m_GameMode = mode;
        Ball().Event_SetReady(true);
        // Shoot, not Launch: the shot must still be pending after the three frames below.
        Shoot([](GolfShot& s) { s.m_SpeedEx_World = 10.0f; });
        h.Step(3);
        EXPECT_FALSE(BallObject()->activeSelf()) << static_cast<int>(mode);
        EXPECT_FALSE(m_Golf->m_BallMake.get()->activeSelf());
        EXPECT_TRUE(GolfDocment::gShotData.Event_IsSet());
        EXPECT_TRUE(Ball().Event_GetReady());
        EXPECT_EQ(Ball().GetState(), static_cast<int>(_BALL_STATE::READY));
        // Takes the pending shot out before golf resumes. Left in place, it would be there for the
        // next golf frame to launch.
        ASSERT_TRUE(GolfDocment::gShotData.Take([](const GolfShot&) {}));
        // Golf again: the ball shows.
        GolfDocment::gPlay.m_GameMode = _GAME_MODE::GAME_STROKE;
        h.Step();
        EXPECT_TRUE(BallObject()->activeSelf());
    }
}

// A shot with a non-finite value is used up without being played: no stroke is counted, the ball
// stays ready, and one line is logged.
TEST_F(GolfBallTest, AShotThatIsNotANumberIsDroppedAndTheBallStaysReady) {
    Course();
    Ready({0.0f, 0.0f, 100.0f}, Club(_GOLF_CLUB::IRON7));
    // Empties the log first, so the single line expected below can only come from this shot.
    PlatformLog::ClearTail();
    Launch([](GolfShot& s) {
        s.SetAngle(std::nanf(""), 0.0f);
        s.m_SpeedEx_World = 30.0f;
    });
    EXPECT_FALSE(GolfDocment::gShotData.Event_IsSet());
    EXPECT_EQ(Ball().GetState(), static_cast<int>(_BALL_STATE::READY));
    EXPECT_EQ(User().HoleShot_Count, 0);
    EXPECT_EQ(PlatformLog::Tail().size(), 1u);
    // Infinity in the speed is refused like the NaN in the angle. The ball is still ready from the
    // first refusal, so this shot does reach the launch.
    Launch([](GolfShot& s) { s.m_SpeedEx_World = std::numeric_limits<float>::infinity(); });
    EXPECT_EQ(Ball().GetState(), static_cast<int>(_BALL_STATE::READY));
}

// The aim normally runs level from the camera to the ball. With the camera straight overhead that
// direction has no length, and the ball's stored aim must take its place.
TEST_F(GolfBallTest, ACameraOverTheBallAimsAlongTheBallsOwnAim) {
    for (const bool aim : {true, false}) {
        Course();
        Ready({0.0f, 0.0f, 100.0f}, Club(_GOLF_CLUB::IRON7));
        const Vector3 ball = BallObject()->transform()->position();
        Cam()->transform()->setPosition(ball + Vector3{0.0f, 5.0f, 0.0f});
        // The second pass removes the stored aim as well. The ball still goes into the MOVE state,
        // but with no direction to fly in its velocity must be exactly zero and not NaN.
        Ball().m_Taget_Dir = aim ? Vector3{1.0f, 0.0f, 0.0f} : Vector3::zero();
        Launch([](GolfShot& s) {
            s.SetAngle(0.0f, 90.0f);
            s.m_SpeedEx_World = 10.0f;
        });
        EXPECT_EQ(Ball().GetState(), static_cast<int>(_BALL_STATE::MOVE));
        h.Step();
        if (aim) {
            // +x turned 90 degrees clockwise seen from above: -z.
            ExpectNear(Ball().m_Shot_WorldDir, {0.0f, 0.0f, -1.0f}, "the ball's aim", 1e-4f);
            EXPECT_LT(Body()->velocity().z, -9.0f);  // the fairway slows the sliding ball
        } else {
            EXPECT_EQ(Body()->velocity(), Vector3::zero());
        }
    }
}

}  // namespace
}  // namespace golf_test

namespace golf_test {
namespace {

// Balls at 100 m/s driven down into the fairway, the green and a bunker of hole 1, and
// straight at one of its tree trunks, never end below the ground or inside the trunk.
TEST_F(GolfBallTest, FastBallsNeverEndBelowTheGroundOrInsideATrunk) {
    constexpr float kRadius = 0.048f;
    // The solver may let the ball sink in a little at this speed, so the centre may come as low as
    // 0.048 - 0.015 = 0.033 m above the ground.
    constexpr float kSink = 0.015f;  // m of contact depth allowed at 100 m/s
    constexpr float kTrunk = 0.25f;  // m, the trunks' capsules
    const HoleLayout* layout = GolfHoleLayout(GolfHoleSceneName(kPellorenCourse, 1));
    ASSERT_NE(layout, nullptr);
    const HoleLayout& l = *layout;
    const _GolfFunction::GolfFunction_Terrain terrain;
    // The mesh's ground under p, from a probe above it.
    const auto ground = [&terrain](const Vector3& p) {
        // The probe starts 500 m above the point, so it finds the ground even when the ball has
        // ended up below it. Where there is no ground the height counts as -1000, and such a frame
        // cannot lower the minimum.
        const auto hit = terrain.RayPosDir_Land(p + Vector3{0.0f, 500.0f, 0.0f});
        return hit ? hit->m_Pos.y : -1000.0f;
    };
    // Where the hole is FAIR, GREEN and BUNKER.
    Vector3 fair = l.AtStation(120.0f);
    // Takes the first fairway point between stations 120 and 290. If there is none, the start
    // value stays and the surface check in the loop below reports it.
    for (float station = 120.0f; station < 300.0f; station += 10.0f) {
        const Vector3 p = l.AtStation(station);
        if (l.SurfaceAt(p.x, p.z) == HoleSurface::FAIR1 ||
            l.SurfaceAt(p.x, p.z) == HoleSurface::FAIR2) {
            fair = p;
            break;
        }
    }
    ASSERT_FALSE(l.bunkers.empty());
    const std::vector<std::pair<const char*, Vector3>> spots = {
        {"FAIR", fair}, {"GREEN", l.green.centre}, {"BUNKER", l.bunkers.front().centre}};
    for (const auto& [surface, at] : spots) {
        for (const float down : {30.0f, 60.0f, 89.0f}) {
            StrokeHole(1);
            Ready(l.Ground(at), Club(_GOLF_CLUB::IRON7));
            // FAIR1 and FAIR2 are fairway, BUNKER and BUNKERGREEN bunkers.
            EXPECT_EQ(std::string(HoleSurfaceName(l.SurfaceAt(at.x, at.z))).rfind(surface, 0), 0u)
                << surface;
            Launch([&](GolfShot& s) {
                // A negative front angle drives the ball into the ground; the launch has an upper
                // cap on elevation but no lower bound.
                s.SetAngle(-down, 0.0f);
                s.m_SpeedEx_World = 100.0f;
            });
            float lowest = 1e9f;
            for (int frame = 0; frame < 180; ++frame) {
                h.Step();
                const Vector3 p = BallObject()->transform()->position();
                // Sampled after each frame and not just at the end, so a ball that dips under the
                // ground and comes back up is caught too.
                lowest = std::min(lowest, p.y - ground(p));
            }
            EXPECT_GE(lowest, kRadius - kSink) << surface << " " << down;
        }
    }

    // A trunk met at a metre's height from 30 m, at 100 m/s.
    const HoleTree& tree = l.trees.front();
    const Vector3 base = l.Ground(tree.base);
    // A level unit vector from the trunk toward the cup. The ball starts 30 m along it and the
    // camera 5 m beyond the ball, so the aim from camera to ball points back at the trunk.
    const Vector3 back = Vector3{l.cup.x - base.x, 0.0f, l.cup.z - base.z}.normalized();
    const Vector3 from = l.Ground(base + back * 30.0f);
    StrokeHole(1);
    Ready(from, Club(_GOLF_CLUB::IRON7));
    const Vector3 ball = BallObject()->transform()->position();
    Cam()->transform()->setPosition(ball + back * 5.0f + Vector3{0.0f, 1.5f, 0.0f});
    // 30 m at 100 m/s takes 0.3 s, in which the ball falls about 0.44 m. The lift below adds that
    // to the height of the target point: on level ground (1 - 0.048 + 0.44) / 30 is about 2.7
    // degrees.
    const float drop = 0.5f * 9.81f * 0.3f * 0.3f;  // m fallen over 30 m at 100 m/s
    const float lift = std::atan((base.y + 1.0f - ball.y + drop) / 30.0f) * kDeg;
    h.ClearSounds();
    Launch([&](GolfShot& s) {
        s.SetAngle(lift, 0.0f);
        s.m_SpeedEx_World = 100.0f;
    });
    float nearest = 1e9f;
    for (int frame = 0; frame < 180; ++frame) {
        h.Step();
        const Vector3 p = BallObject()->transform()->position();
        // Measured level to the trunk's axis, so the ball's height does not matter. The smallest
        // allowed value is 0.25 + 0.048 - 0.015 = 0.283 m.
        nearest = std::min(nearest, std::hypot(p.x - base.x, p.z - base.z));
        EXPECT_GE(p.y - ground(p), kRadius - kSink);
    }
    EXPECT_GE(nearest, kTrunk + kRadius - kSink);
    // A ball that flew past the trunk would also satisfy the distance check, so the tree's contact
    // sound has to prove that they met.
    EXPECT_TRUE(Played("Bound06")) << "the trunk was met";
}

}  // namespace
}  // namespace golf_test

namespace golf_test {
namespace {

// Built on the persistent root, the ball starts hidden and held still, registered and handed
// to the tee; back on the menus after a flight it is held still again with its meshes hidden.
TEST_F(GolfBallTest, TheBallStartsHiddenAndRestsOnTheMenus) {
    // These checks come before Course and Ready, which would show and place the ball.
    EXPECT_FALSE(BallObject()->activeSelf());
    EXPECT_TRUE(Body()->isKinematic());
    EXPECT_EQ(GolfDocment::gObjectMgr.m_BallObject.get(), BallObject());
    auto* tee =
        GameObject::Find("MainProcessor/GolfTeeStick")->GetComponent<GolfProcessorTeeStick>();
    EXPECT_EQ(tee->m_Ball.get(), BallObject());
    EXPECT_EQ(Body()->collisionDetectionMode(), CollisionDetectionMode::Continuous);

    Course();
    Ready(GolfCalibrationGround::kTee, Club(_GOLF_CLUB::IRON7));
    Launch([](GolfShot& s) {
        s.SetAngle(30.0f, 0.0f);
        s.m_SpeedEx_World = 30.0f;
    });
    h.Step(30);
    // Makes sure that the ball is really in flight, so that finding it kinematic below is a change
    // made by the menu view.
    ASSERT_FALSE(Body()->isKinematic());
    for (const _VIEW_MODE view : {_VIEW_MODE::SELECT, _VIEW_MODE::SETUP}) {
        GolfDocment::gPlay.m_ViewMode = view;
        // One frame lets the component react to the new view. Only then is the position noted, and
        // the 30 frames after it must leave it exactly the same.
        h.Step();
        const Vector3 held = BallObject()->transform()->position();
        h.Step(30);
        EXPECT_TRUE(Body()->isKinematic());
        EXPECT_EQ(BallObject()->transform()->position(), held);
        EXPECT_FALSE(h.IsShown("MainProcessor/BALL/Ball/BallMesh11"));
        EXPECT_FALSE(m_Golf->m_BallShadow.get()->activeSelf());
    }
}

}  // namespace
}  // namespace golf_test
