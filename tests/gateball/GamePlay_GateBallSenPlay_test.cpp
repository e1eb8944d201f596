/*
 * Plays mouse and touch gestures on the real swing overlay and checks the shot record they
 * produce. A press inside the start circle moves the gesture from step 0 to step 1; pulling down
 * fills the gauge while the aim sweeps, and the release writes speed and side angle into the
 * shared GolfDocment::gShotData. The helpers set the input first and then run one frame, so each
 * call is one observable step. The remaining tests cover what holds, drops or restarts a gesture:
 * popups, a waiting shot, a computer turn, a moving ball and a change of player.
 */
#include "gateball/GamePlay_GateBallSenPlay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ContentRegistry.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfUser.h"
#include "model/GolfViewDlg.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputFeed.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "support/Harness.h"

namespace {

using _GolfLib::_BALL_STATE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfUser;

constexpr const char* kHelpPath = "GamePlay_GateBallSenPlay/Mesh/HelpText";
// Compared as a whole with the label, so it must match the overlay's text character for character,
// line breaks included.
constexpr const char* kEnglishTouchHelp =
    "[ Help Text ]\nTouch the circle on the right.\nPlease press and move down.\n\n"
    "[ Help text display settings ]\nOption => Information => Hele text => OFF";

// The real overlay scene with slot 0 current, human and READY.
class TouchSwingTest : public ::testing::Test {
  protected:
    // Two slots are enabled and READY, so that a test can pass the turn to slot 1 without changing
    // anything else the overlay looks at.
    void SetUp() override {
        RegisterAllContent();
        for (int s = 0; s < 2; ++s) {
            GolfUser& u = *GolfDocment::gUser.UserData_GetSlot(s);
            u.Enable_SetPlay(true);
            u.GetBallData().SetState(static_cast<int>(_BALL_STATE::READY));
        }
        GolfDocment::gUser.UserPlay_SetSlot(0);
        // ASSERT ends the setup here, since the lines below use the scene's objects without
        // checking them.
        ASSERT_TRUE(h_.LoadScene("GamePlay_GateBallSenPlay"));
        swing_ =
            GameObject::Find("GamePlay_GateBallSenPlay")->GetComponent<GamePlay_GateBallSenPlay>();
        Frame(0.0f);  // Start reads the boxes
        circle_ = *h_.WidgetCentre("GamePlay_GateBallSenPlay/Mesh/TouchMesh/StartCircle");
        // Corner 0 of a box is the lower left and corner 1 the upper right. The gauge is empty at
        // the top and full at the bottom, the way the finger pulls.
        bottom_ = swing_->m_Touch_GaugeBoxPos[0].y;
        top_ = swing_->m_Touch_GaugeBoxPos[1].y;
        gaugeX_ = 0.5f * (swing_->m_Touch_GaugeBoxPos[0].x + swing_->m_Touch_GaugeBoxPos[1].x);
    }

    GolfUser& User(int slot = 0) { return *GolfDocment::gUser.UserData_GetSlot(slot); }

    // The time step is written before the frame that consumes it. With the default of 0 the input
    // is still processed, but neither the aim nor the help text clock advances.
    void Frame(float timeMove = 0.0f) {
        GolfDocment::gPlay.m_TimeMove = timeMove;
        h_.Step();
    }
    // The pointer is moved before the button goes down, so the first frame of the press already
    // sees the right position; that frame alone decides whether a gesture starts.
    void Press(Vector2 at, float timeMove = 0.0f) {
        InputFeed::MouseMove(at);
        InputFeed::MouseButton(0, true);
        Frame(timeMove);
    }
    void MoveTo(Vector2 at, float timeMove = 0.0f) {
        InputFeed::MouseMove(at);
        Frame(timeMove);
    }
    // Lifts the button where the pointer last was, so the shot belongs to the height of the last
    // MoveTo.
    void Release(float timeMove = 0.0f) {
        InputFeed::MouseButton(0, false);
        Frame(timeMove);
    }
    // Starts a gesture and pulls the bar to height y.
    void PullTo(float y, float timeMove = 0.0f) {
        // The press frame runs with no time, so the aim advances only in the move frame, by
        // exactly one timeMove. The ASSERT below leaves only this helper; the calling test goes
        // on.
        Press(circle_);
        ASSERT_EQ(swing_->m_Touch_ReadyState, 1);
        MoveTo({gaugeX_, y}, timeMove);
    }
    float Fill() const { return swing_->m_Touch_GaugeBack->fillAmount(); }
    float ArrowDegrees() const {
        // The engine reports angles from 0 to 360; the upper half is mapped to negative ones, so
        // 330 reads as -30.
        float z = swing_->m_Touch_DirMesh->transform()->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }

