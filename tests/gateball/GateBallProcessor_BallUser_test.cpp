/*
 * Drives the ball recorder component through gate passes, boundary checks and collisions, then
 * checks the player fields it writes and the banners it creates. The fixture sets up a four-player
 * court, and the tests mostly call the recorder's methods directly with chosen positions instead
 * of letting physics move the balls. Banner templates are replaced by probes that write to one
 * shared log, so a test can compare both the effects shown and the messages sent to them. That log
 * outlives a single test and has to be emptied before each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GateBallRig.h"
#include "platform/engine/Component.h"
#include "platform/engine/Resources.h"
#include "platform/physics/Collision.h"

namespace {

using namespace gateball_test;

// What the banners were created and told, in order: "<path>" or "<path> <field>=<value>".
std::vector<std::string> g_Banners;

// A message is appended to the newest log entry, not looked up by path. This holds as long as a
// banner gets its messages before the next one is created, and at least one entry must exist
// because back() on an empty vector is undefined.
class BannerProbe : public Component {
  public:
    std::string m_Path;
    void OnMessage(const std::string& name, const std::string& argument) override {
        g_Banners.back() += " " + name + "=" + argument;
    }
};

void RegisterProbe(const std::string& path) {
    // The path is captured by value because the callback runs when a banner is created, after this
    // function has returned.
    Resources::RegisterTemplate(path, [path](GameObject& root) {
        g_Banners.push_back(path);
        root.AddComponent<BannerProbe>()->m_Path = path;
    });
}

const Vector3 kGate2 = {5.0f, 0.0f, 0.0f};

// A player in court with gate 1 scored and a clean shot state.
void Clean(GolfUser& u) {
    // Cases that reuse one player call this first, since gate entries and flags left by the
    // previous case would decide the next result. It leaves the touch, spark and second out-line
    // fields alone, so tests of those set them themselves.
    u.GateBall_GateDir_Clear();
    u.m_GateBall_GatePass = {};
    u.m_GateBall_MoveNullity = false;
    u.m_GateBall_OutLine1 = false;
    u.m_GateBall_Start = false;
    u.m_GateBall_ScoreTable = {1, 0, 0, 0};
}

class BallUserTest : public GateBallRig {
  protected:
    void SetUp() override {
        GateBallRig::SetUp();
        // The log is cleared and the probes are registered before Prepare, so that a banner
        // created from the first step onward is already recorded.
        g_Banners.clear();
        for (const char* path :
             {"EffectGateBall/Gate/Gate01", "EffectGateBall/Gate/Gate02",
              "EffectGateBall/Gate/Gate03", GateBallProcessor_BallUser::kPoleBanner,
              GateBallProcessor_BallUser::kTouchBanner1,
              GateBallProcessor_BallUser::kTouchBanner2}) {
            RegisterProbe(path);
        }
        Prepare();
    }

    // Slots 0..3 play in court, slot 0 in turn and moving; the balls shown with their
    // recorders started; gate 2 at (5, 0, 0), passed toward +x.
    void Prepare() {
        Mode(_GAME_MODE::GATEBALL_COURT1);
        GolfHole& hole = SelectHole();
        hole.GateBall_SetGatePos(1, kGate2);
        hole.m_GateBall_GateDirBox21 = {Vector3{4.8f, -0.1f, -0.2f}, Vector3{4.95f, 0.1f, 0.2f}};
        // The corners of this box run from high to low, unlike the first box. A ball at x 5.15
        // must still count as inside 5.05 to 5.2, so the check cannot rely on corner order.
        hole.m_GateBall_GateDirBox22 = {Vector3{5.2f, 0.1f, 0.2f}, Vector3{5.05f, -0.1f, -0.2f}};
        Players(4);
        m_Main->BallState_ReadyGate(hole, U(0));
        // The recorders find their player and body in Start, so no test may use Rec before this
        // step has run.
        h.Step();  // Start of the recorders
        B(0).SetState(static_cast<int>(_BALL_STATE::MOVE));
    }

    GateBallProcessor_BallUser& Rec(int slot) const {
        return *Mesh(slot)->GetComponent<GateBallProcessor_BallUser>();
    }
    static const GolfHole& Hole() { return *GolfDocment::gCourse.CourseData_GetSelectHole(); }

    // Reports the contact to one ball only. The other ball's recorder hears nothing until the test
    // calls Touch again with the slots swapped, which lets each side be checked separately.
    void Touch(int slot, int other) const {
        Collision c;
        c.gameObject = Mesh(other);
        Rec(slot).OnCollisionEnter(c);
    }
};

TEST_F(BallUserTest, StartLooksUpItsPlayerAndBody) {
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(Rec(slot).m_UserData, &U(slot));
        EXPECT_EQ(Rec(slot).m_Body.get(), Body(slot));
    }
    // The name carries a number from 1 to 10 and the slot is one less. Numbers outside that range
    // and other names give -1.
    EXPECT_EQ(GateBallProcessor_BallUser::BallSlot("GBall_01"), 0);
    EXPECT_EQ(GateBallProcessor_BallUser::BallSlot("GBall_10"), 9);
    EXPECT_EQ(GateBallProcessor_BallUser::BallSlot("GBall_11"), -1);
    EXPECT_EQ(GateBallProcessor_BallUser::BallSlot("GBall_00"), -1);
    EXPECT_EQ(GateBallProcessor_BallUser::BallSlot("Terrain"), -1);
}

TEST_F(BallUserTest, GatePassNeedsBothBoxesInOrderAndTheRadius) {
    struct Case {
        const char* name;
        std::vector<float> path;  // x along the gate line
        std::array<int, 2> entries;
        bool radius;
        bool pass;
    };
    // At x 4.85 and 5.15 the ball is in a box but 0.15 from the gate centre, too far for the
    // radius. Only the sample at 5.0 sets the radius flag, so leaving it out fails the third case
    // even though the boxes were entered in order.
    const std::vector<Case> cases = {
        {"through", {4.85f, 5.0f, 5.15f}, {1, 2}, true, true},
        {"reversed", {5.15f, 5.0f, 4.85f}, {2, 1}, true, false},
        {"wide of the gate", {4.85f, 5.15f}, {1, 2}, false, false},
    };
    for (const Case& c : cases) {
        Clean(U(1));
        g_Banners.clear();
        for (float x : c.path) {
            Rec(1).GatePass2(Hole(), {x, 0.035f, 0.0f});
        }
        EXPECT_EQ(U(1).m_GateBall_GateDir2, c.entries) << c.name;
        EXPECT_EQ(U(1).m_GateBall_GateRadius2, c.radius) << c.name;
        EXPECT_EQ(U(1).m_GateBall_GatePass[1], c.pass) << c.name;
        EXPECT_EQ(g_Banners, c.pass ? std::vector<std::string>{"EffectGateBall/Gate/Gate02"}
                                    : std::vector<std::string>{})
            << c.name;
    }
}

// Slot 2 is not in turn, so this also shows that a gate counts for a ball moved by someone else's
// shot.
TEST_F(BallUserTest, GateTwoCountsOnlyInOrderForABallThatCounts) {
    struct Case {
        const char* name;
        void (*prepare)(GolfUser&);
        bool pass;
    };
    const std::vector<Case> cases = {
        {"gate 1 scored", [](GolfUser&) {}, true},
        {"gate 1 not scored", [](GolfUser& u) { u.m_GateBall_ScoreTable = {}; }, false},
        {"gate 2 scored",
         [](GolfUser& u) {
             u.m_GateBall_ScoreTable = {1, 1, 0, 0};
         },
         false},
        {"void", [](GolfUser& u) { u.m_GateBall_MoveNullity = true; }, false},
        {"out of court", [](GolfUser& u) { u.m_GateBall_OutLine1 = true; }, false},
        {"at the start", [](GolfUser& u) { u.m_GateBall_Start = true; }, false},
    };
    for (const Case& c : cases) {
        Clean(U(2));
        c.prepare(U(2));
        for (float x : {4.85f, 5.0f, 5.15f}) {
            Rec(2).GatePass2(Hole(), {x, 0.035f, 0.0f});
        }
        EXPECT_EQ(U(2).m_GateBall_GatePass[1], c.pass) << c.name;
    }
}

TEST_F(BallUserTest, AFastBallIsCaughtAtTheMidpointOfItsFrame) {
    // The frame runs from 4.85 to 5.15 and neither end is within the gate radius. The midpoint,
    // (4.85 + 5.15) / 2 = 5.0, is, but it is tested only from speed 7.0 upward, so 6.9 misses the
    // gate.
    for (const auto& [speed, pass] : {std::pair{7.0f, true}, std::pair{6.9f, false}}) {
        Clean(U(1));
        Rec(1).GatePass2(Hole(), {4.85f, 0.035f, 0.0f});
        Rec(1).m_Ball_MovePrev = {4.85f, 0.035f, 0.0f};
        Rec(1).m_Ball_MoveSpeed = speed;
        Rec(1).GatePass_Update(Hole(), {5.15f, 0.035f, 0.0f});
        EXPECT_EQ(U(1).m_GateBall_GateRadius2, pass) << speed;
        EXPECT_EQ(U(1).m_GateBall_GatePass[1], pass) << speed;
    }
}

TEST_F(BallUserTest, TheOuterBoundaryStopsAndFlagsTheBall) {
    struct Case {
        _GAME_MODE mode;
        int courtType;
        Vector3 at;
        bool out;
    };
    // The limits are inclusive: 7.75 is still in and 7.751 is out. Court type 0 allows 10.25 in x
    // and 7.75 in z, type 1 allows 12.75 and 10.25, and practice mode uses the larger pair even
    // with type 0.
    const std::vector<Case> cases = {
        {_GAME_MODE::GATEBALL_COURT1, 0, {0.0f, 0.035f, 7.75f}, false},
        {_GAME_MODE::GATEBALL_COURT1, 0, {0.0f, 0.035f, -7.751f}, true},
        {_GAME_MODE::GATEBALL_COURT1, 0, {10.25f, 0.035f, 0.0f}, false},
        {_GAME_MODE::GATEBALL_COURT1, 0, {10.251f, 0.035f, 0.0f}, true},
        {_GAME_MODE::GATEBALL_COURT1, 1, {0.0f, 0.035f, 10.25f}, false},
        {_GAME_MODE::GATEBALL_COURT1, 1, {12.751f, 0.035f, 0.0f}, true},
        {_GAME_MODE::GATEBALL_PRACTICE1, 0, {12.75f, 0.035f, 10.25f}, false},
        {_GAME_MODE::GATEBALL_PRACTICE1, 0, {-12.751f, 0.035f, 0.0f}, true},
    };
    for (const Case& c : cases) {
        Mode(c.mode);
        GolfDocment::gPlay.m_GateBall_CourtType = c.courtType;
        // The flag and velocity are set again for each case, because a ball stopped by the
        // previous case would otherwise look stopped in this one.
        U(1).m_GateBall_OutLine2 = false;
        Body(1)->setVelocity({1.0f, 0.0f, 1.0f});
        Rec(1).OutLine_Update(c.at);
        const std::string at = "x " + std::to_string(c.at.x) + " z " + std::to_string(c.at.z);
        EXPECT_EQ(U(1).m_GateBall_OutLine2, c.out) << at;
        EXPECT_EQ(Body(1)->velocity() == Vector3::zero(), c.out) << at;
    }
}

TEST_F(BallUserTest, AStartShotFromBeyondTheBoundaryIsNotStopped) {
    Rec(1).m_Ball_MovePrev = {-8.0f, 0.035f, 8.0f};  // the start point, 0.5 m beyond the line
    Body(1)->setVelocity({0.0f, 0.0f, -5.0f});
    // The new z of 7.92 is still past the 7.75 limit, so the position alone would stop the ball.
    // The previous position, also outside, is what lets it roll in.
    Rec(1).OutLine_Update({-8.0f, 0.035f, 7.92f});
    EXPECT_FALSE(U(1).m_GateBall_OutLine2);
    ExpectNear(Body(1)->velocity(), {0.0f, 0.0f, -5.0f}, "rolls on");
}

TEST_F(BallUserTest, TouchingABallAlreadySparkedVoidsTheShotWithTheSecondBanner) {
    U(0).m_GateBall_Touch = true;
    // Slot 3 is already on the spark list while slot 2 is not, so the same kind of contact gives
    // the first banner for one and the void for the other.
    U(0).GateBall_SparkListAdd2(3);
    B(0).m_Move_Pos = {1.0f, 0.035f, 1.0f};
    Touch(0, 2);
    EXPECT_EQ(g_Banners, (std::vector<std::string>{"EffectGateBall/Touch/Touch01 m_SlotNum=2"}));
    EXPECT_FALSE(U(0).m_GateBall_MoveNullity);
    Touch(0, 3);
    EXPECT_EQ(g_Banners.back(), "EffectGateBall/Touch/Touch02 m_SlotNum=3");
    EXPECT_TRUE(U(0).m_GateBall_MoveNullity);
    ExpectNear(U(0).m_GateBall_MoveNullityPos, {1.0f, 0.035f, 1.0f}, "void at");
    EXPECT_EQ(U(0).m_GateBall_CollBallList, (std::vector<int>{2, 3}));
    EXPECT_TRUE(U(0).m_GateBall_MoveEvent);
    // The void spreads to the touched ball from its own side of the contact.
    Touch(3, 0);
    EXPECT_TRUE(U(3).m_GateBall_MoveNullity);
    EXPECT_EQ(g_Banners.size(), 2u) << "only the player's own ball shows touches";
}

TEST_F(BallUserTest, ContactsOfTheGroundOrUnknownObjectsDoNothing) {
    GameObject* ground = GameObject::Create("Terrain");
    GameObject* other = GameObject::Create("Bench");
    // With touches enabled, a contact with a ball would be recorded here, so the empty result
    // comes from the object names alone.
    U(0).m_GateBall_Touch = true;
    for (GameObject* go : {ground, other}) {
        Collision c;
        c.gameObject = go;
        Rec(0).OnCollisionEnter(c);
    }
    EXPECT_FALSE(U(0).m_GateBall_MoveEvent);
    EXPECT_TRUE(g_Banners.empty());
}

TEST_F(BallUserTest, SparkContactsCountOnlyAfterTheLaunch) {
    U(0).m_GateBall_SparkUse = true;
    // Slot 1 becomes the ball being sparked. It touches the player's ball before the shot, so
    // contacts between the two are ignored from both sides while the state is READY.
    U(0).m_GateBall_SparkNum = 1;
    B(0).SetState(static_cast<int>(_BALL_STATE::READY));
    Touch(0, 1);
    Touch(1, 0);
    EXPECT_FALSE(U(0).m_GateBall_MoveNullity);
    EXPECT_FALSE(U(1).m_GateBall_MoveNullity);
    EXPECT_TRUE(U(0).m_GateBall_CollBallList.empty());

    B(0).SetState(static_cast<int>(_BALL_STATE::MOVE));
    B(0).m_Move_Pos = {2.0f, 0.035f, 0.0f};
    // The spark ball's own contact voids the player in turn as well as itself, although the
    // player's ball touched nothing.
    Touch(1, 2);  // the spark ball hits a third ball
    EXPECT_TRUE(U(0).m_GateBall_MoveNullity);
    EXPECT_TRUE(U(1).m_GateBall_MoveNullity);
    EXPECT_EQ(U(1).m_GateBall_CollBallList, (std::vector<int>{2}));
    Touch(3, 2);  // any other ball records its touch as usual
    EXPECT_EQ(U(3).m_GateBall_CollBallList, (std::vector<int>{2}));
}

TEST_F(BallUserTest, TheGoalPoleCountsOnceAfterGateThree) {
    GameObject* pole = GameObject::Create("Gate04");
    auto hit = [&](int slot) {
        Collision c;
        c.gameObject = pole;
        Rec(slot).OnCollisionEnter(c);
    };
    // The table is indexed from zero, so index 2 is gate 3 and index 3 the goal pole. The first
    // hit lacks gate 3 and must leave no mark.
    U(1).m_GateBall_ScoreTable = {1, 1, 0, 0};
    hit(1);
    EXPECT_FALSE(U(1).m_GateBall_GatePass[3]) << "gate 3 not scored";
    U(1).m_GateBall_ScoreTable = {1, 1, 1, 0};
    hit(1);
    EXPECT_TRUE(U(1).m_GateBall_GatePass[3]);
    EXPECT_TRUE(U(1).m_GateBall_MoveNullity);
    // A repeated hit must not add a second banner. Comparing the whole log also proves that the
    // early hit before gate 3 showed none.
    hit(1);
    EXPECT_EQ(g_Banners, (std::vector<std::string>{"EffectGateBall/Gate/Gate04 m_UserNum=1"}));
}

}  // namespace
