/*
 * Drives single steps of the shot state machine with hand-picked measures instead of a stream of
 * samples. A test puts the shared document into a known state with Stand, writes measures through
 * a probe on the worker's client, calls one of Putter, Driver, HitYes or HitNo, and reads the
 * result back from the shared data. Since that data outlives a table row, Stand has to run before
 * the measures are tried. The rows mostly sit in pairs on either side of a limit, so a shifted
 * threshold or a changed comparison makes one of them fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "swing/WorkerFixture.h"

namespace {

using _GolfLib::GolfDocment;

// The checks driven with chosen measures: the detector stands in a shot state with the
// address taken, and the direction ring holds `forward` forward steps of the last twelve.
class ShotStateTest : public swing_test::WorkerTest {
  protected:
    // Clears the event, the miss flags and the notes, because one row's outcome would otherwise
    // show up in the next. The sign of the steps follows the handedness: Stand(2, 9, false) leaves
    // nine entries of -1 and the rest 0, which counts as nine forward steps for a left-hander.
    void Stand(int shotState, int forward, bool right = true) {
        Data().m_Ready_State = 2;
        Data().m_Shot_State = shotState;
        Data().m_Event_Num1 = 0;
        Data().MissShotClear();
        Data().LogReturn1Clear();
        Data().m_ShotDir_Data.fill(0);
        for (int i = 0; i < forward; ++i) {
            Data().m_ShotDir_Data[static_cast<std::size_t>(i)] = right ? 1 : -1;
        }
        User().m_Batter_Right = right;
    }
    BT_ClientProbe Probe() { return BT_ClientProbe(*m_Client); }
    static bool Missed(int k) { return Data().m_MissShot[static_cast<std::size_t>(k)]; }
    static bool Noted(int k) { return Data().m_LogReturn1[static_cast<std::size_t>(k)]; }
};

// Measures shared by the putter and driver take-away tables. A row that leaves out by gets 0, as
// the driver rows do; the putter tests write it into the y of B.
struct Measures {
    float h = -0.9f;
    float r = 5.0f;
    Vector3 a{};
    float by = 0.0f;
};

// Putter take-away (state 1): outcome state, event and miss index (-1 none).
TEST_F(ShotStateTest, PutterTakeAwayTable) {
    struct Case {
        const char* name;
        bool right;
        Measures m;
        int state, event, miss;
    };
    // For a right-hander A.y = -3.0 starts the back-swing and -2.9 does not; a left-hander's signs
    // are mirrored. The rolled face row also has A.y = -5, enough for a back-swing, so it shows
    // that the miss wins. The row held too high exceeds both the drift and the roll limit, yet
    // nothing happens: at h = -0.4 the misses are not judged either.
    const std::vector<Case> cases = {
        {"back-swing at -3.0", true, {-0.9f, 5, {0, -3.0f, 0}, 0.0f}, 2, 0, -1},
        {"not yet at -2.9", true, {-0.9f, 5, {0, -2.9f, 0}, 0.0f}, 1, 0, -1},
        {"step going forward", true, {-0.9f, 5, {0, -5.0f, 0}, 0.1f}, 1, 0, -1},
        {"drift 21 forward", true, {-0.9f, 5, {0, 21.0f, 0}, 0.0f}, 0, 2, 1},
        {"20 is not past", true, {-0.9f, 5, {0, 20.0f, 0}, 0.0f}, 1, 0, -1},
        {"face rolled 61", true, {-0.9f, 5, {0, -5.0f, 61.0f}, 0.0f}, 0, 2, 0},
        {"lift", true, {-0.9f, 5, {12.0f, 3.5f, 0}, 0.0f}, 0, 2, 2},
        {"lift needs |A.y| > 3", true, {-0.9f, 5, {12.0f, 3.0f, 0}, 0.0f}, 1, 0, -1},
        {"held too high", true, {-0.4f, 5, {0, 21.0f, 61.0f}, 0.0f}, 1, 0, -1},
        {"left back-swing", false, {-0.9f, 5, {0, 3.0f, 0}, 0.0f}, 2, 0, -1},
        {"left drift", false, {-0.9f, 5, {0, -21.0f, 0}, 0.0f}, 0, 2, 1},
    };
    for (const Case& c : cases) {
        Stand(1, 0, c.right);
        BT_ClientProbe p = Probe();
        p.H() = c.m.h;
        p.R() = c.m.r;
        p.A() = c.m.a;
        p.B() = {0.0f, c.m.by, 0.0f};
        p.Putter(User());
        EXPECT_EQ(Data().m_Shot_State.load(), c.state) << c.name;
        EXPECT_EQ(Data().m_Event_Num1.load(), c.event) << c.name;
        // A miss also gives up the address, so the ready state drops from 2 to 0; without one it
        // must stay.
        EXPECT_EQ(Data().m_Ready_State.load(), c.event == 2 ? 0 : 2) << c.name;
        // Checking the whole range catches a wrong extra flag too; a miss of -1 equals no k and so
        // expects none.
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(Missed(k), k == c.miss) << c.name << " " << k;
        }
    }
}

// Putter down-swing (state 2): a return within 30 degrees past the line by more than 2 with
// ten forward steps is the hit; nine notes index 5 and waits.
TEST_F(ShotStateTest, PutterDownSwingTable) {
    struct Case {
        const char* name;
        bool right;
        Measures m;
        int forward, state;
        bool note5;
    };
    // The refused rows other than the nine-step one have twelve forward steps, so only the measure
    // they vary can hold the hit back. A.y = 2.0 lies on the limit and is refused, 2.5 passes.
    const std::vector<Case> cases = {
        {"hit", true, {-0.9f, 5, {0, 2.5f, 0}, 0.0f}, 10, 3, false},
        {"nine forward", true, {-0.9f, 5, {0, 2.5f, 0}, 0.0f}, 9, 2, true},
        {"not past the line", true, {-0.9f, 5, {0, 2.0f, 0}, 0.0f}, 12, 2, false},
        {"going back", true, {-0.9f, 5, {0, 2.5f, 0}, -0.1f}, 12, 2, false},
        {"too far from address", true, {-0.9f, 30.5f, {0, 2.5f, 0}, 0.0f}, 12, 2, false},
        {"left hit", false, {-0.9f, 5, {0, -2.5f, 0}, 0.0f}, 10, 3, false},
    };
    for (const Case& c : cases) {
        Stand(2, c.forward, c.right);
        // An arbitrary marker: the hit must copy the current slot into m_HitNum and start the
        // count of following samples at 0.
        Data().m_Move_Slot = 77;
        BT_ClientProbe p = Probe();
        p.H() = c.m.h;
        p.R() = c.m.r;
        p.A() = c.m.a;
        p.B() = {0.0f, c.m.by, 0.0f};
        p.Putter(User());
        EXPECT_EQ(Data().m_Shot_State.load(), c.state) << c.name;
        EXPECT_EQ(Noted(5), c.note5) << c.name;
        if (c.state == 3) {
            EXPECT_EQ(Data().m_HitNum.load(), 77) << c.name;
            EXPECT_EQ(Data().m_HitNum_CheckCount.load(), 0) << c.name;
        }
    }
    // A rolled face still breaks off the swing during the down-swing, even with enough forward
    // steps.
    Stand(2, 12);
    BT_ClientProbe p = Probe();
    p.H() = -0.9f;
    p.R() = 5.0f;
    p.A() = {0.0f, -5.0f, 61.0f};
    p.Putter(User());
    EXPECT_TRUE(Missed(0));
    EXPECT_EQ(Data().m_Event_Num1.load(), 2);
}

// After the hit the analysis runs exactly on the 31st (putter) or 51st (driver) sample, once;
// 201 samples later the swing is done with event 4. A rejected swing gives 100 and no 4.
TEST_F(ShotStateTest, AfterTheHitAndFinishing) {
    struct Case {
        int club, after;
        bool impact, range;
        int event, miss;
    };
    // The number after the club is how many samples must pass without an analysis: 30 for the
    // putter, so the 31st runs it, and 50 for the driver, so the 51st does.
    for (const Case c : {Case{51, 30, true, true, 6, -1}, Case{1, 50, true, true, 6, -1},
                         Case{51, 30, false, true, 100, 3}, Case{51, 30, true, false, 100, 4}}) {
        User().m_BallData.m_Club = c.club;
        m_Script->m_Sets = 0;
        m_Script->m_Impact = c.impact;
        m_Script->m_Range = c.range;
        Stand(3, 12);
        // Stand leaves this count alone, so without the reset a case would go on from the previous
        // one's samples.
        Data().m_HitNum_CheckCount = 0;
        BT_ClientProbe p = Probe();
        for (int n = 1; n <= c.after; ++n) {
            c.club == 51 ? p.Putter(User()) : p.Driver(User());
        }
        EXPECT_EQ(m_Script->m_Sets.load(), 0);
        EXPECT_EQ(Data().m_Shot_State.load(), 3);
        c.club == 51 ? p.Putter(User()) : p.Driver(User());
        EXPECT_EQ(m_Script->m_Sets.load(), 1);
        EXPECT_EQ(Data().m_Event_Num1.load(), c.event);
        if (c.miss >= 0) {
            EXPECT_TRUE(Missed(c.miss));
            EXPECT_EQ(Data().m_Ready_State.load(), 0);
            EXPECT_EQ(Data().m_Shot_State.load(), 0);
            // A rejected swing is already back in state 0, so there is no finishing wait to step
            // through.
            continue;
        }
        ASSERT_EQ(Data().m_Shot_State.load(), 4);
        // The 200th sample must still leave state 4 and the next one ends the swing. Counted from
        // the hit that is 31 + 201 = 232 samples for the putter and 51 + 201 = 252 for the driver.
        for (int n = 1; n <= 200; ++n) {
            c.club == 51 ? p.Putter(User()) : p.Driver(User());
        }
        EXPECT_EQ(Data().m_Shot_State.load(), 4);
        c.club == 51 ? p.Putter(User()) : p.Driver(User());
        EXPECT_EQ(Data().m_Shot_State.load(), 5);
        EXPECT_EQ(Data().m_Ready_State.load(), 0);
        EXPECT_EQ(Data().m_Event_Num1.load(), 4);
        EXPECT_EQ(m_Script->m_Sets.load(), 1);
    }
}

// Driver take-away (state 1).
TEST_F(ShotStateTest, DriverTakeAwayTable) {
    struct Case {
        const char* name;
        bool right;
        Measures m;
        int state, miss;
    };
    // The turn counts in either direction: A.y = 30 is still a take-away, and only 31 forward
    // becomes miss 1. A roll of 90 passes here, while the putter already misses at 61.
    const std::vector<Case> cases = {
        {"take-away", true, {-0.5f, 10.0f, {0, -10.0f, 0}}, 2, -1},
        {"below 10 yaw", true, {-0.5f, 10.0f, {0, -9.9f, 0}}, 1, -1},
        {"R below 10", true, {-0.5f, 9.9f, {0, -20.0f, 0}}, 1, -1},
        {"above horizontal", true, {0.1f, 20.0f, {0, -20.0f, 0}}, 1, -1},
        {"forward 31", true, {-0.5f, 20.0f, {0, 31.0f, 0}}, 0, 1},
        {"forward 30 is a take-away", true, {-0.5f, 20.0f, {0, 30.0f, 0}}, 2, -1},
        {"lift", true, {-0.5f, 20.0f, {30.0f, 5.5f, 0}}, 0, 2},
        {"left forward", false, {-0.5f, 20.0f, {0, -31.0f, 0}}, 0, 1},
        {"roll is not tested", true, {-0.5f, 20.0f, {0, -12.0f, 90.0f}}, 2, -1},
    };
    User().m_BallData.m_Club = 1;
    for (const Case& c : cases) {
        Stand(1, 0, c.right);
        BT_ClientProbe p = Probe();
        p.H() = c.m.h;
        p.R() = c.m.r;
        p.A() = c.m.a;
        p.Driver(User());
        EXPECT_EQ(Data().m_Shot_State.load(), c.state) << c.name;
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(Missed(k), k == c.miss) << c.name << " " << k;
        }
    }
}

// Ball-hit test: the notes it leaves and its answer.
TEST_F(ShotStateTest, DriverBallHitTable) {
    struct Case {
        const char* name;
        float r, rmax, p, n;
        int forward;
        bool yes;
        std::vector<int> notes;
    };
    // The club must be back within 60% of rmax: with 60 the limit is 36, so 36.1 fails without a
    // note. A break needs n to be at most 0.9 of p: 4.5 of 5 is a hit, 4.5001 is not and leaves
    // note 8. Note 7 alone does not refuse a hit, as the last row shows. The too far row uses rmax
    // 200, whose limit of 120 lets 61 through, so only the distance refuses it.
    const std::vector<Case> cases = {
        {"slow, no break", 30, 60, 1.5f, 1.4f, 12, false, {7, 8}},
        {"not back 40%", 36.1f, 60, 5, 1, 12, false, {}},
        {"slow and stopped", 30, 60, 1.5f, 0.5f, 12, false, {7}},
        {"very slow", 30, 60, 0.6f, 0.4f, 12, false, {7}},
        {"break", 30, 60, 5, 4.5f, 12, true, {}},
        {"break at 0.9 is none", 30, 60, 5, 4.5001f, 12, false, {8}},
        {"too far", 61, 200, 5, 1, 12, false, {2}},
        {"nine forward", 30, 60, 5, 1, 9, false, {5}},
        {"slow but a break", 30, 60, 1.5f, 0.9f, 10, true, {7}},
    };
    User().m_BallData.m_Club = 1;
    for (const Case& c : cases) {
        Stand(2, c.forward);
        BT_ClientProbe p = Probe();
        p.R() = c.r;
        p.Rmax() = c.rmax;
        p.P() = c.p;
        p.N() = c.n;
        EXPECT_EQ(p.HitYes(User()), c.yes) << c.name;
        for (int k = 0; k < 10; ++k) {
            const bool want = std::find(c.notes.begin(), c.notes.end(), k) != c.notes.end();
            EXPECT_EQ(Noted(k), want) << c.name << " " << k;
        }
    }
    // Through the state machine, ball-hit mode picks this test and a yes is the hit.
    Data().m_BallHit_Mode = true;
    Stand(2, 12);
    BT_ClientProbe p = Probe();
    p.R() = 30;
    p.Rmax() = 60;
    p.P() = 5;
    p.N() = 1;
    p.Driver(User());
    EXPECT_EQ(Data().m_Shot_State.load(), 3);
}

// Empty-swing test.
TEST_F(ShotStateTest, DriverEmptySwingTable) {
    struct Case {
        const char* name;
        bool right;
        float h, r, s;
        Vector3 e, a;
        int forward;
        bool yes;
        int note;
    };
    // The refused rows change one value of the first row and expect exactly one note, which ties
    // each note to its condition; roll and pitch share note 3. Unlike the putter, which must be
    // past the line, this hit is taken at A.y = -4.0 and refused at -3.9.
    const std::vector<Case> cases = {
        {"hit", true, -0.5f, 30, 1, {}, {0, -4.0f, 0}, 10, true, -1},
        {"H -0.3 is low enough", true, -0.3f, 30, 1, {}, {0, -4.0f, 0}, 10, true, -1},
        {"too high", true, -0.29f, 30, 1, {}, {0, -4.0f, 0}, 10, false, 0},
        {"too far", true, -0.5f, 60.5f, 1, {}, {0, -4.0f, 0}, 10, false, 2},
        {"rolled", true, -0.5f, 30, 1, {0, 0, 65.5f}, {0, -4.0f, 0}, 10, false, 3},
        {"pitched", true, -0.5f, 30, 1, {40.5f, 0, 0}, {0, -4.0f, 0}, 10, false, 3},
        {"slow", true, -0.5f, 30, 0.59f, {}, {0, -4.0f, 0}, 10, false, 4},
        {"nine forward", true, -0.5f, 30, 1, {}, {0, -4.0f, 0}, 9, false, 5},
        {"at the line", true, -0.5f, 30, 1, {}, {0, -3.9f, 0}, 10, false, 6},
        {"left hit", false, -0.5f, 30, 1, {}, {0, 4.0f, 0}, 10, true, -1},
    };
    User().m_BallData.m_Club = 1;
    for (const Case& c : cases) {
        Stand(2, c.forward, c.right);
        BT_ClientProbe p = Probe();
        p.H() = c.h;
        p.R() = c.r;
        p.S() = c.s;
        p.E() = c.e;
        p.A() = c.a;
        EXPECT_EQ(p.HitNo(User()), c.yes) << c.name;
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(Noted(k), k == c.note) << c.name << " " << k;
        }
    }
}

}  // namespace
