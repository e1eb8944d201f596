/*
 * Drives the gate ball board scene through a test harness and checks what it draws and what it
 * writes back to the shared game state. The fixture fills GolfDocment with a court, four players
 * and an aim, Open() loads the scene and supplies the camera and ball objects, and Frame()
 * advances the board by a chosen time. Taps and button presses then go in through the harness, and
 * the tests read the results from the board's fields, the named scene objects, the current ball,
 * the camera and the played sounds. Computer turns are steered through the static fields of
 * GateBallAI, so those must be set before the frames that use them.
 */
#include "gateball/PopGateBallBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ContentRegistry.h"
#include "gateball_ai/GateBallAI.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "platform/core/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Text.h"
#include "play/GateBallCourt.h"
#include "services/SoundManager.h"
#include "support/Harness.h"

namespace {

using _GolfLib::_BALL_STATE;
using _GolfLib::GateBallAI;
using _GolfLib::GolfDocment;
using _GolfLib::GolfUser;

constexpr const char* kRoot = "PopGateBallBoard";
constexpr const char* kMap = "PopGateBallBoard/MainMesh/MiniMap";

// Compares axis by axis, so tol bounds each coordinate's error and not the distance between the
// points. A failure prints what, which tells the cases of a table apart.
void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

// Slots count from 0 and the objects from 1 with two digits: slot 0 gives Ball01, slot 8 gives
// Ball09 and slot 9 gives Ball10.
std::string BallPath(int slot) {
    return std::string(kMap) + "/Ball" + (slot < 9 ? "0" : "") + std::to_string(slot + 1);
}

// The real board over the large court's hole: four players, slot 0 current and READY at
// (1, 0.035, 2) aiming toward -z, a main camera and the sound service.
class BoardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterAllContent();
        SoundManager::CreateService();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GolfDocment::gCourse.Course_SetSelect(5100);
        GolfDocment::gCourse.Hole_SetSelect(1);
        hole_ = GolfDocment::gCourse.CourseData_GetSelectHole();
        ASSERT_NE(hole_, nullptr);
        // The gates are set here so that their expected places on the picture can be worked out
        // from known numbers. The mapping test reads the first three entries.
        hole_->m_GateBall_GatePos = {Vector3{-8.0f, 0.0f, 3.5f}, Vector3{6.0f, 0.0f, 0.0f},
                                     Vector3{-2.0f, 0.0f, -4.0f}, Vector3{0.0f, 0.0f, 0.0f}};
        // Court type 1 has half sizes 12.5 by 10, which the arithmetic in later tests relies on.
        // The mapping test overrides it for each case.
        GolfDocment::gPlay.m_GateBall_CourtType = 1;
        for (int s = 0; s < 4; ++s) {
            GolfUser& u = User(s);
            u.Enable_SetPlay(true);
            u.GetBallData().SetState(static_cast<int>(_BALL_STATE::READY));
            u.GetBallData().m_Shot_Pos = {static_cast<float>(s), 0.035f, 2.0f};
        }
        // The picture is drawn with -z upward, so this starting aim points straight up the map and
        // corresponds to an arrow angle of 0.
        Ball().m_Taget_Dir = {0.0f, 0.0f, -1.0f};
        GolfDocment::gUser.UserPlay_SetSlot(0);
    }

    // Loads the board and runs its opening frame.
    void Open() {
        ASSERT_TRUE(h_.LoadScene(kRoot));
        // The camera and the ball objects are put in place after the load but before the first
        // Frame(), so they are there when the board does its opening work. Only slots 0 to 3 get a
        // ball object.
        GameObject* cam = GameObject::Create("MainCam");
        cam->transform()->setPosition({0.0f, 5.0f, 20.0f});
        GolfDocment::gObjectMgr.m_CamMain = cam->AddComponent<Camera>();
        for (int s = 0; s < 4; ++s) {
            GameObject* ball = GameObject::Create("GBall_0" + std::to_string(s + 1));
            ball->transform()->setPosition(User(s).GetBallData().m_Shot_Pos);
            GolfDocment::gObjectMgr.m_GateBall_BallMesh[static_cast<std::size_t>(s)] = ball;
        }
        board_ = GameObject::Find(kRoot)->GetComponent<PopGateBallBoard>();
        Frame();
    }

    static GolfUser& User(int slot = 0) { return *GolfDocment::gUser.UserData_GetSlot(slot); }
    static _GolfLib::GolfBall& Ball(int slot = 0) { return User(slot).GetBallData(); }
    // The board's clocks advance by m_TimeMove, so the default of 0 runs a frame without moving
    // them. The value stays set afterwards, and frames run inside a later Tap() see it as well.
    void Frame(float timeMove = 0.0f) {
        GolfDocment::gPlay.m_TimeMove = timeMove;
        h_.Step();
    }
    static Vector3 PositionOf(const std::string& path) {
        return GameObject::Find(path)->transform()->position();
    }
    // The picture's centre in world coordinates. Expected positions are this point plus an offset
    // in picture units.
    Vector3 Picture() const { return board_->m_MiniMap_ImgPos; }
    Vector3 ArrowPos() const { return board_->m_MiniMap_TargetDir->transform()->position(); }
    // Folds the engine's 0 to 360 degrees into -180 to 180, so a reading of 270 becomes -90.
    // Positive angles turn the arrow to the left of straight up.
    float ArrowDegrees() const {
        const float z = board_->m_MiniMap_TargetDir->transform()->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    static Camera* MainCamera() { return GolfDocment::gObjectMgr.m_CamMain.get(); }
    // Counts how often the button clip has played so far, so tests compare a value from before a
    // tap with one from after. If the clip is missing both are -1, and a check for one more click
    // fails instead of passing by accident.
    int ButtonClicks() const {
        const auto& clip = SoundManager::Instance()->m_Effect_Button[0];
        const std::vector<std::string> played = h_.PlayedClips();
        return clip == nullptr
                   ? -1
                   : static_cast<int>(std::count(played.begin(), played.end(), clip->name()));
    }

    Harness h_;
    _GolfLib::GolfHole* hole_ = nullptr;
    // Borrowed from the loaded scene: set by Open(), replaced by the next Open(), and not to be
    // used once the board has closed. Checks after closing go through GameObject::Find and
    // SceneManager instead.
    PopGateBallBoard* board_ = nullptr;
};

