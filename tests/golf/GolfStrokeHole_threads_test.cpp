// A stroke hole played from the main menu by taps with a simulated sensor: GOLF, STROKE GAME,
// two players, Start, sensor play on with "A0000001" registered and active. At every ready
// ball the sensor's key 2 arms the swing and the sensor streams a scripted swing (a full swing
// for any club but the putter, a putt sized to the distance left) through the real worker
// thread and the real analysis; the golf ball plays each shot to its stop and hands over, and
// the hole ends with the score card asked and both players' scores recorded. The full swing is
// a slow one (a driver carries some 43 m, a wood some 30 m), so the hole usually ends at the
// double-par cap rather than in the cup.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ContentRegistry.h"
#include "gateball/GameSelect01.h"
#include "golf/GamePlay_Stroke.h"
#include "model/GolfBallState.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfUserState.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "play/GamePlay_Base.h"
#include "services/GolfUtil.h"
#include "swing/BT_Result.h"
#include "swing/SwingThreadsFixture.h"
#include "ui/PopScoreCard.h"

namespace {

using _GolfLib::_BALL_STATE;
using _GolfLib::GolfBall;
using _GolfLib::GolfDocment;
using _GolfLib::GolfUser;

constexpr const char* kPanel = "GameSelect01/GolfPanel/Panel/Box/";
constexpr const char* kTabs = "GameSetup_Stroke/BackImg/Tabs/";
constexpr float kPlayStep = 1.0f / 60.0f;
constexpr int kMaxShots = 24;  // both players at the double-par cap of a par 6

class StrokeHoleSwingTest : public swing_test::SwingThreadsTest {
  protected:
    void SetUp() override {
        SwingThreadsTest::SetUp();
        RegisterAllContent();
    }

    // The real analysis, drawing from a source seeded with `seed` (the worker's own source is
    // seeded from the machine).
    void SeedAnalysis(std::uint32_t seed) {
        auto random = std::make_shared<RandomSource>(seed);
        SwingAnalysis::Install([random] { return std::make_unique<BT_Result>(*random); });
        Random::InitState(seed);
    }

    // What a played hole leaves: each shot as "slot club rest-x rest-z", and the scores.
    struct Played {
        std::vector<std::string> shots;
        std::vector<int> scores;
        bool scoreCard = false;
    };

    static GolfUser* Current() { return GolfDocment::gUser.UserData_GetPlayUser(); }
    // A ball that waits for its swing: readied, the worker's reset taken.
    static bool Waiting() {
        const GolfUser* u = Current();
        return u != nullptr &&
               u->GetBallData().GetState() == static_cast<int>(_BALL_STATE::READY) &&
               !u->GetBallData().Event_GetReady() && !GolfDocment::m_SenData.m_Senser_ReSet.load();
    }
    static bool ScoreCardUp() { return SceneManager::IsLoaded(PopScoreCard::kSceneName); }

