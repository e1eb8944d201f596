/*
 * Checks the gateball referee, which judges a shot after the balls have stopped: it writes the
 * result lines, scores gates, sets bonus and out flags, and moves balls to the start, to a court
 * line or back to where they lay. Fresh builds a neutral model, a case arranges flags and
 * positions as the shot would have left them, Judge runs the referee for slot 0, and the case then
 * checks lines and model. No physics runs, so the flags are the whole input. The later tests call
 * the placement and court-line helpers directly, with points of their own. The model is global, so
 * Fresh has to come before any arranging.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "gateball/GateBallProcessor_BallMain.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/os/PlatformLog.h"
#include "services/GameDebug.h"
#include "support/Harness.h"

using namespace _GolfLib;

namespace {

// The line of 39 hyphens that separates the sections of a result log.
const std::string kDash(39, '-');
const Vector3 kTee = {-8.0f, 0.2f, 8.0f};      // WHITE tee: the start point
const Vector3 kStart = {-8.0f, 0.035f, 8.0f};  // where a ball sent to the start lies
const Vector3 kAway = {99.0f, 99.0f, 99.0f};   // objects wait here until the referee moves them

// Counts how often the result banner is created. It is global because the template function
// captures nothing; Fresh sets it back to 0.
int g_Banners = 0;

using Scores = std::array<int, 4>;

void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

// Holds one referee and one set of ball objects and marks per test, while the model is rebuilt for
// each case. The Expect helpers compare the model and those objects with what a judgement should
// leave behind.
class RefereeTest : public ::testing::Test {
  protected:
    Harness harness;
    GolfHole hole;
    GateBallProcessor_BallMain* referee = nullptr;
    // Created once in SetUp and kept over each Fresh, which registers them again and moves them
    // back to the waiting place.
    std::array<GameObject*, GolfDef::USER_MAX> meshes{};
    std::array<GameObject*, GolfDef::USER_MAX> marks{};

    void SetUp() override {
        Resources::RegisterTemplate(GateBallProcessor_BallMain::kResultBanner,
                                    [](GameObject&) { ++g_Banners; });
        referee = GameObject::Create("BallMain")->AddComponent<GateBallProcessor_BallMain>();
        for (int slot = 0; slot < GolfDef::USER_MAX; ++slot) {
            const std::string n = std::to_string(slot + 1);
            meshes[static_cast<std::size_t>(slot)] = GameObject::Create("GBall_" + n);
            marks[static_cast<std::size_t>(slot)] = GameObject::Create("GMark_" + n);
        }
        Fresh();
    }
    void TearDown() override { GolfDocment::Reset(); }

    // A new model: every slot plays and lies still in the court with gate 1 scored and the
    // touch right; objects registered and away from the court.
    void Fresh() {
        // Resetting has to come first, because it also drops the registered objects and the court
        // data that are set up again below.
        GolfDocment::Reset();
        g_Banners = 0;
        hole = GolfHole();
        // The first tee stands somewhere else on purpose: a ball sent to the wrong tee would fail
        // the start placement checks.
        hole.ShotPos_SetPosition(1, {5.0f, 0.0f, 5.0f});
        hole.ShotPos_SetPosition(2, kTee);
        for (int slot = 0; slot < GolfDef::USER_MAX; ++slot) {
            const auto s = static_cast<std::size_t>(slot);
            GolfDocment::gObjectMgr.m_GateBall_BallMesh[s] = meshes[s];
            GolfDocment::gObjectMgr.m_GateBall_BallMark[s] = marks[s];
            meshes[s]->transform()->setPosition(kAway);
            marks[s]->transform()->setPosition(kAway);
            GolfUser& u = U(slot);
            u.m_Enable_Play = true;
            u.m_GateBall_Touch = true;
            u.m_GateBall_ScoreTable = {1, 0, 0, 0};
            // The total is stored separately from the table, so it has to be computed again
            // whenever a test writes the table directly.
            u.GateBall_Score_SetTotal();
            // The balls lie in a row one metre apart, slot 0 at x = -4.5, inside the court and
            // clear of each other, so a case need only place the balls it is about.
            Lay(slot, {static_cast<float>(slot) - 4.5f, 0.035f, -1.0f});
        }
    }

    static GolfUser& U(int slot) { return *GolfDocment::gUser.UserData_GetSlot(slot); }

    // At rest at `pos`, where it also lay when the turn was readied.
    static void Lay(int slot, const Vector3& pos) {
        GolfBall& b = U(slot).m_BallData;
        b.m_Shot_Pos = pos;
        b.m_Move_Pos = pos;
        b.m_Stop_Pos = pos;
        // The position from before the shot is where a "Move Previous" decision puts a ball back.
        // With all four positions equal the ball counts as lying still.
        GolfDocment::gPlay.m_GateBall_PrevPos[static_cast<std::size_t>(slot)] = pos;
    }

    // Moved in this shot from `from` to `to`.
    static void Moved(int slot, const Vector3& from, const Vector3& to) {
        // The order matters: Lay first writes `from` everywhere, then the move and stop positions
        // are overwritten. The shot position and the previous position keep `from`, which the
        // return of a ball and the re-entry rules need.
        Lay(slot, from);
        U(slot).m_BallData.m_Move_Pos = to;
        U(slot).m_BallData.m_Stop_Pos = to;
        U(slot).m_GateBall_MoveEvent = true;
    }

    // Judges the shot of slot 0 over a log left from an earlier judgement.
    std::vector<std::string> Judge() {
        _GameLib::GameTextMgr& log = GolfDocment::gPlay.m_GateBall_Result;
        // An old line with index 4 is left in the log. If the referee did not clear the log first,
        // "stale" would show up in the returned lines and fail the index check too.
        log.List_Add(4, "stale");
        log.m_Check1 = true;
        // Slot 0 is the striker in each judged case; the other slots are the balls it may have
        // moved.
        referee->BallStateStop_GateCourt1(hole, U(0), U(0).m_BallData);
        std::vector<std::string> lines;
        for (const _GameLib::GameTextData& line : log.m_List) {
            EXPECT_EQ(line.m_Index, 0) << line.m_String;
            lines.push_back(line.m_String);
        }
        return lines;
    }

    // The ball was placed: its three positions and its object and mark stand at `pos`.
    void ExpectPlaced(int slot, const Vector3& pos) {
        const GolfBall& b = U(slot).m_BallData;
        const std::string at = "slot " + std::to_string(slot);
        ExpectNear(b.m_Move_Pos, pos, at + " move");
        ExpectNear(b.m_Shot_Pos, pos, at + " shot");
        ExpectNear(b.m_Stop_Pos, pos, at + " stop");
        ExpectNear(meshes[static_cast<std::size_t>(slot)]->transform()->position(), pos,
                   at + " object");
        ExpectNear(marks[static_cast<std::size_t>(slot)]->transform()->position(), pos,
                   at + " mark");
    }

    // The ball was left where it rests and its object was not moved.
    void ExpectLeft(int slot, const Vector3& pos) {
        const std::string at = "slot " + std::to_string(slot);
        ExpectNear(U(slot).m_BallData.m_Move_Pos, pos, at + " move");
        // The objects wait far outside the court, so an object still standing there proves that no
        // placement was made for this ball.
        ExpectNear(meshes[static_cast<std::size_t>(slot)]->transform()->position(), kAway,
                   at + " object");
    }

    // The first flag is the lasting out state, which makes the ball's next shot a re-entry. The
    // second is the flag a case sets for a ball that left the court in this shot; depending on the
    // kind of shot the referee clears it or leaves it set.
    static void ExpectOut(int slot, bool out1, bool out2, int bonus) {
        EXPECT_EQ(U(slot).m_GateBall_OutLine1, out1) << "slot " << slot;
        EXPECT_EQ(U(slot).m_GateBall_OutLine2, out2) << "slot " << slot;
        EXPECT_EQ(U(slot).m_GateBall_HitBonus, bonus) << "slot " << slot;
    }

    static void ExpectScores(int slot, const Scores& scores) {
        EXPECT_EQ(U(slot).m_GateBall_ScoreTable, scores) << "slot " << slot;
        // Comparing the sum catches a table that was changed without a new total. A finished ball
        // has {1, 1, 1, 2}, which makes 5.
        EXPECT_EQ(U(slot).m_GateBall_ScoreTotal, scores[0] + scores[1] + scores[2] + scores[3])
            << "slot " << slot;
    }

    // After a spark turn ends, no number, no flag and neither list may remain, or the next shot
    // would be judged as a spark again.
    static void ExpectSparkEnded(int slot) {
        EXPECT_EQ(U(slot).m_GateBall_SparkNum, -1);
        EXPECT_FALSE(U(slot).m_GateBall_SparkUse);
        EXPECT_TRUE(U(slot).m_GateBall_SparkList1.empty());
        EXPECT_TRUE(U(slot).m_GateBall_SparkList2.empty());
    }

    // One case of a table: what the shot left behind, the exact log expected, and the checks of
    // the model afterwards. The functions run later, inside Run, where the fixture's members hold
    // the fresh model.
    struct Judgement {
        const char* name;
        std::function<void()> arrange;
        std::vector<std::string> lines;
        std::function<void()> check;
    };

    // A new model for each case keeps the cases independent of their order. A judgement must show
    // exactly one banner, however many lines or sections it writes.
    void Run(const std::vector<Judgement>& cases) {
        for (const Judgement& c : cases) {
            SCOPED_TRACE(c.name);
            Fresh();
            c.arrange();
            EXPECT_EQ(Judge(), c.lines);
            EXPECT_EQ(g_Banners, 1);
            c.check();
        }
    }
};

TEST_F(RefereeTest, StartShots) {
    // Takes back what Fresh gives by default: the ball has not passed gate 1, has no right to
    // touch and has no score.
    const auto atStart = [] {
        U(0).m_GateBall_Start = true;
        U(0).m_GateBall_Touch = false;
        U(0).m_GateBall_ScoreTable = {};
        U(0).GateBall_Score_SetTotal();
    };
    Run({
        {"through gate 1, at rest in the court",
         [&] {
             // The gate flag alone decides the pass. The start shot then turns into a normal ball:
             // score 1, touch right, one bonus shot, and it stays where it rests.
             atStart();
             U(0).m_GateBall_GatePass[0] = true;
             Moved(0, kStart, {-8.0f, 0.035f, 3.0f});
         },
         {"① Start blow", "1 Gate Pass", "InBall"},
         [&] {
             EXPECT_TRUE(U(0).m_GateBall_Touch);
             EXPECT_FALSE(U(0).m_GateBall_Start);
             ExpectScores(0, {1, 0, 0, 0});
             ExpectOut(0, false, false, 1);
             ExpectLeft(0, {-8.0f, 0.035f, 3.0f});
         }},
        {"through gate 1, then out of the court",
         [&] {
             atStart();
             // Leaving the court costs the bonus but not the gate: the point and the touch right
             // remain, while the 3 old bonus shots drop to 0. From (-10.3, 2) the ball goes to the
             // x line at -10.1 and keeps its z.
             U(0).m_GateBall_GatePass[0] = true;
             U(0).m_GateBall_OutLine2 = true;
             U(0).m_GateBall_HitBonus = 3;
             Moved(0, kStart, {-10.3f, 0.035f, 2.0f});
         },
         {"① Start blow", "1 Gate Pass", "Out"},
         [&] {
             EXPECT_TRUE(U(0).m_GateBall_Touch);
             EXPECT_FALSE(U(0).m_GateBall_Start);
             ExpectScores(0, {1, 0, 0, 0});
             ExpectOut(0, true, false, 0);
             ExpectPlaced(0, {-10.1f, 0.035f, 2.0f});
         }},
        {"through gate 1: balls it moved go back unless they carry the start-gate flag",
         [&] {
             atStart();
             U(0).m_GateBall_GatePass[0] = true;
             Moved(0, kStart, {-8.0f, 0.035f, 3.0f});
             // Balls 1 and 2 both moved; only the flag on ball 2 lets it stay at its new place.
             // Ball 1 returns and is named in the log by slot + 1.
             Moved(1, {1.0f, 0.035f, 1.0f}, {2.0f, 0.035f, 2.0f});
             Moved(2, {0.0f, 0.035f, 0.0f}, {0.5f, 0.035f, 0.5f});
             U(2).m_GateBall_StartGatePass1 = true;
         },
         {"① Start blow", "1 Gate Pass", "InBall", kDash, "Move Previous  ② "},
         [&] {
             ExpectPlaced(1, {1.0f, 0.035f, 1.0f});
             ExpectLeft(2, {0.5f, 0.035f, 0.5f});
         }},
        {"gate 1 missed: back to the start and every moved ball back",
         [&] {
             atStart();
             // Touch right, point, bonus and out flag are set beforehand to show that a missed
             // gate clears them all.
             U(0).m_GateBall_Touch = true;
             U(0).m_GateBall_ScoreTable[0] = 1;
             U(0).m_GateBall_HitBonus = 2;
             U(0).m_GateBall_OutLine2 = true;
             Moved(0, kStart, {-5.0f, 0.035f, 5.0f});
             Moved(1, {1.0f, 0.035f, 1.0f}, {2.0f, 0.035f, 2.0f});
             // The out flags of a returned ball have to go too, since it lies in the court again.
             U(1).m_GateBall_OutLine1 = true;
             U(1).m_GateBall_OutLine2 = true;
             Moved(5, {3.0f, 0.035f, -1.0f}, {4.0f, 0.035f, -2.0f});
             // Three moved balls that must not be returned, each for its own reason: ball 2 has
             // the start-gate flag, ball 3 does not play and ball 4 has finished. Only slots 1 and
             // 5 are named in the log.
             Moved(2, {0.0f, 0.035f, 0.0f}, {0.5f, 0.035f, 0.5f});
             U(2).m_GateBall_StartGatePass1 = true;
             Moved(3, {-1.0f, 0.035f, 0.0f}, {-1.5f, 0.035f, 0.0f});
             U(3).m_Enable_Play = false;
             Moved(4, {-2.0f, 0.035f, 0.0f}, {-2.5f, 0.035f, 0.0f});
             U(4).m_GateBall_Finish = true;
         },
         {"① Start blow", "1 gate fails", "Move start position", kDash, "Move Previous  ② , ⑥ "},
         [&] {
             EXPECT_TRUE(U(0).m_GateBall_Start);
             EXPECT_FALSE(U(0).m_GateBall_Touch);
             ExpectScores(0, {0, 0, 0, 0});
             ExpectOut(0, false, false, 0);
             ExpectPlaced(0, kStart);
             ExpectPlaced(1, {1.0f, 0.035f, 1.0f});
             ExpectOut(1, false, false, 0);
             ExpectPlaced(5, {3.0f, 0.035f, -1.0f});
             ExpectLeft(2, {0.5f, 0.035f, 0.5f});
             ExpectLeft(3, {-1.5f, 0.035f, 0.0f});
             ExpectLeft(4, {-2.5f, 0.035f, 0.0f});
         }},
        {"shot clock ran out",
         [&] {
             atStart();
             // A timeout is judged like a missed gate, with a return to the start, although the
             // ball was never played. The start flag stays set, so the player's next turn is again
             // a start shot.
             U(0).m_GateBall_TimeOver = true;
             U(0).m_GateBall_HitBonus = 2;
             Lay(0, {-7.5f, 0.035f, 8.2f});
         },
         {"① Start blow", "Timeout", "Move start position"},
         [&] {
             EXPECT_TRUE(U(0).m_GateBall_Start);
             ExpectOut(0, false, false, 0);
             ExpectPlaced(0, kStart);
         }},
    });
}

TEST_F(RefereeTest, SparkShots) {
    // Puts slot 0 in the middle of a spark turn on the given ball. The second list holds the balls
    // already sparked in this turn; the one bonus shot shows later whether the turn was kept or
    // lost.
    const auto sparking = [](int spark) {
        U(0).m_GateBall_SparkUse = true;
        U(0).m_GateBall_SparkNum = spark;
        U(0).m_GateBall_SparkList2 = {spark};
        U(0).m_GateBall_HitBonus = 1;
    };
    Run({
        {"sparked ball within 10 cm of the striker",
         [&] {
             sparking(2);
             Lay(0, {0.0f, 0.035f, 0.0f});
             // The 10 cm are measured between the surfaces of the balls: 0.10 plus twice the
             // radius of 0.035 gives 0.17 between the centres. A ball at exactly 0.17 is still a
             // foul.
             Moved(2, {0.5f, 0.035f, 0.0f}, {0.17f, 0.035f, 0.0f});
         },
         {"① ☞ ③ Spark blow", kDash, "Spark Foul [ 10 cm ]", "Out", kDash, "Spark ball result",
          "InBall"},
         [&] {
             ExpectOut(0, true, false, 0);
             ExpectSparkEnded(0);
             // At the origin both z lines are equally near, and the tie goes to the negative side.
             // The striker loses the turn but keeps its score and touch right.
             ExpectPlaced(0, {0.0f, 0.035f, -7.6f});
             ExpectScores(0, {1, 0, 0, 0});
             EXPECT_TRUE(U(0).m_GateBall_Touch);
             ExpectOut(2, false, false, 0);
             ExpectLeft(2, {0.17f, 0.035f, 0.0f});
         }},
        {"sparked ball just beyond 10 cm: the spark stands",
         [&] {
             sparking(2);
             Lay(0, {0.0f, 0.035f, 0.0f});
             // One millimetre more than the limit is enough: the bonus, the spark number and the
             // list stay as they were, so the turn goes on.
             Moved(2, {0.5f, 0.035f, 0.0f}, {0.171f, 0.035f, 0.0f});
         },
         {"① ☞ ③ Spark blow", kDash, "Spark ball result", "InBall"},
         [&] {
             ExpectOut(0, false, false, 1);
             EXPECT_TRUE(U(0).m_GateBall_SparkUse);
             EXPECT_EQ(U(0).m_GateBall_SparkNum, 2);
             EXPECT_EQ(U(0).m_GateBall_SparkList2, std::vector<int>{2});
             ExpectLeft(0, {0.0f, 0.035f, 0.0f});
         }},
        {"a sparked ball that left the court is never a distance foul",
         [&] {
             sparking(2);
             // The centres are 0.15 m apart, less than the 0.17 limit, so only the out flag of
             // ball 2 keeps this from being a foul. The striker goes on and the sparked ball is
             // placed on the line.
             Lay(0, {9.95f, 0.035f, 0.0f});
             Moved(2, {9.5f, 0.035f, 0.0f}, {10.1f, 0.035f, 0.0f});
             U(2).m_GateBall_OutLine2 = true;
         },
         {"① ☞ ③ Spark blow", kDash, "Spark ball result", "Out"},
         [&] {
             ExpectOut(0, false, false, 1);
             EXPECT_TRUE(U(0).m_GateBall_SparkUse);
             ExpectOut(2, true, true, 0);
             ExpectPlaced(2, {10.1f, 0.035f, 0.0f});
         }},
        {"striker touched the sparked ball: waiting sparks back, sparked ball's gate counts",
         [&] {
             sparking(2);
             U(0).m_GateBall_CollBallList = {2};
             U(0).m_GateBall_MoveNullity = true;
             // The striker is placed from this point and not from where it rests. At (1, -7) the
             // nearest line is z = -7.6; from its rest at (1, 3) it would have been +7.6, so the
             // sign tells which position was used.
             U(0).m_GateBall_MoveNullityPos = {1.0f, 0.035f, -7.0f};
             // Number 12 is no slot and has to be skipped. The two valid balls go back to their
             // previous places and are logged in list order, ⑤ before ②.
             U(0).m_GateBall_SparkList1 = {4, 12, 1};
             Lay(0, {1.0f, 0.035f, 3.0f});
             Moved(2, {2.0f, 0.035f, -4.0f}, {2.0f, 0.035f, -5.0f});
             // The foul belongs to the striker alone, so the sparked ball still earns gate 2.
             U(2).m_GateBall_GatePass[1] = true;
             Moved(4, {-3.0f, 0.035f, -3.0f}, {-2.0f, 0.035f, -3.0f});
             Moved(1, {-1.0f, 0.035f, 4.0f}, {-1.0f, 0.035f, 5.0f});
             Moved(6, {6.0f, 0.035f, 6.0f}, {6.0f, 0.035f, 7.7f});
             U(6).m_GateBall_OutLine2 = true;
             U(6).m_GateBall_HitBonus = 1;
         },
         {"① ☞ ③ Spark blow", kDash, "Spark Foul [ Touch ]", "Out", kDash, "Spark ball result",
          "2 Gate Pass", "InBall", kDash, "Next Spark Ball Move  ⑤ , ② ", "Out : ⑦ "},
         [&] {
             ExpectOut(0, true, false, 0);
             ExpectSparkEnded(0);
             ExpectPlaced(0, {1.0f, 0.035f, -7.6f});
             ExpectScores(2, {1, 1, 0, 0});
             ExpectPlaced(4, {-3.0f, 0.035f, -3.0f});
             ExpectPlaced(1, {-1.0f, 0.035f, 4.0f});
             ExpectOut(6, true, true, 0);
             ExpectPlaced(6, {6.0f, 0.035f, 7.6f});
         }},
        {"sparked ball reaches the goal pole: no further line for it",
         [&] {
             sparking(2);
             Lay(0, {0.0f, 0.035f, 0.0f});
             // Three gates are already scored, so the goal pole finishes the ball with 2 points.
             // Its out flag is ignored: neither an "Out" line nor a placement follows.
             U(2).m_GateBall_ScoreTable = {1, 1, 1, 0};
             Moved(2, {1.0f, 0.035f, 0.0f}, {3.0f, 0.035f, 0.0f});
             U(2).m_GateBall_GatePass[3] = true;
             U(2).m_GateBall_OutLine2 = true;
         },
         {"① ☞ ③ Spark blow", kDash, "Spark ball result", "Finish"},
         [&] {
             EXPECT_TRUE(U(2).m_GateBall_Finish);
             ExpectScores(2, {1, 1, 1, 2});
             ExpectLeft(2, {3.0f, 0.035f, 0.0f});
         }},
        {"shot clock ran out: the spark turn ends and waiting balls stay",
         [&] {
             sparking(2);
             U(0).m_GateBall_TimeOver = true;
             U(0).m_GateBall_HitBonus = 2;
             // Ball 4 was waiting to be sparked. On a timeout the list is emptied but the ball
             // stays where it lies, unlike after a touch foul, where waiting balls go back.
             U(0).m_GateBall_SparkList1 = {4};
             Lay(0, {0.0f, 0.035f, 7.0f});
             Lay(4, {3.0f, 0.035f, 3.0f});
         },
         {"① ☞ ③ Spark blow", kDash, "Timeout", "Out", kDash, "③ Set location"},
         [&] {
             ExpectOut(0, true, true, 0);
             ExpectSparkEnded(0);
             ExpectPlaced(0, {0.0f, 0.035f, 7.6f});
             ExpectLeft(4, {3.0f, 0.035f, 3.0f});
         }},
        {"spark number outside the slots: no sparked-ball section",
         [&] {
             // The number has no ball, so its place in the first line stays blank and nothing
             // follows. The striker keeps its bonus and spark flag.
             sparking(12);
             Lay(0, {0.0f, 0.035f, 0.0f});
         },
         {"① ☞   Spark blow"},
         [&] {
             ExpectOut(0, false, false, 1);
             EXPECT_TRUE(U(0).m_GateBall_SparkUse);
         }},
    });
}

TEST_F(RefereeTest, ReEntryShots) {
    // The out flag from an earlier turn makes this shot a re-entry. The 2 bonus shots are there to
    // show that each way of ending it sets them to 0.
    const auto outBall = [] {
        U(0).m_GateBall_OutLine1 = true;
        U(0).m_GateBall_HitBonus = 2;
    };
    Run({
        {"touching a ball is a blow foul even back in the court",
         [&] {
             outBall();
             U(0).m_GateBall_CollBallList = {3};
             Moved(0, {-10.1f, 0.035f, 2.0f}, {5.0f, 0.035f, 5.0f});
             Moved(3, {4.0f, 0.035f, 4.0f}, {4.5f, 0.035f, 4.8f});
             // The touched ball is marked void, which sends it back to where it lay before the
             // shot.
             U(3).m_GateBall_MoveNullity = true;
         },
         {"① Out blow", "Blow Foul", "Out", kDash, "Move Previous : ④ "},
         [&] {
             ExpectOut(0, true, false, 0);
             ExpectPlaced(0, {5.0f, 0.035f, 7.6f});
             ExpectPlaced(3, {4.0f, 0.035f, 4.0f});
         }},
        {"clean re-entry earns no bonus",
         [&] {
             outBall();
             Moved(0, {-10.1f, 0.035f, 2.0f}, {-6.0f, 0.035f, 2.0f});
         },
         {"① Out blow", "Inball"},
         [&] {
             ExpectOut(0, false, false, 0);
             ExpectLeft(0, {-6.0f, 0.035f, 2.0f});
         }},
        {"out again on the side it was played from: placed from the shot position",
         [&] {
             outBall();
             U(0).m_GateBall_OutLine2 = true;
             // Both points lie beyond the same x line. The ball therefore keeps the z of the shot
             // position, 2, and not that of the stop position, -3, so nothing is gained along the
             // line.
             Moved(0, {-10.3f, 0.035f, 2.0f}, {-10.4f, 0.035f, -3.0f});
         },
         {"① Out blow", "Out"},
         [&] {
             ExpectOut(0, true, false, 0);
             ExpectPlaced(0, {-10.1f, 0.035f, 2.0f});
         }},
        {"out again on another side: placed from the stop position",
         [&] {
             outBall();
             U(0).m_GateBall_OutLine2 = true;
             // The ball crossed the court and left over another side, so the place where it
             // stopped now counts.
             Moved(0, {-10.3f, 0.035f, 2.0f}, {3.0f, 0.035f, -7.8f});
         },
         {"① Out blow", "Out"},
         [&] {
             ExpectOut(0, true, false, 0);
             ExpectPlaced(0, {3.0f, 0.035f, -7.6f});
         }},
        {"shot clock ran out: the ball stays",
         [&] {
             outBall();
             U(0).m_GateBall_TimeOver = true;
             // The ball already lies on the placement line, so it is not moved, and its out flag
             // stays for the next try.
             Lay(0, {-10.1f, 0.035f, 2.0f});
         },
         {"① Out blow", "Timeout", "Out"},
         [&] {
             ExpectOut(0, true, false, 0);
             ExpectLeft(0, {-10.1f, 0.035f, 2.0f});
         }},
    });
}

TEST_F(RefereeTest, InCourtShots) {
    Run({
        {"through gates 2 and 3 touching two balls: one bonus each",
         [&] {
             U(0).m_GateBall_GatePass[1] = true;
             U(0).m_GateBall_GatePass[2] = true;
             // Two gates and two touches together give 2 bonus shots, not 4. The touched balls
             // become the waiting spark list in the order they were touched.
             U(0).m_GateBall_CollBallList = {4, 1};
             Moved(0, {0.0f, 0.035f, 0.0f}, {1.0f, 0.035f, 5.0f});
             Moved(4, {2.0f, 0.035f, 2.0f}, {2.5f, 0.035f, 2.5f});
             Moved(1, {3.0f, 0.035f, 3.0f}, {3.5f, 0.035f, 3.5f});
         },
         {"① Blow", "2 Gate Pass", "3 Gate Pass", "Inball", kDash, "Touch : ⑤ , ② "},
         [&] {
             ExpectScores(0, {1, 1, 1, 0});
             ExpectOut(0, false, false, 2);
             EXPECT_EQ(U(0).m_GateBall_SparkList1, (std::vector<int>{4, 1}));
         }},
        {"goal pole decides before a repeated touch and an out",
         [&] {
             U(0).m_GateBall_ScoreTable = {1, 1, 1, 0};
             U(0).m_GateBall_GatePass[3] = true;
             // Ball 4 was already sparked and is touched again, and the ball also left the court.
             // Each would end the turn differently, so this case fixes that the goal pole is
             // judged first. The finished ball stays at rest and its bonus is cleared.
             U(0).m_GateBall_SparkList2 = {4};
             U(0).m_GateBall_CollBallList = {4};
             U(0).m_GateBall_OutLine2 = true;
             U(0).m_GateBall_HitBonus = 1;
             Moved(0, {0.0f, 0.035f, 0.0f}, {0.0f, 0.035f, 0.3f});
         },
         {"① Blow", "Finish"},
         [&] {
             EXPECT_TRUE(U(0).m_GateBall_Finish);
             ExpectScores(0, {1, 1, 1, 2});
             EXPECT_EQ(U(0).m_GateBall_HitBonus, 0);
             ExpectLeft(0, {0.0f, 0.035f, 0.3f});
         }},
        {"repeated touch decides before an out, placed from where the shot became void",
         [&] {
             U(0).m_GateBall_GatePass[1] = true;
             // Ball 4 is in the list of sparked balls, so a second touch is a foul. Gate 2 still
             // counts, but no new spark list is built.
             U(0).m_GateBall_SparkList2 = {4};
             U(0).m_GateBall_CollBallList = {4};
             U(0).m_GateBall_OutLine2 = true;
             U(0).m_GateBall_HitBonus = 1;
             U(0).m_GateBall_MoveNullity = true;
             // The placement starts from this point, which gives z = 0 on the x line; the rest
             // position would have given z = 4.
             U(0).m_GateBall_MoveNullityPos = {-9.5f, 0.035f, 0.0f};
             Moved(0, {-5.0f, 0.035f, 0.0f}, {-10.3f, 0.035f, 4.0f});
             Moved(4, {-8.0f, 0.035f, 0.0f}, {-8.5f, 0.035f, 0.0f});
         },
         {"① Blow", "Touch Foul", "2 Gate Pass", "Out"},
         [&] {
             ExpectScores(0, {1, 1, 0, 0});
             ExpectOut(0, true, true, 0);
             ExpectPlaced(0, {-10.1f, 0.035f, 0.0f});
             EXPECT_TRUE(U(0).m_GateBall_SparkList1.empty());
         }},
        {"out of the court after gate 2",
         [&] {
             U(0).m_GateBall_GatePass[1] = true;
             U(0).m_GateBall_OutLine2 = true;
             // The out cancels the bonus but not the point for gate 2.
             U(0).m_GateBall_HitBonus = 1;
             Moved(0, {3.0f, 0.035f, -4.0f}, {3.0f, 0.035f, -7.8f});
         },
         {"① Blow", "2 Gate Pass", "Out"},
         [&] {
             ExpectScores(0, {1, 1, 0, 0});
             ExpectOut(0, true, true, 0);
             ExpectPlaced(0, {3.0f, 0.035f, -7.6f});
         }},
        {"shot clock ran out: out, bonus kept",
         [&] {
             U(0).m_GateBall_TimeOver = true;
             // Here the 2 bonus shots survive the timeout, while a timeout in a start, spark or
             // re-entry shot sets them to 0. The ball is still put on the nearest line.
             U(0).m_GateBall_HitBonus = 2;
             Lay(0, {2.0f, 0.035f, 7.0f});
         },
         {"① Blow", "Timeout", "Out"},
         [&] {
             ExpectOut(0, true, true, 2);
             ExpectPlaced(0, {2.0f, 0.035f, 7.6f});
         }},
        {"the other balls: gates score for their owners, void balls back, out balls out",
         [&] {
             // The striker touched ball 7, but that ball is void, so the touch earns neither a
             // bonus nor a waiting spark.
             U(0).m_GateBall_CollBallList = {7};
             Moved(0, {0.0f, 0.035f, 0.0f}, {0.0f, 0.035f, 2.0f});
             Moved(3, {4.0f, 0.035f, 1.0f}, {4.0f, 0.035f, -4.0f});
             U(3).m_GateBall_GatePass[1] = true;
             U(8).m_GateBall_ScoreTable = {1, 1, 1, 0};
             U(8).m_GateBall_HitBonus = 2;
             U(8).m_GateBall_GatePass[3] = true;
             // Finishing comes before the out here as well: ball 8 keeps its place and is not
             // listed as out.
             U(8).m_GateBall_OutLine2 = true;
             Moved(8, {1.0f, 0.035f, 1.0f}, {1.0f, 0.035f, 1.5f});
             Moved(7, {-3.0f, 0.035f, 3.0f}, {-3.0f, 0.035f, 7.9f});
             U(7).m_GateBall_MoveNullity = true;
             // Ball 7 is both void and out. Going back wins, so its out flags are cleared and it
             // is missing from the "Out" line.
             U(7).m_GateBall_OutLine2 = true;
             Moved(2, {-9.0f, 0.035f, -7.0f}, {-9.0f, 0.035f, -7.8f});
             U(2).m_GateBall_OutLine2 = true;
             U(2).m_GateBall_HitBonus = 1;
             Moved(5, {9.0f, 0.035f, 1.0f}, {10.3f, 0.035f, 1.0f});
             U(5).m_GateBall_OutLine2 = true;
             // Ball 1 carries the flag of gate 3 but has neither moved nor scored gate 2, and its
             // table must stay unchanged.
             U(1).m_GateBall_GatePass[2] = true;
         },
         {"① Blow", "Inball", kDash, "2 Gate Pass : ④ ", "Finish : ⑨ ", "Move Previous : ⑧ ",
          "Out : ③ , ⑥ "},
         [&] {
             ExpectOut(0, false, false, 0);
             EXPECT_TRUE(U(0).m_GateBall_SparkList1.empty());
             ExpectScores(3, {1, 1, 0, 0});
             ExpectScores(1, {1, 0, 0, 0});
             EXPECT_TRUE(U(8).m_GateBall_Finish);
             ExpectScores(8, {1, 1, 1, 2});
             EXPECT_EQ(U(8).m_GateBall_HitBonus, 0);
             ExpectLeft(8, {1.0f, 0.035f, 1.5f});
             ExpectOut(7, false, false, 0);
             ExpectPlaced(7, {-3.0f, 0.035f, 3.0f});
             ExpectOut(2, true, true, 0);
             ExpectPlaced(2, {-9.0f, 0.035f, -7.6f});
             ExpectOut(5, true, true, 0);
             ExpectPlaced(5, {10.1f, 0.035f, 1.0f});
         }},
    });
}

TEST_F(RefereeTest, EachLanguageWritesItsOwnTexts) {
    struct Case {
        int lang;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {0, {"① Start blow", "1 Gate Pass", "InBall"}},
        {1, {"① 스타트 타격", "1 게이트 통과", "인볼"}},
        {2, {"① 一撃を開始", "1 ゲート通過", "ボールの中"}},
        {3, {"① 开始打击", "1 门通道", "在里面"}},
        {4, {"① 開始打擊", "1 門通道", "在裡面"}},
        {7, {"① Start blow", "1 Gate Pass", "InBall"}},
    };
    for (const Case& c : cases) {
        Fresh();
        // Set after Fresh, which resets the whole model and the language with it.
        GolfDocment::gPlay.SetLangMode(c.lang);
        U(0).m_GateBall_Start = true;
        U(0).m_GateBall_GatePass[0] = true;
        EXPECT_EQ(Judge(), c.lines) << "language " << c.lang;
    }
}

TEST_F(RefereeTest, ResultLinesGoToTheDeveloperLogOnlyInDeveloperBuilds) {
    // The output is silenced for the test, but the log still keeps its last lines, and those are
    // what is compared.
    PlatformLog::SetEcho(false);
    for (const bool developer : {true, false}) {
        Fresh();
        // Cleared after Fresh, so that only lines written by the judgement are in the log.
        PlatformLog::ClearTail();
        _GameLib::GameDebug::m_State = developer;
        U(0).m_GateBall_Start = true;
        Judge();
        const std::string prefix(_GameLib::GameDebug::kPrefix);
        const std::vector<std::string> expected =
            developer ? std::vector<std::string>{prefix + "① Start blow", prefix + "1 gate fails",
                                                 prefix + "Move start position"}
                      : std::vector<std::string>{};
        EXPECT_EQ(PlatformLog::Tail(), expected) << "developer " << developer;
    }
    // Both settings are global, so they are put back for the tests that follow.
    _GameLib::GameDebug::m_State = false;
    PlatformLog::SetEcho(true);
}

TEST_F(RefereeTest, OutOfCourtPlacementGoesToTheNearestLine) {
    struct Case {
        int court;
        Vector3 from;
        Vector3 placed;
    };
    const Case cases[] = {
        {0, {10.2f, 0.0f, 3.0f}, {10.1f, 0.035f, 3.0f}},
        {0, {0.0f, 0.0f, -8.0f}, {0.0f, 0.035f, -7.6f}},
        {0, {-10.5f, 0.0f, 9.0f}, {-10.1f, 0.035f, 7.6f}},
        {0, {0.0f, 5.0f, 0.0f}, {0.0f, 0.035f, -7.6f}},
        {0, {0.0f, 0.0f, 20.0f}, {-10.1f, 0.035f, 7.6f}},
        {0, {-3.0f, 0.0f, 7.4f}, {-3.0f, 0.035f, 7.6f}},
        // As far from both lines: the z line wins.
        {0, {10.1f - 0.5f, 0.0f, 7.6f - 0.5f}, {10.1f - 0.5f, 0.035f, 7.6f}},
        {1, {10.2f, 0.0f, 9.0f}, {10.2f, 0.035f, 10.1f}},
        {1, {12.7f, 0.0f, 3.0f}, {12.6f, 0.035f, 3.0f}},
        {1, {0.0f, 0.0f, -10.5f}, {0.0f, 0.035f, -10.1f}},
        {1, {-13.0f, 0.0f, 11.0f}, {-12.6f, 0.035f, 10.1f}},
        {5, {13.0f, 0.0f, -2.0f}, {12.6f, 0.035f, -2.0f}},
    };
    for (const Case& c : cases) {
        Fresh();
        // Set after Fresh, because the reset puts the court type back to its default.
        GolfDocment::gPlay.m_GateBall_CourtType = c.court;
        referee->GateBall_BallDropOutLinePos(U(3), c.from);
        SCOPED_TRACE("court " + std::to_string(c.court) + " from " + std::to_string(c.from.x) +
                     ", " + std::to_string(c.from.z));
        ExpectPlaced(3, c.placed);
    }
}

TEST_F(RefereeTest, StartPlacementUsesTheWhiteTeeAtBallHeight) {
    referee->GateBall_BallDropStart(hole, U(6));
    // The tee has y = 0.2, while the ball must end at 0.035, so x and z come from the tee and the
    // height does not.
    ExpectPlaced(6, kStart);
}

TEST_F(RefereeTest, PlacementWithoutRegisteredObjectsWritesOnlyTheRecord) {
    // Only the handles are dropped; the objects themselves remain, so the checks can show that
    // they were not moved.
    GolfDocment::gObjectMgr.m_GateBall_BallMesh[3].reset();
    GolfDocment::gObjectMgr.m_GateBall_BallMark[3].reset();
    referee->GateBall_BallDropOutLinePos(U(3), {0.0f, 0.0f, 9.0f});
    ExpectNear(U(3).m_BallData.m_Move_Pos, {0.0f, 0.035f, 7.6f}, "move");
    ExpectNear(meshes[3]->transform()->position(), kAway, "object");
    ExpectNear(marks[3]->transform()->position(), kAway, "mark");
}

// Points of each code on the small court: corners, then sides only, then inside.
enum Kind { C1, C2, C3, C4, S1, S2, S3, S4, IN, KINDS };
// The points lie 0.5 beyond the lines of the small court, x = ±10 and z = ±7.5. Corners run from
// (-x, +z) by way of (-x, -z) and (+x, -z) to (+x, +z); sides are -x, -z, +x, +z. The order must
// match Kind, because the tables below are indexed by it.
const std::array<Vector3, KINDS> kPoints = {{
    {-10.5f, 0.0f, 8.0f},
    {-10.5f, 0.0f, -8.0f},
    {10.5f, 0.0f, -8.0f},
    {10.5f, 0.0f, 8.0f},
    {-10.5f, 0.0f, 0.0f},
    {0.0f, 0.0f, -8.0f},
    {10.5f, 0.0f, 0.0f},
    {0.0f, 0.0f, 8.0f},
    {0.0f, 0.0f, 0.0f},
}};

TEST_F(RefereeTest, CornerAndSideCodesOfAPoint) {
    constexpr std::array<int, KINDS> kCorner = {1, 2, 3, 4, 0, 0, 0, 0, 0};
    // A point beyond two lines gets one side code only. The corners 1 to 4 give sides 1, 1, 2 and
    // 3, so side 4 is reported only when no other side applies.
    constexpr std::array<int, KINDS> kSide = {1, 1, 2, 3, 1, 2, 3, 4, 0};
    for (int k = 0; k < KINDS; ++k) {
        const Vector3& p = kPoints[static_cast<std::size_t>(k)];
        EXPECT_EQ(referee->BallStateStop_GateOutLine_CheckBox(p), kCorner[k]) << k;
        EXPECT_EQ(referee->BallStateStop_GateOutLine_CheckLine(p), kSide[k]) << k;
    }
    struct Edge {
        int court;
        Vector3 pos;
        int corner;
        int side;
    };
    // A point exactly on a line is still inside, and 0.01 further it is out. The third and fourth
    // entries use the same point: it is out on the small court and inside on the large one, whose
    // lines are at 12.5 and 10. In the last entry x lies on its line and only z is beyond, so it
    // has a side but no corner.
    const Edge edges[] = {
        {0, {-10.0f, 0.0f, 7.5f}, 0, 0},   {0, {10.0f, 0.0f, -7.5f}, 0, 0},
        {0, {-10.01f, 0.0f, 7.51f}, 1, 1}, {1, {-10.01f, 0.0f, 7.51f}, 0, 0},
        {1, {-12.6f, 0.0f, 10.1f}, 1, 1},  {1, {12.5f, 0.0f, 10.01f}, 0, 4},
    };
    for (const Edge& e : edges) {
        GolfDocment::gPlay.m_GateBall_CourtType = e.court;
        EXPECT_EQ(referee->BallStateStop_GateOutLine_CheckBox(e.pos), e.corner)
            << e.court << " " << e.pos.x << " " << e.pos.z;
        EXPECT_EQ(referee->BallStateStop_GateOutLine_CheckLine(e.pos), e.side)
            << e.court << " " << e.pos.x << " " << e.pos.z;
    }
}

TEST_F(RefereeTest, SameSideTestForEveryCodePair) {
    // Rows: shot position, columns: stop position, both in Kind order. Corner 2 takes any out
    // stop; corner 1 takes corners 1, 2, 4 and sides 1, 4; corners 3 and 4 only their first
    // side (2 and 3) and its corners.
    constexpr std::array<std::array<bool, KINDS>, KINDS> kSame = {{
        //  C1     C2     C3     C4     S1     S2     S3     S4     IN
        {true, true, false, true, true, false, false, true, false},       // C1
        {true, true, true, true, true, true, true, true, false},          // C2
        {false, true, true, false, false, true, false, false, false},     // C3
        {false, false, true, true, false, false, true, false, false},     // C4
        {true, true, false, false, true, false, false, false, false},     // S1
        {false, true, true, false, false, true, false, false, false},     // S2
        {false, false, true, true, false, false, true, false, false},     // S3
        {true, false, false, true, false, false, false, true, false},     // S4
        {false, false, false, false, false, false, false, false, false},  // IN
    }};
    // Runs all 81 pairs, since the relation is not symmetric: a shot from corner 2 matches a stop
    // at corner 4, but not the other way round. The arguments must therefore never be swapped. A
    // re-entry shot relies on this answer to choose between shot and stop position for the
    // placement.
    for (int shot = 0; shot < KINDS; ++shot) {
        for (int stop = 0; stop < KINDS; ++stop) {
            EXPECT_EQ(referee->BallStateStop_GateOutLine_CheckBox(
                          kPoints[static_cast<std::size_t>(shot)],
                          kPoints[static_cast<std::size_t>(stop)]),
                      kSame[static_cast<std::size_t>(shot)][static_cast<std::size_t>(stop)])
                << "shot " << shot << " stop " << stop;
        }
    }
}

}  // namespace