// A court point maps to x * -353 / halfX and z * -242 / halfZ from the picture's centre. For court
// type 1, (-6.25, -5) gives -6.25 * -353 / 12.5 = 176.5 and -5 * -242 / 10 = 121. Type 0 has half
// sizes 10 and 7.5, so x = 5 gives -176.5 there.
TEST_F(BoardTest, CourtPointsMapOntoThePictureWithPlusXLeftAndPlusZDown) {
    struct Case {
        int courtType;
        Vector3 ball;
        Vector2 offset;
        Vector3 startArea;
    };
    const std::vector<Case> cases{
        {1, {12.5f, 0.035f, 10.0f}, {-353.0f, -242.0f}, {296.0f, -254.0f, 0.0f}},
        {1, {-6.25f, 0.035f, -5.0f}, {176.5f, 121.0f}, {296.0f, -254.0f, 0.0f}},
        {0, {-10.0f, 0.035f, -7.5f}, {353.0f, 242.0f}, {282.0f, -254.0f, 0.0f}},
        {0, {5.0f, 0.035f, 0.0f}, {-176.5f, 0.0f}, {282.0f, -254.0f, 0.0f}}};
    for (const Case& c : cases) {
        GolfDocment::gPlay.m_GateBall_CourtType = c.courtType;
        Ball().m_Shot_Pos = c.ball;
        Open();
        // The offsets in the table are unscaled picture units added directly to world positions,
        // which holds only while both scales are 1.
        EXPECT_FLOAT_EQ(board_->mScale, 1.0f);
        EXPECT_EQ(board_->mMainMesh_Scale, (Vector2{1.0f, 1.0f}));
        ExpectNear(PositionOf(BallPath(0)), Picture() + Vector3{c.offset.x, c.offset.y, 0.0f},
                   "ball mark");
        ExpectNear(GameObject::Find(std::string(kMap) + "/StartArea")->transform()->localPosition(),
                   c.startArea, "start area");
        const _GolfLib::GateBallCourt court = _GolfLib::GateBallCourt::ForCourtType(c.courtType);
        for (int g = 0; g < 3; ++g) {
            const Vector3 gate = hole_->m_GateBall_GatePos[static_cast<std::size_t>(g)];
            ExpectNear(PositionOf(std::string(kMap) + "/Gate0" + std::to_string(g + 1)),
                       Picture() + Vector3{gate.x * -353.0f / court.m_HalfX,
                                           gate.z * -242.0f / court.m_HalfZ, 0.0f},
                       "gate " + std::to_string(g + 1));
        }
    }
    // The picture is 706 x 484 units and its centre is the court's centre.
    EXPECT_EQ(board_->m_MiniMap_ImgSize, (Vector2{706.0f, 484.0f}));
    ExpectNear(board_->m_MiniMap_ImgRect[2] - board_->m_MiniMap_ImgRect[0], {706.0f, 484.0f, 0.0f},
               "corners");
    // The inverse mapping uses the court of the last case, type 0: the upper left corner at (-353,
    // 242) must come back as (10, -7.5). Reordering the table so that it ends with type 1 would
    // change this expectation.
    ExpectNear(board_->MiniMap_ChangeWorldPos(Picture() + Vector3{-353.0f, 242.0f, 0.0f}),
               {10.0f, 0.0f, -7.5f}, "screen back to court");
}

