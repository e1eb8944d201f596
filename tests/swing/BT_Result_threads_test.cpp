#include <gtest/gtest.h>

#include <Eigen/Geometry>
#include <atomic>
#include <cmath>
#include <thread>

#include "swing/BT_Result.h"
#include "swing/SwingThreadsFixture.h"

namespace {

using _GolfLib::GolfDocment;
using _GolfLib::GolfShot;

constexpr double kDeg = 180.0 / 3.14159265358979323846;

// The script's own poses, measured with Eigen: a second implementation of the rotation
// conventions (Euler(x, y, z) = Ry(y) Rx(x) Rz(z), the club axis is the back vector).
struct Poses {
    SimulatedSwingDef def;

    Eigen::Matrix3d R(int sample) const {
        const Quaternion q = def.ClubPose(sample);
        return Eigen::Quaterniond(q.w, q.x, q.y, q.z).normalized().toRotationMatrix();
    }
    Eigen::Vector3d Axis(int sample) const { return R(sample) * Eigen::Vector3d(0, 0, -1); }
    // (pitch, yaw, roll) of a rotation matrix, degrees.
    static Eigen::Vector3d Euler(const Eigen::Matrix3d& m) {
        return {std::asin(std::clamp(-m(1, 2), -1.0, 1.0)) * kDeg,
                std::atan2(m(0, 2), m(2, 2)) * kDeg, std::atan2(m(1, 0), m(1, 1)) * kDeg};
    }
    static double Wrap(double a) {
        while (a > 180.0) {
            a -= 360.0;
        }
        while (a < -180.0) {
            a += 360.0;
        }
        return a;
    }
    int Address() const { return def.m_HoldSamples - 1; }
    int Impact() const {
        return def.m_HoldSamples + def.m_BackSwingSamples + def.m_DownSwingSamples;
    }
    // Degrees the club axis turned in a sample.
    double Step(int sample) const {
        const double c = std::clamp(Axis(sample).dot(Axis(sample - 1)), -1.0, 1.0);
        return std::acos(c) * kDeg;
    }
    // Yaw and roll change since the address, each wrapped: how far the face has turned.
    double FaceTurn(int sample) const {
        const Eigen::Vector3d a = Euler(R(Address()));
        const Eigen::Vector3d n = Euler(R(sample));
        return Wrap(n.y() - a.y()) + Wrap(n.z() - a.z());
    }
    double Yaw(int sample) const { return Euler(R(sample)).y(); }
    // Roll of the rotation since the address.
    double RollSinceAddress(int sample) const {
        return Euler(R(Address()).transpose() * R(sample)).z();
    }
};

// The putter's side angle from a face turn: the level factor, the clamp, the dead band.
double PutterSide(double turn, double level) {
    double a = std::clamp(-turn * level, -40.0, 40.0);
    if (std::fabs(a) > 0.3) {
        a -= std::copysign(0.3, a);
    }
    return std::fabs(a) < 0.1 ? 0.0 : a;
}

float Ladder(float x) {
    int k = 0;
    while (k < 20 && !(x < 2.0f + 0.2f * static_cast<float>(k))) {
        ++k;
    }
    return 0.8f + 0.01f * static_cast<float>(k);
}

// Real analyses of scripted putts: the sensor streams through the link to the worker thread,
// whose BT_Result publishes the shot.
class ResultThreadsTest : public swing_test::SwingThreadsTest {
  protected:
    void SetUp() override {
        SwingThreadsTest::SetUp();
        SwingAnalysis::Install({});
        GolfDocment::gOption.m_AngleCorrection_HitYes_Putter = 20;
        GolfDocment::gUser.m_UserData[0].m_Level = 1;
    }

    // The ring slot of a sample number of the script: the first sample after the arming is
    // written to slot 1.
    static int SlotOf(int sample) { return sample + 1; }
    static int SampleOf(int slot) { return slot - 1; }

    // The face window edge: the first sample from the key whose yaw turned more than 11
    // degrees, or the tenth.
    static int FaceEdge(const Poses& p, int key, int step) {
        int edge = key;
        for (int i = 1; i <= 10; ++i) {
            edge = key + step * i;
            if (std::fabs(Poses::Wrap(p.Yaw(edge) - p.Yaw(key))) > 11.0) {
                break;
            }
        }
        return edge;
    }

