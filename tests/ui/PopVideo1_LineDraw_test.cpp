/*
 * Checks the guide lines drawn over the replay picture: their geometry, which of them show for
 * each line type, dragging their handles, the fading marks, and saving handle offsets. The line
 * type and the shot's side are set in global state before the popup opens. Pointer input then goes
 * through PointerTo, one frame per call, and the popup moves handles and lines in response. Handle
 * offsets are measured from the screen centre, which a test confirms first because Put and several
 * expected values rest on it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "PopVideo1Fixture.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/PopVideo1.h"

namespace ui_test {
namespace {

constexpr Vector3 kCentre{640.0f, 360.0f, 0.0f};  // the overlay centre on the 1280 x 720 screen

// The corners run lower left, upper left, upper right, lower right around the origin, the order in
// which the exit-point function gets them here.
std::array<Vector3, 4> Box(float halfWidth, float halfHeight) {
    return {Vector3{-halfWidth, -halfHeight, 0.0f}, Vector3{-halfWidth, halfHeight, 0.0f},
            Vector3{halfWidth, halfHeight, 0.0f}, Vector3{halfWidth, -halfHeight, 0.0f}};
}

// The nearer of the two edge crossings wins. From (0, 0) through (-2, 1), the x edge at -400 is
// reached after 200 such steps and the y edge at 300 only after 300, so the exit is (-400, 200).
TEST(PopVideo1ExitPoint, TheRayFromP1ThroughP2LeavesTheRectangleAtTheNearerEdge) {
    const struct {
        Vector3 p1, p2, exit;
    } cases[] = {
        {{100.0f, 0.0f, 0.0f}, {200.0f, 0.0f, 0.0f}, {400.0f, 0.0f, 0.0f}},
        {{200.0f, 0.0f, 0.0f}, {100.0f, 0.0f, 0.0f}, {-400.0f, 0.0f, 0.0f}},
        {{0.0f, 100.0f, 0.0f}, {0.0f, 200.0f, 0.0f}, {0.0f, 300.0f, 0.0f}},
        {{0.0f, -100.0f, 0.0f}, {0.0f, -200.0f, 0.0f}, {0.0f, -300.0f, 0.0f}},
        // Both edges are met: the y edge is nearer.
        {{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {300.0f, 300.0f, 0.0f}},
        {{0.0f, 0.0f, 0.0f}, {-2.0f, 1.0f, 0.0f}, {-400.0f, 200.0f, 0.0f}},
        // A y part of 0.001 or less never meets the y edges.
        {{0.0f, 0.0f, 0.0f}, {1000.0f, 1.0f, 0.0f}, {400.0f, 0.4f, 0.0f}},
        // No direction: p1 itself.
        {{50.0f, 60.0f, 0.0f}, {50.0f, 60.0f, 0.0f}, {50.0f, 60.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        const Vector3 e = PopVideo1::LineDraw_CheckBoxPos2(Box(400.0f, 300.0f), c.p1, c.p2);
        EXPECT_NEAR(e.x, c.exit.x, 1e-3f) << c.p2.x << "," << c.p2.y;
        EXPECT_NEAR(e.y, c.exit.y, 1e-3f) << c.p2.x << "," << c.p2.y;
    }
}

TEST(PopVideo1ExitPoint, TheRectTestIncludesItsEdges) {
    const Vector3 o{10.0f, 20.0f, 0.0f};
    EXPECT_TRUE(PopVideo1::LineDraw_CheckRectPos(o, {40.0f, -10.0f, 0.0f}, 30.0f, 30.0f));
    EXPECT_FALSE(PopVideo1::LineDraw_CheckRectPos(o, {40.5f, 20.0f, 0.0f}, 30.0f, 30.0f));
    EXPECT_FALSE(PopVideo1::LineDraw_CheckRectPos(o, {10.0f, 50.5f, 0.0f}, 30.0f, 30.0f));
}

// Opens the replay with a chosen line type and places, reads and drags its handles in screen
// coordinates.
class PopVideo1LineTest : public PopVideo1Test {
  protected:
    PopVideo1* OpenWith(int type, bool automatic = false) {
        // Written before the popup opens, because the type decides which lines and handles show at
        // the start.
        GolfDocment::gOption.m_VideoLine_Type = type;
        PopVideo1* pop = OpenReplay(automatic);
        // A fatal assertion cannot be used in a function that returns a value, so a failed opening
        // is reported here and null is handed on.
        EXPECT_NE(pop, nullptr);
        return pop;
    }
    static RectTransform* Rect(const Handle<GameObject>& object) {
        return object->GetComponent<RectTransform>();
    }
    // Screen positions, read and set after the widget's layout is brought up to date.
    static Vector3 At(const Handle<GameObject>& object) {
        static_cast<void>(Rect(object)->rect());
        return object->transform()->position();
    }
    // Takes an offset from the screen centre, the same form in which the options store handle
    // positions.
    static void Put(const Handle<GameObject>& object, Vector3 offset) {
        static_cast<void>(Rect(object)->rect());
        object->transform()->setPosition(kCentre + offset);
    }
    template <std::size_t N>
    static void ExpectAlpha(const std::array<Handle<Image>, N>& marks, float alpha,
                            const std::string& what) {
        // Red is checked too, so a mark may change its alpha but not lose its full red.
        for (const Handle<Image>& m : marks) {
            EXPECT_NEAR(m->color().a, alpha, 1e-4f) << what;
            EXPECT_EQ(m->color().r, 1.0f) << what;
        }
    }
    // Runs exactly one frame. Consecutive calls with the button held form a single drag, and a
    // call with it up ends that drag.
    void PointerTo(Vector3 at, bool held) {
        InputFeed::MouseMove({at.x, at.y});
        InputFeed::MouseButton(0, held);
        m_Harness->Step();
    }
};

TEST_F(PopVideo1LineTest, TheOverlayCentreAndTheOffsetOriginAreTheScreenCentre) {
    PopVideo1* pop = OpenWith(2);
    EXPECT_EQ(At(pop->m_View_Mesh[2]), kCentre);
    EXPECT_EQ(At(pop->m_LineDraw_Mesh[2]), kCentre);
    const auto& o = GolfDocment::gOption;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(At(pop->m_LineDraw_Control1[i]),
                  kCentre + Vector3(static_cast<float>(o.m_VideoCtrl_PosX1[i]),
                                    static_cast<float>(o.m_VideoCtrl_PosY1[i]), 0.0f));
        EXPECT_EQ(At(pop->m_LineDraw_Control2[i]),
                  kCentre + Vector3(static_cast<float>(o.m_VideoCtrl_PosX2[i]),
                                    static_cast<float>(o.m_VideoCtrl_PosY2[i]), 0.0f));
    }
}

// The line is drawn from edge to edge of the picture and not just between its two handles. With an
// 800 x 600 picture a horizontal line is 800 long and a vertical one 600. The order of the handles
// gives the turn, so swapping direction changes 0 to 180 degrees.
TEST_F(PopVideo1LineTest, ATriangleLineRunsAcrossThePictureTurnedToItsHandles) {
    PopVideo1* pop = OpenWith(2);
    // Fixes the picture size, which the expected lengths depend on.
    Rect(pop->m_View_Mesh[0])->setSizeDelta({800.0f, 600.0f});
    const struct {
        Vector3 p0, p1;
        float length;
        float rotation;  // degrees, 0..360
    } cases[] = {
        {{100.0f, 0.0f, 0.0f}, {200.0f, 0.0f, 0.0f}, 800.0f, 0.0f},
        {{-100.0f, 0.0f, 0.0f}, {-200.0f, 0.0f, 0.0f}, 800.0f, 180.0f},
        {{0.0f, 100.0f, 0.0f}, {0.0f, 200.0f, 0.0f}, 600.0f, 90.0f},
        {{0.0f, -100.0f, 0.0f}, {0.0f, -200.0f, 0.0f}, 600.0f, 270.0f},
    };
    for (const auto& c : cases) {
        Put(pop->m_LineDraw_Control1[0], c.p0);
        Put(pop->m_LineDraw_Control1[1], c.p1);
        // Called directly, so the result does not depend on pointer movement; true selects the
        // handles of m_LineDraw_Control1.
        pop->LineDraw_LineTriangle2(true);
        RectTransform* line = Rect(pop->m_LineDraw_Object1[0]);
        EXPECT_NEAR(line->sizeDelta().x, c.length, 1e-3f) << c.rotation;
        EXPECT_EQ(line->sizeDelta().y, 5.0f);
        const Vector3 middle = At(pop->m_LineDraw_Object1[0]);
        // The test lines all pass through the picture's centre, so a line spanning the whole
        // picture has its middle there.
        EXPECT_NEAR(middle.x, kCentre.x, 1e-3f) << c.rotation;
        EXPECT_NEAR(middle.y, kCentre.y, 1e-3f) << c.rotation;
        // Brings a negative angle into 0..360, so -90 counts as 270.
        EXPECT_NEAR(std::fmod(line->rotation() + 360.0f, 360.0f), c.rotation, 1e-3f);
    }
}

TEST_F(PopVideo1LineTest, TheBoxLinesRunThroughTheirHandlesAcrossTheCentre) {
    PopVideo1* pop = OpenWith(3);
    Put(pop->m_LineDraw_Control3[0], {-50.0f, 70.0f, 0.0f});
    Put(pop->m_LineDraw_Control3[1], {120.0f, -90.0f, 0.0f});
    pop->LineDraw_LineBox2();
    EXPECT_EQ(At(pop->m_LineDraw_Object2[0]), Vector3(640.0f, 430.0f, 0.0f));
    EXPECT_EQ(At(pop->m_LineDraw_Object2[1]), Vector3(640.0f, 270.0f, 0.0f));
    EXPECT_EQ(At(pop->m_LineDraw_Object2[2]), Vector3(590.0f, 360.0f, 0.0f));
    EXPECT_EQ(At(pop->m_LineDraw_Object2[3]), Vector3(760.0f, 360.0f, 0.0f));
}

// The three groups hold the handles for a right shot, for a left shot and for the box. An
// automatic replay hides the handles but keeps the lines, and a type outside 0..3 shows nothing.
TEST_F(PopVideo1LineTest, TheLineTypeDecidesWhatShowsAtTheStartAndByItsButton) {
    const struct {
        int type;
        bool right;
        bool automatic;
        std::array<bool, 3> groups;
        bool grid, triangle, box;
    } cases[] = {
        {0, true, false, {false, false, false}, false, false, false},
        {1, true, false, {false, false, false}, true, false, false},
        {2, true, false, {true, false, false}, false, true, false},
        {2, false, false, {false, true, false}, false, true, false},
        {2, true, true, {false, false, false}, false, true, false},
        {3, true, false, {false, false, true}, false, false, true},
        {3, true, true, {false, false, false}, false, false, true},
        {7, true, false, {false, false, false}, false, false, false},
    };
    const std::array<void (PopVideo1::*)(), 4> buttons = {
        &PopVideo1::ButClick_LineTypeNo, &PopVideo1::ButClick_LineTypeGrid,
        &PopVideo1::ButClick_LineTypeConcave, &PopVideo1::ButClick_LineTypeBox};
    for (const auto& c : cases) {
        GolfDocment::gShotData.m_Right = c.right;
        for (const bool byButton : {false, true}) {
            // Button presses are tried only on manual replays, and the table has no button for a
            // type above 3.
            if (byButton && (c.automatic || c.type > 3)) {
                continue;
            }
            // Opens on a different type, 3 wrapping to 0, so the expected state can only come from
            // the button.
            PopVideo1* pop = OpenWith(byButton ? (c.type + 1) % 4 : c.type, c.automatic);
            m_Harness->ClearSounds();
            if (byButton) {
                (pop->*buttons[static_cast<std::size_t>(c.type)])();
                // The choice must reach the option file at the press, without waiting for the
                // popup to close.
                EXPECT_EQ(Saved()->m_VideoLine_Type, c.type);
                EXPECT_EQ(m_Harness->PlayedClips().size(), 1u);
            }
            const std::string what = std::to_string(c.type) + (c.right ? " right" : " left") +
                                     (c.automatic ? " auto" : "") + (byButton ? " button" : "");
            for (std::size_t g = 0; g < 3; ++g) {
                EXPECT_EQ(pop->m_LineDraw_Mesh[g]->activeSelf(), c.groups[g]) << what << g;
            }
            EXPECT_EQ(pop->m_View_Mesh[1]->activeSelf(), c.grid) << what;
            EXPECT_FALSE(pop->m_View_Mesh[2]->activeSelf()) << what;
            for (const auto& line : pop->m_LineDraw_Object1) {
                EXPECT_EQ(line->activeSelf(), c.triangle) << what;
            }
            for (const auto& line : pop->m_LineDraw_Object2) {
                EXPECT_EQ(line->activeSelf(), c.box) << what;
            }
            // Unloads the popup so that the next pass opens a new one with its own type and side.
            SceneManager::UnloadScene(PopVideo1::kSceneName);
            m_Harness->Step();
        }
    }
}

// Selection is decided where the press begins. A press 31 px away misses the 30 px reach, and
// sliding onto the handle with the button still down does not pick it up; a new press is needed.
TEST_F(PopVideo1LineTest, APressBegunAwayFromEveryHandleSelectsNothingWhileHeld) {
    PopVideo1* pop = OpenWith(2);
    const Vector3 p0 = At(pop->m_LineDraw_Control1[0]);
    PointerTo(p0 + Vector3(31.0f, 0.0f, 0.0f), true);
    PointerTo(p0, true);
    PointerTo(p0 + Vector3(-40.0f, 20.0f, 0.0f), true);
    EXPECT_EQ(At(pop->m_LineDraw_Control1[0]), p0);
    EXPECT_FALSE(pop->m_LineDraw_SelMesh.exists());
    PointerTo(p0, false);
    PointerTo(p0 + Vector3(30.0f, -30.0f, 0.0f), true);  // 30 px in both: taken
    EXPECT_EQ(pop->m_LineDraw_SelMesh.get(), pop->m_LineDraw_Control1[0].get());
    // Holds the handle's position at the moment of selection, not the pointer's, which was 30 px
    // off on both axes.
    EXPECT_EQ(pop->m_LineDraw_SelPos, p0);
}

TEST_F(PopVideo1LineTest, AHandleMovesWithThePointerAndTheLinesFollowPastFivePixels) {
    for (const bool right : {true, false}) {
        GolfDocment::gShotData.m_Right = right;
        PopVideo1* pop = OpenWith(2);
        // A reference into the popup, so it must not be used after the scene is unloaded at the
        // end of the pass.
        const auto& handles = right ? pop->m_LineDraw_Control1 : pop->m_LineDraw_Control2;
        const Vector3 p0 = At(handles[0]);
        const Vector3 line = At(pop->m_LineDraw_Object1[0]);
        PointerTo(p0, true);
        // 4 px moves the handle at once but leaves the line alone, because the line is redrawn
        // only after more than 5 px.
        PointerTo(p0 + Vector3(0.0f, 4.0f, 0.0f), true);
        EXPECT_EQ(At(handles[0]), p0 + Vector3(0.0f, 4.0f, 0.0f)) << right;
        EXPECT_EQ(At(pop->m_LineDraw_Object1[0]), line) << right;
        ExpectAlpha(pop->m_LineDraw_Image1, 1.0f, "held");
        ExpectAlpha(pop->m_LineDraw_Image2, 1.0f, "held");
        PointerTo(p0 + Vector3(0.0f, 6.0f, 0.0f), true);
        EXPECT_NE(At(pop->m_LineDraw_Object1[0]), line) << right;
        // Lets go before unloading, so the next pass starts with the button up.
        PointerTo(p0 + Vector3(0.0f, 6.0f, 0.0f), false);
        SceneManager::UnloadScene(PopVideo1::kSceneName);
        m_Harness->Step();
    }
}

TEST_F(PopVideo1LineTest, BoxHandlesDragTheBoxLines) {
    PopVideo1* pop = OpenWith(3);
    const Vector3 h0 = At(pop->m_LineDraw_Control3[0]);
    PointerTo(h0, true);
    PointerTo(h0 + Vector3(-20.0f, 10.0f, 0.0f), true);
    EXPECT_EQ(At(pop->m_LineDraw_Object2[0]).y, h0.y + 10.0f);
    EXPECT_EQ(At(pop->m_LineDraw_Object2[2]).x, h0.x - 20.0f);
    ExpectAlpha(pop->m_LineDraw_Image3, 1.0f, "box held");
}

// The area reaches at least 368 px to the side and 270 px up from the centre, and 369 px to the
// side is outside. Leaving it ends the drag even with the button still held.
TEST_F(PopVideo1LineTest, LeavingTheAreaClearsTheMarksBackInTheyFadeAfterTwoSeconds) {
    PopVideo1* pop = OpenWith(2);
    const Vector3 p0 = At(pop->m_LineDraw_Control1[0]);
    PointerTo(p0, true);
    PointerTo(p0 + Vector3(10.0f, 0.0f, 0.0f), true);
    ASSERT_TRUE(pop->m_LineDraw_SelMesh.exists());
    PointerTo(kCentre + Vector3(369.0f, 0.0f, 0.0f), true);
    EXPECT_FALSE(pop->m_LineDraw_SelMesh.exists());
    EXPECT_FALSE(pop->m_LineDraw_Down);
    ExpectAlpha(pop->m_LineDraw_Image1, 0.0f, "out");
    // Alpha stays at 1 for 2 s and then falls to 0 over the next 2 s. Frame 10 is 2.5 s, so alpha
    // is 1 - 0.5 / 2 = 0.75; frame 16 is 4 s and gives 0.
    ExpectAlpha(pop->m_LineDraw_Image3, 0.0f, "out");
    // m_TimeMove 0.25 s: the k-th frame back inside has counted 0.25 k s.
    const struct {
        int frame;
        float alpha;
    } fade[] = {{1, 1.0f},  {7, 1.0f},    {8, 1.0f},  {10, 0.75f},
                {12, 0.5f}, {15, 0.125f}, {16, 0.0f}, {20, 0.0f}};
    // Counts on across the table and is not reset, since the fade runs from the first frame back
    // inside.
    int frame = 0;
    for (const auto& f : fade) {
        while (frame < f.frame) {
            PointerTo(kCentre + Vector3(368.0f, 270.0f, 0.0f), false);
            ++frame;
        }
        ExpectAlpha(pop->m_LineDraw_Image1, f.alpha, "frame " + std::to_string(f.frame));
        ExpectAlpha(pop->m_LineDraw_Image2, f.alpha, "frame " + std::to_string(f.frame));
    }
}

// Pressing and dragging where a hidden handle lies must neither move it nor light the marks.
TEST_F(PopVideo1LineTest, AnAutomaticReplayDrawsTheLinesWithoutHandlesOrMarks) {
    PopVideo1* pop = OpenWith(2, true);
    for (const auto& group : pop->m_LineDraw_Mesh) {
        EXPECT_FALSE(group->activeSelf());
    }
    EXPECT_TRUE(pop->m_LineDraw_Object1[0]->activeSelf());
    // A real length shows that the line was laid out and not merely switched on.
    EXPECT_GT(Rect(pop->m_LineDraw_Object1[0])->sizeDelta().x, 100.0f);
    const Vector3 p0 = At(pop->m_LineDraw_Control1[0]);
    PointerTo(p0, true);
    PointerTo(p0 + Vector3(20.0f, 0.0f, 0.0f), true);
    EXPECT_EQ(At(pop->m_LineDraw_Control1[0]), p0);
    ExpectAlpha(pop->m_LineDraw_Image1, 0.0f, "auto");
    ExpectAlpha(pop->m_LineDraw_Image3, 0.0f, "auto");
}

// Truncation differs from rounding down for negative offsets: -10.7 becomes -10 and not -11, and
// -0.9 becomes 0. The box handle is saved as well, although the triangle type is the one showing.
TEST_F(PopVideo1LineTest, OffsetsAreStoredFromTheCentreTruncatedTowardZero) {
    PopVideo1* pop = OpenWith(2);
    Put(pop->m_LineDraw_Control1[0], {10.7f, -10.7f, 0.0f});
    Put(pop->m_LineDraw_Control3[1], {-0.9f, 199.99f, 0.0f});
    pop->ButClick_Exit();
    const auto saved = Saved();
    EXPECT_EQ(saved->m_VideoCtrl_PosX1[0], 10);
    EXPECT_EQ(saved->m_VideoCtrl_PosY1[0], -10);
    EXPECT_EQ(saved->m_VideoCtrl_PosX3[1], 0);
    EXPECT_EQ(saved->m_VideoCtrl_PosY3[1], 199);
}

// Guards against drift: reading the offsets into screen positions and writing them back on closing
// must return the same whole numbers for all three handle sets, or handles would creep each time
// the popup is used.
TEST_F(PopVideo1LineTest, OpenAndCloseKeepEveryOffset) {
    const _GolfLib::GolfOption defaults;
    PopVideo1* pop = OpenWith(3);
    pop->ButClick_Exit();
    m_Harness->Step();
    const auto saved = Saved();
    EXPECT_EQ(saved->m_VideoCtrl_PosX1, defaults.m_VideoCtrl_PosX1);
    EXPECT_EQ(saved->m_VideoCtrl_PosY1, defaults.m_VideoCtrl_PosY1);
    EXPECT_EQ(saved->m_VideoCtrl_PosX2, defaults.m_VideoCtrl_PosX2);
    EXPECT_EQ(saved->m_VideoCtrl_PosY2, defaults.m_VideoCtrl_PosY2);
    EXPECT_EQ(saved->m_VideoCtrl_PosX3, defaults.m_VideoCtrl_PosX3);
    EXPECT_EQ(saved->m_VideoCtrl_PosY3, defaults.m_VideoCtrl_PosY3);
}

}  // namespace
}  // namespace ui_test