TEST_F(BoardTest, TheOpeningShowsTheBallsInPlayAndHidesWaitingSparkBalls) {
    User(0).m_GateBall_Start = true;  // the current ball shows even on the start point
    User(0).m_GateBall_SparkUse = true;
    User(0).m_GateBall_SparkNum = 2;
    // Slot 2 is in the list and is also the ball being sparked, so it must show. Slot 1 is merely
    // waiting in the list and must be hidden.
    User(0).m_GateBall_SparkList1 = {1, 2};
    User(3).m_GateBall_Finish = true;
    User(4).m_GateBall_Start = false;  // not in this game
    User(5).Enable_SetPlay(true);
    User(5).m_GateBall_Start = true;  // still on the start point
    Open();
    // Slot 0 shows as the current ball and slot 2 as the sparked one. Slot 1 waits for its spark,
    // slot 3 has finished, slot 5 is on the start point, and the remaining slots are not playing.
    const std::vector<bool> shown{true,  false, true,  false, false,
                                  false, false, false, false, false};
    for (int s = 0; s < 10; ++s) {
        EXPECT_EQ(h_.IsShown(BallPath(s)), shown[static_cast<std::size_t>(s)]) << s;
    }
    EXPECT_EQ(h_.TextOf("PopGateBallBoard/MainMesh/PlayInfo"), "① ☞ ③ Spark blow");
}

TEST_F(BoardTest, TheTargetMarkerAndArrowShowTheAimAtOpening) {
    struct Case {
        Vector3 dir;
        float targetRot;
        float arrow;
    };
    // The two angles have opposite signs: an aim along +x is drawn to the left, which is -90 for
    // m_MiniMap_TargetRot and +90 for the arrow. The length 2 of that vector checks that the aim
    // is normalized before the marker is placed.
    const std::vector<Case> cases{{{0.0f, 0.0f, -1.0f}, 0.0f, 0.0f},
                                  {{2.0f, 0.0f, 0.0f}, -90.0f, 90.0f},  // +x is drawn left
                                  {{-1.0f, 0.0f, 0.0f}, 90.0f, -90.0f},
                                  {{0.0f, 0.0f, 1.0f}, 180.0f, 180.0f}};
    for (const Case& c : cases) {
        Ball().m_Taget_Dir = c.dir;
        Open();
        const Vector3 d = c.dir.normalized();
        // At opening the marker sits 10 units ahead of the ball along the unit aim, converted to
        // picture coordinates.
        ExpectNear(board_->m_MiniMap_TargetImg->transform()->position(),
                   board_->MiniMap_ChangePos(Ball().m_Shot_Pos + d * 10.0f), "marker");
        ExpectNear(ArrowPos(), PositionOf(BallPath(0)), "arrow on the ball");
        EXPECT_NEAR(board_->m_MiniMap_TargetRot, c.targetRot, 1e-3f);
        // Compares modulo a full turn, because the arrow for an aim along +z may read as 180 or as
        // just above -180. A plain difference would then be near 360 although the direction is the
        // same.
        EXPECT_NEAR(std::fabs(std::remainder(ArrowDegrees() - c.arrow, 360.0f)), 0.0f, 1e-2f);
    }
}

TEST_F(BoardTest, TeamsShowEveryPlayersScoreTheTotalsAndTheComputerIcon) {
    GolfDocment::gTeamName = {"Red", "White"};
    for (int s = 0; s < 10; ++s) {
        // Each score equals its slot number, which makes the expected lines and sums easy to
        // follow. Slots 4 to 9 are not enabled in the fixture, yet their scores are listed and
        // added too.
        User(s).m_GateBall_ScoreTotal = s;
    }
    struct Case {
        int lang;
        int size;
        bool active;
        bool team;
        bool icon1;
        bool icon2;
    };
    // An icon shows only while the computer player is active, and the team flag picks the side:
    // false gives icon 1, true gives icon 2. The font size depends on the language alone.
    const std::vector<Case> cases{{0, 16, false, true, false, false},
                                  {1, 24, true, true, false, true},
                                  {2, 18, true, false, true, false},
                                  {3, 24, false, false, false, false},
                                  {4, 24, true, true, false, true}};
    for (const Case& c : cases) {
        GolfDocment::gPlay.SetLangMode(c.lang);
        GateBallAI::m_Active = c.active;
        GateBallAI::m_Team = c.team;
        Open();
        EXPECT_EQ(board_->m_TeamName[0]->text(), "Red");
        EXPECT_EQ(board_->m_TeamName[1]->text(), "White");
        EXPECT_EQ(board_->m_TeamName[0]->fontSize(), c.size) << c.lang;
        EXPECT_EQ(board_->m_TeamName[1]->fontSize(), c.size) << c.lang;
        EXPECT_EQ(h_.IsShown("PopGateBallBoard/MainMesh/AIIcon1"), c.icon1) << c.lang;
        EXPECT_EQ(h_.IsShown("PopGateBallBoard/MainMesh/AIIcon2"), c.icon2) << c.lang;
    }
    for (int s = 0; s < 10; ++s) {
        EXPECT_EQ(board_->m_TeamUser[static_cast<std::size_t>(s)]->text(),
                  std::to_string(s + 1) + " : " + std::to_string(s));
    }
    // Slots alternate between the teams, even ones in the first and odd ones in the second, so the
    // second total is 1 + 3 + 5 + 7 + 9 = 25.
    EXPECT_EQ(board_->m_TeamScore[0]->text(), "20");  // 0 + 2 + 4 + 6 + 8
    EXPECT_EQ(board_->m_TeamScore[1]->text(), "25");
}

