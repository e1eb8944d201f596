/*
 * Runs the replay popup app frame by app frame and checks which frame number, ring entry, captions
 * and widgets it shows. OpenReplay(true) gives the automatic replay, which plays once and closes
 * itself; OpenReplay(false) gives the manual one, which loops and obeys the buttons and the
 * slider. Time moves only through the harness's Step, so a test steps first and then reads the
 * number or the picture. The settings, language, ring entries and player state that a replay opens
 * with are put into the global GolfDocment before OpenReplay, and the popup's flags and state
 * changes are read back from it.
 */
#include "ui/PopVideo1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopVideo1Fixture.h"
#include "model/GolfUser.h"
#include "model/GolfUserStateEx.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

namespace ui_test {
namespace {

using _GolfLib::_USER_STATEEX;

// The frame number after each app frame, from the popup's first frame on, until it closes or
// `frames` have run.
std::vector<int> FrameTrace(Harness& harness, PopVideo1* pop, int frames) {
    std::vector<int> trace;
    // The popup's scene can unload during any Step, which would leave the raw pointer dangling, so
    // the loop goes through the handle.
    Handle<PopVideo1> h(pop);
    // The popup has already run its first frame here, so its number is recorded before any Step.
    trace.push_back(pop->m_Video_FrameNum);
    for (int i = 1; i < frames && h.exists(); ++i) {
        harness.Step();
        // Asked again because this very Step may have closed the popup. Nothing is recorded then
        // and the loop ends, so a trace can be shorter than `frames`.
        if (h.exists()) {
            trace.push_back(h->m_Video_FrameNum);
        }
    }
    return trace;
}

// Frame 0 for `hold` frames, 1..39 one a frame, frame 40 for `hold` frames.
std::vector<int> Expected(int hold) {
    // One zero fewer than `hold`: the app frame on which the hold runs out already shows frame 1.
    // With hold 5 the trace is four 0s, 1 to 39 and five 40s, 48 entries in all.
    std::vector<int> trace(static_cast<std::size_t>(hold - 1), 0);
    for (int f = 1; f <= 39; ++f) {
        trace.push_back(f);
    }
    trace.insert(trace.end(), static_cast<std::size_t>(hold), 40);
    return trace;
}

TEST_F(PopVideo1Test, AnAutomaticReplayHoldsTheEndsPlaysOnceAndClosesAtFullSpeedAlways) {
    // Speed 0 makes a manual replay hold its ends for 20 app frames; the automatic one must give
    // the same trace as at speed 2.
    for (const int speed : {2, 0}) {
        GolfDocment::gOption.m_Video_Speed = speed;
        PopVideo1* pop = OpenReplay(true);
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->m_Video_FrameMax, 40);
        // Frame 0 leaves on the 5th app frame (5 x 0.25 s > 1.2 s), the last frame is held 5.
        const std::vector<int> trace = FrameTrace(*m_Harness, pop, 200);
        // The 200 passed above is only a ceiling. The popup closes after 48 entries, and a replay
        // that looped would go on recording and fail this comparison.
        EXPECT_EQ(trace, Expected(5)) << speed;
        m_Harness->Step();
        EXPECT_FALSE(SceneManager::IsLoaded(PopVideo1::kSceneName)) << speed;
        EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_Video1) << speed;
        // A popup that closes by itself plays no button click.
        EXPECT_TRUE(m_Harness->PlayedClips().empty()) << speed;
        // Playing at full speed must not write the player's own speed setting to disk.
        EXPECT_FALSE(DataExists("Option.txt")) << speed;
    }
}