    Harness h_;
    GamePlay_GateBallSenPlay* swing_ = nullptr;
    Vector2 circle_{};
    float bottom_ = 0.0f;
    float top_ = 0.0f;
    float gaugeX_ = 0.0f;
};

TEST_F(TouchSwingTest, CreationHidesTheOverlayAndReadsBothBoxesFromTheStepObjects) {
    // A component outside any scene shows the plain initial values: step 0, aim 0, sweep flag
    // false.
    GamePlay_GateBallSenPlay fresh;
    EXPECT_EQ(fresh.m_Touch_ReadyState, 0);
    EXPECT_FALSE(fresh.m_Touch_DirAngUse);
    EXPECT_EQ(fresh.m_Touch_DirAngNum, 0.0f);
    const auto& start = swing_->m_Touch_StartBoxPos;
    // The box reaches from -1 to 1 in depth, around the pointer's z of 0.
    EXPECT_FLOAT_EQ(start[0].z, -1.0f);
    EXPECT_FLOAT_EQ(start[1].z, 1.0f);
    EXPECT_FLOAT_EQ(0.5f * (start[0].x + start[1].x), circle_.x);
    EXPECT_FLOAT_EQ(0.5f * (start[0].y + start[1].y), circle_.y);
    EXPECT_LT(bottom_, top_);
    // The gauge's top edge is at the circle's height, so the finger pulls straight down.
    EXPECT_FLOAT_EQ(top_, circle_.y);
}

TEST_F(TouchSwingTest, ReleaseAtTheBottomEdgePublishesAFullShotWithMinusTheAim) {
    // Batter side and club are given values that can be recognised in the shot, which takes them
    // from the current player.
    User().m_Batter_Right = false;
    User().GetBallData().SetClub(51);
    // Fills the record with leftovers of an earlier shot. The release must overwrite each of them
    // except the accuracy type, or they would leak into this shot.
    _GolfLib::GolfShot& shot = GolfDocment::gShotData;
    shot.m_Speed_Angle = 5.0f;
    shot.m_Spin_Back = 7.0f;
    shot.m_SensorOn = true;
    shot.m_HitMode = true;
    shot.m_RunApproach = true;
    shot.m_SwingPath_ClubRot = {1.0f, 2.0f, 3.0f};
    shot.m_SwingPath_ClubDir = {4.0f, 5.0f};
    shot.m_HoleCross_Angle = 1.0f;
    shot.m_HoleCross_Dist = 2.0f;
    shot.m_Accuracy_Type = 9;  // no producer writes it: kept
    PullTo(bottom_, 0.1f);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    const float aim = swing_->m_Touch_DirAngNum;
    EXPECT_NEAR(aim, -1.3f, 1e-5f);  // (9 + 4) x 0.1 down from 0
    Release(0.1f);
    ASSERT_TRUE(shot.Event_IsSet());
    EXPECT_EQ(swing_->m_Touch_ReadyState, 0);
    // Speed is (fill + 0.02) x 11, so a full gauge gives 1.02 x 11 = 11.22, and the same number
    // goes into all three speed fields.
    EXPECT_FLOAT_EQ(shot.m_Speed_Club, 11.22f);
    EXPECT_FLOAT_EQ(shot.m_Speed_Ball, 11.22f);
    EXPECT_FLOAT_EQ(shot.m_SpeedEx_World, 11.22f);
    EXPECT_EQ(shot.m_Speed_Angle, 0.0f);
    EXPECT_EQ(shot.m_Speed_Shaft, 0.0f);
    EXPECT_EQ(shot.m_Angle_Front, 0.0f);
    // The side angle is the negated aim: -1.3 on the arrow leaves as +1.3. The release frame also
    // had a step of 0.1 s, yet the aim did not move on.
    EXPECT_FLOAT_EQ(shot.m_Angle_Side, -aim);
    EXPECT_EQ(shot.m_Spin_Back, 0.0f);
    EXPECT_EQ(shot.m_Spin_Side, 0.0f);
    EXPECT_FALSE(shot.m_HitMode);
    EXPECT_FALSE(shot.m_SensorOn);
    EXPECT_FALSE(shot.m_RunApproach);
    EXPECT_FALSE(shot.m_Right);
    EXPECT_EQ(shot.m_Club, 51);
    EXPECT_EQ(shot.m_SwingPath_ClubRot, (std::array<float, 3>{}));
    EXPECT_EQ(shot.m_SwingPath_ClubDir, (std::array<float, 2>{}));
    EXPECT_FLOAT_EQ(shot.m_HoleCross_Angle, 90.0f);
    EXPECT_FLOAT_EQ(shot.m_HoleCross_Dist, 1000.0f);
    EXPECT_EQ(shot.m_Accuracy_Type, 9);
}

TEST_F(TouchSwingTest, ReleaseAtTheTopEdgeMakesNoShotAndGoesBackToTheCircle) {
    // A pull that ends at the top leaves the fill at 0. Such a release counts as giving up: no
    // shot is written and the step returns to 0.
    PullTo(top_);
    EXPECT_EQ(Fill(), 0.0f);
    Release();
    EXPECT_FALSE(GolfDocment::gShotData.Event_IsSet());
    EXPECT_EQ(swing_->m_Touch_ReadyState, 0);
    Frame(0.0f);
    EXPECT_TRUE(h_.IsShown("GamePlay_GateBallSenPlay/Mesh/TouchMesh/StartCircle"));
    EXPECT_FALSE(h_.IsShown("GamePlay_GateBallSenPlay/Mesh/TouchMesh/GaugeBox"));
}

TEST_F(TouchSwingTest, TheBarIsClampedToTheBoxAndTheFillFollowsIt) {
    // Pointer height, then the expected bar height and fill. The fill is the bar's distance below
    // the top edge divided by the height of the box, so the middle gives 0.5.
    struct Case {
        float y;
        float bar;
        float fill;
    };
    const float mid = 0.5f * (bottom_ + top_);
    const std::vector<Case> cases{
        {bottom_ - 50.0f, bottom_, 1.0f}, {mid, mid, 0.5f}, {top_ + 80.0f, top_, 0.0f}};
    Press(circle_);
    for (const Case& c : cases) {
        // The pointer is also 200 to the right of the gauge: once the gesture runs, only its
        // height matters and it may leave the box sideways.
        MoveTo({gaugeX_ + 200.0f, c.y});
        EXPECT_FLOAT_EQ(swing_->m_Touch_GaugeBar->transform()->position().y, c.bar) << c.y;
        EXPECT_NEAR(Fill(), c.fill, 1e-6f) << c.y;
        EXPECT_FLOAT_EQ(swing_->m_Touch_GaugeBar->transform()->position().x, gaugeX_)
            << "the bar's x stays";
    }
}

TEST_F(TouchSwingTest, OnlyAPressThatGoesDownInsideTheCircleStartsTheGauge) {
    const auto& box = swing_->m_Touch_StartBoxPos;
    struct Case {
        Vector2 at;
        int step;
    };
    const std::vector<Case> cases{{{box[0].x, box[0].y}, 1},           // corner: edges count
                                  {{box[1].x, box[1].y}, 1},           // the other corner
                                  {{box[0].x - 1.0f, circle_.y}, 0},   // just left of it
                                  {{circle_.x, box[1].y + 1.0f}, 0}};  // just above it
    for (const Case& c : cases) {
        // The step is forced to 0 before and after each case, so the way one gesture ended cannot
        // decide the next. The release in between is needed for the next Press to count as a new
        // one.
        swing_->m_Touch_ReadyState = 0;
        Press(c.at);
        EXPECT_EQ(swing_->m_Touch_ReadyState, c.step) << c.at.x << ", " << c.at.y;
        Release();
        swing_->m_Touch_ReadyState = 0;
    }
    // Held outside and slid onto the circle: only the first frame of a press counts.
    Press({circle_.x - 300.0f, circle_.y});
    // Two frames on the circle show that neither the arrival nor staying there is taken for a
    // press.
    MoveTo(circle_);
    MoveTo(circle_);
    EXPECT_EQ(swing_->m_Touch_ReadyState, 0);
}

TEST_F(TouchSwingTest, TheFirstTouchDrivesTheGestureLikeTheMouse) {
    InputFeed::TouchBegin(0, circle_);
    Frame();
    ASSERT_EQ(swing_->m_Touch_ReadyState, 1);
    // The click flag is true only in the first frame of a contact; the next frame with the finger
    // still down must read false.
    EXPECT_TRUE(swing_->m_Touch_MouClick);
    InputFeed::TouchMove(0, {gaugeX_, bottom_});
    Frame();
    EXPECT_FALSE(swing_->m_Touch_MouClick);
    EXPECT_EQ(swing_->m_Touch_MouPos, (Vector3{gaugeX_, bottom_, 0.0f}));
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    // The position reads zero in the frame of the release, so the shot has to come from the height
    // the bar already had, not from the pointer.
    InputFeed::TouchEnd(0, {gaugeX_, bottom_});
    Frame();
    EXPECT_TRUE(GolfDocment::gShotData.Event_IsSet());
    EXPECT_EQ(swing_->m_Touch_MouPos, Vector3{}) << "zero while up";
}

TEST_F(TouchSwingTest, FullPowerFramesOfPointThreeSecondsSweepTheAimEndToEnd) {
    Press(circle_);
    // At full power the aim moves 13 a second, 3.9 in each 0.3 s frame, and is stopped at -3 and
    // 3, where it turns: 0 to -3, up to 0.9, stopped at 3, down to -0.9, stopped at -3.
    const std::vector<float> expected{-3.0f, 0.9f, 3.0f, -0.9f, -3.0f};
    for (float aim : expected) {
        MoveTo({gaugeX_, bottom_}, 0.3f);
        EXPECT_NEAR(swing_->m_Touch_DirAngNum, aim, 1e-5f);
        // The arrow turns ten degrees for each unit of aim, so the sweep covers -30 to 30 degrees.
        EXPECT_NEAR(ArrowDegrees(), aim * 10.0f, 1e-3f);
    }
    EXPECT_TRUE(swing_->m_Touch_DirAngUse) << "turned upward at -3";
}

TEST_F(TouchSwingTest, ASparkTurnKeepsTheArrowStraightAndShootsWithNoSideAngle) {
    // An aim left from an earlier gesture. A spark turn must set it to 0 and keep it there,
    // although the 0.3 s frame would otherwise sweep it.
    swing_->m_Touch_DirAngNum = 2.0f;
    User().m_GateBall_SparkUse = true;
    PullTo(bottom_, 0.3f);
    EXPECT_EQ(swing_->m_Touch_DirAngNum, 0.0f);
    EXPECT_NEAR(ArrowDegrees(), 0.0f, 1e-4f);
    Release();
    ASSERT_TRUE(GolfDocment::gShotData.Event_IsSet());
    EXPECT_EQ(GolfDocment::gShotData.m_Angle_Side, 0.0f);
}

TEST_F(TouchSwingTest, AReleaseWhileAShotWaitsKeepsStepOneAndFiresOnceTheRecordIsFree) {
    _GolfLib::GolfShot& shot = GolfDocment::gShotData;
    // The set event marks a record whose shot nobody has taken yet, and the speed of 4 lets the
    // test see whether it gets overwritten.
    shot.m_Event = true;
    shot.m_SpeedEx_World = 4.0f;
    PullTo(0.5f * (bottom_ + top_), 0.1f);
    const float aim = swing_->m_Touch_DirAngNum;
    Release();
    // A further frame with the button up: the release is remembered in step 1 and tried again,
    // while the aim no longer sweeps.
    Frame(0.1f);
    EXPECT_EQ(swing_->m_Touch_ReadyState, 1);
    EXPECT_EQ(shot.m_SpeedEx_World, 4.0f) << "nothing of the waiting release is written";
    // Clearing the event frees the record, and the next frame fires the remembered release without
    // any new input: half a gauge gives 0.52 x 11 = 5.72.
    shot.m_Event = false;
    Frame(0.1f);
    ASSERT_TRUE(shot.Event_IsSet());
    EXPECT_EQ(swing_->m_Touch_ReadyState, 0);
    EXPECT_FLOAT_EQ(shot.m_SpeedEx_World, (0.5f + 0.02f) * 11.0f);
    EXPECT_FLOAT_EQ(shot.m_Angle_Side, -aim);
    EXPECT_EQ(swing_->m_Touch_DirAngNum, aim) << "the aim stands while the finger is up";
}

TEST_F(TouchSwingTest, EachOfTheElevenPopupsFreezesTheGesture) {
    using Flag = bool _GolfLib::GolfViewDlg::*;
    // Pointers to members let one loop raise each popup flag alone, so a flag the overlay ignores
    // is reported by its index.
    const std::vector<Flag> flags{
        &_GolfLib::GolfViewDlg::m_Pop_BlueTooth1,     &_GolfLib::GolfViewDlg::m_Pop_BlueTooth2,
        &_GolfLib::GolfViewDlg::m_Pop_ClubSelect,     &_GolfLib::GolfViewDlg::m_Pop_GameExit,
        &_GolfLib::GolfViewDlg::m_Pop_Video1,         &_GolfLib::GolfViewDlg::m_PopOpiton_Type01,
        &_GolfLib::GolfViewDlg::m_Pop_Result1,        &_GolfLib::GolfViewDlg::m_Pop_Result2,
        &_GolfLib::GolfViewDlg::m_Pop_GateBall_Board, &_GolfLib::GolfViewDlg::m_Pop_Mulligan,
        &_GolfLib::GolfViewDlg::m_Pop_ScoreCard};
    // One gesture, held at half the gauge, lasts through the whole loop.
    PullTo(0.5f * (bottom_ + top_), 0.1f);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const float aim = swing_->m_Touch_DirAngNum;
        const float clock = swing_->m_HelpText_AniTimes;
        GolfDocment::gViewDlg.*flags[i] = true;
        // Pull to the bottom and let go: without the popup these two frames would fire a full
        // shot. Step, fill, aim and help clock must all stay as they were.
        MoveTo({gaugeX_, bottom_}, 0.1f);
        Release(0.1f);
        EXPECT_EQ(swing_->m_Touch_ReadyState, 1) << i;
        EXPECT_NEAR(Fill(), 0.5f, 1e-6f) << i;
        EXPECT_EQ(swing_->m_Touch_DirAngNum, aim) << i;
        EXPECT_EQ(swing_->m_HelpText_AniTimes, clock) << i;
        EXPECT_TRUE(h_.IsShown("GamePlay_GateBallSenPlay/Mesh")) << i;
        EXPECT_FALSE(GolfDocment::gShotData.Event_IsSet()) << i;
        GolfDocment::gViewDlg.*flags[i] = false;
        // The button goes down again before the next frame runs, so the overlay never sees it up
        // with the popup closed, which would fire the shot. The move then returns the bar to the
        // middle; the aim sweeps on in that frame, which is why it is read afresh in each round.
        InputFeed::MouseButton(0, true);
        MoveTo({gaugeX_, 0.5f * (bottom_ + top_)}, 0.1f);
    }
    EXPECT_FALSE(GolfDocment::gViewDlg.CheckView());
}