TEST_F(BoardTest, TextsFollowTheLanguage) {
    struct Case {
        int lang;
        std::string play;
        std::string ok;
        std::string banner;
        std::string noTime;
    };
    const std::vector<Case> cases{{0, "① Blow", "O K", "A.I is in the game.", "NO TIME"},
                                  {1, "① 타격", "확인", "A.I 경기 진행중입니다.", "제한 없음"},
                                  {2, "① ブロー", "確認", "A.I 試合進行中です.", "制限なし"},
                                  {3, "① 打击", "确定", "A.I 游戏正在进行中。", "没有限制"},
                                  {4, "① 打擊", "確定", "A.I 遊戲正在進行中。", "沒有限制"},
                                  {7, "① Blow", "O K", "A.I is in the game.", "NO TIME"}};
    // A user limit of 0 switches off both time captions, whatever the game limit is, so one
    // expected text per language serves for the two of them. Language 7 checks the fallback to
    // English.
    GolfDocment::gOption.m_GateBall_TimeUser = 0;
    for (const Case& c : cases) {
        GolfDocment::gPlay.SetLangMode(c.lang);
        Open();
        EXPECT_EQ(board_->m_PlayInfo->text(), c.play);
        EXPECT_EQ(board_->m_Button_ExitCap->text(), c.ok);
        EXPECT_EQ(board_->m_AI_MsgCap->text(), c.banner);
        EXPECT_EQ(board_->m_TimeGameCap->text(), c.noTime);
        EXPECT_EQ(board_->m_TimeUserCap->text(), c.noTime);
        EXPECT_FALSE(h_.IsShown("PopGateBallBoard/MainMesh/AIMesh"));
    }
    GolfDocment::gPlay.SetLangMode(0);
    Frame(0.1f);
    EXPECT_EQ(board_->m_HelpText_Msg->text(),
              "[ Help Text ]\nClick on the desired direction and press the 'OK' button.\n\n"
              "[ Help text display settings ]\nOption => Information => Hele text => OFF");
}

// A tap sets only a direction: the aim point lands 10 units from the ball however far away the
// finger was, while the marker stays where the tap hit. The camera goes 3.2 units behind the ball
// and 1.1 above it, looking level.
TEST_F(BoardTest, ATapStraightAboveTheBallAimsTowardMinusZAndPutsTheCameraBehind) {
    Open();
    const Vector3 shot = Ball().m_Shot_Pos;
    const Vector3 mark = PositionOf(BallPath(0));
    const int clicks = ButtonClicks();
    h_.Tap({mark.x, mark.y + 100.0f});
    ExpectNear(Ball().m_Taget_Dir, {0.0f, 0.0f, -1.0f}, "aim", 1e-5f);
    ExpectNear(Ball().m_Taget_Pos, shot + Vector3{0.0f, 0.0f, -10.0f}, "aim point");
    ExpectNear(MainCamera()->transform()->position(), shot + Vector3{0.0f, 1.1f, 3.2f}, "camera");
    ExpectNear(MainCamera()->transform()->forward(), {0.0f, 0.0f, -1.0f}, "looks level", 1e-4f);
    ExpectNear(board_->m_MiniMap_TargetImg->transform()->position(),
               {mark.x, mark.y + 100.0f, 0.0f}, "marker at the tap");
    EXPECT_NEAR(ArrowDegrees(), 0.0f, 1e-3f);
    EXPECT_EQ(ButtonClicks(), clicks + 1);
    EXPECT_FLOAT_EQ(board_->m_MiniMap_TargetRot, 0.0f) << "a tap leaves the opening's angle";

    // Down and to the right on the map: toward +z and -x on the court.
    h_.Tap({mark.x + 100.0f, mark.y - 100.0f});
    // The tap is 100 units right and 100 down, so the court offset is (100 * -12.5 / 353, -100 *
    // -10 / 242). The common factor 100 drops out when the vector is normalized.
    const Vector3 expected = Vector3{-12.5f / 353.0f, 0.0f, 10.0f / 242.0f}.normalized();
    ExpectNear(Ball().m_Taget_Dir, expected, "aim", 1e-5f);
    // The arrow follows the drawn direction and not the court angle. Equal steps right and down
    // are 135 degrees clockwise from up, hence exactly -135 although the court vector is not
    // diagonal.
    EXPECT_NEAR(ArrowDegrees(), -135.0f, 1e-2f);
}

