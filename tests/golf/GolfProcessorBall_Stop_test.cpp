// The golf ball's stop rules and its stop chain: when and where the ball stops, the scores and
// banners by game mode, the result records, the timeline of a turn, the spoken summary and the
// hand-over to the next player or the score card.

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GolfBallRig.h"
#include "model/GolfCompile.h"
#include "model/GolfLangMode.h"
#include "model/GolfOption.h"
#include "model/GolfTempData01.h"
#include "model/GolfUserStateEx.h"
#include "platform/engine/Resources.h"
#include "platform/os/ActivityBridgeHost.h"
#include "platform/os/PlatformInfo.h"
#include "play/GolfAreaCode.h"
#include "services/GolfLangString.h"
#include "shell/ActivityBridge.h"

namespace golf_test {
namespace {

// What the banner templates saw: the templates instantiated and the messages they were sent.
struct BannerLog {
    // The lists are static because the template callbacks and recorders have no link to the
    // fixture. They outlive a case, so SetUp clears them.
    static inline std::vector<std::string> s_Spawned;
    static inline std::vector<std::pair<std::string, std::string>> s_Messages;
    // Filled by the callbacks registered for the score card scenes, with the scene's name.
    static inline std::vector<std::string> s_Scenes;
};

// Sits on each banner root that the test templates build and keeps the messages in the order they
// arrive. Arguments come as text, so a score of 60 is compared as "60".
class MessageRecorder : public Component {
  public:
    void OnMessage(const std::string& name, const std::string& argument) override {
        BannerLog::s_Messages.emplace_back(name, argument);
    }
};

// The ball's area fields are plain integers, so the cases convert the enum before setting or
// comparing them.
constexpr int Code(_GOLF_AREA a) {
    return static_cast<int>(a);
}

constexpr int Step(_USER_STATEEX s) {
    return static_cast<int>(s);
}

// The cases work in three ways. Moving with CheckFrame, or a direct call of the stop check, tests
// when a ball stops. StoppedAt followed by one scoring call tests that method alone. StoppedAt
// followed by StepUntil lets the component run its whole chain frame by frame up to the hand-over.
class GolfStopTest : public GolfBallRig {
  protected:
    void SetUp() override {
        GolfBallRig::SetUp();
        BannerLog::s_Spawned.clear();
        BannerLog::s_Messages.clear();
        BannerLog::s_Scenes.clear();
        std::vector<std::string> paths;
        for (int i = 1; i <= 13; ++i) {
            // One-digit numbers get a leading zero: 1 gives ScoreEffect01 and 13 gives
            // ScoreEffect13.
            paths.push_back("Effect/Score/ScoreEffect" + std::string(i < 10 ? "0" : "") +
                            std::to_string(i));
        }
        for (int i = 1; i <= 8; ++i) {
            paths.push_back("Effect/Area/AreaEffect0" + std::to_string(i));
        }
        for (int i = 0; i <= 2; ++i) {
            paths.push_back("Effect/Nabi/Nabi0" + std::to_string(i));
        }
        for (const std::string& path : paths) {
            // Only the part after the last slash is logged, so "Effect/Nabi/Nabi00" is compared as
            // "Nabi00".
            const std::string name = path.substr(path.rfind('/') + 1);
            // The name is captured by value because the callback runs long after this loop's
            // variables are gone.
            Resources::RegisterTemplate(path, [name](GameObject& root) {
                root.setName(name);
                root.AddComponent<MessageRecorder>();
                BannerLog::s_Spawned.push_back(name);
            });
        }
        for (const char* card : {"PopScoreCard", "PopScoreCard2"}) {
            SceneManager::Register(card, [card] { BannerLog::s_Scenes.emplace_back(card); });
        }
        // The turn cases expect speech, and the spoken summary case shows that a development host
        // makes no speech calls.
        PlatformInfo::SetKind(PlatformKind::Device);
    }

    // Slot 0's ball moving at `pos` with `speed` m/s over `area`, the component idle, so the
    // checks run only when a case calls them.
    void Moving(const Vector3& pos, float speed, int area) {
        GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::NO;
        GolfBall& ball = Ball();
        ball.SetState(static_cast<int>(_BALL_STATE::MOVE));
        // The stop flags and still time are cleared because some cases call Moving twice on the
        // same ball, the second time after it has stopped.
        ball.Stop_Clear();
        ball.StopEvent_Clear();
        ball.MoveCheck_SetTime(0.0f);
        ball.m_Move_Pos = pos;
        ball.m_Move_Area = area;
        // A stop leaves the body kinematic, so it is released before it gets a velocity. Gravity
        // is off to keep the speed at the value the case asked for.
        Body()->setIsKinematic(false);
        Body()->setUseGravity(false);
        Body()->setVelocity({speed, 0.0f, 0.0f});
    }

