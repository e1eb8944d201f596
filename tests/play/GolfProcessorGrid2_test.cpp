/*
 * Checks the putting grid: 20 rows by 6 columns of samples laid out from the ball along the
 * camera's heading, lines joining them, and markers that run downhill between them. The first
 * frame creates the lines and markers, so the fixture steps once before any test touches them.
 * After that RebuildAt readies the ball, raises m_Event_Grid and steps, and the tests read
 * m_GridData, the line ends and the GridWave2 values that came out. Showing and hiding is driven
 * separately, by the game mode at a rebuild, by key G and by request flags in GolfDocment::gPlay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GreenWorld.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/os/PlatformLog.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "play/GolfProcessorGrid2.h"
#include "play/GridWave2.h"

namespace {

using _GolfLib::_BALL_STATE;
using _GolfLib::_GAME_MODE;
using _GolfLib::_GOLF_AREA;
using _GolfLib::_GOLF_CLUB;
using green_test::BallAt;
using green_test::ExpectNear;

constexpr int kRows = GolfProcessorGrid2::kRows;
constexpr int kColumns = GolfProcessorGrid2::kColumns;

// Fixture whose accessors reach into groups that exist only after the first frame, so they must
// not be used before SetUp has finished.
class Grid2Test : public green_test::GreenWorld {
  protected:
    void SetUp() override {
        GreenWorld::SetUp();
        grid_ = Processor<GolfProcessorGrid2>("GolfGrid");
        ASSERT_NE(grid_, nullptr);
        h_.Step();  // the grid builds its lines and markers
    }

    // Readies the ball z metres from the cup on the line x = 0 and runs the rebuild.
    void RebuildAt(float x, float z, _GOLF_AREA area = _GOLF_AREA::GREEN,
                   _GOLF_CLUB club = _GOLF_CLUB::PUTTER) {
        Ready(x, z, area, club);
        // The flag is what asks for new samples; moving the ball or turning the camera without it
        // leaves the old grid in place.
        Ball().m_Event_Grid = true;
        h_.Step();
    }
    Transform* Group(const Handle<GameObject>& group) { return group.get()->transform(); }
    // Lengthwise groups are indexed by column and their children by segment, so child k runs from
    // row k to row k + 1. Crosswise groups are the reverse: indexed by row, with child k running
    // from column k to column k + 1.
    Transform* FrontLine(int column, int k) {
        return Group(grid_->m_LineFrontList[column])->GetChild(k);
    }
    Transform* FrontMarker(int column, int k) {
        return Group(grid_->m_WaveFrontList[column])->GetChild(k);
    }
    Transform* SideMarker(int row, int k) { return Group(grid_->m_WaveSideList[row])->GetChild(k); }
    GridWave2* Wave(Transform* marker) { return marker->gameObject()->GetComponent<GridWave2>(); }
    // Collects the markers that can be shown: 6 x 19 lengthwise and 20 x 5 crosswise, 214 in all.
    // The twentieth marker of each column is left out, as it has no row beyond it to run from and
    // stays hidden.
    std::vector<GridWave2*> AllWaves() {
        std::vector<GridWave2*> out;
        for (int c = 0; c < kColumns; ++c) {
            for (int k = 0; k < kRows - 1; ++k) {
                out.push_back(Wave(FrontMarker(c, k)));
            }
        }
        for (int r = 0; r < kRows; ++r) {
            for (int k = 0; k < kColumns - 1; ++k) {
                out.push_back(Wave(SideMarker(r, k)));
            }
        }
        return out;
    }
    // True when all four parents have the given state. A mix of shown and hidden parents fails
    // both Parents(true) and Parents(false), so either call also proves that the four switch
    // together.
    bool Parents(bool on) const {
        for (const auto* p :
             {&grid_->m_LineFront, &grid_->m_LineSide, &grid_->m_WaveFront, &grid_->m_WaveSide}) {
            if (p->get()->activeSelf() != on) {
                return false;
            }
        }
        return true;
    }

    GolfProcessorGrid2* grid_ = nullptr;
};

// Pads to two digits, so 7 becomes "07" and 20 stays "20".
std::string Two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

TEST_F(Grid2Test, CreationNamesEveryGroupLineAndMarker) {
    struct Kind {
        Transform* parent;
        int groups;
        int each;
        std::string child;
    };
    // Lengthwise groups hold 20 children although 20 rows have just 19 gaps; crosswise groups hold
    // exactly the 5 gaps between 6 columns. The lengthwise markers are the ones named WaveSide2.
    const std::vector<Kind> kinds = {
        {Group(grid_->m_LineFront), 6, 20, "Pos"},
        {Group(grid_->m_LineSide), 20, 5, "Pos"},
        {Group(grid_->m_WaveFront), 6, 20, "WaveSide2"},
        {Group(grid_->m_WaveSide), 20, 5, "WaveSide1"},
    };
    int markers = 0;
    for (const Kind& kind : kinds) {
        ASSERT_EQ(kind.parent->childCount(), kind.groups) << kind.parent->gameObject()->name();
        for (int g = 0; g < kind.groups; ++g) {
            Transform* group = kind.parent->GetChild(g);
            // Names count from one while child indices count from zero.
            EXPECT_EQ(group->gameObject()->name(), "List" + Two(g + 1));
            ASSERT_EQ(group->childCount(), kind.each);
            for (int k = 0; k < kind.each; ++k) {
                GameObject* item = group->GetChild(k)->gameObject();
                if (kind.child == "Pos") {
                    EXPECT_EQ(item->name(), "Pos" + Two(k + 1));
                    auto* line = item->GetComponent<LineRenderer>();
                    ASSERT_NE(line, nullptr);
                    EXPECT_EQ(line->positionCount(), 2);
                    EXPECT_TRUE(line->useWorldSpace());
                    EXPECT_FLOAT_EQ(line->startWidth(), 0.02f);
                    EXPECT_FLOAT_EQ(line->endWidth(), 0.02f);
                    // Red to green is the look at creation; the first rebuild replaces it with
                    // kLineColor at both ends.
                    EXPECT_EQ(line->startColor(), Color(1.0f, 0.0f, 0.0f, 1.0f));
                    EXPECT_EQ(line->endColor(), Color(0.0f, 1.0f, 0.0f, 1.0f));
                    auto material = line->material();
                    ASSERT_NE(material, nullptr);
                    EXPECT_EQ(material->shaderName(), GolfProcessorGrid2::kLineShader);
                    EXPECT_EQ(material->mainTexture(), grid_->m_LineTexture2D);
                } else {
                    EXPECT_EQ(item->name(), kind.child);
                    EXPECT_NE(item->GetComponent<GridWave2>(), nullptr);
                    ++markers;
                }
            }
        }
    }
    EXPECT_EQ(markers, 120 + 100);
    // Every line has its own material.
    EXPECT_NE(FrontLine(0, 0)->gameObject()->GetComponent<LineRenderer>()->material(),
              FrontLine(0, 1)->gameObject()->GetComponent<LineRenderer>()->material());
    ASSERT_NE(grid_->m_LineTexture2D, nullptr);
    // Creation leaves the grid hidden until a rebuild or a request shows it.
    EXPECT_FALSE(grid_->m_GridShow);
    EXPECT_TRUE(Parents(false));
}

// Lengthwise segments k < count and row groups r <= count are shown, the twentieth lengthwise
// line and marker never.
TEST_F(Grid2Test, RowsInUseFollowTheCupDistance) {
    struct Case {
        float distance;
        int count;
    };
    // The counts fit whole metres plus three, capped at 19: 2.4 m gives 2 + 3 = 5, 15.9 m gives 15
    // + 3 = 18, and both 16 m and 30 m give 19.
    for (const Case c :
         {Case{2.4f, 5}, Case{0.0f, 3}, Case{15.9f, 18}, Case{16.0f, 19}, Case{30.0f, 19}}) {
        RebuildAt(0.0f, -c.distance);
        ASSERT_EQ(grid_->m_GridLineCount, c.count) << c.distance;
        for (int col = 0; col < kColumns; ++col) {
            for (int k = 0; k < kRows; ++k) {
                const bool shown = k < c.count && k < kRows - 1;
                EXPECT_EQ(FrontLine(col, k)->gameObject()->activeSelf(), shown)
                    << c.distance << " line " << col << "/" << k;
                EXPECT_EQ(FrontMarker(col, k)->gameObject()->activeSelf(), shown)
                    << c.distance << " marker " << col << "/" << k;
            }
        }
        for (int r = 0; r < kRows; ++r) {
            // One more row than segments is shown, because the last segment needs a crosswise line
            // at its far end: a count of 5 uses segments 0 to 4 and rows 0 to 5.
            EXPECT_EQ(grid_->m_LineSideList[r].get()->activeSelf(), r <= c.count)
                << c.distance << " row " << r;
            EXPECT_EQ(grid_->m_WaveSideList[r].get()->activeSelf(), r <= c.count)
                << c.distance << " marker row " << r;
        }
    }
}

TEST_F(Grid2Test, SamplesLieOnTheSlopeAlongTheCameraHeading) {
    struct Case {
        float yaw;
        Vector3 forward;
        Vector3 right;
    };
    // A quarter turn to the right swaps the axes: rows then advance along +x and columns along -z.
    for (const Case c : {Case{0.0f, {0, 0, 1}, {1, 0, 0}}, Case{90.0f, {1, 0, 0}, {0, 0, -1}}}) {
        LookAlong(c.yaw);
        RebuildAt(1.0f, -8.0f);
        const Vector3 s = BallAt(1.0f, -8.0f);
        for (int g = 0; g < kRows; ++g) {
            for (int i = 0; i < kColumns; ++i) {
                // Rows are one metre apart starting at the ball, and columns are centred on it
                // from -2.5 to 2.5. For row 3, column 2 from (1, -8), yaw 0 gives x 0.5 and z -5,
                // while yaw 90 gives x 4 and z -7.5.
                const Vector3 q = s + c.forward * static_cast<float>(g) +
                                  c.right * (static_cast<float>(i) - 2.5f);
                const Vector3 p = grid_->m_GridData[g].m_Pos[i];
                // The height is taken from the terrain under each sample plus 0.048, not from the
                // ball, so the grid follows the slope.
                ExpectNear(p, {q.x, GreenFixture::Height(q.x, q.z) + 0.048f, q.z},
                           "yaw " + std::to_string(c.yaw) + " sample " + std::to_string(g) + "/" +
                               std::to_string(i),
                           2e-4f);
            }
        }
        // Lines join neighbouring samples, in the lines' own colour.
        const auto* line = FrontLine(2, 3)->gameObject()->GetComponent<LineRenderer>();
        // Segment 3 of column 2 joins rows 3 and 4; below, segment 4 of row 7 joins columns 4 and
        // 5.
        ExpectNear(line->GetPosition(0), grid_->m_GridData[3].m_Pos[2], "line start");
        ExpectNear(line->GetPosition(1), grid_->m_GridData[4].m_Pos[2], "line end");
        EXPECT_EQ(line->startColor(), GolfProcessorGrid2::kLineColor);
        EXPECT_EQ(line->endColor(), GolfProcessorGrid2::kLineColor);
        const auto* side = Group(grid_->m_LineSideList[7])
                               ->GetChild(4)
                               ->gameObject()
                               ->GetComponent<LineRenderer>();
        ExpectNear(side->GetPosition(0), grid_->m_GridData[7].m_Pos[4], "side start");
        ExpectNear(side->GetPosition(1), grid_->m_GridData[7].m_Pos[5], "side end");
        // Markers turn with the camera's heading, at 1.5 times their size.
        const Transform* marker = SideMarker(2, 1);
        EXPECT_NEAR(marker->localEulerAngles().y, c.yaw, 1e-3f);
        EXPECT_NEAR(marker->localEulerAngles().x, 0.0f, 1e-3f);
        ExpectNear(marker->localScale(), {1.5f, 1.5f, 1.5f}, "scale");
    }
}

TEST_F(Grid2Test, NoCameraPutsEverySampleUnderTheBall) {
    // Without a camera there is no heading, so the row and column offsets vanish and all samples
    // fall on the ball's spot instead of the rebuild failing.
    grid_->m_MainCam.reset();
    RebuildAt(2.0f, -6.0f);
    for (int g = 0; g < kRows; ++g) {
        for (int i = 0; i < kColumns; ++i) {
            ExpectNear(grid_->m_GridData[g].m_Pos[i], BallAt(2.0f, -6.0f), "sample", 2e-4f);
        }
    }
}

TEST_F(Grid2Test, SamplesOffTheTerrainKeepTheBallHeight) {
    // 40 m is the green's edge: rows beyond it find no ground.
    RebuildAt(0.0f, 35.0f);
    const Vector3 s = BallAt(0.0f, 35.0f);
    // Row 10 lies at z = 35 + 10 = 45, past the edge, and so falls back to the ball's height; row
    // 1 at z = 36 still finds ground and follows it.
    ExpectNear(grid_->m_GridData[10].m_Pos[0], {-2.5f, s.y, 45.0f}, "beyond the edge", 2e-4f);
    ExpectNear(grid_->m_GridData[1].m_Pos[0],
               {-2.5f, GreenFixture::Height(-2.5f, 36.0f) + 0.048f, 36.0f}, "on the green", 2e-4f);
}

TEST_F(Grid2Test, LengthwiseMarkersRunDownhillOnceInFiveSeconds) {
    RebuildAt(0.0f, -2.4f);
    ASSERT_TRUE(grid_->m_GridShow);
    for (int col = 0; col < kColumns; ++col) {
        // At 2.4 m just five segments are in use, but the loop covers all 19: hidden markers get
        // their ends and speed as well.
        for (int k = 0; k < kRows - 1; ++k) {
            const GridWave2* wave = Wave(FrontMarker(col, k));
            ExpectNear(wave->m_PosFrom, grid_->m_GridData[k + 1].m_Pos[col], "upper row");
            ExpectNear(wave->m_PosTo, grid_->m_GridData[k].m_Pos[col], "lower row");
            // m_Speed holds the height difference of the segment. The phase advances by four times
            // that per second, so 0.05 gives 0.2 a second and a full run takes five seconds.
            EXPECT_NEAR(wave->m_Speed, 0.05f, 1e-4f);
        }
    }
    // Crosswise segments rise 0.5 cm: too level to move, they rest at their higher end.
    for (int r = 0; r < kRows; ++r) {
        for (int k = 0; k < kColumns - 1; ++k) {
            const GridWave2* wave = Wave(SideMarker(r, k));
            EXPECT_NEAR(wave->m_Speed, 0.005f, 1e-4f);
            ExpectNear(wave->m_PosFrom, grid_->m_GridData[r].m_Pos[k + 1], "higher end");
        }
    }
    GridWave2* front = Wave(FrontMarker(1, 2));
    GridWave2* side = Wave(SideMarker(3, 2));
    // The phase has moved on since the rebuild, so it is set back to zero to time the run from a
    // known start.
    front->ReSet();
    h_.Step(150);  // 2.5 s: half a run
    EXPECT_NEAR(front->m_Timers, 0.5f, 2e-3f);
    ExpectNear(front->transform()->position(),
               Vector3::Lerp(front->m_PosFrom, front->m_PosTo, front->m_Timers), "half way");
    ExpectNear(side->transform()->position(), side->m_PosFrom, "crosswise rests");
}

TEST_F(Grid2Test, HandSetDropRunsInItsTimeAndLevelOnesRest) {
    struct Case {
        float drop;
        int frames;
        float phase;  // expected after `frames` frames
        bool moves;
    };
    // A 0.5 m drop runs in 0.5 s; 0.01 m and less rests at the upper end.
    for (const Case c :
         {Case{0.5f, 15, 0.5f, true}, Case{0.5f, 45, 0.5f, true}, Case{0.0101f, 60, 0.0404f, true},
          Case{0.01f, 60, 0.04f, false}, Case{0.0f, 60, 0.0f, false}}) {
        // The probe stands outside the grid's groups, so its ends and speed are the ones set by
        // hand here.
        GameObject* go = GameObject::Create("Probe");
        auto* wave = go->AddComponent<GridWave2>();
        wave->m_PosFrom = {0.0f, 1.0f, 0.0f};
        wave->m_PosTo = {0.0f, 1.0f - c.drop, 2.0f};
        wave->m_Speed = c.drop;
        h_.Step(c.frames);
        EXPECT_NEAR(wave->m_Timers, c.phase, 1e-3f) << c.drop;
        const Vector3 expect =
            c.moves ? Vector3::Lerp(wave->m_PosFrom, wave->m_PosTo, c.phase) : wave->m_PosFrom;
        ExpectNear(go->transform()->position(), expect, "drop " + std::to_string(c.drop), 2e-3f);
        wave->ReSet();
        // ReSet acts at once: phase and position are back at the start without another frame.
        EXPECT_EQ(wave->m_Timers, 0.0f);
        EXPECT_EQ(go->transform()->position(), wave->m_PosFrom);
        Object::Destroy(go);
    }
}

TEST_F(Grid2Test, EveryMarkerRestartsTogetherAtFiveSeconds) {
    // At 30 m all 19 segments are in use, so each collected marker is active and advances its
    // phase; a hidden one would keep the 0.7 set below.
    RebuildAt(0.0f, -30.0f);
    ASSERT_TRUE(grid_->m_GridShow);
    const float step = 1.0f / 60.0f;
    struct Case {
        float before;
        bool restarts;
    };
    // One frame adds about 0.0167 s: 4.98 reaches 4.9967 and goes on, while 4.99 reaches 5.0067
    // and triggers the restart.
    for (const Case c : {Case{4.98f, false}, Case{4.99f, true}}) {
        for (GridWave2* wave : AllWaves()) {
            wave->m_Timers = 0.7f;
        }
        grid_->m_WaveTimeCount = c.before;
        h_.Step();
        if (c.restarts) {
            EXPECT_EQ(grid_->m_WaveTimeCount, 0.0f);
        } else {
            EXPECT_NEAR(grid_->m_WaveTimeCount, c.before + step, 1e-5f);
        }
        for (GridWave2* wave : AllWaves()) {
            const float start = c.restarts ? 0.0f : 0.7f;
            // Markers advance after the common restart within the same frame, so a restarted phase
            // is one step past zero: about 0.0033 for a drop of 0.05.
            ASSERT_NEAR(wave->m_Timers, start + step * wave->m_Speed * 4.0f, 1e-5f) << c.before;
        }
    }
    grid_->Grid_Show(false);
    grid_->m_WaveTimeCount = 3.0f;
    h_.Step();
    // A hidden grid holds the shared clock at zero, so the five seconds start afresh when it is
    // shown again.
    EXPECT_EQ(grid_->m_WaveTimeCount, 0.0f);
}

TEST_F(Grid2Test, RebuildShowsOrHidesByGameMode) {
    struct Case {
        _GAME_MODE mode;
        _GOLF_AREA area;
        _GOLF_CLUB club;
        int lie1;
        int lie2;
        bool before;
        bool after;
    };
    const auto I = _GOLF_CLUB::IRON7;
    const auto P = _GOLF_CLUB::PUTTER;
    const auto G = _GOLF_AREA::GREEN;
    const auto F = _GOLF_AREA::FAIR;
    // Where a mode decides, the starting state is the opposite of the expected one, so the rebuild
    // has to change it. Stroke play shows the grid on green or apron, or with the putter anywhere.
    // Putting practice ignores area and club and needs a nonzero lie type in either option. The
    // court rows appear with both starting states because that mode leaves the grid as it was.
    const std::vector<Case> cases = {
        {_GAME_MODE::GAME_STROKE, G, I, 0, 0, false, true},
        {_GAME_MODE::GAME_STROKE, _GOLF_AREA::APRON, I, 0, 0, false, true},
        {_GAME_MODE::GAME_STROKE, F, P, 0, 0, false, true},
        {_GAME_MODE::GAME_STROKE, F, I, 0, 0, true, false},
        {_GAME_MODE::GAME_STROKE, _GOLF_AREA::ROUGH, I, 0, 0, true, false},
        {_GAME_MODE::STROKE_PUTTING, G, P, 0, 0, false, true},
        {_GAME_MODE::STROKE_APPROACH, F, I, 0, 0, true, false},
        {_GAME_MODE::GAME_LONG, G, P, 0, 0, true, false},
        {_GAME_MODE::PUTTING_PRACTICE, G, P, 0, 0, true, false},
        {_GAME_MODE::PUTTING_PRACTICE, F, I, 1, 0, false, true},
        {_GAME_MODE::PUTTING_PRACTICE, F, I, 0, 2, false, true},
        {_GAME_MODE::MINI_PUTSHORT, F, I, 0, 0, false, true},
        {_GAME_MODE::MINI_PUTLONG, F, I, 0, 0, false, true},
        {_GAME_MODE::MINI_BOAT1, G, P, 0, 0, false, false},
        {_GAME_MODE::GATEBALL_COURT1, G, P, 0, 0, false, false},
        {_GAME_MODE::GATEBALL_COURT1, G, P, 0, 0, true, true},
    };
    for (const Case& c : cases) {
        GolfDocment::gPlay.m_GameMode = c.mode;
        GolfDocment::gOption.m_PuttingPractice_LieType1 = c.lie1;
        GolfDocment::gOption.m_PuttingPractice_LieType2 = c.lie2;
        grid_->Grid_Show(c.before);
        RebuildAt(0.0f, -5.0f, c.area, c.club);
        // The request is used up in modes that hide the grid too, so it cannot fire again on a
        // later frame.
        EXPECT_FALSE(Ball().m_Event_Grid);
        EXPECT_EQ(grid_->m_GridShow, c.after)
            << static_cast<int>(c.mode) << " area " << static_cast<int>(c.area);
        EXPECT_TRUE(Parents(c.after));
    }
}

TEST_F(Grid2Test, RequestsToggleShowAndHide) {
    // Fairway with an iron makes the rebuild hide the grid, giving the toggles below a known
    // start.
    RebuildAt(0.0f, -5.0f, _GOLF_AREA::FAIR, _GOLF_CLUB::IRON7);
    ASSERT_FALSE(grid_->m_GridShow);
    h_.PressKey(KeyCode::G);
    EXPECT_TRUE(grid_->m_GridShow);
    EXPECT_TRUE(Parents(true));
    h_.Step();
    EXPECT_TRUE(grid_->m_GridShow) << "held over";
    h_.PressKey(KeyCode::G);
    EXPECT_FALSE(grid_->m_GridShow);

    auto& play = GolfDocment::gPlay;
    // This flag toggles like the key, and is cleared in the frame that handles it so that one
    // request gives one toggle.
    play.m_Grid_Event = true;
    h_.Step();
    EXPECT_FALSE(play.m_Grid_Event);
    EXPECT_TRUE(grid_->m_GridShow);
    play.m_Grid_Event = true;
    h_.Step();
    EXPECT_FALSE(grid_->m_GridShow);

    // Unlike the toggle, this request carries the wanted state, so repeating the same value must
    // change nothing.
    for (const bool show : {true, true, false, false}) {
        play.m_GridEx_Event = true;
        play.m_GridEx_Show = show;
        h_.Step();
        EXPECT_FALSE(play.m_GridEx_Event);
        EXPECT_EQ(grid_->m_GridShow, show);
        EXPECT_TRUE(Parents(show));
    }
}

TEST_F(Grid2Test, MovingBallHidesItAndGShowsItForOneFrame) {
    RebuildAt(0.0f, -5.0f);
    ASSERT_TRUE(grid_->m_GridShow);
    SetState(_BALL_STATE::MOVE);
    h_.Step();
    EXPECT_FALSE(grid_->m_GridShow);
    EXPECT_TRUE(Parents(false));
    // While the ball moves, each frame hides the grid before the key is looked at, so the key
    // shows it for that frame and the next frame hides it again.
    h_.HoldKey(KeyCode::G);
    h_.Step();
    EXPECT_TRUE(grid_->m_GridShow);
    h_.ReleaseKey(KeyCode::G);
    h_.Step();
    EXPECT_FALSE(grid_->m_GridShow);
    // The toggle shows the grid last built.
    SetState(_BALL_STATE::READY);
    // The camera turns but no rebuild is requested, so the samples must stay where the earlier
    // heading put them.
    LookAlong(90.0f);
    const Vector3 before = grid_->m_GridData[5].m_Pos[0];
    h_.PressKey(KeyCode::G);
    EXPECT_TRUE(grid_->m_GridShow);
    EXPECT_EQ(grid_->m_GridData[5].m_Pos[0], before);
}

TEST_F(Grid2Test, OutsidePlayHiddenAndWithoutHoleOrPlayerRequestsWait) {
    RebuildAt(0.0f, -5.0f);
    ASSERT_TRUE(grid_->m_GridShow);
    GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::SELECT;
    h_.Step();
    EXPECT_FALSE(grid_->m_GridShow);
    EXPECT_TRUE(Parents(false));
    // Going back to PLAY does not bring the grid back by itself; the loop below starts with it
    // hidden.
    GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::PLAY;

    auto& play = GolfDocment::gPlay;
    for (const int missing : {0, 1}) {
        if (missing == 0) {
            GolfDocment::gCourse.Hole_SetSelect(5);
        } else {
            GolfDocment::gUser.UserPlay_SetSlot(-1);
        }
        // All three requests are raised together, so the frame after the hole or player returns
        // has to work through them in a fixed order.
        Ball().m_Event_Grid = true;
        play.m_Grid_Event = true;
        play.m_GridEx_Event = true;
        play.m_GridEx_Show = false;
        h_.PressKey(KeyCode::G);
        // Several frames pass to show that the requests are held, neither used up nor dropped,
        // while there is nothing to work on.
        h_.Step(3);
        EXPECT_TRUE(Ball().m_Event_Grid);
        EXPECT_TRUE(play.m_Grid_Event);
        EXPECT_TRUE(play.m_GridEx_Event);
        EXPECT_FALSE(grid_->m_GridShow);
        // Both selections are restored whichever was taken away, since the requests are handled
        // only when hole and player are both there.
        GolfDocment::gCourse.Hole_SetSelect(0);
        GolfDocment::gUser.UserPlay_SetSlot(0);
        h_.Step();
        // Rebuilt and shown, toggled off, then hidden by the club dialog's request.
        EXPECT_FALSE(Ball().m_Event_Grid);
        EXPECT_FALSE(play.m_Grid_Event);
        EXPECT_FALSE(play.m_GridEx_Event);
        EXPECT_FALSE(grid_->m_GridShow);
    }
}

class Grid2NoTemplatesTest : public green_test::GreenWorld {
  protected:
    // This happens in the constructor because GoogleTest runs it before SetUp, so the marker paths
    // are already without templates when the scene is set up.
    Grid2NoTemplatesTest() {
        registerContent_ = false;
        Resources::UnregisterTemplate(GolfProcessorGrid2::kWaveFrontTemplate);
        Resources::UnregisterTemplate(GolfProcessorGrid2::kWaveSideTemplate);
    }
};

TEST_F(Grid2NoTemplatesTest, MissingMarkerTemplatesLeaveTheGroupsEmpty) {
    // The log tail is emptied first so that the count below covers just the lines written from
    // here on.
    PlatformLog::ClearTail();
    auto* grid = Processor<GolfProcessorGrid2>("GolfGrid");
    h_.Step();
    // The groups themselves are still created; a missing template costs only the markers inside
    // them.
    for (const auto& group : grid->m_WaveFrontList) {
        EXPECT_EQ(group.get()->transform()->childCount(), 0);
    }
    for (const auto& group : grid->m_WaveSideList) {
        EXPECT_EQ(group.get()->transform()->childCount(), 0);
    }
    const std::vector<std::string> tail = PlatformLog::Tail();
    for (const std::string_view path :
         {GolfProcessorGrid2::kWaveFrontTemplate, GolfProcessorGrid2::kWaveSideTemplate}) {
        // One line per path is expected, not one per marker, although 120 lengthwise and 100
        // crosswise markers would have used the templates.
        EXPECT_EQ(std::count_if(tail.begin(), tail.end(),
                                [&](const std::string& line) {
                                    return line.find(path) != std::string::npos;
                                }),
                  1)
            << path;
    }
    // The same steps as a normal rebuild, done by hand: place the ball, set READY, raise the
    // event, run a frame. The grid must show with its lines even though there are no markers to
    // place.
    Ball().SetReady(static_cast<int>(_GOLF_AREA::GREEN), BallAt(0.0f, -5.0f));
    Ball().SetState(static_cast<int>(_BALL_STATE::READY));
    Ball().m_Event_Grid = true;
    h_.Step();
    EXPECT_TRUE(grid->m_GridShow);
}

}  // namespace