TEST_F(TouchSwingTest, AComputerTurnOrAMovingBallHidesTheOverlayAndRestartsTheGesture) {
    struct Case {
        const char* what;
        bool ai;
        _BALL_STATE state;
    };
    const std::vector<Case> cases{{"computer turn", true, _BALL_STATE::READY},
                                  {"moving ball", false, _BALL_STATE::MOVE},
                                  {"ball at rest", false, _BALL_STATE::STOP}};
    for (const Case& c : cases) {
        // Builds a running gesture with a partly filled gauge and a moved aim, so that there is
        // something to reset and something to keep.
        PullTo(0.5f * (bottom_ + top_), 0.1f);
        ASSERT_TRUE(h_.IsShown("GamePlay_GateBallSenPlay/Mesh/TouchMesh")) << c.what;
        const float aim = swing_->m_Touch_DirAngNum;
        const bool sweep = swing_->m_Touch_DirAngUse;
        User().m_AI_State = c.ai;
        User().GetBallData().SetState(static_cast<int>(c.state));
        // One frame is enough to hide the overlay and return step and fill to 0. Aim and sweep
        // direction survive, so the next gesture continues from them.
        Frame(0.1f);
        EXPECT_FALSE(h_.IsShown("GamePlay_GateBallSenPlay/Mesh")) << c.what;
        EXPECT_FALSE(h_.IsShown("GamePlay_GateBallSenPlay/Mesh/TouchMesh")) << c.what;
        EXPECT_EQ(swing_->m_Touch_ReadyState, 0) << c.what;
        EXPECT_EQ(Fill(), 0.0f) << c.what;
        EXPECT_EQ(swing_->m_Touch_DirAngNum, aim) << c.what << ": the aim is never reset";
        EXPECT_EQ(swing_->m_Touch_DirAngUse, sweep) << c.what;
        // Lifts the button while the overlay is still hidden; otherwise the PullTo of the next
        // case would not be a new press.
        Release();
        User().m_AI_State = false;
        User().GetBallData().SetState(static_cast<int>(_BALL_STATE::READY));
    }
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    Frame(0.1f);
    EXPECT_FALSE(h_.IsShown("GamePlay_GateBallSenPlay/Mesh"));
}