    // One move frame of `frame` s real time at time scale 0.9, then the checks at `speed`.
    void CheckFrame(float speed, float frame = 0.25f) {
        Time::setTimeScale(0.9f);
        h.Step(1, frame);
        // The body is released and its velocity set again after the step, so the check sees
        // exactly `speed`, whatever the frame did to the body.
        Body()->setIsKinematic(false);
        Body()->setVelocity({speed, 0.0f, 0.0f});
        m_Golf->BallStateMove_CheckStop(Hole(), User());
    }

    bool Stopped() const { return Ball().GetState() == static_cast<int>(_BALL_STATE::STOP); }

    static Vector3 Cup() { return Hole().m_HoleCup_Pos; }

    // A point on the fairway of the ground, away from the cup.
    static Vector3 Fairway() { return {0.0f, 0.0f, 300.0f}; }

    // Runs frames of the play view until slot `slot`'s step is `step`; answers the seconds run,
    // or -1 after `maxSeconds`.
    float StepUntil(int slot, _USER_STATEEX step, float maxSeconds = 30.0f) {
        float t = 0.0f;
        // The step is tested before a frame is run, so a slot already at the step answers 0.
        // Callers that expect a real run compare with more than 0.
        while (GolfDocment::gUser.UserData_GetSlot(slot)->m_StateEx != Step(step)) {
            // The limit turns a stuck chain into a failed case instead of an endless loop.
            if (t > maxSeconds) {
                return -1.0f;
            }
            h.Step();
            // The time is counted in fixed harness frames and does not follow the time scale.
            t += Harness::kFrame;
        }
        return t;
    }

    // Slot 0's ball stopped now at `pos` on `area` in the play view; the chain starts next
    // frame.
    void StoppedAt(const Vector3& pos, int area, bool holed = false) {
        // Unlike Moving, which sets the view mode to NO, this lets the component work through the
        // stop chain on its own in the frames that follow.
        GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::PLAY;
        GolfBall& ball = Ball();
        User().m_StateEx = Step(_USER_STATEEX::NO);
        ball.StopEvent_Clear();
        ball.SetState(static_cast<int>(_BALL_STATE::STOP));
        ball.m_Move_Pos = pos;
        ball.m_Stop_Area = area;
        // The stop check raises the same flag when the cup takes the ball, so the chain starts as
        // it would after a real stop.
        ball.m_StopEvent_First = true;
        ball.m_StopEvent_HoleIn = holed;
        ball.m_Stop_Time = 0.0f;
        // The object is moved along with the record, so both give the same resting place.
        BallObject()->transform()->setPosition(pos);
    }