TEST_F(BoardTest, TapsCountOnThePictureEdgesAndNotOnTheArrowOrOutside) {
    Open();
    const Vector3 low = board_->m_MiniMap_ImgRect[0];
    const Vector3 high = board_->m_MiniMap_ImgRect[2];
    // Read once for the whole table, so the arrow cases depend on earlier taps turning the arrow
    // without moving it off the ball.
    const Vector3 arrow = ArrowPos();
    struct Case {
        Vector2 at;
        bool counts;
    };
    // Both corners count, so the picture's bounds are inclusive, and one unit outside is already
    // ignored. On the arrow, 4 units above its centre is still covered while 4.5 is free.
    const std::vector<Case> cases{
        {{high.x, high.y}, true},           {{low.x, low.y}, true},
        {{high.x + 1.0f, high.y}, false},   {{low.x, low.y - 1.0f}, false},
        {{arrow.x, arrow.y + 4.0f}, false},  // on the arrow
        {{arrow.x + 3.0f, arrow.y}, false}, {{arrow.x, arrow.y + 4.5f}, true}};
    for (const Case& c : cases) {
        // Clearing the aim makes the outcome plain: a counted tap must leave a non-zero direction,
        // an ignored one leaves zero. The click count must agree with it.
        Ball().m_Taget_Dir = {};
        const Vector3 camera = MainCamera()->transform()->position();
        const int clicks = ButtonClicks();
        h_.Tap(c.at);
        EXPECT_EQ(Ball().m_Taget_Dir != Vector3{}, c.counts) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(ButtonClicks(), clicks + (c.counts ? 1 : 0)) << c.at.x << ", " << c.at.y;
        if (!c.counts) {
            EXPECT_EQ(MainCamera()->transform()->position(), camera);
        }
    }
}

TEST_F(BoardTest, ComputerTurnsAndMissingCamerasIgnoreTaps) {
    Open();
    const Vector3 mark = PositionOf(BallPath(0));
    User().m_AI_State = true;
    // The tap lies to the side of the ball, so accepting it would swing the aim away from -z. That
    // makes the unchanged aim proof that it was ignored.
    h_.Tap({mark.x + 60.0f, mark.y});
    ExpectNear(Ball().m_Taget_Dir, {0.0f, 0.0f, -1.0f}, "computer turn");
    User().m_AI_State = false;
    Object::Destroy(MainCamera()->gameObject());
    // Runs a frame between the destruction and the tap, so the board handles the tap with the
    // camera already gone.
    Frame();
    h_.Tap({mark.x + 60.0f, mark.y});
    ExpectNear(Ball().m_Taget_Dir, {0.0f, 0.0f, -1.0f}, "no camera");
}

TEST_F(BoardTest, InASparkTurnTheSparkedBallFollowsEveryTapOnMapAndCourt) {
    User(0).m_GateBall_SparkUse = true;
    User(0).m_GateBall_SparkNum = 2;
    Open();
    const Vector3 shot = Ball().m_Shot_Pos;
    // At opening: toward the aim the ball already had.
    ExpectNear(Ball(2).m_Shot_Pos, shot + Vector3{0.0f, 0.0f, -0.08f}, "opening");
    const Vector3 mark = PositionOf(BallPath(0));
    h_.Tap({mark.x - 100.0f, mark.y});  // left on the map: +x on the court
    const Vector3 p = shot + Vector3{0.08f, 0.0f, 0.0f};
    // The new position has to reach the shot, move and previous positions, the ball object and the
    // map mark together. If one were left behind, the map and the court would disagree about where
    // the ball is.
    ExpectNear(Ball(2).m_Shot_Pos, p, "shot");
    ExpectNear(Ball(2).m_Move_Pos, p, "move");
    ExpectNear(GolfDocment::gPlay.m_GateBall_PrevPos[2], p, "before the shot");
    ExpectNear(GolfDocment::gObjectMgr.m_GateBall_BallMesh[2]->transform()->position(), p,
               "object");
    ExpectNear(PositionOf(BallPath(2)), board_->MiniMap_ChangePos(p), "mark");
}