TEST_F(PopVideo1Test, AManualReplayLoopsAndSpeedZeroHoldsFourTimesAsLong) {
    const struct {
        int speed;
        int hold;  // app frames frame 0 and frame 40 are shown
    } cases[] = {{2, 5}, {1, 10}, {0, 20}};
    for (const auto& c : cases) {
        GolfDocment::gOption.m_Video_Speed = c.speed;
        PopVideo1* pop = OpenReplay(false);
        ASSERT_NE(pop, nullptr);
        // Expected(hold) has 2 * hold + 38 entries, and two more catch the start of the next
        // round: 50 app frames for hold 5, 60 for 10 and 80 for 20.
        const std::vector<int> trace = FrameTrace(*m_Harness, pop, 2 * c.hold + 40);
        std::vector<int> expected = Expected(c.hold);
        expected.push_back(0);  // the loop shows frame 0 again
        expected.push_back(0);
        EXPECT_EQ(trace, expected) << c.speed;
        // The picture must return to the first ring entry along with the number.
        EXPECT_EQ(ShownSlot(*pop), kStart) << c.speed;
        pop->ButClick_Exit();
        m_Harness->Step();
        ASSERT_FALSE(SceneManager::IsLoaded(PopVideo1::kSceneName));
    }
}

TEST_F(PopVideo1Test, EachFrameShowsItsRingEntryAcrossTheWrap) {
    PopVideo1* pop = OpenReplay(false);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(ShownSlot(*pop), kStart);
    EXPECT_TRUE(m_Harness->IsShown("PopVideo1/Picture"));
    EXPECT_EQ(pop->m_View_Image[0]->texture(), pop->PictureTexture());
    // Frame 0 was on screen for the opening frame and three of these steps; the fourth brings
    // frame 1.
    m_Harness->Step(4);
    for (int frame = 1; frame <= 40; ++frame) {
        ASSERT_EQ(pop->m_Video_FrameNum, frame);
        // ASSERT rather than EXPECT, because one missed step would make all the later frames fail
        // as well.
        ASSERT_EQ(ShownSlot(*pop), SlotOfFrame(frame)) << frame;
        m_Harness->Step();
    }
}

TEST_F(PopVideo1Test, APictureTakesTheSizeOfItsEntryNotOfTheLiveCamera) {
    auto& ring = GolfDocment::gWebVideo.m_Capture_Data;
    // One entry gets its own size, 4 x 4 among entries of 8 x 6. The red value 201 in its first
    // pixel is the mark that ShownSlot reads back below.
    ring[SlotOfFrame(1)].m_Texture = Texture2D::Create(4, 4);
    ring[SlotOfFrame(1)].m_Texture->SetPixel32(0, 0, Color32{201, 0, 0, 255});
    PopVideo1* pop = OpenReplay(false);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->PictureTexture()->width(), 8);
    EXPECT_EQ(pop->PictureTexture()->height(), 6);
    m_Harness->Step(4);
    ASSERT_EQ(pop->m_Video_FrameNum, 1);
    EXPECT_EQ(pop->PictureTexture()->width(), 4);
    EXPECT_EQ(ShownSlot(*pop), 201);
    // A change of size may bring a new texture object, so the widget has to point at the current
    // one.
    EXPECT_EQ(pop->m_View_Image[0]->texture(), pop->PictureTexture());
    // Frame 2 is an ordinary entry again, so the picture must grow back to 8 wide.
    m_Harness->Step();
    EXPECT_EQ(pop->PictureTexture()->width(), 8);
    EXPECT_EQ(ShownSlot(*pop), SlotOfFrame(2));
}

TEST_F(PopVideo1Test, AFirstEntryWithoutTextureLeavesThePictureAsTheSceneMadeIt) {
    // Only the first entry loses its texture, so no earlier picture exists that could stay on
    // screen.
    GolfDocment::gWebVideo.m_Capture_Data[kStart].m_Texture.reset();
    PopVideo1* pop = OpenReplay(false);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->PictureTexture(), nullptr);
    EXPECT_EQ(pop->m_View_Image[0]->texture(), nullptr);
    m_Harness->Step(4);
    EXPECT_EQ(pop->m_Video_FrameNum, 1);  // the clock still runs
}