    // Answers a count rather than a yes or no, so a case also notices a banner spawned twice.
    static int Spawned(const std::string& name) {
        int n = 0;
        for (const std::string& s : BannerLog::s_Spawned) {
            n += s == name ? 1 : 0;
        }
        return n;
    }
};

TEST_F(GolfStopTest, TheCupTakesTheBallWithinItsRadiusAtAnySpeed) {
    // The two offsets enclose the cup's limit: 0.23 m is in and 0.24 m is out. The 30 m/s used
    // below is far above the speeds at which a slow ball stops, so only the position decides.
    for (const auto& [offset, holed] : {std::pair{0.23f, true}, std::pair{0.24f, false}}) {
        Course();
        const Vector3 cup = Cup();
        Moving({cup.x + offset, cup.y, cup.z}, 30.0f, Code(_GOLF_AREA::GREEN));
        // One call without a frame before it: a holed ball needs no still time.
        m_Golf->BallStateMove_CheckStop(Hole(), User());
        EXPECT_EQ(Ball().m_StopEvent_HoleIn, holed) << offset;
        EXPECT_EQ(Stopped(), holed) << offset;
        if (holed) {
            EXPECT_TRUE(Ball().m_StopEvent_First);
            EXPECT_EQ(Ball().m_Stop_Area, Code(_GOLF_AREA::GREEN));
            EXPECT_TRUE(Body()->isKinematic());
        }
    }
}

// Frames of 0.25 s at time scale 0.9 add 0.225 s of slow time each: the ninth passes 2 s, the
// fourteenth passes 3 s on OB.
TEST_F(GolfStopTest, ASlowBallStopsAfterItsScaledStillTimeAndAFastOneNever) {
    struct Case {
        const char* ground;
        int area;
        float speed;
        int stopFrame;  // 0: never within 40 frames
        int penalty;
    };
    // The rows enclose the speed limits: 0.5 stops and 0.52 does not on the fairway, 0.61 stops
    // and 0.62 does not on OB. On the fairway eight frames give 1.8 s and nine give 2.025 s; on OB
    // thirteen give 2.925 s and fourteen 3.15 s.
    for (const Case& c : {Case{"FAIR", Code(_GOLF_AREA::FAIR), 0.5f, 9, 0},
                          Case{"FAIR", Code(_GOLF_AREA::FAIR), 0.52f, 0, 0},
                          Case{"OB", Code(_GOLF_AREA::OB), 0.61f, 14, 1},
                          Case{"OB", Code(_GOLF_AREA::OB), 0.62f, 0, 0}}) {
        Course();
        const Vector3 at = Fairway();
        // The ground under the ball and the area recorded for it come from the same row, so they
        // agree.
        Patch(c.ground, at.x, at.z, 5.0f);
        Moving(at, c.speed, c.area);
        int frame = 0;
        for (int i = 1; i <= 40 && !Stopped(); ++i) {
            CheckFrame(c.speed);
            // The loop ends with the frame that stops the ball, so its number is kept; a ball that
            // never stops leaves 0, as its row expects.
            frame = Stopped() ? i : 0;
        }
        EXPECT_EQ(frame, c.stopFrame) << c.ground << " " << c.speed;
        if (c.stopFrame != 0) {
            EXPECT_EQ(Ball().m_Stop_Area, c.area) << c.ground;
            EXPECT_EQ(Ball().m_StopEvent_Penalty, c.penalty) << c.ground;
        }
    }
}

TEST_F(GolfStopTest, OutOfBoundsStopsAtOnceAndWaterStopsInTheWaterWithAPenalty) {
    Course();
    // At 20 m/s the ball is far from still, yet a single check stops it with the penalty.
    Moving(Fairway(), 20.0f, Code(_GOLF_AREA::OB_OUT));
    m_Golf->BallStateMove_CheckStop(Hole(), User());
    EXPECT_TRUE(Stopped());
    EXPECT_EQ(Ball().m_Stop_Area, Code(_GOLF_AREA::OB_OUT));
    EXPECT_EQ(Ball().m_StopEvent_Penalty, 1);

    // The move area starts as FAIR, so the WATER expected in it below must come from the stop,
    // which takes over the area left by the water contact.
    Moving(Fairway(), 0.0f, Code(_GOLF_AREA::FAIR));
    Ball().m_Stop_Area = Code(_GOLF_AREA::WATER);  // as the water contact leaves it
    // Nine frames are 2.025 s of slow time, just past the 2 s limit.
    for (int i = 0; i < 9; ++i) {
        CheckFrame(0.0f);
    }
    EXPECT_TRUE(Stopped());
    EXPECT_EQ(Ball().m_Stop_Area, Code(_GOLF_AREA::WATER));
    EXPECT_EQ(Ball().m_Move_Area, Code(_GOLF_AREA::WATER));
    EXPECT_EQ(Ball().m_StopEvent_Penalty, 1);
}

TEST_F(GolfStopTest, AStopInsideTheConcedeRingIsHoledWithTheConcededStroke) {
    Course();
    // With 150 set here, a ball 1.4 m from the cup is conceded. That is far outside the cup's own
    // radius, so the cup can't have taken it.
    GolfDocment::gOption.m_ConcedeDist = 150;
    Hole().m_Hole_Par = 4;
    User().HoleShot_Score = 2;
    const Vector3 cup = Cup();
    Moving({cup.x, cup.y, cup.z - 1.4f}, 0.0f, Code(_GOLF_AREA::GREEN));
    for (int i = 0; i < 9; ++i) {
        CheckFrame(0.0f);
    }
    ASSERT_TRUE(Stopped());
    EXPECT_TRUE(Ball().m_StopEvent_HoleIn);
    EXPECT_TRUE(Ball().m_StopEvent_Concede);
    // The component is idle in this case, so the scoring step is called by hand after the stop.
    m_Golf->BallStopEvent_ScoreStroke(Hole(), User());
    EXPECT_EQ(User().HoleShot_Score, 4);  // this stroke plus the conceded one
    EXPECT_EQ(User().m_State, static_cast<int>(_USER_STATE::HOLEIN));
    EXPECT_EQ(Spawned("ScoreEffect05"), 1);  // par
}

TEST_F(GolfStopTest, TheLongPuttingGameScoresByYardsAndTheTargetsWorth) {
    Course(_GAME_MODE::MINI_PUTLONG);
    // Unit 1 measures in yards. The ball is put 2.5 yards short of the cup, and 0.9144 turns that
    // into metres.
    GolfDocment::gOption.m_DistUnit = 1;
    // The full worth of the first target, which the holed ball at the end of the case earns.
    GolfDocment::gOption.m_MiniGame_PutLong_HoleScore[0] = 200;
    User().m_MiniGame_ScoreCount = 1;  // the target's second shot
    const Vector3 cup = Cup();
    Moving({cup.x, cup.y, cup.z - 2.5f * 0.9144f}, 0.0f, Code(_GOLF_AREA::GREEN));
    for (int i = 0; i < 9; ++i) {
        CheckFrame(0.0f);
    }
    ASSERT_TRUE(Stopped());
    EXPECT_TRUE(User().m_MiniGame_ResultShow);
    // The stop check already works out the result; the scoring call below only stores and shows
    // it.
    EXPECT_EQ(User().m_MiniGame_ResultScore, 60);
    m_Golf->BallStopEvent_ScoreMiniPutLong(User());
    // The score goes in at the old count, 1, and the count then moves on to 2.
    EXPECT_EQ(User().m_MiniGame_ScoreData[1], 60);
    EXPECT_EQ(User().m_MiniGame_ScoreCount, 2);
    EXPECT_EQ(Spawned("ScoreEffect13"), 1);
    const std::vector<std::pair<std::string, std::string>> told = {{"m_Sign", "0"},
                                                                   {"m_ScoreNum", "60"}};
    // Comparing the whole list also fixes the order, sign before number, and rules out further
    // messages.
    EXPECT_EQ(BannerLog::s_Messages, told);

    User().m_MiniGame_ScoreCount = 0;
    // At 0.1 m the ball is inside the cup's radius, so it is holed at once despite its 3 m/s and
    // earns all 200.
    Moving({cup.x + 0.1f, cup.y, cup.z}, 3.0f, Code(_GOLF_AREA::GREEN));
    m_Golf->BallStateMove_CheckStop(Hole(), User());
    EXPECT_EQ(User().m_MiniGame_ResultScore, 200);
}

TEST_F(GolfStopTest, TheStrokeScoreIsCappedAndNamesItsBanner) {
    struct Case {
        _COMPILE_COMPANY company;
        int doubleParType;
        int par;
        int before;
        int lang;
        int score;
        const char* banner;
        const char* text;  // told to the give-up banner, or none
    };
    // The first row reaches 8 strokes, twice its par of 4; the others reach 9, three times their
    // par of 3. The give-up text shows the strokes over par, 9 - 3 = 6, and the last row repeats
    // it in Japanese.
    for (const Case& c :
         {Case{_COMPILE_COMPANY::BRELLIN, 1, 4, 7, 0, 8, "ScoreEffect10", nullptr},
          Case{_COMPILE_COMPANY::TAVIK, 0, 3, 8, 0, 9, "ScoreEffect11", "+  6  [ GIVE UP ]"},
          Case{_COMPILE_COMPANY::TAVIK, 0, 3, 8, static_cast<int>(_LANG_MODE::JAPAN), 9,
               "ScoreEffect11", "+  6  [ ギブアップ ]"}}) {
        Course();
        // SetUp clears the logs once per case, so each row has to clear them again.
        BannerLog::s_Spawned.clear();
        BannerLog::s_Messages.clear();
        GolfDocment::gCompile.m_Compile_Company = c.company;
        GolfDocment::gOption.m_DoubleParType = c.doubleParType;
        GolfDocment::gPlay.SetLangMode(c.lang);
        Hole().m_Hole_Par = c.par;
        User().HoleShot_Score = c.before;
        StoppedAt(Fairway(), Code(_GOLF_AREA::FAIR));
        m_Golf->BallStopEvent_ScoreStroke(Hole(), User());
        EXPECT_EQ(User().HoleShot_Score, c.score) << c.banner;
        // The capped score must reach the player's table for the hole as well as the running
        // count.
        EXPECT_EQ(User().HoleScore_GetTable(0), c.score) << c.banner;
        EXPECT_EQ(User().m_StateEx, Step(_USER_STATEEX::SCORE_PLAY));
        // Comparing the whole list makes sure that no second banner appears beside the expected
        // one.
        EXPECT_EQ(BannerLog::s_Spawned, std::vector<std::string>{c.banner});
        if (c.text != nullptr) {
            ASSERT_EQ(BannerLog::s_Messages.size(), 1u);
            EXPECT_EQ(BannerLog::s_Messages[0].first, "m_Score");
            EXPECT_EQ(BannerLog::s_Messages[0].second, c.text);
        }
    }
    // Below the cap and not holed: the lie step follows.
    Course();
    Hole().m_Hole_Par = 4;
    User().HoleShot_Score = 6;
    StoppedAt(Fairway(), Code(_GOLF_AREA::FAIR));
    m_Golf->BallStopEvent_ScoreStroke(Hole(), User());
    EXPECT_EQ(User().HoleShot_Score, 7);
    EXPECT_EQ(User().m_StateEx, Step(_USER_STATEEX::AREA_CHECK));
}

TEST_F(GolfStopTest, ThePuttingPracticeBannerFollowsTheDistanceLeft) {
    struct Case {
        float left;  // m short of the cup; negative: holed
        const char* banner;
        const char* clip;
    };
    // The distances fall on both sides of two limits, one between 0.4 and 0.7 m and one between
    // 0.7 and 1.2 m. Past the second there is neither banner nor clip.
    for (const Case& c : {Case{0.4f, "Nabi01", "Musical06"}, Case{0.7f, "Nabi02", "Musical08"},
                          Case{1.2f, nullptr, nullptr}, Case{-1.0f, "Nabi00", "Musical09"}}) {
        Course(_GAME_MODE::PUTTING_PRACTICE);
        BannerLog::s_Spawned.clear();
        // Clips from an earlier row would otherwise satisfy the search below.
        h.ClearSounds();
        GolfDocment::gOption.m_PuttingPractice_Distance = 3.0f;
        const Vector3 cup = Cup();
        // The holed row's -1 is cut to 0, which puts the ball at the cup, while its sign sets the
        // holed flag.
        StoppedAt({cup.x, cup.y, cup.z - std::max(c.left, 0.0f)}, Code(_GOLF_AREA::GREEN),
                  c.left < 0.0f);
        h.Step();  // the chain's scoring step
        if (c.banner == nullptr) {
            EXPECT_TRUE(BannerLog::s_Spawned.empty());
            // Without a banner the chain goes straight on to the lie step.
            EXPECT_EQ(User().m_StateEx, Step(_USER_STATEEX::AREA_CHECK));
            continue;
        }
        EXPECT_EQ(BannerLog::s_Spawned, std::vector<std::string>{c.banner});
        bool played = false;
        for (const std::string& clip : h.PlayedClips()) {
            // A clip matches when its name contains the expected text, so a folder or ending
            // around it doesn't matter.
            played = played || clip.find(c.clip) != std::string::npos;
        }
        EXPECT_TRUE(played) << c.clip;
    }
}

// The turn's timeline on the ball's own clock, from the stop to NEXT_STOP.
TEST_F(GolfStopTest, ATurnWaitsForItsBannerAndSpeaksOnlyAfterAScoreOrNoBanner) {
    struct Case {
        const char* name;
        _GAME_MODE mode;
        bool holed;
        float atLeast;  // s from the stop to NEXT_STOP
        bool spoken;
    };
    // The waiting time depends on what is shown: over 5.5 s after a score banner, over 3 s after a
    // lie banner and just over 2 s with none. Only the lie banner's turn ends without speech.
    for (const Case& c : {Case{"score banner", _GAME_MODE::GAME_STROKE, true, 5.5f, true},
                          Case{"lie banner", _GAME_MODE::GAME_STROKE, false, 3.0f, false},
                          Case{"no banner", _GAME_MODE::GAME_LONG, false, 2.01f, true},
                          Case{"boat", _GAME_MODE::MINI_BOAT1, false, 2.01f, true},
                          Case{"archery", _GAME_MODE::MINI_ARCHERY1, false, 2.01f, true}}) {
        Course(c.mode);
        ActivityBridgeHost::Options options;
        // The speaker returns at once, so the speech itself adds nothing to the measured time.
        options.speaker = [](const SpeechUtterance&, const std::atomic<bool>&) {};
        GolfDocment::m_AndroidJavaObject = std::make_shared<ActivityBridge>(options);
        GolfDocment::gOption.m_TTS_MoveDistance1 = true;
        Hole().m_Hole_Par = 4;
        // The holed row ends with 3 + 1 = 4 strokes on a par 4.
        User().HoleShot_Score = 3;
        // Starting from an empty list, a size of 1 at the end shows that the turn added one
        // record.
        GolfDocment::gTempMgr.PutResult_ListClear();
        StoppedAt(c.holed ? Cup() : Fairway(), Code(_GOLF_AREA::FAIR), c.holed);
        const float t = StepUntil(0, _USER_STATEEX::NEXT_STOP);
        // A chain that never reaches the step answers -1 and fails here.
        EXPECT_GT(t, c.atLeast) << c.name;
        EXPECT_LT(t, c.atLeast + 0.15f) << c.name;  // a few one-frame steps
        // The four calls are pitch, speech rate, language and play, as the spoken summary case
        // lists them.
        EXPECT_EQ(GolfDocment::m_AndroidJavaObject->calls().size(), c.spoken ? 4u : 0u) << c.name;
        EXPECT_EQ(GolfDocment::gTempMgr.PutResult_List.size(), 1u) << c.name;
        // Whatever the time scale was during the turn, it must be back at normal for the next one.
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
        if (c.holed) {
            // A holed ball brings up the score card; otherwise the same player's ball is ready one
            // frame later.
            EXPECT_EQ(BannerLog::s_Scenes, std::vector<std::string>{"PopScoreCard"}) << c.name;
        } else {
            EXPECT_TRUE(BannerLog::s_Scenes.empty()) << c.name;
            h.Step();
            EXPECT_EQ(Ball().GetState(), static_cast<int>(_BALL_STATE::READY)) << c.name;
        }
        // The bridge hangs on a global that outlives the case, so it is taken away before the next
        // row.
        GolfDocment::m_AndroidJavaObject.reset();
        BannerLog::s_Scenes.clear();
    }
}

TEST_F(GolfStopTest, TheFartherPlayerIsReadiedOnItsGroundWithItsRequest) {
    Course();
    GolfUser& other = *GolfDocment::gUser.UserData_GetSlot(1);
    other.m_Enable_Play = true;
    other.m_State = static_cast<int>(_USER_STATE::PLAY);
    other.GetBallData().m_Move_Pos = {2.0f, 3.0f, 100.0f};  // farther from the cup
    Ball().SetClub(Club(_GOLF_CLUB::IRON7));
    StoppedAt(Fairway(), Code(_GOLF_AREA::FAIR));
    // Cleared first, so that the true value expected below can only come from the hand-over.
    GolfDocment::gClubAnalysis.m_Event_Init = false;
    // The launch copy of the finished shot; the record itself already holds another.
    m_Golf->m_ShotTaken.m_Club = Club(_GOLF_CLUB::IRON7);
    m_Golf->m_ShotTaken.m_Right = false;
    m_Golf->m_ShotTaken.m_SwingPath_ClubRot = {0.0f, 2.5f, 0.0f};
    m_Golf->m_ShotTaken.m_SwingPath_ClubDir = {-5.0f, 0.0f};
    m_Golf->m_ShotTaken.m_SwingTempo_Check1 = true;
    m_Golf->m_ShotTaken.m_SwingTempo_Count1 = 40;
    m_Golf->m_ShotTaken.m_SwingBack_ImgNum = -2;
    // The shared record gets a path of 9 and the launch copy 2.5. The request must show 2.5, which
    // proves that it was filled from the copy.
    GolfDocment::gShotData.m_SwingPath_ClubRot = {0.0f, 9.0f, 0.0f};
    ASSERT_GT(StepUntil(0, _USER_STATEEX::NEXT_STOP), 0.0f);
    EXPECT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), 1);
    const GolfBall& next = other.GetBallData();
    EXPECT_EQ(next.GetState(), static_cast<int>(_BALL_STATE::READY));
    EXPECT_TRUE(next.Event_GetReady());
    // The other ball was left at a height of 3, so being readied must have set it down, 0.048
    // above the ground.
    EXPECT_NEAR(next.m_Shot_Pos.y, 0.048f, 1e-4f);  // the flat ground at 0
    EXPECT_EQ(next.m_Shot_Area, Code(_GOLF_AREA::FAIR));
    // The finished player's ball goes out of play as the turn moves to slot 1.
    EXPECT_EQ(Ball().GetState(), static_cast<int>(_BALL_STATE::NO));
    EXPECT_EQ(GolfDocment::gClubAnalysis.m_ClubNum, Club(_GOLF_CLUB::IRON7));
    EXPECT_TRUE(GolfDocment::gClubAnalysis.m_Event_Init);
    const auto& shot = GolfDocment::gClubAnalysis.m_Shot;
    EXPECT_EQ(shot.m_Club, Club(_GOLF_CLUB::IRON7));
    EXPECT_FALSE(shot.m_Right);
    EXPECT_FLOAT_EQ(shot.m_SwingPath_ClubRot[1], 2.5f);
    EXPECT_FLOAT_EQ(shot.m_SwingPath_ClubDir[0], -5.0f);
    EXPECT_TRUE(shot.m_SwingTempo_Check1);
    EXPECT_EQ(shot.m_SwingTempo_Count1, 40);
    EXPECT_EQ(shot.m_SwingBack_ImgNum, -2);
    // No score card may open while players are still on the hole.
    EXPECT_TRUE(BannerLog::s_Scenes.empty());
}