    // Checks the face entries and the speeds that follow from the published speed.
    static void CheckFaceAndSpeeds(const Poses& p, const GolfShot& s, int key, double side) {
        const double r1 = -p.RollSinceAddress(key);
        const double r0 = -p.RollSinceAddress(FaceEdge(p, key, -1));
        const double r2 = -p.RollSinceAddress(FaceEdge(p, key, 1));
        EXPECT_NEAR(s.m_SwingPath_ClubRot[0], r0 - r1 + side, 0.1);
        EXPECT_NEAR(s.m_SwingPath_ClubRot[1], side, 0.05);
        EXPECT_NEAR(s.m_SwingPath_ClubRot[2], r2 - r1 + side, 0.1);

        const float shaft = 863.6f * (s.m_Speed_Angle * 0.2f) * 0.017453292f;
        EXPECT_FLOAT_EQ(s.m_Speed_Shaft, shaft);
        EXPECT_FLOAT_EQ(s.m_Speed_Club, shaft * 1.2f);
        const float x = 10.0f * s.m_Speed_Angle;
        EXPECT_FLOAT_EQ(s.m_Speed_Ball, std::min(x * Ladder(x) * 1.15f, 30.0f));
        EXPECT_EQ(s.m_Angle_Front, 0.0f);
        EXPECT_EQ(s.m_Spin_Back, 0.0f);
        EXPECT_EQ(s.m_Spin_Side, 0.0f);
        EXPECT_EQ(s.m_SpeedEx_Ball, 0.0f);
        EXPECT_EQ(s.m_SpeedEx_Club, 0.0f);
        EXPECT_TRUE(s.m_SensorOn);
        EXPECT_EQ(s.m_Club, 51);
        EXPECT_EQ(GolfDocment::m_SenData.m_Club.load(), 51);
    }