TEST_F(TouchSwingTest, OnlyAPressMadeWhileTheOverlayIsOpenStartsTheGauge) {
    // First half: the press falls in a frame in which the overlay is closed. When it opens with
    // the button still down, that is no new press and the gauge stays shut.
    User().m_AI_State = true;
    Press(circle_);
    User().m_AI_State = false;
    Frame(0.0f);
    EXPECT_EQ(swing_->m_Touch_ReadyState, 0) << "held across the opening";
    Release();
    User().m_AI_State = true;
    Press(circle_);
    Release();
    User().m_AI_State = false;
    // The overlay opens in the same frame in which this press arrives, and that already counts.
    Press(circle_);
    EXPECT_EQ(swing_->m_Touch_ReadyState, 1) << "lifted while closed, pressed once open";
}

TEST_F(TouchSwingTest, AWaitingReleaseIsDroppedWhenTheBallLeavesReady) {
    _GolfLib::GolfShot& shot = GolfDocment::gShotData;
    shot.m_Event = true;
    PullTo(bottom_);
    Release();
    ASSERT_EQ(swing_->m_Touch_ReadyState, 1);
    // The ball leaves READY before the record is freed, so the next frame sees both and has to
    // drop the remembered release. Back in READY there must be no late shot.
    User().GetBallData().SetState(static_cast<int>(_BALL_STATE::MOVE));
    shot.m_Event = false;
    Frame(0.1f);
    User().GetBallData().SetState(static_cast<int>(_BALL_STATE::READY));
    Frame(0.1f);
    EXPECT_FALSE(shot.Event_IsSet());
    EXPECT_EQ(swing_->m_Touch_ReadyState, 0);
}

