/*
 * Readies a player for a shot and checks the ball height, club, aim, camera and voice that result.
 * A test lays the ground first, because ball and camera heights are probed from it, then fills in
 * the hole, options and ball, and calls Ready last. SetReady takes the hole and the user as
 * pointers but reads the options and writes the camera values through the shared document, so
 * results are looked up in both places. The last test drives the camera placement on its own,
 * without a hole or a player.
 */
#include "play/GolfFunction_UserReady.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TerrainWorld.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfTee.h"
#include "model/GolfUser.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "play/GolfAreaCode.h"
#include "play/GolfFunction_Camera.h"
#include "services/SoundManager.h"
#include "support/Harness.h"

namespace {

using _GolfFunction::GolfFunction_Camera;
using _GolfFunction::GolfFunction_UserReady;
using _GolfLib::_GAME_MODE;
using _GolfLib::_GOLF_AREA;
using _GolfLib::_GOLF_CLUB;
using _GolfLib::GolfBall;
using _GolfLib::GolfDocment;
using _GolfLib::GolfHole;
using _GolfLib::GolfUser;

// The ball stores its club as a plain int, so the enum is cast for setting and for comparing.
constexpr int Club(_GOLF_CLUB c) {
    return static_cast<int>(c);
}

// Each axis is held to tol by itself, so the distance between two accepted points can be slightly
// more than tol.
void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

// A camera registered as the main play camera, looking along +z from the origin.
Camera* MainCamera() {
    // Call this before Ready. Both the camera and its object are entered in the document, and the
    // returned pointer lets a test read the final pose from the transform.
    GameObject* go = GameObject::Create("GolfMainCamera");
    Camera* camera = go->AddComponent<Camera>();
    GolfDocment::gObjectMgr.m_CamMain = camera;
    GolfDocment::gObjectMgr.m_CamObject = go;
    return camera;
}

Vector3 LookPoint(const Camera* camera, const Vector3& through) {
    // The point on the camera's forward ray at the ground distance of `through`.
    const Transform* t = camera->transform();
    const Vector3 f = t->forward();
    // The forward vector has length 1, but its share along the ground is hypot(f.x, f.z). Dividing
    // the ground distance by that share gives the length to travel along the ray: for a level view
    // from 3.2 m away it is 3.2, for a tilted one it is more. The camera must not look straight up
    // or down, as the share would then be 0.
    const float ground = std::hypot(through.x - t->position().x, through.z - t->position().z);
    const float along = ground / std::hypot(f.x, f.z);
    return t->position() + f * along;
}

// The hole and the user belong to the test, while options and camera live in the shared document.
// When a test calls Ready more than once, ball and user keep what the earlier call left unless the
// test sets it again.
class UserReadyTest : public ::testing::Test {
  protected:
    Harness h_;
    GolfFunction_UserReady ready_;
    GolfHole hole_;
    GolfUser user_{0};