    void PlayStep(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            m_Harness->Step(1, kPlayStep);
        }
    }
    template <class Done>
    bool PlayUntil(Done done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) {
            PlayStep();
        }
        return done();
    }

    // A putt whose back-swing grows with the square root of the distance left (the ball's
    // speed follows the back-swing, its roll the square of the speed).
    static SimulatedSwingDef Putt(float metres) {
        SimulatedSwingDef d;
        d.m_BackSwing = std::clamp(4.0f * std::sqrt(std::max(metres, 0.3f)), 2.0f, 40.0f);
        return d;
    }

    // The menu by taps to the first ready ball of hole 1 with two players.
    SimulatedSensor* OpenTheHole() {
        Boot();
        EXPECT_TRUE(m_Harness->LoadScene(GameSelect01::kSceneName));
        Step(kLoopFrames);
        SimulatedSensor& sensor = Active(1);
        for (const std::string& path :
             {std::string("GameSelect01/BackImg/Golf"), std::string(kPanel) + "Stroke",
              std::string(kTabs) + "Players/Content/User1/Enable",
              std::string(kTabs) + "Players/Content/Next",
              std::string(kTabs) + "Course/Content/Next",
              std::string(kTabs) + "Option/Content/Start"}) {
            if (!Tap(path)) {
                ADD_FAILURE() << "no " << path;
                return nullptr;
            }
        }
        EXPECT_TRUE(GolfDocment::gUser.UserData_GetSlot(1)->m_Enable_Play);
        EXPECT_TRUE(PlayUntil(
            [] {
                GameObject* go = GameObject::Find("GamePlay_Base");
                const auto* loader = go != nullptr ? go->GetComponent<GamePlay_Base>() : nullptr;
                return loader != nullptr && loader->m_LoadState == GamePlay_Base::kLoadedState;
            },
            60 * 30));
        EXPECT_TRUE(PlayUntil(Waiting, 60 * 5));
        return &sensor;
    }

    // Key 2, then the swing streamed until the ball has gone or the sensor stops.
    bool Swing(SimulatedSensor& sensor, const SimulatedSwingDef& def) {
        sensor.SetMotion(def.Motion());
        Step(4);
        sensor.PressKey(2);
        Step();
        sensor.ReleaseKey(2);
        Step();
        if (GolfDocment::m_SenData.m_Ready_State.load() != 1) {
            ADD_FAILURE() << "the swing was not armed";
            return false;
        }
        constexpr int kBatch = 10;
        const GolfBall& ball = Current()->GetBallData();
        for (int sent = 0; sent < 3000 && sensor.Streaming() &&
                           ball.GetState() == static_cast<int>(_BALL_STATE::READY);
             sent += kBatch) {
            sensor.Advance(kBatch / 200.0);
            Step();
            Drain();
        }
        return true;
    }

    // Plays shots until the score card is asked or kMaxShots have been played; with
    // `onlyTheTeeShot` it stops after the first shot's hand-over.
    Played PlayTheHole(bool onlyTheTeeShot = false) {
        Played out;
        SimulatedSensor* sensor = OpenTheHole();
        if (sensor == nullptr || !Waiting()) {
            ADD_FAILURE() << "no ready ball";
            return out;
        }
        const _GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
        for (int shot = 0; shot < kMaxShots && !ScoreCardUp(); ++shot) {
            GolfUser& user = *Current();
            GolfBall& ball = user.GetBallData();
            const int club = ball.GetClub();
            const float left =
                _GolfLib::GolfUtil::Distance3D_XZ(ball.m_Shot_Pos, hole->HoleCup_GetAverage());
            const SimulatedSwingDef def = club == static_cast<int>(_GolfLib::_GOLF_CLUB::PUTTER)
                                              ? Putt(left)
                                              : SimulatedSwingDef::FullSwing();
            if (!Swing(*sensor, def)) {
                return out;
            }
            if (ball.GetState() == static_cast<int>(_BALL_STATE::READY)) {
                ADD_FAILURE() << "shot " << shot << " did not launch (club " << club << ")";
                return out;
            }
            // The stop chain hands over to the next ball, or the hole ends.
            if (!PlayUntil([] { return ScoreCardUp() || Waiting(); }, 60 * 60)) {
                ADD_FAILURE() << "shot " << shot << " never handed over";
                return out;
            }
            out.shots.push_back(std::to_string(user.GetSlot()) + " " + std::to_string(club) + " " +
                                FormatNumber(ball.m_Move_Pos.x, "0.000") + " " +
                                FormatNumber(ball.m_Move_Pos.z, "0.000"));
            if (onlyTheTeeShot) {
                return out;
            }
        }
        out.scoreCard = ScoreCardUp();
        for (int s = 0; s < 2; ++s) {
            out.scores.push_back(GolfDocment::gUser.UserData_GetSlot(s)->HoleScore_GetTable(0));
        }
        return out;
    }
};

// The hole is played out to the score card with both scores recorded, and the same seed gives
// the same strokes and rest positions again.
TEST_F(StrokeHoleSwingTest, AStrokeHoleIsPlayedWithSensorSwingsToTheScoreCard) {
    SeedAnalysis(47);
    const Played first = PlayTheHole();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(first.scoreCard) << first.shots.size() << " shots";
    const int par = GolfDocment::gCourse.CourseData_GetSelectHole()->Hole_GetPar();
    for (int s = 0; s < 2; ++s) {
        EXPECT_GE(first.scores[s], 1) << s;
        EXPECT_LE(first.scores[s], 2 * par) << s;
    }
    EXPECT_GE(first.shots.size(), 2u);
    EXPECT_EQ(first.shots[0].substr(0, 4), "0 1 ") << "slot 0 drives first";

    TearDown();
    SetUp();
    SeedAnalysis(47);
    const Played again = PlayTheHole();
    EXPECT_EQ(again.shots, first.shots);
    EXPECT_EQ(again.scores, first.scores);
}

// The tee shot alone (also the run under ThreadSanitizer): it launches, stops and hands over.
TEST_F(StrokeHoleSwingTest, TheTeeShotLaunchesStopsAndHandsOver) {
    SeedAnalysis(7);
    const Played tee = PlayTheHole(/*onlyTheTeeShot=*/true);
    ASSERT_EQ(tee.shots.size(), 1u);
    EXPECT_EQ(tee.shots[0].substr(0, 2), "0 ");
    EXPECT_TRUE(Waiting());
    EXPECT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), 1) << "the player left farther plays next";
}

}  // namespace
