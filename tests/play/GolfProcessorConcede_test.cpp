/*
 * Checks the concede ring, a square mesh laid over the green around the cup, along with the grid
 * and flag that share its hole. A test sets the mode, view and distance in GolfDocment and raises
 * m_ConcedeEvent, one Step lets the processor rebuild or hide the ring, and the mesh's vertices
 * and revision show what happened. ConcedeTest does this directly in a prepared green world.
 * GreenLoaderTest goes through the real hole loader instead, so there the event comes from loading
 * and the objects have to survive a scene change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "GreenWorld.h"
#include "fixtures/FixtureScenes.h"
#include "platform/engine/Object.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "play/GamePlay_Base.h"
#include "play/GolfFunction_UserReady.h"
#include "play/GolfProcessorConcede.h"
#include "play/GolfProcessorFlagStick.h"
#include "play/GolfProcessorGrid2.h"
#include "support/TestFolder.h"

namespace {

using _GolfLib::_BALL_STATE;
using _GolfLib::_GAME_MODE;
using green_test::ExpectNear;
namespace fs = std::filesystem;

// ExpectRing's factor 0.2 and centre index 5 fit only 11 vertices a side: ten steps of 0.2 * half
// run from -half to half with index 5 on the cup. A change of kSide has to change them too.
constexpr int kSide = GolfProcessorConcede::kSide;

// Every vertex of a ring of half-width `half` m around the fixture's cup: flat within 0.25 m
// of the cup, else 5 cm over the slope.
void ExpectRing(const Mesh& mesh, float half, const std::string& what) {
    // Fatal, because the loops below index kSide * kSide vertices. It leaves only this helper; the
    // calling test goes on.
    ASSERT_EQ(mesh.vertexCount(), kSide * kSide) << what;
    const float step = 0.2f * half;
    for (int i = 0; i < kSide; ++i) {
        for (int j = 0; j < kSide; ++j) {
            const float ox = step * static_cast<float>(i - 5);
            const float oz = step * static_cast<float>(j - 5);
            // With half = 1 the step is 0.2 m, so the cup vertex and its four direct neighbours
            // are flat while the diagonal ones, 0.283 m away, follow the slope. With half = 1.5
            // only the cup vertex is flat.
            const bool flat = std::hypot(ox, oz) < 0.25f;
            // Heights are relative to the cup. The green rises 5 cm per metre along z and 0.5 cm
            // along x, so the far corner of a 1.5 m ring lies at 0.05 + 0.075 + 0.0075 = 0.1325.
            const float y = flat ? 0.05f : 0.05f + 0.05f * oz + 0.005f * ox;
            ExpectNear(mesh.vertices()[static_cast<std::size_t>(i * kSide + j)], {ox, y, oz},
                       what + " vertex " + std::to_string(i) + "," + std::to_string(j));
        }
    }
}

class ConcedeTest : public green_test::GreenWorld {
  protected:
    // The base class has to build the world first, since the processor is looked up in it.
    void SetUp() override {
        GreenWorld::SetUp();
        concede_ = Processor<GolfProcessorConcede>("GolfConcede");
        ASSERT_NE(concede_, nullptr);
    }
    // m_Mesh is the GameObject that gets shown and hidden; the geometry itself is reached through
    // m_MeshFilter.
    GameObject* Ring() { return concede_->m_Mesh.get(); }
    Mesh& RingMesh() { return *concede_->m_MeshFilter.get()->mesh(); }

    GolfProcessorConcede* concede_ = nullptr;
};

// Looks at the mesh before any event has been raised: the full topology is there from the start
// and the ring is hidden.
TEST_F(ConcedeTest, RingMeshComesWithItsGridTrianglesAndUvs) {
    const Mesh& mesh = RingMesh();
    ASSERT_EQ(mesh.vertexCount(), kSide * kSide);
    // Ten by ten cells with two triangles each, 200 in all.
    EXPECT_EQ(mesh.triangleCount(), 2 * (kSide - 1) * (kSide - 1));
    // Fatal, so that the last UV can be indexed below.
    ASSERT_EQ(mesh.uv().size(), static_cast<std::size_t>(kSide * kSide));
    // i * 11 + j: i along x, j along z.
    EXPECT_LT(mesh.vertices()[0].x, mesh.vertices()[kSide].x);
    EXPECT_LT(mesh.vertices()[0].z, mesh.vertices()[1].z);
    EXPECT_EQ(mesh.uv()[kSide * kSide - 1], Vector2(1.0f, 1.0f));
    // The winding of the first triangle stands for the mesh: the cross product of its edges must
    // point up.
    const auto t = mesh.triangles();
    const Vector3 n = Vector3::Cross(mesh.vertices()[t[1]] - mesh.vertices()[t[0]],
                                     mesh.vertices()[t[2]] - mesh.vertices()[t[0]]);
    EXPECT_GT(n.y, 0.0f) << "faces up";
    EXPECT_FALSE(Ring()->activeSelf());
}

TEST_F(ConcedeTest, RebuildDrapesTheRingOverTheGreenAtTheCup) {
    struct Case {
        int dist;  // cm
        float half;
    };
    // 125 cm puts the neighbours of the cup exactly 0.25 m away: they follow the slope.
    for (const Case c : {Case{150, 1.5f}, Case{125, 1.25f}, Case{100, 1.0f}, Case{200, 2.0f}}) {
        // The option is in centimetres and becomes the half-width in metres, 150 giving 1.5. The
        // sizes go down and up again on the same mesh, so each rebuild has to replace every vertex
        // of the one before.
        GolfDocment::gOption.m_ConcedeDist = c.dist;
        GolfDocment::gPlay.m_ConcedeEvent = true;
        h_.Step();
        // The processor lowers the event in the frame that rebuilds, so one request gives one
        // rebuild.
        EXPECT_FALSE(GolfDocment::gPlay.m_ConcedeEvent);
        EXPECT_TRUE(Ring()->activeSelf());
        ExpectNear(Ring()->transform()->position(), hole_->m_HoleCup_Average, "at the cup");
        ExpectRing(RingMesh(), c.half, std::to_string(c.dist) + " cm");
    }
}

// Each row changes what could hide the ring: a distance of zero, a mode outside the three stroke
// ones, or a view other than PLAY.
TEST_F(ConcedeTest, ShownOnlyInTheStrokeModesWithADistance) {
    struct Case {
        _GAME_MODE mode;
        int dist;
        _GolfLib::_VIEW_MODE view;
        bool shown;
    };
    const auto P = _GolfLib::_VIEW_MODE::PLAY;
    for (const Case c :
         {Case{_GAME_MODE::GAME_STROKE, 150, P, true},
          Case{_GAME_MODE::STROKE_PUTTING, 100, P, true},
          Case{_GAME_MODE::STROKE_APPROACH, 200, P, true},
          Case{_GAME_MODE::GAME_STROKE, 0, P, false}, Case{_GAME_MODE::GAME_LONG, 150, P, false},
          Case{_GAME_MODE::PUTTING_PRACTICE, 150, P, false},
          Case{_GAME_MODE::MINI_PUTSHORT, 150, P, false},
          Case{_GAME_MODE::GATEBALL_COURT1, 150, P, false},
          Case{_GAME_MODE::GAME_STROKE, 150, _GolfLib::_VIEW_MODE::SELECT, false}}) {
        GolfDocment::gPlay.m_GameMode = c.mode;
        GolfDocment::gOption.m_ConcedeDist = c.dist;
        GolfDocment::gPlay.m_ViewMode = c.view;
        // Raised anew for each row, since a shown ring has used up the previous event.
        GolfDocment::gPlay.m_ConcedeEvent = true;
        // Read before the Step, so that the comparison below tells a rebuild from a mere change of
        // visibility.
        const auto revision = RingMesh().revision();
        h_.Step();
        EXPECT_EQ(Ring()->activeSelf(), c.shown) << static_cast<int>(c.mode) << " " << c.dist;
        // A hidden ring leaves the loader's event for later.
        EXPECT_EQ(GolfDocment::gPlay.m_ConcedeEvent, !c.shown);
        EXPECT_EQ(RingMesh().revision() != revision, c.shown);
    }
}

TEST_F(ConcedeTest, WithoutAHoleTheEventIsLoweredAndTheShapeKept) {
    GolfDocment::gPlay.m_ConcedeEvent = true;
    h_.Step();
    // A copy, not a reference, so a later write to the mesh can't change what it is compared with.
    const std::vector<Vector3> shape = RingMesh().vertices();
    // With this index no hole is selected. The event must still be lowered, unlike for a hidden
    // ring, and the new distance must not reshape the mesh.
    GolfDocment::gCourse.Hole_SetSelect(4);
    GolfDocment::gOption.m_ConcedeDist = 200;
    GolfDocment::gPlay.m_ConcedeEvent = true;
    h_.Step();
    EXPECT_FALSE(GolfDocment::gPlay.m_ConcedeEvent);
    EXPECT_EQ(RingMesh().vertices(), shape);
}

// The whole path: the fixture green loaded as a stroke hole by the hole loader, with the
// persistent root's play components.
class GreenLoaderTest : public ::testing::Test {
  protected:
    // Content and fixture scenes are registered before anything loads them. The root is marked to
    // outlive scene changes because Load switches scenes, and the component pointers cached at the
    // end must stay valid afterwards.
    void SetUp() override {
        RegisterAllContent();
        RegisterFixtureScenes();
        fs::create_directories(play_ / "Loading");
        GolfDocment::m_Directory_CousePlay = play_.string();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GreenFixture::AddCourse();
        GameObject* root = GameObject::Create("MainProcessor");
        Object::DontDestroyOnLoad(root);
        BuildPlayProcessors(root->transform());
        GolfDocment::gUser.UserData_GetSlot(0)->Enable_SetPlay(true);
        GolfDocment::gUser.UserPlay_SetSlot(0);
        concede_ =
            GameObject::Find("MainProcessor/GolfConcede")->GetComponent<GolfProcessorConcede>();
        grid_ = GameObject::Find("MainProcessor/GolfGrid")->GetComponent<GolfProcessorGrid2>();
        flag_ =
            GameObject::Find("MainProcessor/GolfFlagStick")->GetComponent<GolfProcessorFlagStick>();
    }

    // LoadScene gets only a scene name, so view, mode, course and hole have to be in GolfDocment
    // before the call.
    void Load(_GAME_MODE mode, int course, int hole) {
        GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::PLAY;
        GolfDocment::gPlay.m_GameMode = mode;
        GolfDocment::gCourse.Course_SetSelect(course);
        GolfDocment::gCourse.Hole_SetSelect(hole);
        ASSERT_TRUE(h_.LoadScene("PopLoading"));
        // Bounds the wait: at half a simulated second per pass, 2000 passes are at most 1000 s.
        for (int guard = 0; guard < 2000; ++guard) {
            // As long as the loading popup is up, the flag has to stay hidden in every frame.
            if (GolfDocment::gViewDlg.m_Pop_Loading) {
                h_.Step(1, 0.5f);
                EXPECT_FALSE(flag_->m_Mesh_Object.get()->activeSelf()) << "loading";
                continue;
            }
            // Looked up again on each pass, since the object may not exist yet. The state is
            // tested before stepping, so no further frame runs once the hole is seen as loaded.
            GameObject* go = GameObject::Find("GamePlay_Base");
            GamePlay_Base* loader = go != nullptr ? go->GetComponent<GamePlay_Base>() : nullptr;
            if (loader != nullptr && loader->m_LoadState == GamePlay_Base::kLoadedState) {
                break;
            }
            h_.Step(1, 0.5f);
        }
    }
    // Readies slot 0 at the WHITE tee through the ready-up; the ball is READY, as the mode's
    // scene would make it.
    void ReadyUp(_GAME_MODE mode) {
        // Needs a hole from Load. It takes no Step itself, so a test can still pick a club before
        // the processors first see the readied ball.
        _GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
        _GolfLib::GolfUser& user = *GolfDocment::gUser.UserData_GetSlot(0);
        const Vector3 tee = hole->ShotPos_GetPosition(_GolfLib::_GOLF_TEE::WHITE);
        user.Tee_Pos = tee;
        user.GetBallData().SetReady(0, tee);
        _GolfFunction::GolfFunction_UserReady().SetReady(mode, hole, &user, false);
        user.GetBallData().SetState(static_cast<int>(_BALL_STATE::READY));
    }
    Mesh& RingMesh() { return *concede_->m_MeshFilter.get()->mesh(); }
    GameObject* Ring() { return concede_->m_Mesh.get(); }

    using GolfDocment = _GolfLib::GolfDocment;
    Harness h_;
    TestFolder play_{"green_loader"};
    GolfProcessorConcede* concede_ = nullptr;
    GolfProcessorGrid2* grid_ = nullptr;
    GolfProcessorFlagStick* flag_ = nullptr;
};

TEST_F(GreenLoaderTest, StrokeHoleGetsOneRingRebuildAtTheCup) {
    GolfDocment::gOption.m_ConcedeDist = 150;
    // Lets the processors run a frame before the revision is read, so that only the load counts in
    // the comparison with created + 1.
    h_.Step();
    const auto created = RingMesh().revision();
    Load(_GAME_MODE::GAME_STROKE, GreenFixture::kCourse, 0);
    const _GolfLib::GolfHole& hole = *GolfDocment::gCourse.CourseData_GetSelectHole();
    ExpectNear(hole.m_HoleCup_Average, GreenFixture::kCup, "cup read from the green", 1e-3f);
    EXPECT_EQ(hole.m_Hole_Par, GreenFixture::kPar);
    EXPECT_FALSE(GolfDocment::gPlay.m_ConcedeEvent);
    // Exactly one more revision: a ring rebuilt on every frame of the load would raise it further.
    EXPECT_EQ(RingMesh().revision(), created + 1);
    ExpectNear(Ring()->transform()->position(), hole.m_HoleCup_Average, "ring at the cup");
    ExpectRing(RingMesh(), 1.5f, "loaded");
    EXPECT_TRUE(Ring()->activeSelf());

    struct Case {
        _GAME_MODE mode;
        int dist;
        bool shown;
    };
    // Mode and distance switch the ring at once, never reshaping it.
    for (const Case c :
         {Case{_GAME_MODE::STROKE_PUTTING, 150, true}, Case{_GAME_MODE::STROKE_APPROACH, 150, true},
          Case{_GAME_MODE::GAME_STROKE, 0, false}, Case{_GAME_MODE::GAME_STROKE, 200, true},
          Case{_GAME_MODE::GATEBALL_COURT1, 150, false},
          Case{_GAME_MODE::GAME_STROKE, 100, true}}) {
        GolfDocment::gPlay.m_GameMode = c.mode;
        GolfDocment::gOption.m_ConcedeDist = c.dist;
        // No event is raised in these rows, so only visibility may change. The last row asks for
        // 100 cm, yet the ring keeps the half-width of 1.5 m it was loaded with.
        h_.Step(3);
        EXPECT_EQ(Ring()->activeSelf(), c.shown) << static_cast<int>(c.mode) << " " << c.dist;
    }
    EXPECT_EQ(RingMesh().revision(), created + 1);
    ExpectRing(RingMesh(), 1.5f, "after the switches");
}

TEST_F(GreenLoaderTest, StrokeReadyUpBuildsTheGridAndPutsTheFlagInTheCup) {
    Load(_GAME_MODE::GAME_STROKE, GreenFixture::kCourse, 0);
    ReadyUp(_GAME_MODE::GAME_STROKE);
    // The club is set before the Step because the grid is expected to show for the putter.
    GolfDocment::gUser.UserData_GetSlot(0)->GetBallData().SetClub(
        static_cast<int>(_GolfLib::_GOLF_CLUB::PUTTER));
    h_.Step();
    EXPECT_FALSE(GolfDocment::gUser.UserData_GetSlot(0)->GetBallData().m_Event_Grid);
    EXPECT_TRUE(grid_->m_GridShow) << "the putter in hand";
    EXPECT_EQ(grid_->m_GridLineCount, 19);
    const _GolfLib::GolfHole& hole = *GolfDocment::gCourse.CourseData_GetSelectHole();
    GameObject* stick = flag_->m_Mesh_Object.get();
    EXPECT_TRUE(stick->activeSelf());
    // The flag stands at m_HoleCup_Pos, while the ring is centred on m_HoleCup_Average.
    ExpectNear(stick->transform()->position(), hole.m_HoleCup_Pos, "flag in the cup", 1e-3f);
}

TEST_F(GreenLoaderTest, RealCourtReadyUpLeavesTheGridHiddenUntilG) {
    GolfDocment::gUser.UserData_GetSlot(1)->Enable_SetPlay(true);
    // A distance that would show the ring on a stroke hole, so it is the court mode that keeps it
    // hidden here.
    GolfDocment::gOption.m_ConcedeDist = 150;
    Load(_GAME_MODE::GATEBALL_COURT1, 5100, 0);
    ReadyUp(_GAME_MODE::GATEBALL_COURT1);
    h_.Step();
    // The grid event has been handled although the grid stays hidden; the G key then only has to
    // show it.
    EXPECT_FALSE(GolfDocment::gUser.UserData_GetSlot(0)->GetBallData().m_Event_Grid);
    EXPECT_FALSE(grid_->m_GridShow);
    EXPECT_FALSE(Ring()->activeSelf());
    EXPECT_FALSE(flag_->m_Mesh_Object.get()->activeSelf());
    EXPECT_FALSE(flag_->m_ChanceMesh.get()->activeSelf());
    h_.PressKey(KeyCode::G);
    EXPECT_TRUE(grid_->m_GridShow);
    // Asks for the whole parent chain to be active, not just the line object's own flag.
    EXPECT_TRUE(grid_->m_LineFront.get()->activeInHierarchy());
}

}  // namespace
