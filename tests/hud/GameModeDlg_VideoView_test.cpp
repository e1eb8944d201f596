/*
 * Moves a simulated pointer or changes global game state, steps the harness, and checks the camera
 * panel's mirror flags, image scale and visibility. The panel takes its conditions from
 * GolfDocment, so most tests change those globals instead of the panel itself. A swipe writes the
 * flags in gOption and saves them; the image takes its scale from the flags in a later frame in
 * which the panel is shown. Table cases run SetUp again to get back to a fresh, shown panel.
 */
#include "hud/GameModeDlg_VideoView.h"

#include <gtest/gtest.h>

#include "VideoPanelFixture.h"

namespace hud_test {
namespace {

// Inside the box checked in the first test: 200 lies between 100 and 420, 400 between 300 and 540.
// Only the press has to begin inside; the diagonal swipe below ends at y 600, outside the box, and
// still flips.
constexpr Vector2 kInside{200.0f, 400.0f};

TEST_F(VideoPanelTest, ThePanelTakesTheCornersTheCameraAndTheChosenDevice) {
    EXPECT_EQ(m_View->m_ViewImageBox[0], Vector3(100.0f, 300.0f, 0.0f));
    EXPECT_EQ(m_View->m_ViewImageBox[2], Vector3(420.0f, 540.0f, 0.0f));
    WebCamTexture* camera = GolfDocment::gWebVideo.m_WebCamTexture.get();
    EXPECT_EQ(m_View->m_ViewImage->texture(), camera->texture());
    EXPECT_TRUE(m_Harness->IsShown("GAMEPLAY_GATEBALLPRACTICE1/VideoView"));
    const struct {
        int camNum;
        const char* device;  // empty: the default device kept
    } cases[] = {{1, "Synthetic Camera 2"}, {0, "Synthetic Camera 1"}, {2, ""}, {-1, ""}};
    for (const auto& c : cases) {
        // The camera number is set between TearDown and SetUp so that the new run starts with it.
        // Numbers count from 0: 1 gives "Synthetic Camera 2", while 2 and -1 match no device,
        // leave the name empty and still play.
        TearDown();
        m_CamNum = c.camNum;
        SetUp();
        camera = GolfDocment::gWebVideo.m_WebCamTexture.get();
        EXPECT_EQ(camera->deviceName(), c.device) << c.camNum;
        EXPECT_TRUE(camera->isPlaying()) << c.camNum;
    }
}

TEST_F(VideoPanelTest, ThePanelHidesUnderEveryDialogAndWithoutAReadyPlayer) {
    const struct {
        const char* what;
        void (*change)();
    } cases[] = {
        {"no camera", [] { GolfDocment::gWebVideo.m_Active = false; }},
        {"video off", [] { GolfDocment::gOption.m_Video_Active = false; }},
        {"no player", [] { GolfDocment::gUser.UserPlay_SetSlot(-1); }},
        {"ball moving", [] { GolfDocment::gUser.m_UserData[0].m_BallData.m_State = 0; }},
        {"sensor armed", [] { GolfDocment::m_SenData.m_Ready_State = 2; }},
        {"score card", [] { GolfDocment::gViewDlg.m_Pop_ScoreCard = true; }},
        {"replay", [] { GolfDocment::gViewDlg.m_Pop_Video1 = true; }},
        {"club analysis", [] { GolfDocment::gViewDlg.m_Pop_ClubAnalysis = true; }},
    };
    for (const auto& c : cases) {
        c.change();
        m_Harness->Step();
        EXPECT_FALSE(m_Harness->IsShown("GAMEPLAY_GATEBALLPRACTICE1/VideoView")) << c.what;
        // Running SetUp again undoes the change, so the next case hides the panel by its own
        // condition alone.
        SetUp();
    }
}

TEST_F(VideoPanelTest, ASwipeOfMoreThan110PixelsFlipsOncePerPress) {
    auto& option = GolfDocment::gOption;
    PointerTo(kInside, true);
    // The limit is strict: 110 pixels neither flips nor saves, 111 does both.
    PointerTo(kInside + Vector2(110.0f, 0.0f), true);
    EXPECT_FALSE(option.m_Video_RotionX);
    EXPECT_FALSE(Saved());
    PointerTo(kInside + Vector2(111.0f, 0.0f), true);
    EXPECT_TRUE(option.m_Video_RotionX);
    EXPECT_FALSE(option.m_Video_RotionY);
    EXPECT_TRUE(Saved());
    ForgetSave();
    // Still the same press. Moves of -200 and +300 would pass the limit, but the flip at 111 has
    // used this press up until the button is released.
    PointerTo(kInside + Vector2(-200.0f, 0.0f), true);
    PointerTo(kInside + Vector2(0.0f, 300.0f), true);
    EXPECT_TRUE(option.m_Video_RotionX);
    EXPECT_FALSE(option.m_Video_RotionY);
    EXPECT_FALSE(Saved());
    PointerTo(kInside, false);
    PointerTo(kInside, true);
    // The distance counts without its sign, and a flip toggles, so 111 pixels to the left turn the
    // flag from true back to false.
    PointerTo(kInside + Vector2(-111.0f, 0.0f), true);
    EXPECT_FALSE(option.m_Video_RotionX);
    EXPECT_TRUE(Saved());
}

TEST_F(VideoPanelTest, ADiagonalSwipeFlipsOnlyXAndAVerticalOneFlipsY) {
    auto& option = GolfDocment::gOption;
    PointerTo(kInside, true);
    // Both axes move 200, past the limit of 110. X wins and uses up the press, so Y stays as it
    // was.
    PointerTo(kInside + Vector2(200.0f, 200.0f), true);
    EXPECT_TRUE(option.m_Video_RotionX);
    EXPECT_FALSE(option.m_Video_RotionY);
    PointerTo(kInside, false);
    PointerTo({100.0f, 300.0f}, true);  // a corner counts as inside
    PointerTo({100.0f, 300.0f + 111.0f}, true);
    EXPECT_TRUE(option.m_Video_RotionX);
    EXPECT_TRUE(option.m_Video_RotionY);
}

TEST_F(VideoPanelTest, ASwipeBegunOutsideTheViewDoesNothing) {
    PointerTo({99.0f, 400.0f}, true);
    // The press began at x 99, one pixel left of the box. Dragging into the view with the button
    // held does not start a swipe there, so the later 150 pixels count for nothing.
    PointerTo(kInside, true);
    PointerTo(kInside + Vector2(150.0f, 150.0f), true);
    EXPECT_FALSE(GolfDocment::gOption.m_Video_RotionX);
    EXPECT_FALSE(GolfDocment::gOption.m_Video_RotionY);
    EXPECT_FALSE(Saved());
}

TEST_F(VideoPanelTest, AMirrorSetElsewhereShowsInTheNextShownFrame) {
    const Transform* image = m_View->m_ViewImage->transform();
    EXPECT_EQ(image->localScale(), Vector3(1.0f, 1.0f, 1.0f));
    GolfDocment::gViewDlg.m_Pop_ScoreCard = true;
    GolfDocment::gOption.m_Video_RotionX = true;
    m_Harness->Step();
    EXPECT_EQ(image->localScale(), Vector3(1.0f, 1.0f, 1.0f));  // hidden: not yet
    GolfDocment::gViewDlg.m_Pop_ScoreCard = false;
    GolfDocment::gOption.m_Video_RotionY = true;
    m_Harness->Step();
    EXPECT_EQ(image->localScale(), Vector3(-1.0f, -1.0f, 1.0f));
    // This swipe toggles X from true to false, so after one more frame the x scale returns to 1
    // while y stays at -1.
    PointerTo(kInside, true);
    PointerTo(kInside + Vector2(120.0f, 0.0f), true);
    EXPECT_EQ(image->localScale(), Vector3(-1.0f, -1.0f, 1.0f));  // applied the frame after
    m_Harness->Step();
    EXPECT_EQ(image->localScale(), Vector3(1.0f, -1.0f, 1.0f));
}

TEST_F(VideoPanelTest, TheNoInputStepClearsThePointerState) {
    PointerTo(kInside, true);
    ASSERT_TRUE(m_View->m_Mouse_Click);
    m_View->Input_CheckNo();
    EXPECT_FALSE(m_View->m_Mouse_Down);
    EXPECT_FALSE(m_View->m_Mouse_Click);
    EXPECT_EQ(m_View->m_Mouse_ClickPos, Vector3{});
}

TEST_F(VideoPanelTest, AMirrorFlagSavedBeforeTheScreenIsTakenAtItsStart) {
    GolfDocment::gOption.m_Video_RotionX = true;
    // The load builds a new panel that has to read the flag as it starts. It is looked up by name
    // because m_View was taken from the earlier load.
    ASSERT_TRUE(SceneManager::LoadSceneNow(kPanelsScene));
    m_Harness->Step();
    auto* view =
        GameObject::Find("GAMEPLAY_GATEBALLPRACTICE1")->GetComponent<GameModeDlg_VideoView>();
    EXPECT_TRUE(view->m_RotionX);
    EXPECT_EQ(view->m_ViewImage->transform()->localScale(), Vector3(-1.0f, 1.0f, 1.0f));
}

}  // namespace
}  // namespace hud_test