    GolfBall& Ball() { return user_.GetBallData(); }
    // Shot, move and stop data get the same point and area, so the result does not depend on which
    // of them the code starts from.
    void PlaceBall(const Vector3& p, int area = static_cast<int>(_GOLF_AREA::FAIR)) {
        Ball().Shot_SetData(area, p, 0.0f);
        Ball().Move_SetData(area, p, 0.0f);
        Ball().Stop_SetData(area, p, 0.0f);
    }
    void Ready(_GAME_MODE mode, bool choice = false) {
        // The mode goes into the document as well as into the call, so code that reads either one
        // sees the same value.
        GolfDocment::gPlay.m_GameMode = mode;
        ready_.SetReady(mode, &hole_, &user_, choice);
    }
};

TEST_F(UserReadyTest, GateBallCourtFlatGroundPutterGateOneAndCamera) {
    terrain_test::Surface("Court", 0.0f, {"GATEBALL_GREEN"}, "LAND", 30.0f);
    Camera* camera = MainCamera();
    hole_.GateBall_SetGatePos(0, {-8.0f, 0.0f, 3.5f});
    user_.Tee_Pos = {-8.0f, 0.035f, 8.0f};
    PlaceBall({-8.0f, 0.035f, 8.0f});
    // Starts with another club, so the putter found later must have been chosen by SetReady.
    Ball().SetClub(Club(_GOLF_CLUB::DRIVER));
    Ready(_GAME_MODE::GATEBALL_COURT1);

    // The ball lies 0.035 above the ground at 0, while the terrain point keeps the ground height
    // itself.
    ExpectNear(Ball().m_Shot_Pos, {-8.0f, 0.035f, 8.0f}, "shot");
    ExpectNear(Ball().m_Move_Pos, {-8.0f, 0.035f, 8.0f}, "move");
    ExpectNear(Ball().m_Terrain_Pos, {-8.0f, 0.0f, 8.0f}, "terrain");
    EXPECT_EQ(Ball().GetClub(), Club(_GOLF_CLUB::PUTTER));
    EXPECT_FLOAT_EQ(Ball().m_ClubDist, 50.0f);
    ExpectNear(Ball().m_Taget_Pos, {-8.0f, 0.0f, 3.5f}, "target");
    ExpectNear(Ball().m_Taget_Dir, {0.0f, 0.0f, -1.0f}, "dir");
    // The ball stands on the tee position, so this counts as a tee shot, yet in gateball the tee
    // mesh stays hidden.
    EXPECT_TRUE(user_.TeeShot_Pos);
    EXPECT_FALSE(user_.TeeMesh_Show);
    EXPECT_TRUE(Ball().m_Event_Grid);
    // The gate is towards -z, so "behind" is +z: 8 + 3.2 = 11.2. The height is the ball's 0.035
    // plus 1.1, and the look point has the same height, which makes the view level.
    ExpectNear(camera->transform()->position(), {-8.0f, 1.135f, 11.2f}, "camera");
    ExpectNear(LookPoint(camera, Ball().m_Shot_Pos), {-8.0f, 1.135f, 8.0f}, "look");
    EXPECT_FLOAT_EQ(GolfDocment::gObjectMgr.m_Cam_Height1, 1.1f);
    // Height1 is the set height and Height2 the resulting height over the ball: 1.135 - 0.035 =
    // 1.1.
    EXPECT_NEAR(GolfDocment::gObjectMgr.m_Cam_Height2, 1.1f, 1e-5f);
    ExpectNear(GolfDocment::gObjectMgr.m_Cam_IntroPos, {-8.0f, 1.135f, 11.2f}, "intro pos");
    ExpectNear(GolfDocment::gObjectMgr.m_Cam_IntroLook, {-8.0f, 1.135f, 8.0f}, "intro look");
}

TEST_F(UserReadyTest, GateBallCourtTargetByScoreTable) {
    terrain_test::Surface("Court", 0.0f, {"GATEBALL_GREEN"}, "LAND", 30.0f);
    const Vector3 gates[4] = {
        {-8.0f, 0.0f, 3.5f}, {8.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 5.5f}, {0.0f, 0.0f, 0.0f}};
    for (int n = 0; n < 4; ++n) {
        hole_.GateBall_SetGatePos(n, gates[n]);
    }
    struct Case {
        std::array<int, 4> score;
        int gate;
    };
    // The target is the gate after the furthest one scored, even if an earlier one was missed: {0,
    // 1, 0, 0} aims at index 2 and {0, 0, 1, 0} at index 3.
    for (const Case& c : {Case{{0, 0, 0, 0}, 0}, Case{{1, 0, 0, 0}, 1}, Case{{1, 1, 0, 0}, 2},
                          Case{{0, 1, 0, 0}, 2}, Case{{1, 1, 1, 0}, 3}, Case{{0, 0, 1, 0}, 3}}) {
        user_.m_GateBall_ScoreTable = c.score;
        PlaceBall({-8.0f, 0.035f, 8.0f});
        Ready(_GAME_MODE::GATEBALL_COURT2);
        ExpectNear(Ball().m_Taget_Pos, gates[c.gate], "gate " + std::to_string(c.gate));
    }
}

TEST_F(UserReadyTest, GateBallPracticeStartsByUnitFromTheCupTowardsWhiteTee) {
    terrain_test::Surface("Court", 0.0f, {"GATEBALL_GREEN"}, "LAND", 40.0f);
    hole_.m_HoleCup_Average = {0.0f, 0.0f, 0.0f};
    hole_.ShotPos_SetPosition(static_cast<int>(_GolfLib::_GOLF_TEE::WHITE), {0.0f, 0.0f, -20.0f});
    // A second tee off to the side: a start taken towards it would show up in x, which has to stay
    // 0.
    hole_.ShotPos_SetPosition(static_cast<int>(_GolfLib::_GOLF_TEE::RED), {20.0f, 0.0f, 0.0f});
    GolfDocment::gOption.m_PuttingPractice_Distance = 30.0f;
    struct Case {
        int unit;
        float metres;
    };
    // The option of 30 is read in the chosen unit: 30 x 0.3048 = 9.144 for unit 2, 30 x 0.9144 =
    // 27.432 for unit 1, and 30 m for unit 0. Any other unit tried here gives a fixed 10 m. As
    // 27.432 and 30 go beyond the tee at 20, the tee gives the direction and not a limit.
    for (const Case& c :
         {Case{2, 9.144f}, Case{1, 27.432f}, Case{0, 30.0f}, Case{3, 10.0f}, Case{-1, 10.0f}}) {
        GolfDocment::gOption.m_DistUnit = c.unit;
        // Put away from the line between cup and tee, so the start checked below cannot be left
        // over from this placement.
        PlaceBall({5.0f, 0.0f, 5.0f});
        Ready(_GAME_MODE::GATEBALL_PRACTICE1);
        ExpectNear(Ball().m_Shot_Pos, {0.0f, 0.035f, -c.metres}, "unit " + std::to_string(c.unit),
                   1e-3f);
        EXPECT_EQ(Ball().GetClub(), Club(_GOLF_CLUB::PUTTER));
        EXPECT_EQ(user_.HoleShot_Score, 0);
    }
}

TEST_F(UserReadyTest, GateBallCameraHeightFromTheHigherOfGroundAndBall) {
    // The ball rests on a raised plate; the ground 3.2 m behind it lies 0.5 m lower.
    terrain_test::Surface("Low", -0.5f, {"GATEBALL_GREEN"}, "LAND", 30.0f);
    terrain_test::Surface("Plate", 0.0f, {"GATEBALL_GREEN"}, "LAND", 0.5f);
    Camera* camera = MainCamera();
    hole_.GateBall_SetGatePos(0, {0.0f, 0.0f, 5.0f});
    PlaceBall({0.0f, 0.035f, 0.0f});
    Ready(_GAME_MODE::GATEBALL_COURT1);
    // The plate reaches 0.5 m, so the point 3.2 m behind is over the low ground. Measured from
    // there the camera would be at -0.5 + 1.1 = 0.6; the ball is higher, and 0.035 + 1.1 = 1.135
    // is used.
    ExpectNear(camera->transform()->position(), {0.0f, 1.135f, -3.2f}, "camera");
    EXPECT_NEAR(GolfDocment::gObjectMgr.m_Cam_Height2, 1.1f, 1e-5f);
}

TEST_F(UserReadyTest, StrokeClubByDistanceAndLie) {
    terrain_test::Surface("Fairway", 0.0f, {"FAIR"}, "LAND", 600.0f);
    hole_.m_HoleCup_Average = {0.0f, 0.0f, 0.0f};
    struct Case {
        const char* name;
        float dist;
        bool choice;
        int start;
        int club;
        float carry;
    };
    const int none = Club(_GOLF_CLUB::NO);
    // A distance between two carries takes the longer club: 150 lies between 145 and 155, so
    // IRON5. At 400 m the choice stops at WOOD3, since this is not a tee shot. At exactly 145 no
    // club is picked and the old club and carry stay. By hand the club is kept as well, but its
    // carry is looked up.
    for (const Case& c : {
             Case{"between IRON5 and IRON6", 150.0f, false, none, Club(_GOLF_CLUB::IRON5), 155.0f},
             Case{"off the tee, far: WOOD3", 400.0f, false, none, Club(_GOLF_CLUB::WOOD3), 200.0f},
             Case{"exact IRON6 carry keeps the club", 145.0f, false, Club(_GOLF_CLUB::IRON9),
                  Club(_GOLF_CLUB::IRON9), 7.0f},
             Case{"at WEDGE_S carry", 70.0f, false, none, Club(_GOLF_CLUB::WEDGE_S), 70.0f},
             Case{"by hand", 150.0f, true, Club(_GOLF_CLUB::IRON8), Club(_GOLF_CLUB::IRON8),
                  125.0f},
         }) {
        // The tee is moved far from the ball, so none of these shots counts as a tee shot and the
        // driver is not offered.
        user_.Tee_Pos = {1000.0f, 0.0f, 0.0f};
        PlaceBall({0.0f, 0.0f, -c.dist});
        Ball().SetClub(c.start);
        // A carry that no row expects from a club, so finding 7 again shows that nothing was
        // written.
        Ball().m_ClubDist = 7.0f;
        Ready(_GAME_MODE::GAME_STROKE, c.choice);
        EXPECT_EQ(Ball().GetClub(), c.club) << c.name;
        EXPECT_FLOAT_EQ(Ball().m_ClubDist, c.carry) << c.name;
        EXPECT_FALSE(user_.TeeShot_Pos) << c.name;
        EXPECT_NEAR(Ball().m_Shot_Pos.y, 0.048f, 1e-4f) << c.name;
    }
}

TEST_F(UserReadyTest, StrokeTeeDriverGreenPutterAndGuideLine) {
    terrain_test::Surface("Fairway", 0.0f, {"FAIR"}, "LAND", 600.0f);
    // Raised by a millimetre so that it is the highest surface near the cup; farther out the
    // fairway answers alone.
    terrain_test::Surface("Green", 0.001f, {"GREEN"}, "LAND", 10.0f);
    hole_.m_HoleCup_Average = {0.0f, 0.0f, 0.0f};
    const int white = static_cast<int>(_GolfLib::_GOLF_TEE::WHITE);
    hole_.m_ShotPos_TargetM[white] = {50.0f, 0.0f, -170.0f};

    // On the tee of a 400 m hole.
    user_.Tee_Pos = {0.0f, 0.0f, -400.0f};
    PlaceBall({0.0f, 0.0f, -400.0f});
    Ready(_GAME_MODE::GAME_STROKE);
    EXPECT_EQ(Ball().GetClub(), Club(_GOLF_CLUB::DRIVER));
    EXPECT_TRUE(user_.TeeShot_Pos);
    EXPECT_TRUE(user_.TeeMesh_Show);
    // On the tee the ball lies 0.108 above the ground, against 0.048 elsewhere on the course.
    EXPECT_NEAR(Ball().m_Shot_Pos.y, 0.108f, 1e-4f);
    EXPECT_FALSE(Ball().m_Taget_Hole);
    // From the ball at (0, -400) to the target at (50, -170) is (50, 230). The aim point is set
    // 230 m along that direction, a little short of the target, which is about 235.4 m away.
    const Vector3 toTarget = Vector3{50.0f, 0.0f, 230.0f}.normalized();
    ExpectNear(Ball().m_Taget_Dir, toTarget, "tee aim");
    ExpectNear(Ball().m_Taget_Pos, Vector3{0.0f, 0.108f, -400.0f} + toTarget * 230.0f, "tee pos",
               1e-2f);

    // On the green 6 m from the cup: putter straight at the cup.
    PlaceBall({0.0f, 0.0f, -6.0f}, static_cast<int>(_GOLF_AREA::GREEN));
    Ready(_GAME_MODE::GAME_STROKE);
    EXPECT_EQ(Ball().GetClub(), Club(_GOLF_CLUB::PUTTER));
    // The flag marks an aim straight at the cup; it is false for the aims by tee target and by
    // guide line.
    EXPECT_TRUE(Ball().m_Taget_Hole);
    EXPECT_NEAR(Ball().m_Taget_Dist, 6.0f, 1e-4f);
    ExpectNear(Ball().m_Taget_Pos, {0.0f, 0.0f, 0.0f}, "cup");

    // Off the tee, 250 m out: the guide-line crossing nearest the cup at the WOOD3 carry (the
    // first segment's crossings lie outside it).
    hole_.m_GuideLine_PosList = {{0.0f, 0.0f, -400.0f}, {0.0f, 0.0f, -100.0f}, {80.0f, 0.0f, 0.0f}};
    // With a carry of 200 the first segment's line is crossed at z = -450 and -50, both beyond its
    // ends at -400 and -100. The second segment is crossed at about (37.2, -53.5), which becomes
    // the aim.
    PlaceBall({0.0f, 0.0f, -250.0f});
    Ready(_GAME_MODE::GAME_STROKE);
    ASSERT_EQ(Ball().GetClub(), Club(_GOLF_CLUB::WOOD3));
    EXPECT_FALSE(Ball().m_Taget_Hole);
    const Vector3 dir = Ball().m_Taget_Dir;
    const Vector3 aim = Ball().m_Shot_Pos + dir * 200.0f;
    ExpectNear(Ball().m_Taget_Pos, aim, "guide aim", 1e-3f);
    // The crossing lies on the second segment (from (0, -100) to (80, 0)), 200 m away.
    EXPECT_NEAR(aim.z - (-100.0f), (aim.x - 0.0f) * 100.0f / 80.0f, 1e-2f);
    // The line through the second segment also meets the 200 m circle at x of about -183, outside
    // the segment; the sign tells the two apart.
    EXPECT_GT(aim.x, 0.0f);
    EXPECT_NEAR(Ball().m_Taget_Dist, 200.0f, 1e-4f);

    // No crossing: the cup.
    hole_.m_GuideLine_PosList = {{500.0f, 0.0f, 500.0f}, {510.0f, 0.0f, 500.0f}};
    // The ball is still at z = -250 and the guide line is over 900 m away, so the 200 m circle
    // does not reach it.
    Ready(_GAME_MODE::GAME_STROKE);
    ExpectNear(Ball().m_Taget_Pos, {0.0f, 0.0f, 0.0f}, "no crossing");
    ExpectNear(Ball().m_Taget_Dir, {0.0f, 0.0f, 1.0f}, "no crossing dir");
}

TEST_F(UserReadyTest, StrokeCamerasDriverAndPutter) {
    terrain_test::Surface("Fairway", 0.0f, {"FAIR"}, "LAND", 600.0f);
    terrain_test::Surface("Green", 0.001f, {"GREEN"}, "LAND", 10.0f);
    Camera* camera = MainCamera();
    hole_.m_HoleCup_Average = {0.0f, 0.0f, 0.0f};
    PlaceBall({0.0f, 0.0f, -150.0f});
    Ready(_GAME_MODE::GAME_STROKE);
    // The ball has been lifted to 0.048, so the camera is at 0.048 + 1.5 = 1.548, and 3.5 m behind
    // -150.
    ExpectNear(camera->transform()->position(), {0.0f, 1.548f, -153.5f}, "driver camera");
    EXPECT_FLOAT_EQ(GolfDocment::gObjectMgr.m_Cam_Height1, 1.5f);

    PlaceBall({0.0f, 0.0f, -6.0f}, static_cast<int>(_GOLF_AREA::GREEN));
    // Cleared first, so a zero afterwards shows that the putter camera does not write the intro
    // position, as the gateball one does.
    GolfDocment::gObjectMgr.m_Cam_IntroPos = {};
    Ready(_GAME_MODE::GAME_STROKE);
    // Read after Ready, because SetReady changes the height of the ball and the camera is placed
    // relative to the result.
    const Vector3 p = Ball().m_Shot_Pos;
    ExpectNear(camera->transform()->position(), p + Vector3{0.0f, 3.0f, -4.0f}, "putter camera");
    // The view drops by 4 x sin 23°, about 1.563, on its way to the ball, so it passes about 1.437
    // above it.
    const float lift = 3.0f - 4.0f * std::sin(23.0f * 3.14159265f / 180.0f);
    ExpectNear(LookPoint(camera, p), p + Vector3{0.0f, lift, 0.0f}, "putter look", 1e-3f);
    EXPECT_FLOAT_EQ(GolfDocment::gObjectMgr.m_Cam_Height1, 3.0f);
    EXPECT_NEAR(GolfDocment::gObjectMgr.m_Cam_Height2, 3.0f, 1e-5f);
    ExpectNear(GolfDocment::gObjectMgr.m_Cam_IntroPos, {}, "intro untouched");
}

TEST_F(UserReadyTest, PuttingPracticeRandomStartIncludesBothEnds) {
    terrain_test::Surface("Green", 0.0f, {"GREEN"}, "LAND", 40.0f);
    hole_.ShotPos_SetPosition(static_cast<int>(_GolfLib::_GOLF_TEE::WHITE), {0.0f, 0.0f, -30.0f});
    GolfDocment::gOption.m_PuttingPractice_DistanceRandom = true;
    GolfDocment::gOption.m_DistUnit = 2;
    for (const float feet : {16.0f, 59.0f}) {
        // Scripts the next random draw: 0 gives the lowest start and 1e9, far beyond the range,
        // has to come out as the highest. That makes z about -4.877 for 16 feet and -17.983 for
        // 59.
        h_.ScriptRandom({feet == 16.0f ? 0.0 : 1e9});
        Ready(_GAME_MODE::PUTTING_PRACTICE);
        EXPECT_NEAR(Ball().m_Shot_Pos.z, -feet * 0.3048f, 1e-3f) << feet;
    }
    // In metres the range has its own upper end, 19, instead of a conversion of the 59 feet.
    GolfDocment::gOption.m_DistUnit = 0;
    h_.ScriptRandom({1e9});
    Ready(_GAME_MODE::PUTTING_PRACTICE);
    EXPECT_NEAR(Ball().m_Shot_Pos.z, -19.0f, 1e-3f);
}

TEST_F(UserReadyTest, MiniGamesTiltTheTerrainAndStartByTheShotCount) {
    terrain_test::Surface("Green", 0.0f, {"GREEN"}, "LAND", 40.0f);
    hole_.ShotPos_SetPosition(static_cast<int>(_GolfLib::_GOLF_TEE::WHITE), {0.0f, 0.0f, -30.0f});
    GameObject* terrain = GameObject::Create("Terrain");
    GolfDocment::gObjectMgr.m_TerrainObject1 = terrain;
    _GolfLib::GolfOption& option = GolfDocment::gOption;
    // Each entry gets values that give away its index. Two shots share an entry, so the index is
    // the count divided by 2: 7 gives entry 3, with tilt 3 and distance 1 + 3 = 4, and 25 would
    // give 12 but stays at 9. The pair becomes a rotation about x and a negated one about z.
    for (int k = 0; k < 10; ++k) {
        option.m_MiniGame_PutHoleIn_TerrainAng[k] = {static_cast<float>(k), 0.5f};
        option.m_MiniGame_PutHoleIn_HoleDist[k] = 1.0f + static_cast<float>(k);
        option.m_MiniGame_PutLong_TerrainAng[k] = {0.25f, static_cast<float>(k)};
        option.m_MiniGame_PutLong_HoleDist[k] = 11.0f + static_cast<float>(k);
    }
    struct Case {
        _GAME_MODE mode;
        int count;
        Vector3 euler;
        float dist;
    };
    // Shot counts past the tables' end keep the last entry.
    for (const Case& c : {Case{_GAME_MODE::MINI_PUTSHORT, 0, {0.0f, 0.0f, -0.5f}, 1.0f},
                          Case{_GAME_MODE::MINI_PUTSHORT, 7, {3.0f, 0.0f, -0.5f}, 4.0f},
                          Case{_GAME_MODE::MINI_PUTSHORT, 25, {9.0f, 0.0f, -0.5f}, 10.0f},
                          Case{_GAME_MODE::MINI_PUTLONG, 19, {0.25f, 0.0f, -9.0f}, 20.0f}}) {
        user_.m_MiniGame_ScoreCount = c.count;
        user_.m_MiniGame_ResultShow = true;
        // Turned back before each case, so a tilt left by the case before cannot pass for a new
        // one. The green is a separate object, so the probed ground stays flat.
        terrain->transform()->setLocalRotation(Quaternion::identity());
        Ready(c.mode);
        const std::string name =
            std::to_string(static_cast<int>(c.mode)) + "/" + std::to_string(c.count);
        const Quaternion expected = Quaternion::Euler(c.euler);
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1;
        // fabs accepts both.
        EXPECT_NEAR(std::fabs(Quaternion::Dot(terrain->transform()->localRotation(), expected)),
                    1.0f, 1e-5f)
            << name;
        EXPECT_NEAR(Ball().m_Shot_Pos.z, -c.dist, 1e-3f) << name;
        EXPECT_FALSE(user_.m_MiniGame_ResultShow) << name;
        EXPECT_TRUE(user_.TeeShot_Pos) << name;
    }
}

TEST_F(UserReadyTest, EveryReadyUpResetsTheSensorAndTheTurnStep) {
    for (const _GAME_MODE mode : {_GAME_MODE::NO, _GAME_MODE::MINI_BOAT1, _GAME_MODE::GAME_STROKE,
                                  _GAME_MODE::GATEBALL_COURT1}) {
        // Both values are set to the opposite of what is expected, and again for each mode, so a
        // mode that skips the reset fails. NO and MINI_BOAT1 are among them to show that the reset
        // does not depend on a playable mode.
        GolfDocment::m_SenData.m_Senser_ReSet = false;
        GolfDocment::m_SenData.m_Cam_KeyRotSize = 5.0f;
        Ready(mode);
        EXPECT_TRUE(GolfDocment::m_SenData.m_Senser_ReSet) << static_cast<int>(mode);
        EXPECT_EQ(GolfDocment::m_SenData.m_Cam_KeyRotSize, 0.0f) << static_cast<int>(mode);
    }
    GolfDocment::m_SenData.m_Senser_ReSet = false;
    // Without a hole or a user there is nothing to ready, but the sensor is reset all the same, so
    // that step must not wait for the two pointers.
    ready_.SetReady(_GAME_MODE::GAME_STROKE, nullptr, nullptr, false);
    EXPECT_TRUE(GolfDocment::m_SenData.m_Senser_ReSet);
}

TEST_F(UserReadyTest, StrokeReadyUpSpeaksTheClubUnlessLoading) {
    SoundManager* sound = SoundManager::CreateService();
    ASSERT_NE(sound, nullptr);
    // The swing and putter clips have different names, so the recorded name shows which voice was
    // chosen.
    sound->m_Voice_Swing[0] = AudioClip::Create("SwingVoice", 0.5f);
    sound->m_Voice_Putter[0] = AudioClip::Create("PutterVoice", 0.5f);
    PlaceBall({0.0f, 0.0f, -150.0f});
    // A sound can be started as Play or as OneShot; both are gathered, and other audio events are
    // ignored.
    const auto plays = [&] {
        std::vector<std::string> names;
        for (const AudioEvent& e : h_.Sounds()) {
            if (e.kind == AudioEventKind::Play || e.kind == AudioEventKind::OneShot) {
                names.push_back(e.clipName);
            }
        }
        return names;
    };
    h_.ClearSounds();
    Ready(_GAME_MODE::GAME_STROKE, true);
    EXPECT_EQ(plays(), std::vector<std::string>{"SwingVoice"});
    h_.ClearSounds();
    GolfDocment::gPlay.m_Course_LoadBackImage = true;
    Ready(_GAME_MODE::GAME_STROKE, true);
    EXPECT_TRUE(plays().empty());
    // The flag is lowered again before the gateball check. Otherwise the silence there could come
    // from the loading flag and not from the mode.
    GolfDocment::gPlay.m_Course_LoadBackImage = false;
    h_.ClearSounds();
    Ready(_GAME_MODE::GATEBALL_COURT1);
    EXPECT_TRUE(plays().empty());
}

TEST(GolfFunctionCameraTest, ReadyBehindTheBallSeenFromTheHole) {
    Harness h;
    terrain_test::Surface("Flat", 0.0f, {"FAIR"}, "LAND", 20.0f);
    Transform* camera = GameObject::Create("Cam")->transform();
    GolfFunction_Camera::Ready(camera, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f});
    // The hole is towards +z, so the camera goes 3.4 m the other way and 1.5 above the ground.
    // Looking at a point 1 above the ball gives a drop of 0.5 over 3.4.
    ExpectNear(camera->position(), {0.0f, 1.5f, -3.4f}, "behind");
    ExpectNear(camera->forward(), Vector3{0.0f, -0.5f, 3.4f}.normalized(), "looks at ball + 1");

    // Ball on the hole point: the probe is made under the ball itself.
    GolfFunction_Camera::Ready(camera, {2.0f, 0.0f, 2.0f}, {2.0f, 0.0f, 2.0f});
    // Ball and hole coincide, so there is no direction to step back along, and the camera ends 1.5
    // straight above the ball.
    ExpectNear(camera->position(), {2.0f, 1.5f, 2.0f}, "under the ball");

    // No ground: unchanged.
    camera->setPosition({7.0f, 7.0f, 7.0f});
    // The surface ends at 20, so a ball at 100 has no ground to measure from, and position and
    // rotation must both stay as they were. The last call passes no camera at all and has to
    // return without using it.
    const Quaternion before = camera->rotation();
    GolfFunction_Camera::Ready(camera, {100.0f, 0.0f, 100.0f}, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(camera->position(), (Vector3{7.0f, 7.0f, 7.0f}));
    EXPECT_EQ(camera->rotation(), before);
    GolfFunction_Camera::Ready(nullptr, {}, {});
}

}  // namespace