TEST_F(GolfStopTest, ANextBallWithoutGroundIsReadiedWhereItLies) {
    Course();
    GolfUser& other = *GolfDocment::gUser.UserData_GetSlot(1);
    other.m_Enable_Play = true;
    other.m_State = static_cast<int>(_USER_STATE::PLAY);
    const Vector3 off{5000.0f, 3.0f, -5000.0f};  // far off the ground
    other.GetBallData().m_Move_Pos = off;
    StoppedAt(Fairway(), Code(_GOLF_AREA::FAIR));
    ASSERT_GT(StepUntil(0, _USER_STATEEX::NEXT_STOP), 0.0f);
    const GolfBall& next = other.GetBallData();
    EXPECT_EQ(next.GetState(), static_cast<int>(_BALL_STATE::READY));
    EXPECT_TRUE(next.Event_GetReady());
    // The position is kept whole, including the height of 3 that the case above sees corrected to
    // the ground.
    EXPECT_EQ(next.m_Shot_Pos, off);
    // With no ground below there is no area to record, and the ball must still become ready so the
    // turn can go on.
    EXPECT_EQ(next.m_Shot_Area, Code(_GOLF_AREA::NO));
}

TEST_F(GolfStopTest, TheResultRecordsScaleTheSpeedsByClubAndKeepTen) {
    Course();
    StoppedAt(Fairway(), Code(_GOLF_AREA::FAIR));
    Ball().SetClub(Club(_GOLF_CLUB::DRIVER));
    m_Golf->m_ShotTaken.m_Speed_Ball = 70.0f;
    // The driver's ball speed is raised by 2 percent: 70 * 1.02 = 71.4. The club speed is that
    // divided by the random divisor, so 71.4 / 1.45 = 49.24 and 71.4 / 1.49 = 47.92.
    for (const auto& [divisor, club] : {std::pair{1.45, 49.24f}, std::pair{1.49, 47.92f}}) {
        // Scripting the random value fixes the divisor, which would otherwise change from record
        // to record.
        h.ScriptRandom({divisor});
        m_Golf->BallStopEvent_Long(Hole(), Ball());
        const GolfTempData01& r = GolfDocment::gTempMgr.PutResult_List.back();
        EXPECT_NEAR(r.m_Shot_SpeedBall, 71.4f, 1e-4f);
        EXPECT_NEAR(r.m_Shot_SpeedClub, club, 0.005f);
    }

    Course(_GAME_MODE::PUTTING_PRACTICE);
    Ball().SetClub(Club(_GOLF_CLUB::PUTTER));
    // The putter's factor depends on the speed. 10.93 still belongs to the lower band and 10.931
    // to the next, and the recorded speed is then cut by a further 1 percent.
    for (const auto& [v, factor] :
         {std::pair{10.93f, 0.924f}, std::pair{10.931f, 0.917f}, std::pair{11.0f, 0.917f}}) {
        m_Golf->m_ShotTaken.m_Speed_Ball = v;
        m_Golf->BallStopEvent_PuttingPractice(Hole(), Ball());
        EXPECT_FLOAT_EQ(GolfDocment::gTempMgr.PutResult_List.back().m_Shot_SpeedBall,
                        v * factor * 0.99f)
            << v;
    }
    struct Tempo {
        int down;
        int back;
        bool valid;
        float timeBack;
        float timeDown;
    };
    // The valid row fits 0.005 s per count: 120 back gives 0.6 s and 60 down gives 0.3 s. The row
    // with 40 back and 100 down is marked invalid and leaves both times at 0.
    for (const Tempo& c : {Tempo{60, 120, true, 0.6f, 0.3f}, Tempo{100, 40, false, 0.0f, 0.0f}}) {
        m_Golf->m_ShotTaken.m_SwingTempo_Count1 = c.down;
        m_Golf->m_ShotTaken.m_SwingTempo_Count2 = c.back;
        m_Golf->BallStopEvent_PuttingPractice(Hole(), Ball());
        const GolfTempData01& r = GolfDocment::gTempMgr.PutResult_List.back();
        EXPECT_EQ(r.m_Tempo_Check, c.valid) << c.down;
        EXPECT_FLOAT_EQ(r.m_Tempo_TimeBack, c.timeBack) << c.down;
        EXPECT_FLOAT_EQ(r.m_Tempo_TimeDown, c.timeDown) << c.down;
    }
    // The records added above would otherwise count towards the ten.
    GolfDocment::gTempMgr.PutResult_ListClear();
    // Eleven records with speeds 0 to 10 are added. Ten remain, and the oldest left is the one
    // with speed 1.
    for (int i = 0; i < 11; ++i) {
        m_Golf->m_ShotTaken.m_Speed_Ball = static_cast<float>(i);
        m_Golf->BallStopEvent_PuttingPractice(Hole(), Ball());
    }
    ASSERT_EQ(GolfDocment::gTempMgr.PutResult_List.size(), 10u);
    EXPECT_FLOAT_EQ(GolfDocment::gTempMgr.PutResult_List.front().m_Shot_SpeedBall,
                    1.0f * 1.174f * 0.99f);  // the first record dropped
}