TEST_F(PopVideo1Test, StepsPastAnEndMoveOnlyTheNumberStepsWithinShowTheFrame) {
    PopVideo1* pop = OpenReplay(false);
    ASSERT_NE(pop, nullptr);
    // Four steps reach frame 1 and four more reach frame 5, well away from both ends.
    m_Harness->Step(8);
    ASSERT_EQ(pop->m_Video_FrameNum, 5);
    m_Harness->ClearSounds();
    pop->ButClick_FrameMove(1);  // playing: nothing
    EXPECT_EQ(pop->m_Video_FrameNum, 5);
    EXPECT_TRUE(m_Harness->PlayedClips().empty());
    // The first press stops the replay, and only then do the slider and the step buttons appear.
    pop->ButClick_Play();
    EXPECT_FALSE(pop->m_PlayState);
    EXPECT_TRUE(m_Harness->IsShown("PopVideo1/Slider"));
    EXPECT_TRUE(m_Harness->IsShown("PopVideo1/ButStep-10"));
    EXPECT_EQ(pop->m_Button_Slider->value(), 5.0f);
    m_Harness->ClearSounds();
    // 5 - 10 falls below the range: the number is clamped to 0, but the picture and the slider
    // stay at 5 and no click sounds.
    pop->ButClick_FrameMove(-10);
    EXPECT_EQ(pop->m_Video_FrameNum, 0);
    EXPECT_EQ(ShownSlot(*pop), SlotOfFrame(5));
    EXPECT_EQ(pop->m_Button_Slider->value(), 5.0f);
    EXPECT_TRUE(m_Harness->PlayedClips().empty());
    // The step starts from the clamped number 0, not from the 5 still on screen, so it shows frame
    // 1.
    pop->ButClick_FrameMove(1);
    EXPECT_EQ(pop->m_Video_FrameNum, 1);
    EXPECT_EQ(ShownSlot(*pop), SlotOfFrame(1));
    EXPECT_EQ(pop->m_Button_Slider->value(), 1.0f);
    EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{kButtonClip});
    // Set directly, so the picture still shows frame 1. 38 + 10 is clamped to 40, and the
    // unchanged picture proves that nothing was drawn.
    pop->m_Video_FrameNum = 38;
    m_Harness->ClearSounds();
    pop->ButClick_FrameMove(10);
    EXPECT_EQ(pop->m_Video_FrameNum, 40);
    EXPECT_EQ(ShownSlot(*pop), SlotOfFrame(1));
    EXPECT_TRUE(m_Harness->PlayedClips().empty());
    // Stopped, the clock stands still.
    m_Harness->Step(20);
    EXPECT_EQ(pop->m_Video_FrameNum, 40);
    pop->ButClick_Play();
    EXPECT_FALSE(m_Harness->IsShown("PopVideo1/Slider"));
    EXPECT_FALSE(m_Harness->IsShown("PopVideo1/ButStep+1"));
}

TEST_F(PopVideo1Test, TheSliderShowsItsFrameOnlyWhileStopped) {
    PopVideo1* pop = OpenReplay(false);
    ASSERT_NE(pop, nullptr);
    Slider* slider = pop->m_Button_Slider.get();
    EXPECT_EQ(slider->maxValue(), 40.0f);
    EXPECT_FALSE(m_Harness->IsShown("PopVideo1/Slider"));
    slider->setValue(12.0f);  // playing: nothing
    EXPECT_EQ(pop->m_Video_FrameNum, 0);
    pop->ButClick_Play();
    // A leftover time is planted so that the reset to 0 can be seen. Without the reset the chosen
    // frame would be shown for less than its full time.
    pop->m_Video_Times = 0.5f;
    slider->setValue(30.0f);
    EXPECT_EQ(pop->m_Video_FrameNum, 30);
    EXPECT_EQ(pop->m_Video_Times, 0.0f);
    EXPECT_EQ(ShownSlot(*pop), SlotOfFrame(30));
}