TEST_F(TouchSwingTest, AGestureBegunInAnotherPlayersTurnStartsOver) {
    PullTo(bottom_);
    // Slot 1 is just as READY and human as slot 0, so the change of player alone must cancel the
    // gesture. The pull was at full power, and the release would have fired for the wrong player.
    GolfDocment::gUser.UserPlay_SetSlot(1);
    Release();
    EXPECT_FALSE(GolfDocment::gShotData.Event_IsSet());
    EXPECT_EQ(swing_->m_Touch_ReadyState, 0);
    EXPECT_EQ(Fill(), 0.0f);
}

TEST_F(TouchSwingTest, TheHelpTextBlinksOnePointNineSecondsOfEveryTwo) {
    struct Case {
        float clock;  // before the frame
        float step;
        bool shown;
    };
    // The text shows while the advanced clock is below 1.9 and hides from there on. The nextafter
    // values are the last floats before each limit, so they pin both comparisons exactly. At 2.0
    // the clock wraps to 0 but that frame still hides the text.
    const std::vector<Case> cases{{0.0f, 1.0f, true},  {std::nextafter(1.9f, 0.0f), 0.0f, true},
                                  {1.9f, 0.0f, false}, {std::nextafter(2.0f, 0.0f), 0.0f, false},
                                  {2.0f, 0.0f, false},  // back to 0, still hidden
                                  {0.0f, 0.5f, true}};
    for (const Case& c : cases) {
        // The clock is planted before each frame, so the cases do not depend on one another.
        swing_->m_HelpText_AniTimes = c.clock;
        Frame(c.step);
        EXPECT_EQ(h_.IsShown(kHelpPath), c.shown) << c.clock;
        const float grown = c.clock + c.step;
        EXPECT_EQ(swing_->m_HelpText_AniTimes, grown >= 2.0f ? 0.0f : grown) << c.clock;
    }
    EXPECT_EQ(h_.TextOf(std::string(kHelpPath) + "/Text"), kEnglishTouchHelp);
    // Starting the gesture switches to the text for step 1, which explains the release instead of
    // the press.
    Press(circle_, 0.1f);
    Frame(0.1f);
    EXPECT_EQ(h_.TextOf(std::string(kHelpPath) + "/Text"),
              "[ Help Text ]\nMove to the desired position.\nRelease your hand and the ball "
              "starts.\n\n[ Help text display settings ]\nOption => Information => Hele text => "
              "OFF");
    // Switching the option off does more than hide the panel: the text is emptied and the blink
    // clock returns to 0.
    GolfDocment::gOption.m_HelpText1 = false;
    Frame(0.1f);
    EXPECT_FALSE(h_.IsShown(kHelpPath));
    EXPECT_EQ(swing_->m_HelpText_Msg->text(), "");
    EXPECT_EQ(swing_->m_HelpText_AniTimes, 0.0f);
}

}  // namespace