TEST_F(BoardTest, TheTimersShowWhatIsLeft) {
    struct Case {
        int game;
        int user;
        float gameCount;
        float userCount;
        std::string gameText;
        std::string userText;
    };
    // The game limit is in minutes and the user limit in seconds. 600 - 5.2 = 594.8 s drops its
    // fraction and shows 09 : 54, while 10 - 3.25 = 6.75 s is rounded to 6.8. Overrun counts stop
    // at zero. A user limit of 0 blanks both timers, but a game limit of 0 blanks only its own.
    const std::vector<Case> cases{{10, 10, 5.2f, 10.4f, "09 : 54", "0.0"},
                                  {10, 10, 605.7f, 3.25f, "00 : 00", "6.8"},
                                  {30, 10, 0.0f, 0.0f, "30 : 00", "10.0"},
                                  {10, 0, 5.2f, 1.0f, "NO TIME", "NO TIME"},
                                  {0, 10, 5.2f, 9.96f, "NO TIME", "0.0"}};
    // One opening is enough here, because the captions are refreshed each frame from the options
    // and counters.
    Open();
    for (const Case& c : cases) {
        GolfDocment::gOption.m_GateBall_TimeGame = c.game;
        GolfDocment::gOption.m_GateBall_TimeUser = c.user;
        GolfDocment::gPlay.m_GateBall_TimeGameCount = c.gameCount;
        User().m_GateBall_TimeCount = c.userCount;
        Frame();
        EXPECT_EQ(board_->m_TimeGameCap->text(), c.gameText) << c.gameCount;
        EXPECT_EQ(board_->m_TimeUserCap->text(), c.userText) << c.userCount;
        EXPECT_TRUE(h_.IsShown("PopGateBallBoard/MainMesh/TimeUser"));
    }
}

TEST_F(BoardTest, WithoutACurrentPlayerTheBoardShowsNoBallsAndIgnoresTapsAndItsButton) {
    // Slot -1 leaves nobody in turn. The board must still open without a current ball to read, and
    // it stays open with its flag raised when the button is pressed.
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    Open();
    for (int s = 0; s < 10; ++s) {
        EXPECT_FALSE(h_.IsShown(BallPath(s))) << s;
    }
    EXPECT_FALSE(h_.IsShown(std::string(kMap) + "/TargetImg"));
    EXPECT_EQ(board_->m_PlayInfo->text(), "");
    EXPECT_FALSE(h_.IsShown("PopGateBallBoard/MainMesh/TimeUser"));
    EXPECT_FALSE(h_.IsShown("PopGateBallBoard/MainMesh/HelpText"));
    ASSERT_TRUE(h_.TapWidget("PopGateBallBoard/MainMesh/ButExit"));
    EXPECT_NE(GameObject::Find(kRoot), nullptr);
    EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_GateBall_Board);
}

TEST_F(BoardTest, TheHelpTextBlinksNineTenthsOfEverySecondForHumanPlayers) {
    Open();
    struct Case {
        float clock;
        float step;
        bool shown;
    };
    // The second clock is the largest float below 0.9, which pins the switch to hidden at exactly
    // 0.9. The order matters: on the frame that restarts the clock the text is expected still
    // hidden, as the case before left it.
    const std::vector<Case> cases{{0.0f, 0.5f, true},
                                  {std::nextafter(0.9f, 0.0f), 0.0f, true},
                                  {0.9f, 0.0f, false},
                                  {1.0f, 0.0f, false},
                                  {0.0f, 0.25f, true}};
    for (const Case& c : cases) {
        board_->m_HelpText_AniTimes = c.clock;
        Frame(c.step);
        EXPECT_EQ(h_.IsShown("PopGateBallBoard/MainMesh/HelpText"), c.shown) << c.clock;
        // Repeats the board's own float addition, so the clock can be compared exactly.
        const float grown = c.clock + c.step;
        EXPECT_EQ(board_->m_HelpText_AniTimes, grown >= 1.0f ? 0.0f : grown) << c.clock;
    }
    // The clock stands at 0.25 and moves to 0.35, well inside the visible part of the cycle, so
    // only the option can be what hides the text.
    GolfDocment::gOption.m_HelpText1 = false;
    Frame(0.1f);
    EXPECT_FALSE(h_.IsShown("PopGateBallBoard/MainMesh/HelpText"));
}