TEST_F(PopVideo1Test, TheSpeedButtonTurnsRoundAndSavesEachStep) {
    GolfDocment::gOption.m_Video_Speed = 2;
    PopVideo1* pop = OpenReplay(false);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(m_Harness->TextOf("PopVideo1/ButSpeed/Text"), "X 1");
    const struct {
        int saved;
        const char* caption;
    } steps[] = {{0, "X 1/4"}, {1, "X 1/2"}, {2, "X 1"}};
    // The speed goes round 2, 0, 1, 2. The saved value is read straight after the click, while the
    // caption is read after the next frame.
    for (const auto& s : steps) {
        pop->ButClick_PlaySpeed();
        EXPECT_EQ(Saved()->m_Video_Speed, s.saved);
        m_Harness->Step();
        EXPECT_EQ(m_Harness->TextOf("PopVideo1/ButSpeed/Text"), s.caption);
    }
    // A value outside 0 to 2 is captioned like full speed, and the next click leads to 0, just as
    // it does from 2.
    GolfDocment::gOption.m_Video_Speed = 7;
    m_Harness->Step();
    EXPECT_EQ(m_Harness->TextOf("PopVideo1/ButSpeed/Text"), "X 1");
    pop->ButClick_PlaySpeed();
    EXPECT_EQ(Saved()->m_Video_Speed, 0);
}

TEST_F(PopVideo1Test, CaptionsComeInTheFiveLanguagesAndEnglishOutsideThem) {
    const struct {
        int lang;
        std::vector<std::string> right;
        const char* stop;
        const char* play;
    } cases[] = {
        {0, {"Exit", "None", "Grid", "Triangle", "Box"}, "Stop", "Play"},
        {1, {"닫기", "없음", "그리드", "삼각형", "사각형"}, "멈춤", "플레이"},
        {2, {"出口", "無し", "グリッド", "三角形", "ボックス"}, "ストップ", "プレー"},
        {3, {"关闭", "不画画", "格", "三角形", "框"}, "暂停", "发射"},
        {4, {"關閉", "不畫畫", "格", "三角形", "框"}, "暫停", "發射"},
        {9, {"Exit", "None", "Grid", "Triangle", "Box"}, "Stop", "Play"},
    };
    for (const auto& c : cases) {
        GolfDocment::gPlay.SetLangMode(c.lang);
        PopVideo1* pop = OpenReplay(false);
        ASSERT_NE(pop, nullptr);
        for (std::size_t i = 0; i < c.right.size(); ++i) {
            EXPECT_EQ(pop->m_ButtonRightCap[i]->text(), c.right[i]) << c.lang << " " << i;
        }
        // The caption names what a press would do, so it reads stop while the replay runs and play
        // once it is stopped.
        EXPECT_EQ(pop->m_ButtonLeftCap[1]->text(), c.stop) << c.lang;
        pop->ButClick_Play();
        // The caption follows the play state on the next frame, not within the click.
        m_Harness->Step();
        EXPECT_EQ(pop->m_ButtonLeftCap[1]->text(), c.play) << c.lang;
        pop->ButClick_Exit();
        m_Harness->Step();
    }
}

TEST_F(PopVideo1Test, AnAutomaticReplayShowsNoButtonsAManualOneItsControls) {
    for (const bool automatic : {true, false}) {
        PopVideo1* pop = OpenReplay(automatic);
        ASSERT_NE(pop, nullptr);
        for (const char* button :
             {"ButExit", "ButNone", "ButGrid", "ButTriangle", "ButBox", "ButSpeed", "ButPlay",
              "ButSpeed/ButRotionX", "ButSpeed/ButRotionY"}) {
            EXPECT_EQ(m_Harness->IsShown(std::string("PopVideo1/") + button), !automatic)
                << button << " " << automatic;
        }
        for (const char* hidden :
             {"ButStep-10", "ButStep-1", "ButStep+1", "ButStep+10", "Slider", "Frame"}) {
            EXPECT_FALSE(m_Harness->IsShown(std::string("PopVideo1/") + hidden)) << hidden;
        }
        // The automatic replay shows no exit button, so both kinds are closed by unloading the
        // scene.
        SceneManager::UnloadScene(PopVideo1::kSceneName);
        m_Harness->Step();
        ASSERT_FALSE(SceneManager::IsLoaded(PopVideo1::kSceneName));
    }
}