TEST_F(GolfStopTest, TheSummaryIsSpokenInThePlayersLanguageOnDevicesWithAnActivity) {
    struct Case {
        int lang;
        const char* voice;
        PlatformKind kind;
        bool activity;
    };
    // The first three rows pair a language number with its voice. The last two take away one
    // condition each, the device or the activity, and must stay silent, which the null voice
    // marks.
    for (const Case& c : {Case{1, "KOREAN", PlatformKind::Device, true},
                          Case{3, "SIMPLIFIED_CHINESE", PlatformKind::Device, true},
                          Case{4, "US", PlatformKind::Device, true},
                          Case{1, nullptr, PlatformKind::DevelopmentHost, true},
                          Case{1, nullptr, PlatformKind::Device, false}}) {
        Course();
        PlatformInfo::SetKind(c.kind);
        ActivityBridgeHost::Options options;
        options.speaker = [](const SpeechUtterance&, const std::atomic<bool>&) {};
        auto activity = std::make_shared<ActivityBridge>(options);
        if (c.activity) {
            // The bridge is built in each row but handed over only when the row has an activity,
            // so its call list can be read either way.
            GolfDocment::m_AndroidJavaObject = activity;
        }
        GolfDocment::gPlay.SetLangMode(c.lang);
        GolfDocment::gOption.m_DistUnit = 0;
        GolfDocment::gOption.m_TTS_MoveDistance1 = true;
        GolfTempData01 record;
        // The distance that the spoken text must contain, taken from the record added to the list.
        record.m_Stop_DistMove = 123.4f;
        GolfDocment::gTempMgr.PutResult_ListAdd(record);
        m_Golf->BallStateStop_TTSCheck(User());
        // The chain has to move on even when nothing is spoken, or the turn would hang on a host
        // without speech.
        EXPECT_EQ(User().m_StateEx, Step(_USER_STATEEX::NEXT_CHECK));
        if (c.voice == nullptr) {
            EXPECT_TRUE(activity->calls().empty()) << c.lang;
        } else {
            // The order matters: pitch, rate and language are set before the text is played, so
            // they apply to it.
            const std::vector<std::pair<std::string, std::string>> want = {
                {"TTS_Pitch", "10"},
                {"TTS_SpeechRate", "9"},
                {"TTS_SetLang", c.voice},
                {"TTS_Play", GolfLangString::TTS_MoveDistance(c.lang, 123.4f, 0)}};
            EXPECT_EQ(activity->calls(), want) << c.lang;
        }
        GolfDocment::m_AndroidJavaObject.reset();
    }
}

}  // namespace
}  // namespace golf_test