TEST_F(BoardTest, AComputerTurnShowsThePlannedAimThenClosesTheBoard) {
    User().m_AI_State = true;
    // A computer turn steps through m_Play_State: 1 waits until the count passes the first time
    // check and then applies the planned aim, 2 waits for the second check, and 3 closes the
    // board.
    GateBallAI::m_Play_State = 1;
    GateBallAI::m_Play_TimeCheck1 = 1.6f;
    GateBallAI::m_Play_TimeCheck2 = 1.8f;
    GateBallAI::m_Shot_TagetPos = {5.0f, 0.0f, 2.0f};
    GateBallAI::m_Shot_TagetDir = {1.0f, 0.0f, 0.0f};
    Open();
    const Vector3 shot = Ball().m_Shot_Pos;
    const Vector3 mark = PositionOf(BallPath(0));
    // The board's own count, frame by frame, in the same float steps.
    float count = GateBallAI::m_Play_TimeCount;
    int aimFrame = 0;
    // Sixteen exact steps of 0.1 would only reach 1.6, so whether the float sum has passed it by
    // then depends on rounding. Adding in the same way gives the right frame number without hard
    // coding it.
    for (int frame = 1; count <= 1.6f; ++frame) {
        count += 0.1f;
        aimFrame = frame;
    }
    int closeFrame = 0;
    // Starts again from 0 because the board resets its count when it enters state 2, as checked
    // further down.
    count = 0.0f;
    for (int frame = 1; count <= 1.8f; ++frame) {
        count += 0.1f;
        closeFrame = frame;
    }
    const Vector3 camera = MainCamera()->transform()->position();
    // Stops one frame short of the aim. With aimFrame at 17 or less, the loop also ends before the
    // banner's second hidden phase, which would begin at frame 18.
    for (int frame = 1; frame < aimFrame; ++frame) {
        Frame(0.1f);
        EXPECT_EQ(GateBallAI::m_Play_State, 1) << frame;
        // The banner: on below 0.8 s of its clock, off until the clock returns to 0 at 1.0 s,
        // on again from the frame after.
        EXPECT_EQ(h_.IsShown("PopGateBallBoard/MainMesh/AIMesh"), frame < 8 || frame > 10) << frame;
    }
    EXPECT_FALSE(h_.IsShown("PopGateBallBoard/MainMesh/HelpText")) << "no help for the computer";
    // Taps and the button meanwhile do nothing; their frames take no time.
    GolfDocment::gPlay.m_TimeMove = 0.0f;
    h_.Tap({mark.x, mark.y + 50.0f});
    ASSERT_TRUE(h_.TapWidget("PopGateBallBoard/MainMesh/ButExit"));
    EXPECT_EQ(GateBallAI::m_Play_State, 1);
    EXPECT_EQ(Ball().m_Taget_Dir, (Vector3{0.0f, 0.0f, -1.0f}));
    // The tap was straight above the ball, where an accepted tap would give the same aim of -z.
    // The unmoved camera is therefore the check that tells the two outcomes apart.
    EXPECT_EQ(MainCamera()->transform()->position(), camera);
    // This single step carries the count past the first check, and the whole plan must be applied
    // within it.
    Frame(0.1f);
    EXPECT_EQ(GateBallAI::m_Play_State, 2);
    EXPECT_EQ(GateBallAI::m_Play_TimeCount, 0.0f);
    ExpectNear(Ball().m_Taget_Pos, {5.0f, 0.0f, 2.0f}, "aim point");
    ExpectNear(Ball().m_Taget_Dir, {1.0f, 0.0f, 0.0f}, "aim");
    // Unlike at opening, the marker goes to the planned target itself and not to a point 10 units
    // along the aim.
    ExpectNear(board_->m_MiniMap_TargetImg->transform()->position(),
               board_->MiniMap_ChangePos({5.0f, 0.0f, 2.0f}), "marker");
    EXPECT_NEAR(ArrowDegrees(), 90.0f, 1e-2f);
    ExpectNear(MainCamera()->transform()->position(), shot + Vector3{-3.2f, 1.1f, 0.0f}, "camera");
    for (int frame = 1; frame < closeFrame; ++frame) {
        Frame(0.1f);
        ASSERT_EQ(GateBallAI::m_Play_State, 2) << frame;
    }
    Frame(0.1f);
    EXPECT_EQ(GateBallAI::m_Play_State, 3);
    // State 3 only marks the end. The board goes away on the next frame, which needs no elapsed
    // time.
    Frame();
    EXPECT_EQ(GameObject::Find(kRoot), nullptr);
    EXPECT_FALSE(SceneManager::IsLoaded(kRoot));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_GateBall_Board);
}

TEST_F(BoardTest, APlanWithNoAimMovesTheMarkerButNotTheCamera) {
    User().m_AI_State = true;
    GateBallAI::m_Play_State = 1;
    GateBallAI::m_Shot_TagetPos = Ball().m_Shot_Pos;
    // A zero direction has no behind, so there is nowhere to put the camera and it must stay. The
    // target equals the ball's position, which puts the marker on the ball.
    GateBallAI::m_Shot_TagetDir = {};
    Open();
    const Vector3 camera = MainCamera()->transform()->position();
    // The time checks are not set here, and the test needs a single step of 0.1 to pass the first
    // one.
    Frame(0.1f);
    ASSERT_EQ(GateBallAI::m_Play_State, 2);
    EXPECT_EQ(MainCamera()->transform()->position(), camera);
    ExpectNear(board_->m_MiniMap_TargetImg->transform()->position(), PositionOf(BallPath(0)),
               "marker on the ball");
}