TEST_F(PopVideo1Test, MirrorButtonsTurnTheFlagSaveItAndScaleThePicture) {
    PopVideo1* pop = OpenReplay(false);
    ASSERT_NE(pop, nullptr);
    // The mirroring is a negative scale on one axis, applied within the click, so no Step is
    // needed before it is read.
    const Transform* picture = pop->m_View_Mesh[0]->transform();
    EXPECT_EQ(picture->localScale(), Vector3(1.0f, 1.0f, 1.0f));
    pop->ButClick_RotionX();
    EXPECT_TRUE(Saved()->m_Video_RotionX);
    EXPECT_EQ(picture->localScale(), Vector3(-1.0f, 1.0f, 1.0f));
    pop->ButClick_RotionY();
    EXPECT_TRUE(Saved()->m_Video_RotionY);
    EXPECT_EQ(picture->localScale(), Vector3(-1.0f, -1.0f, 1.0f));
    // Turning X back must leave Y mirrored, as the two flags are independent.
    pop->ButClick_RotionX();
    EXPECT_FALSE(Saved()->m_Video_RotionX);
    EXPECT_EQ(picture->localScale(), Vector3(1.0f, -1.0f, 1.0f));
}

TEST_F(PopVideo1Test, OpeningHidesThePracticeScreenAndClosesTheAnalysisClosingRestores) {
    GameObject* analysis = GameObject::Find(PopVideo1::kClubAnalysisName);
    auto* dialog = analysis->GetComponent<GamePlay_ClubAnalysis>();
    // The analysis is marked as open in both places, the dialog and the global flag, so the popup
    // has to clear both.
    dialog->m_DialogShow = true;
    GolfDocment::gViewDlg.m_Pop_ClubAnalysis = true;
    GolfDocment::gUser.UserData_GetPlayUser()->m_StateEx =
        static_cast<int>(_USER_STATEEX::VIDEO_PLAY);
    PopVideo1* pop = OpenReplay(false);
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_Video1);
    // The hidden main interface is out of reach of Find; after the close the same lookup succeeds
    // again.
    EXPECT_EQ(GameObject::Find(PopVideo1::kMainInterfaceName), nullptr);
    EXPECT_FALSE(dialog->m_DialogShow);
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_ClubAnalysis);
    for (const Handle<GameObject>& panel : dialog->m_DialogMesh) {
        EXPECT_FALSE(panel->activeSelf());
    }
    m_Harness->ClearSounds();
    pop->ButClick_Exit();
    EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{kButtonClip});
    m_Harness->Step();
    EXPECT_FALSE(SceneManager::IsLoaded(PopVideo1::kSceneName));
    EXPECT_NE(GameObject::Find(PopVideo1::kMainInterfaceName), nullptr);
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_Video1);
    // VIDEO_PLAY, set before opening, moves on to NEXT_CHECK when the popup closes.
    EXPECT_EQ(GolfDocment::gUser.UserData_GetPlayUser()->m_StateEx,
              static_cast<int>(_USER_STATEEX::NEXT_CHECK));
}

TEST_F(PopVideo1Test, OnlyTheVideoStepTurnsIntoTheNextCheckOnClose) {
    // Any state other than VIDEO_PLAY must survive the close; VIDEO_CHECK stands for these.
    GolfDocment::gUser.UserData_GetPlayUser()->m_StateEx =
        static_cast<int>(_USER_STATEEX::VIDEO_CHECK);
    OpenReplay(true);
    // The automatic replay lasts 48 app frames, so 60 steps are enough for it to close itself.
    m_Harness->Step(60);
    ASSERT_FALSE(SceneManager::IsLoaded(PopVideo1::kSceneName));
    EXPECT_EQ(GolfDocment::gUser.UserData_GetPlayUser()->m_StateEx,
              static_cast<int>(_USER_STATEEX::VIDEO_CHECK));
}

}  // namespace
}  // namespace ui_test