    // A ball-hit putt: impact on the script's impact sample, the speed the mean step over it
    // and the two before, the side from the face turn there plus the correction.
    void CheckBallHitPutt(const SimulatedSwingDef& def) {
        GolfDocment::m_SenData.m_BallHit_Mode = true;
        const Outcome out = Play(def, 51, 1000);
        const Poses p{def};
        const GolfShot& s = GolfDocment::gShotData;
        ASSERT_TRUE(s.m_Event.load());
        EXPECT_EQ(out.shotState, 5);
        const int impact = p.Impact();
        EXPECT_EQ(GolfDocment::m_SenData.m_HitNum_Impact1.load(), SlotOf(impact));
        {
            // The slot mapping itself: the ring's impact sample holds the script's impact pose.
            auto& d = GolfDocment::m_SenData;
            const std::lock_guard lock(d.m_Lock);
            const Quaternion ring = d.Move_GetData(SlotOf(impact))->m_Next_Quaternion;
            const Quaternion script = def.ClubPose(impact);
            EXPECT_NEAR(std::fabs(Quaternion::Dot(ring, script)), 1.0f, 1e-6f);
        }

        const double speed = (p.Step(impact) + p.Step(impact - 1) + p.Step(impact - 2)) / 3.0;
        EXPECT_NEAR(s.m_Speed_Angle, speed, 0.01);
        const double side = PutterSide(p.FaceTurn(impact), 0.6);
        EXPECT_NEAR(s.m_Angle_Side, side + 2.0, 0.05);
        EXPECT_TRUE(s.m_HitMode);
        EXPECT_EQ(s.m_Right, def.m_RightHanded);
        CheckFaceAndSpeeds(p, s, impact, side);
        EXPECT_NEAR(s.m_SpeedEx_World,
                    std::min(10.0f * s.m_Speed_Angle * Ladder(10.0f * s.m_Speed_Angle), 30.0f),
                    1e-5f);
        EXPECT_TRUE(s.m_SwingTempo_Check1);
        EXPECT_TRUE(s.m_SwingTempo_Check2);
        EXPECT_NEAR(s.m_SwingTempo_Count1, 80, 3);
        EXPECT_NEAR(s.m_SwingTempo_Count2, 122, 3);
    }
};

// The default putt, and the same with 0.003 degrees of jitter on every sample: within the
// tolerances of the sensor's rounding, and near the values the swing's model gives by hand.
TEST_F(ResultThreadsTest, DefaultPutt) {
    for (const float jitter : {0.0f, 0.003f}) {
        TearDown();
        SetUp();
        SimulatedSwingDef def;
        def.m_Face = -5.0f;
        def.m_Path = 3.0f;
        def.m_Jitter = jitter;
        SCOPED_TRACE(jitter);
        CheckBallHitPutt(def);
        const GolfShot& s = GolfDocment::gShotData;
        EXPECT_NEAR(s.m_Speed_Angle, 12.0f * (119 + 117 + 115) / 10800.0f, 0.01f);
        EXPECT_NEAR(s.m_Speed_Shaft, 1.176f, 1.176f * 0.03f);
        EXPECT_NEAR(s.m_Speed_Club, 1.411f, 1.411f * 0.03f);
        EXPECT_NEAR(s.m_Speed_Ball, 4.04f, 4.04f * 0.03f);
        EXPECT_NEAR(s.m_SpeedEx_World, 3.51f, 3.51f * 0.03f);
        EXPECT_NEAR(s.m_Angle_Side, 4.7f, 0.05f);
        EXPECT_NEAR(s.m_SwingPath_ClubDir[0], 3.0f, 1.5f);
    }
}

// A left-handed putt mirrors the swing; its path is measured against the left axis too, so it
// reads near 180 and is clamped to 40.
TEST_F(ResultThreadsTest, LeftHandedPutt) {
    SimulatedSwingDef def;
    def.m_RightHanded = false;
    def.m_Face = -5.0f;
    def.m_Path = 3.0f;
    GolfDocment::gUser.m_UserData[0].m_Batter_Right = false;
    CheckBallHitPutt(def);
    EXPECT_EQ(std::fabs(GolfDocment::gShotData.m_SwingPath_ClubDir[0]), 40.0f);
}

// An empty swing: the key sample is the one nearest the address direction; speed, side and face
// are read there and after it, without the ball-hit correction.
TEST_F(ResultThreadsTest, EmptySwing) {
    SimulatedSwingDef def;
    def.m_Face = -5.0f;
    def.m_ImpactSlowDown = 1.0f;
    def.m_ImpactDecay = 1.0f;
    def.m_FollowThrough = 40.0f;
    GolfDocment::m_SenData.m_BallHit_Mode = false;
    const Outcome out = Play(def, 51, 1000);
    const Poses p{def};
    const GolfShot& s = GolfDocment::gShotData;
    ASSERT_TRUE(s.m_Event.load());
    EXPECT_EQ(out.shotState, 5);
    const int hit = SampleOf(GolfDocment::m_SenData.m_HitNum.load());
    int nearest = hit - 15;
    double best = 360.0;
    for (int n = hit - 15; n <= hit + 14; ++n) {
        const double a =
            std::acos(std::clamp(p.Axis(n).dot(p.Axis(p.Address())), -1.0, 1.0)) * kDeg;
        if (a < best) {
            best = a;
            nearest = n;
        }
    }
    EXPECT_EQ(GolfDocment::m_SenData.m_HitNum_Angle.load(), SlotOf(nearest));
    const double speed = (p.Step(nearest - 1) + p.Step(nearest) + p.Step(nearest + 1)) / 3.0;
    EXPECT_NEAR(s.m_Speed_Angle, speed, 0.01);
    const double turn =
        (p.FaceTurn(nearest + 11) + p.FaceTurn(nearest + 12) + p.FaceTurn(nearest + 13)) / 3.0;
    const double side = PutterSide(turn, 0.6);
    EXPECT_NEAR(s.m_Angle_Side, side, 0.05);
    EXPECT_FALSE(s.m_HitMode);
    CheckFaceAndSpeeds(p, s, nearest, side);
    EXPECT_TRUE(s.m_SwingTempo_Check1);
}

// Without a drop of the club's speed at impact a ball-hit putt has no usable impact: reason 3.
TEST_F(ResultThreadsTest, APuttWithoutAnImpactDropIsRejected) {
    GolfDocment::m_SenData.m_BallHit_Mode = true;
    const Outcome out = Play(swing_test::RejectedPutt(), 51, 1000);
    EXPECT_FALSE(GolfDocment::gShotData.m_Event.load());
    EXPECT_TRUE(out.missed[3]);
    EXPECT_EQ(out.shotState, 0);
}

// While the worker publishes, the main thread's side keeps taking shots and publishing its own
// (as the touch swing does): a shot taken is always wholly one producer's.
TEST_F(ResultThreadsTest, ProducersNeverMixAShot) {
    std::atomic<bool> stop{false};
    std::atomic<int> mixed{0};
    std::thread other([&] {
        GolfShot& shot = GolfDocment::gShotData;
        while (!stop.load()) {
            shot.Take([&](const GolfShot& s) {
                const bool mine = s.m_Club == 99;
                const bool whole = mine
                                       ? (!s.m_SensorOn && s.m_Speed_Ball == 99.0f &&
                                          s.m_SwingPath_ClubDir[1] == 99.0f)
                                       : (s.m_SensorOn && s.m_Club == 51 && s.m_Speed_Ball < 30.0f);
                mixed.fetch_add(whole ? 0 : 1);
            });
            shot.Publish([](GolfShot& s) {
                s.m_SensorOn = false;
                s.m_Club = 99;
                s.SetSpeed(99.0f, 99.0f, 99.0f, 99.0f);
                s.m_SwingPath_ClubDir = {99.0f, 99.0f};
            });
            std::this_thread::yield();
        }
    });
    GolfDocment::m_SenData.m_BallHit_Mode = true;
    Play(SimulatedSwingDef{}, 51, 1000);
    stop = true;
    other.join();
    EXPECT_EQ(mixed.load(), 0);
}

}  // namespace