TEST_F(BoardTest, TheDirectionSetupModeTurnsCameraAndArrowByTheClubRotation) {
    Open();
    const Vector3 shot = Ball().m_Shot_Pos;
    const Vector3 marker = board_->m_MiniMap_TargetImg->transform()->position();
    const Vector3 camera = MainCamera()->transform()->position();
    // Set before either condition is met, so a board that ignored one of them would move the
    // camera in the next two checks.
    GolfDocment::gPlay.m_GateBall_SetDirRot = -30.0f;
    // Off unless the switch is on and the address pose is taken.
    GolfDocment::m_SenData.m_Ready_State = 1;
    GolfDocment::gPlay.m_GateBall_SetupDirection = true;
    Frame();
    EXPECT_EQ(MainCamera()->transform()->position(), camera);
    GolfDocment::m_SenData.m_Ready_State = 2;
    GolfDocment::gPlay.m_GateBall_SetupDirection = false;
    Frame();
    EXPECT_EQ(MainCamera()->transform()->position(), camera);
    struct Case {
        float clubRot;
        float turn;  // the angle the aim (0, 0, -1) is turned by
    };
    // The turn is the negated club rotation brought into -180 to 180: 200 becomes -200 + 360 =
    // 160, and -190 becomes 190 - 360 = -170.
    const std::vector<Case> cases{{-30.0f, 30.0f}, {200.0f, 160.0f}, {-190.0f, -170.0f}};
    GolfDocment::gPlay.m_GateBall_SetupDirection = true;
    for (const Case& c : cases) {
        GolfDocment::gPlay.m_GateBall_SetDirRot = c.clubRot;
        Frame();
        const float r = c.turn * 3.14159265f / 180.0f;
        // The aim (0, 0, -1) turned about the vertical axis. For 30 degrees this is (-0.5, 0,
        // -0.866), so the camera belongs at (1.6, 1.135, 4.771).
        const Vector3 v{-std::sin(r), 0.0f, -std::cos(r)};
        ExpectNear(MainCamera()->transform()->position(),
                   shot - v * 3.2f + Vector3{0.0f, 1.1f, 0.0f}, "camera");
        // The picture stretches x by 28.24 and z by 24.2 units per court unit, so angles change
        // when drawn. The 30 degree turn becomes (14.12, 20.96) on the map, which is about 34
        // degrees to the right, or -34 for the arrow.
        const Vector2 drawn{v.x * -353.0f / 12.5f, v.z * -242.0f / 10.0f};
        float arrow = std::acos(drawn.y / drawn.magnitude()) * 180.0f / 3.14159265f;
        arrow = drawn.x > 0.0f ? -arrow : arrow;
        EXPECT_NEAR(std::remainder(ArrowDegrees() - arrow, 360.0f), 0.0f, 1e-2f) << c.clubRot;
    }
    // The mode only previews: camera and arrow turn, while the stored aim and the marker keep
    // their values. Each case therefore starts again from the same aim and the turns do not add
    // up.
    ExpectNear(Ball().m_Taget_Dir, {0.0f, 0.0f, -1.0f}, "the aim stays");
    ExpectNear(board_->m_MiniMap_TargetImg->transform()->position(), marker, "the marker stays");
}

TEST_F(BoardTest, OkClosesAHumanTurnAndLowersTheFlag) {
    Open();
    EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_GateBall_Board);
    const int clicks = ButtonClicks();
    ASSERT_TRUE(h_.TapWidget("PopGateBallBoard/MainMesh/ButExit"));
    EXPECT_EQ(GameObject::Find(kRoot), nullptr);
    EXPECT_FALSE(SceneManager::IsLoaded(kRoot));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_GateBall_Board);
    EXPECT_EQ(ButtonClicks(), clicks + 1);
}

TEST_F(BoardTest, ASecondBoardRemovesItselfAndLeavesTheOpenOne) {
    Open();
    // If the second board took over, its play text would name ball 2, so the check for ball 1
    // below can tell them apart.
    GolfDocment::gUser.UserPlay_SetSlot(1);  // a second opening would start from slot 1
    ASSERT_TRUE(SceneManager::LoadScene(kRoot, LoadSceneMode::Additive));
    // Gives the extra board two frames to notice the open one and unload itself.
    Frame();
    Frame();
    int boards = 0;
    // Counts scenes by name, because GameObject::Find returns a single object and could not reveal
    // a duplicate.
    for (const Scene& s : SceneManager::loadedScenes()) {
        boards += s.name == kRoot ? 1 : 0;
    }
    EXPECT_EQ(boards, 1);
    EXPECT_EQ(GameObject::Find(kRoot), board_->gameObject());
    // The second board's removal must not lower the flag, which still belongs to the first one.
    EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_GateBall_Board);
    EXPECT_EQ(board_->m_PlayInfo->text(), "① Blow");
    // Puts the original player back in turn before the first board is closed. No scene of that
    // name may be left afterwards.
    GolfDocment::gUser.UserPlay_SetSlot(0);
    ASSERT_TRUE(h_.TapWidget("PopGateBallBoard/MainMesh/ButExit"));
    EXPECT_FALSE(SceneManager::IsLoaded(kRoot));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_GateBall_Board);
}

}  // namespace
