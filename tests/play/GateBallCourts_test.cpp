/*
 * These tests load the three gateball court scenes and check them from data to physics. Marker
 * positions are read into a hole record and compared with a table of court coordinates, downward
 * probes are compared with the expected surface codes, and balls are then driven at the pole, at
 * each other and at the gate posts. The table supplies both the scene names and the numbers, while
 * the ball tests use the small court scene alone. Content is registered before each test body,
 * ahead of any scene load or ball template request.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ContentRegistry.h"
#include "courts/CourtScenes.h"
#include "courts/GateBallBall.h"
#include "model/GolfDef.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "play/GolfFunction_HoleMarker.h"
#include "play/GolfFunction_Terrain.h"
#include "support/Harness.h"

using _GolfFunction::GolfFunction_HoleMarker;
using _GolfFunction::GolfFunction_Terrain;
using _GolfLib::_GOLF_AREA;
using _GolfLib::GolfDocment;
using _GolfLib::GolfHole;

namespace {

// Compares axis by axis, each within 0.0001, so a failure names the axis that is off as well as
// the marker given in what.
void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// What the courts must hold, written out from the official layout mirrored into this frame.
struct Court {
    const char* scene;
    // Half sizes reach from the pole at the origin to the centre of the court line, so a probe at
    // exactly x = halfX must read as a line.
    float halfX;
    float halfZ;
    Vector3 gate1, gate2, gate3;
    Vector3 start;  // centre of the start area: the WHITE tee
    // Selects game mode 201 instead of 211 and decides whether the two cycle terrain objects must
    // exist.
    bool practice;
};
// The last two rows hold the same geometry on purpose: the practice court differs from the large
// one only in its scene and in the practice flag.
const std::array<Court, 3> kCourts = {{
    {"05100_01H", 10.0f, 7.5f, {-8, 0, 3.5f}, {2, 0, -5.5f}, {0, 0, 5.5f}, {-8, 0, 8}, false},
    {"05100_02H",
     12.5f,
     10.0f,
     {-10.5f, 0, 6},
     {2.5f, 0, -8},
     {0, 0, 8},
     {-10.5f, 0, 10.5f},
     false},
    {"05000_01H", 12.5f, 10.0f, {-10.5f, 0, 6}, {2.5f, 0, -8}, {0, 0, 8}, {-10.5f, 0, 10.5f}, true},
}};

class GateBallCourtsTest : public ::testing::Test {
  protected:
    Harness harness;  // a fresh document too

    void SetUp() override { RegisterAllContent(); }
};

TEST_F(GateBallCourtsTest, MarkerReadersFillTheHoleRecordOfEachCourt) {
    for (const Court& c : kCourts) {
        // The mode is in place before the scene loads and its markers are read, so both steps run
        // under the mode that belongs to this court.
        GolfDocment::gPlay.SetGameMode(c.practice ? 201 : 211);
        ASSERT_TRUE(harness.LoadScene(c.scene)) << c.scene;
        GolfHole hole;
        GolfFunction_HoleMarker().ReadAll(hole);
        const std::string at = c.scene;
        ExpectNear(hole.GateBall_GetGatePos(0), c.gate1, at + " gate 1");
        ExpectNear(hole.GateBall_GetGatePos(1), c.gate2, at + " gate 2");
        ExpectNear(hole.GateBall_GetGatePos(2), c.gate3, at + " gate 3");
        // Slot 3 follows the three gates and holds the pole, which stands at the origin on each
        // court.
        ExpectNear(hole.GateBall_GetGatePos(3), Vector3::zero(), at + " pole");
        // Every tee slot must hold the one start point and aim at gate 1, so the choice of tee
        // makes no difference on these courts.
        for (int tee = 0; tee < GolfHole::kTeeSlots; ++tee) {
            ExpectNear(hole.ShotPos_GetPosition(tee), c.start, at + " tee");
            ExpectNear(hole.m_ShotPos_TargetM[static_cast<std::size_t>(tee)], c.gate1, at + " aim");
        }
        // The start area: 0.8 m across gate 1, from 0.4 m beyond it to 0.4 m beyond the start.
        ExpectNear(hole.m_GateBall_StartGate[0], {c.gate1.x - 0.4f, 0, c.gate1.z - 0.4f},
                   at + " start min");
        // On the small court gate 1 is at (-8, 3.5) and the start at z = 8, so the area runs from
        // (-8.4, 3.1) to (-7.6, 8.4) in x and z.
        ExpectNear(hole.m_GateBall_StartGate[1], {c.gate1.x + 0.4f, 0, c.start.z + 0.4f},
                   at + " start max");
        EXPECT_TRUE(hole.GateBall_CheckStartDrop(c.start)) << at;
        // Crossing each gate in its direction enters box 1 before box 2.
        auto inside = [](const std::array<Vector3, 2>& box, const Vector3& p) {
            // Bounds are inclusive on all three axes, and the corners must be ordered minimum
            // first or no point could be inside.
            return p.x >= box[0].x && p.x <= box[1].x && p.z >= box[0].z && p.z <= box[1].z &&
                   p.y >= box[0].y && p.y <= box[1].y;
        };
        const Vector3 g1 = c.gate1, g2 = c.gate2, g3 = c.gate3;
        // Gate 1 is crossed towards -z, so its first box lies on the +z side. The point 0.2 m from
        // the gate is clear of the plane that both boxes share.
        EXPECT_TRUE(inside(hole.m_GateBall_GateDirBox11, g1 + Vector3{0, 0, 0.2f})) << at;
        EXPECT_TRUE(inside(hole.m_GateBall_GateDirBox12, g1 - Vector3{0, 0, 0.2f})) << at;
        // Gate 2 is crossed towards +x and gate 3 towards -x, which is why the signs of the
        // offsets swap between the two pairs.
        EXPECT_TRUE(inside(hole.m_GateBall_GateDirBox21, g2 - Vector3{0.2f, 0, 0})) << at;
        EXPECT_TRUE(inside(hole.m_GateBall_GateDirBox22, g2 + Vector3{0.2f, 0, 0})) << at;
        EXPECT_TRUE(inside(hole.m_GateBall_GateDirBox31, g3 + Vector3{0.2f, 0, 0})) << at;
        EXPECT_TRUE(inside(hole.m_GateBall_GateDirBox32, g3 - Vector3{0.2f, 0, 0})) << at;
        // The cup sits at the pole.
        ExpectNear(hole.HoleCup_GetPos(), {0, -0.15f, 0}, at + " cup");
        // The rim average stays at ground level while the cup position lies 0.15 m below it.
        ExpectNear(hole.HoleCup_GetAverage(), Vector3::zero(), at + " rim");
        const std::vector<Vector3> guide = hole.m_GuideLine_PosList;
        // The list starts at the tee and ends at the cup, with three guide points between. The
        // size is asserted because the next lines index into it.
        ASSERT_EQ(guide.size(), 5u) << at;
        ExpectNear(guide[1], c.gate1, at + " guide");
        ExpectNear(guide[3], c.gate3, at + " guide");
        // The hole length is the straight ground distance from start to pole, about 11.31 m on the
        // small court, from 8 m along each axis.
        EXPECT_NEAR(hole.m_InterPoint_Distance, std::hypot(c.start.x, c.start.z), 1e-3f) << at;

        const auto& objects = GolfDocment::gObjectMgr;
        // A failed assertion ends the test here, before the handle is dereferenced below.
        ASSERT_TRUE(objects.m_TerrainObject2.exists()) << at;
        EXPECT_EQ(objects.m_TerrainObject2->tag(), "LAND");
        EXPECT_NE(objects.m_TerrainObject2->GetComponent<MeshCollider>(), nullptr);
        EXPECT_EQ(objects.m_TerrainCycle.exists(), c.practice) << at;
        EXPECT_EQ(objects.m_TerrainCycle5.exists(), c.practice) << at;
        // One frame runs before the lookup, so that a removal deferred to the end of the frame has
        // taken effect.
        harness.Step(1);
        EXPECT_EQ(GameObject::Find("09_CAMERA"), nullptr) << at;
    }
}

TEST_F(GateBallCourtsTest, GroundProbesFindTheCourtSurfaces) {
    GolfDocment::gPlay.SetGameMode(211);
    const GolfFunction_Terrain terrain;
    for (const Court& c : kCourts) {
        ASSERT_TRUE(harness.LoadScene(c.scene));
        struct Case {
            float x;
            float z;
            // Empty means that the probe must find no ground at all.
            std::optional<_GOLF_AREA> area;
        };
        const float hx = c.halfX;
        const float hz = c.halfZ;
        // For the small court, 10 by 7.5 m in halves, the points include x = 9.9 for green, 10 for
        // the line, 10.5 for the first out zone and 11 for the outer line. Ground ends 15 m beyond
        // the court line, so x = 24.9 still hits and 25.1 does not.
        const Case cases[] = {
            {0.0f, 0.0f, _GOLF_AREA::GB_GREEN},  // under the pole
            {hx - 0.1f, 0.0f, _GOLF_AREA::GB_GREEN},
            {hx, 0.0f, _GOLF_AREA::GB_LINE1},  // on the court line
            {0.0f, -hz, _GOLF_AREA::GB_LINE1},
            {hx + 0.5f, 0.0f, _GOLF_AREA::GB_OUT1},
            {hx + 1.0f, 2.0f, _GOLF_AREA::GB_LINE1},  // the outer line reads as a line
            {0.0f, hz + 3.0f, _GOLF_AREA::GB_OUT2},
            {hx + 14.9f, hz + 14.9f, _GOLF_AREA::GB_OUT2},  // far beyond: still ground
            {hx + 15.1f, 0.0f, std::nullopt},
        };
        for (const Case& k : cases) {
            const auto a = terrain.RayPosDir_GetArea({k.x, 500, k.z});
            // Both sides must hold a value or neither, so the expected area can be dereferenced
            // whenever the probe has answered.
            ASSERT_EQ(a.has_value(), k.area.has_value()) << c.scene << " " << k.x << "," << k.z;
            if (a) {
                EXPECT_TRUE(a->m_Return);
                EXPECT_EQ(a->m_Area, static_cast<int>(*k.area))
                    << c.scene << " " << k.x << "," << k.z;
                EXPECT_NEAR(a->m_Pos.y, 0.0f, 1e-4f);
            }
        }
    }
}

// Records the contacts of a ball.
class Hits : public Component {
  public:
    std::vector<std::string> enters;
    // One name is added for each new contact, so a count of one also rules out a repeated touch.
    void OnCollisionEnter(const Collision& c) override { enters.push_back(c.name()); }
};

TEST_F(GateBallCourtsTest, BallsAt11MetresPerSecondStopAtThePoleAndAtEachOther) {
    ASSERT_TRUE(harness.LoadScene(kGateBallCourtSmallScene));
    constexpr float r = _GolfLib::GolfDef::BALL_RADIUS2;
    GameObject* striker = Resources::Instantiate(GateBallBall::TemplatePath(0));
    // With its centre one radius up, the ball starts in contact with the ground at y = 0 and
    // travels flat towards the pole.
    striker->transform()->setPosition({-3, r, 0});
    auto* hits = striker->AddComponent<Hits>();
    striker->GetComponent<Rigidbody>()->setVelocity({11, 0, 0});
    // Starts above the 3 m launch distance, so the first sample replaces it.
    float nearest = 10.0f;
    // Stepping singly samples each position. At 11 m/s the 3 m to the pole take well under a
    // second, and a pass straight through would show up as a small distance.
    for (int i = 0; i < 120; ++i) {
        Physics::Simulate(1);
        const Vector3 p = striker->transform()->position();
        nearest = std::min(nearest, std::hypot(p.x, p.z));
    }
    // Touching distance is taken as the ball radius plus 0.01 m, less half a radius for overlap
    // during the contact.
    EXPECT_GT(nearest, r + 0.01f - r * 0.5f);
    EXPECT_EQ(std::count(hits->enters.begin(), hits->enters.end(), "Gate04"), 1);

    GameObject* target = Resources::Instantiate(GateBallBall::TemplatePath(1));
    // Both balls share z = 3, away from the pole, and start 3 m apart along x.
    target->transform()->setPosition({-2, r, 3});
    striker->transform()->setPosition({-5, r, 3});
    striker->GetComponent<Rigidbody>()->setVelocity({11, 0, 0});
    auto* struck = target->AddComponent<Hits>();
    // Drops the contacts of the first shot, the pole among them, so that the counts below belong
    // to the second.
    hits->enters.clear();
    harness.StepSeconds(1.0f);
    EXPECT_EQ(std::count(hits->enters.begin(), hits->enters.end(), "GBall_02"), 1);
    EXPECT_EQ(std::count(struck->enters.begin(), struck->enters.end(), "GBall_01"), 1);
    // The struck ball must still be ahead in x, which fails if the striker passed through it.
    EXPECT_GT(target->transform()->position().x, striker->transform()->position().x);
}

TEST_F(GateBallCourtsTest, GatePostsStopOrTurnABallAtFiveAndElevenMetresPerSecond) {
    ASSERT_TRUE(harness.LoadScene(kGateBallCourtSmallScene));
    constexpr float r = _GolfLib::GolfDef::BALL_RADIUS2;
    constexpr float kWire = 0.005f;  // m, post radius
    struct Gate {
        const char* name;
        Vector3 travel;  // the direction the gate is crossed in
    };
    // These directions agree with the order of the direction boxes checked above: -z, +x and -x.
    const Gate gates[] = {{"Gate01", {0, 0, -1}}, {"Gate02", {1, 0, 0}}, {"Gate03", {-1, 0, 0}}};
    for (const Gate& gate : gates) {
        GameObject* g = GameObject::Find(std::string("21_TERRAIN/") + gate.name);
        ASSERT_NE(g, nullptr) << gate.name;
        for (const char* post : {"PostA", "PostB"}) {
            Transform* p = g->transform()->Find(post);
            ASSERT_NE(p, nullptr) << gate.name << " " << post;
            // Height is dropped so that the ball's start can be set from the ground, half a metre
            // before the post and in line with its axis.
            const Vector3 axis = {p->position().x, 0, p->position().z};
            for (float speed : {5.0f, 11.0f}) {
                const std::string what =
                    std::string(gate.name) + " " + post + " at " + std::to_string(speed);
                GameObject* ball = Resources::Instantiate(GateBallBall::TemplatePath(0));
                ball->transform()->setPosition(axis - gate.travel * 0.5f + Vector3{0, r, 0});
                auto* hits = ball->AddComponent<Hits>();
                ball->GetComponent<Rigidbody>()->setVelocity(gate.travel * speed);
                // Begins below the first real value, about -0.5. The result stays negative as long
                // as the centre is short of the post.
                float furthest = -10.0f;  // m of the centre past the post's axis
                for (int i = 0; i < 60; ++i) {
                    Physics::Simulate(1);
                    const Vector3 at = ball->transform()->position() - axis;
                    furthest = std::max(furthest, Vector3::Dot(at, gate.travel));
                }
                // Head on, the centre stops short of the post by the two radii (up to half a
                // radius of overlap before the contact pushes back).
                EXPECT_LT(furthest, -(r + kWire) + r * 0.5f) << what;
                EXPECT_EQ(std::count(hits->enters.begin(), hits->enters.end(), post), 1) << what;
                Object::Destroy(ball);
                // Lets the destroyed ball leave the world before the next one is placed on nearly
                // the same path.
                harness.Step(1);
            }
        }
        // Between the posts and under the bar the way is open.
        GameObject* ball = Resources::Instantiate(GateBallBall::TemplatePath(0));
        const Vector3 centre = g->transform()->position();
        ball->transform()->setPosition(centre - gate.travel * 0.5f + Vector3{0, r, 0});
        auto* hits = ball->AddComponent<Hits>();
        ball->GetComponent<Rigidbody>()->setVelocity(gate.travel * 5.0f);
        // The run starts 0.5 m before the gate at 5 m/s and must end more than 0.5 m beyond it, so
        // a ball halted in the opening fails.
        Physics::Simulate(60);
        EXPECT_GT(Vector3::Dot(ball->transform()->position() - centre, gate.travel), 0.5f)
            << gate.name;
        // Ground contact is the only one allowed; brushing a post or the bar would add another
        // name.
        for (const std::string& name : hits->enters) {
            EXPECT_EQ(name, "Terrain") << gate.name;
        }
        Object::Destroy(ball);
        harness.Step(1);
    }
}

}  // namespace
