#include <gtest/gtest.h>

#include <Eigen/Geometry>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "model/GolfShot.h"
#include "platform/core/Random.h"
#include "swing/BT_Result.h"
#include "swing/SwingThreadsFixture.h"

namespace {

using _GolfLib::GolfDocment;
using _GolfLib::GolfShot;

constexpr double kDeg = 180.0 / 3.14159265358979323846;

// The script's own poses measured with Eigen, a second implementation of the conventions:
// Euler(x, y, z) = Ry(y) Rx(x) Rz(z), the club axis is the back vector, the sensor sends the
// club quaternion (x, y, z, w) as (z, x, y, w).
struct Model {
    SimulatedSwingDef def;

    static Eigen::Quaterniond Q(const Quaternion& q) { return {q.w, q.x, q.y, q.z}; }
    Eigen::Matrix3d R(int n) const { return Q(def.ClubPose(n)).normalized().toRotationMatrix(); }
    Eigen::Vector3d Axis(int n) const { return R(n) * Eigen::Vector3d(0, 0, -1); }
    static Eigen::Vector3d Euler(const Eigen::Matrix3d& m) {
        return {std::asin(std::clamp(-m(1, 2), -1.0, 1.0)) * kDeg,
                std::atan2(m(0, 2), m(2, 2)) * kDeg, std::atan2(m(1, 0), m(1, 1)) * kDeg};
    }
    static double Angle(const Eigen::Vector3d& a, const Eigen::Vector3d& b) {
        const double d = a.norm() * b.norm();
        return d < 1e-15 ? 0.0 : std::acos(std::clamp(a.dot(b) / d, -1.0, 1.0)) * kDeg;
    }
    static Eigen::Vector3d Flat(const Eigen::Vector3d& v) { return {v.x(), 0.0, v.z()}; }

    int Address() const { return def.m_HoldSamples - 1; }
    int Impact() const {
        return def.m_HoldSamples + def.m_BackSwingSamples + def.m_DownSwingSamples;
    }
    double Step(int n) const { return Angle(Axis(n), Axis(n - 1)); }
    double FromAddress(int n) const { return Angle(Axis(n), Axis(Address())); }
    // Line angle: the horizontal step against the horizontal address direction.
    double Line(int n) const { return Angle(Flat(Axis(Address())), Flat(Axis(n) - Axis(n - 1))); }
    // Minus the pitch of the raw sensor rotation since the address.
    // Yaw and roll change since the address, each wrapped: how far the face has turned.
    double FaceTurn(int n) const {
        const Eigen::Vector3d a = Euler(R(Address()));
        const Eigen::Vector3d b = Euler(R(n));
        return Wrap(b.y() - a.y()) + Wrap(b.z() - a.z());
    }
    static double Wrap(double a) { return a > 180.0 ? a - 360.0 : (a < -180.0 ? a + 360.0 : a); }
    // Roll of the rotation since the address.
    double RollSinceAddress(int n) const { return Euler(R(Address()).transpose() * R(n)).z(); }
    double RawPitchReading(int n) const {
        const auto sensor = [this](int k) {
            const Quaternion c = def.ClubPose(k);
            return Eigen::Quaterniond(c.w, c.z, c.x, c.y).normalized();
        };
        const Eigen::Matrix3d m = (sensor(Address()).inverse() * sensor(n)).toRotationMatrix();
        return -Euler(m).x();
    }
};

// Tempo by the same walks over the model: the top where the angle from the address stops
// growing walking back from impact, then back to where the club stood still, then back to the
// still club near the address; the counts start at 20.
void CheckTempo(const Model& m, const GolfShot& s) {
    const int impact = m.Impact();
    int top = impact - 10;
    int count1 = 20;
    double best = 0.0;
    while (m.FromAddress(top) > best) {
        best = m.FromAddress(top);
        ++count1;
        --top;
    }
    int still = top;
    while (m.Step(still) >= 1.0) {
        ++count1;
        --still;
    }
    int start = still - 10;
    int count2 = 20;
    while (!(m.Step(start) < 0.1 && m.FromAddress(start) < 22.0)) {
        ++count2;
        --start;
    }
    EXPECT_TRUE(s.m_SwingTempo_Check1);
    EXPECT_TRUE(s.m_SwingTempo_Check2);
    EXPECT_NEAR(s.m_SwingTempo_Count1, count1, 3);
    EXPECT_NEAR(s.m_SwingTempo_Count2, count2, 3);
    EXPECT_NEAR(s.m_SwingTempo_Slot2, start + 1, 3);
}

// Draws of the analysis are scripted through its own source, created with the worker.
class DriverThreadsTest : public swing_test::SwingThreadsTest {
  protected:
    void SetUp() override {
        SwingThreadsTest::SetUp();
        SwingAnalysis::Install(
            [random = m_Random] { return std::make_unique<BT_Result>(*random); });
        GolfDocment::gUser.m_UserData[0].m_Level = 1;
        GolfDocment::m_SenData.m_BallHit_Mode = true;
    }
    static int SlotOf(int sample) { return sample + 1; }

    std::shared_ptr<RandomSource> m_Random = std::make_shared<RandomSource>(3);
};

SimulatedSwingDef Driver() {
    return swing_test::ReferenceDrive();
}

// A full driver swing with a ball: the impact found on the script's impact sample, the speed
// of the step before it, the speeds, launch angles, spins, path, back-swing class and tempo
// that follow, published with the scripted draws (smash 1.47, loft offset 0, spin 105).
TEST_F(DriverThreadsTest, BallHitDriver) {
    const SimulatedSwingDef def = Driver();
    m_Random->Script({1.47, 0.0, 105.0});
    const Outcome out = Play(def, 1, 1400);
    const Model m{def};
    const GolfShot& s = GolfDocment::gShotData;
    ASSERT_TRUE(s.m_Event.load());
    EXPECT_EQ(out.shotState, 5);
    EXPECT_EQ(m_Random->ScriptedLeft(), 0);
    const auto& d = GolfDocment::m_SenData;
    const int impact = m.Impact();
    EXPECT_EQ(d.m_HitNum_Impact1.load(), SlotOf(impact));
    EXPECT_GE(d.m_HitNum_Impact2.load(), SlotOf(impact - 1));
    EXPECT_LE(d.m_HitNum_Impact2.load(), SlotOf(impact));
    EXPECT_EQ(d.m_HitNum_Impact3.load(), d.m_HitNum_Impact2.load());
    EXPECT_EQ(d.m_HitNum_ImpactEx.load(), 100);

    EXPECT_NEAR(s.m_Speed_Angle, m.Step(impact - 1), m.Step(impact - 1) * 0.005);
    EXPECT_NEAR(s.m_Speed_Angle, 7.251f, 7.251f * 0.005f);
    const float a = s.m_Speed_Angle;
    const float shaft = 1143.0f * (a * 0.2f) * 0.017453292f;
    EXPECT_FLOAT_EQ(s.m_Speed_Shaft, shaft);
    EXPECT_FLOAT_EQ(s.m_Speed_Club, shaft * 1.2f);
    EXPECT_FLOAT_EQ(s.m_Speed_Ball, 9.266f * a * 1.02f);
    EXPECT_FLOAT_EQ(s.m_SpeedEx_World, 9.5f * a * 1.02f);
    EXPECT_FLOAT_EQ(s.m_SpeedEx_Ball, 6.2f * a);
    EXPECT_FLOAT_EQ(s.m_SpeedEx_Club, 6.2f * a / 1.47f * 1.05f);
    for (const auto& [got, want] : {std::pair{s.m_Speed_Shaft, 28.93f},
                                    {s.m_Speed_Club, 34.72f},
                                    {s.m_Speed_Ball, 68.53f},
                                    {s.m_SpeedEx_World, 70.26f},
                                    {s.m_SpeedEx_Ball, 44.96f},
                                    {s.m_SpeedEx_Club, 32.11f}}) {
        EXPECT_NEAR(got, want, want * 0.01f);
    }

    EXPECT_EQ(s.m_Angle_Front, 12.0f);
    // The side angle and the side spin are read at the voted sample, which the sensor's
    // rounding puts on the impact sample or the one before.
    const int voted = d.m_HitNum_Impact3.load() - 1;
    EXPECT_NEAR(s.m_Angle_Side, m.RawPitchReading(voted) * 0.6, 0.05);
    if (voted == impact) {
        EXPECT_NEAR(s.m_Angle_Side, 1.8f, 0.05f);
    }
    EXPECT_FLOAT_EQ(s.m_Spin_Back, 2500.0f + 105.0f * (s.m_Speed_Ball * 0.15f));
    EXPECT_NEAR(s.m_Spin_Back, 3579.0f, 1.0f);

    EXPECT_NEAR(s.m_SwingPath_ClubDir[0], m.Line(impact) - 80.0, 0.5);
    EXPECT_NEAR(s.m_SwingPath_ClubDir[0], 6.75f, 0.5f);
    // Both positive for a right-handed player, so the second is negated.
    EXPECT_NEAR(s.m_SwingPath_ClubDir[1], -(m.Line(impact) - 80.0 - 0.5 * m.Step(impact)), 0.5);
    EXPECT_NEAR(s.m_SwingPath_ClubDir[1], -3.07f, 0.5f);

    double check = 80.0 - m.Line(voted);
    check = std::fabs(check) >= 5.0 ? check - std::copysign(5.0, check) : check * 0.1;
    const double spin = std::clamp(static_cast<double>(s.m_Angle_Side) - check, -10.0, 10.0) * 0.1 *
                        (static_cast<double>(s.m_Speed_Ball) * 0.65 * 1.02 * 43.0) * 0.45;
    EXPECT_NEAR(s.m_Spin_Side, spin, std::fabs(spin) * 0.02);
    if (voted == impact) {
        EXPECT_NEAR(s.m_Spin_Side, 312.0f, 312.0f * 0.02f);
        EXPECT_NEAR(m.Line(impact), 86.75, 0.5);
    }

    EXPECT_TRUE(s.m_SwingBack_Use);
    EXPECT_EQ(s.m_SwingBack_ImgNum, 0);
    EXPECT_FALSE(s.m_RunApproach);

    CheckTempo(m, s);
    EXPECT_EQ(s.m_Club, 1);
    EXPECT_TRUE(s.m_HitMode);
}

// The ball-hit side angle of the other clubs after its level and size scaling.
double ScaledSide(double raw) {
    const double a = std::fabs(raw) < 5.0 ? raw * 0.6 : (std::fabs(raw) < 15.0 ? raw * 0.8 : raw);
    return std::clamp(a, -30.0, 30.0);
}

// An iron 7 with a ball: the impact on the script's impact sample, only the first vote (its
// sample on it or the one before), the default reading of the face turn there, the iron's
// ratios, loft and spin.
TEST_F(DriverThreadsTest, BallHitIron7) {
    const SimulatedSwingDef def = Driver();
    m_Random->Script({1.32, 0.0, 105.0, 30.0});
    const Outcome out = Play(def, 27, 1400);
    const Model m{def};
    const GolfShot& s = GolfDocment::gShotData;
    ASSERT_TRUE(s.m_Event.load());
    EXPECT_EQ(out.shotState, 5);
    EXPECT_EQ(m_Random->ScriptedLeft(), 0);
    const auto& d = GolfDocment::m_SenData;
    const int impact = m.Impact();
    EXPECT_EQ(d.m_HitNum_Impact1.load(), SlotOf(impact));
    const int voted = d.m_HitNum_Impact2.load() - 1;
    EXPECT_GE(voted, impact - 1);
    EXPECT_LE(voted, impact);
    EXPECT_EQ(d.m_HitNum_Impact3.load(), d.m_HitNum_Impact2.load());
    EXPECT_EQ(d.m_HitNum_ImpactEx.load(), 0);
    for (const int sub : d.m_HitNum_ImpactSub3) {
        EXPECT_EQ(sub, -1);
    }

    EXPECT_NEAR(s.m_Speed_Angle, m.Step(impact - 1), m.Step(impact - 1) * 0.005);
    const float a = s.m_Speed_Angle;
    EXPECT_FLOAT_EQ(s.m_Speed_Shaft, 939.8f * (a * 0.2f) * 0.017453292f);
    EXPECT_FLOAT_EQ(s.m_Speed_Ball, 6.653f * a * 1.02f);
    EXPECT_FLOAT_EQ(s.m_SpeedEx_Ball, 5.0f * a);
    EXPECT_FLOAT_EQ(s.m_SpeedEx_World, 6.75f * a * 1.02f);
    EXPECT_FLOAT_EQ(s.m_SpeedEx_Club, 5.0f * a / 1.32f * 1.05f);
    EXPECT_EQ(s.m_Angle_Front, 22.0f);
    EXPECT_NEAR(s.m_Angle_Side, ScaledSide(-m.FaceTurn(voted)), 0.05);
    EXPECT_FLOAT_EQ(s.m_Spin_Back, 5500.0f + 105.0f * (s.m_Speed_Ball * 0.15f));
    const double check = 87.0 - m.Line(voted);
    const double spin = std::clamp(static_cast<double>(s.m_Angle_Side) - check, -10.0, 10.0) * 0.1 *
                        (static_cast<double>(s.m_Speed_Ball) * 0.65 * 1.12 * 43.0 * 0.4) * 0.45;
    // The face is nearly square, so the spin is small and takes the fourth draw, 30.
    EXPECT_GT(spin, 0.0);
    EXPECT_LT(spin, 50.0);
    EXPECT_EQ(s.m_Spin_Side, 30.0f);
    EXPECT_NEAR(s.m_SwingPath_ClubDir[0], m.Line(impact) - 87.0, 0.5);
    EXPECT_EQ(s.m_Club, 27);
    CheckTempo(m, s);
}

// An empty driver swing: no slow-down at impact; the swing is measured around the lowest
// point and the fastest sample, with the empty swing's scalings.
TEST_F(DriverThreadsTest, EmptyDriverSwing) {
    SimulatedSwingDef def = Driver();
    def.m_ImpactSlowDown = 1.0f;
    GolfDocment::m_SenData.m_BallHit_Mode = false;
    m_Random->Script({1.47, 0.0, 105.0});
    const Outcome out = Play(def, 1, 1400);
    const Model m{def};
    const GolfShot& s = GolfDocment::gShotData;
    ASSERT_TRUE(s.m_Event.load());
    EXPECT_EQ(out.shotState, 5);
    const auto& d = GolfDocment::m_SenData;
    const int impact = m.Impact();
    const int hit = out.hit - 1;
    EXPECT_NEAR(hit, impact - 8, 4);
    EXPECT_FALSE(s.m_HitMode);

    // The fastest step below 13 degrees within 40 samples of the hit, and the mean of the
    // three steps around it.
    int fastest = hit;
    for (int n = hit - 40; n <= hit + 40; ++n) {
        if (m.Step(n) < 13.0 && m.Step(n) > m.Step(fastest)) {
            fastest = n;
        }
    }
    EXPECT_NEAR(d.m_HitNum_Speed.load(), SlotOf(fastest), 1);
    const int key = d.m_HitNum_Speed.load() - 1;
    const double speed = (m.Step(key - 1) + m.Step(key) + m.Step(key + 1)) / 3.0;
    EXPECT_NEAR(s.m_Speed_Angle, speed, speed * 0.005);
    const float a = s.m_Speed_Angle;
    EXPECT_FLOAT_EQ(s.m_Speed_Ball, 9.266f * a * 0.9f * 1.02f);
    EXPECT_FLOAT_EQ(s.m_SpeedEx_World, 9.5f * a * 1.02f);
    EXPECT_FLOAT_EQ(s.m_SpeedEx_Ball, 6.2f * a);

    // The side: the roll since the address of the two samples before the lowest point with
    // the smallest roll, halved, times the AMA level's 0.4.
    const int lowest = d.m_HitNum_UpDown.load() - 1;
    std::vector<double> rolls;
    for (int n = lowest - 4; n <= lowest - 2; ++n) {
        rolls.push_back(m.RollSinceAddress(n));
    }
    std::sort(rolls.begin(), rolls.end(),
              [](double x, double y) { return std::fabs(x) < std::fabs(y); });
    EXPECT_NEAR(s.m_Angle_Side, -(rolls[0] + rolls[1]) / 2.0 * 0.5 * 0.4, 0.05);
    EXPECT_NEAR(s.m_Angle_Side, 0.6f, 0.05f);
    // The loft offset of the empty swing's class, from the smallest pitch change around the
    // lowest point; the scripted draw 0 is taken to the nearer end of the class's range.
    double p = 100.0;
    for (int n = lowest - 8; n <= lowest + 8; ++n) {
        p = std::min(p, Model::Wrap(Model::Euler(m.R(n)).x() - Model::Euler(m.R(m.Address())).x()));
    }
    const double offset =
        p > 10.0 ? -2.0 : (p > 8.0 ? -1.5 : (p > 6.0 ? -1.0 : (p > 4.0 ? -0.5 : 0.0)));
    EXPECT_NEAR(s.m_Angle_Front, 12.0 + offset, 1e-4);
    CheckTempo(m, s);
}

// A full sand-wedge swing with a ball: the wedge's loft, ratios and slow-world scaling.
TEST_F(DriverThreadsTest, BallHitSandWedge) {
    const SimulatedSwingDef def = Driver();
    m_Random->Script({1.03, 0.0, 105.0});
    const Outcome out = Play(def, 43, 1400);
    const Model m{def};
    const GolfShot& s = GolfDocment::gShotData;
    ASSERT_TRUE(s.m_Event.load());
    EXPECT_EQ(out.shotState, 5);
    const auto& d = GolfDocment::m_SenData;
    const int impact = m.Impact();
    EXPECT_EQ(d.m_HitNum_Impact1.load(), SlotOf(impact));
    const int voted = d.m_HitNum_Impact2.load() - 1;
    EXPECT_NEAR(s.m_Speed_Angle, m.Step(impact - 1), m.Step(impact - 1) * 0.005);
    const float a = s.m_Speed_Angle;
    EXPECT_FLOAT_EQ(s.m_Speed_Ball, 5.13f * a * 1.02f);
    EXPECT_FLOAT_EQ(s.m_SpeedEx_Ball, 3.5f * a);
    EXPECT_FLOAT_EQ(s.m_SpeedEx_World, 4.3f * a * 1.02f * 0.96f);
    EXPECT_FLOAT_EQ(s.m_SpeedEx_Club, 3.5f * a / 1.03f * 1.05f);
    EXPECT_EQ(s.m_Angle_Front, 40.0f);
    EXPECT_NEAR(s.m_Angle_Side, ScaledSide(-m.FaceTurn(voted)), 0.05);
    EXPECT_FLOAT_EQ(s.m_Spin_Back, 8000.0f + 105.0f * (s.m_Speed_Ball * 0.15f));
    EXPECT_NEAR(s.m_SwingPath_ClubDir[0], m.Line(impact) - 89.0, 0.5);
    EXPECT_FALSE(s.m_RunApproach);
    CheckTempo(m, s);
}

// A short pitching-wedge swing, 60 degrees back: a running approach, with its random loft,
// the slow ball's scaling, the reduced spin, the path against 89 and no side correction.
TEST_F(DriverThreadsTest, RunningApproachWedge) {
    SimulatedSwingDef def = Driver();
    def.m_BackSwing = 60.0f;
    def.m_BackSwingSamples = 80;
    def.m_DownSwingSamples = 40;
    def.m_FollowThrough = 40.0f;
    GolfDocment::gOption.m_AngleCorrection_HitYes_Wedge = 50;
    m_Random->Script({1.03, 19.0, 105.0});
    const Outcome out = Play(def, 41, 1400);
    const Model m{def};
    const GolfShot& s = GolfDocment::gShotData;
    ASSERT_TRUE(s.m_Event.load());
    EXPECT_EQ(out.shotState, 5);
    EXPECT_TRUE(s.m_RunApproach);
    const auto& d = GolfDocment::m_SenData;
    const int impact = m.Impact();
    EXPECT_EQ(d.m_HitNum_Impact1.load(), SlotOf(impact));
    const int voted = d.m_HitNum_Impact2.load() - 1;
    EXPECT_NEAR(s.m_Speed_Angle, m.Step(impact - 1), m.Step(impact - 1) * 0.005);
    const float a = s.m_Speed_Angle;
    const float v = 5.589f * a * 1.02f;
    ASSERT_LT(v, 20.0f);
    EXPECT_FLOAT_EQ(s.m_Speed_Ball, v * 0.7f);
    EXPECT_FLOAT_EQ(s.m_SpeedEx_World, 5.3f * a * 1.02f);
    EXPECT_EQ(s.m_Angle_Front, 19.0f);
    // The published side angle carries no correction in a running approach.
    EXPECT_NEAR(s.m_Angle_Side, ScaledSide(-m.FaceTurn(voted)), 0.05);
    EXPECT_NEAR(s.m_SwingPath_ClubRot[1], s.m_Angle_Side, 1e-5);
    EXPECT_FLOAT_EQ(s.m_Spin_Back, 7000.0f * 0.15f + 105.0f * (s.m_Speed_Ball * 0.15f) * 0.15f);
    // The path: the first three samples from impact back within 10 degrees of the address yaw
    // and without a jump, against 89.
    std::vector<double> lines;
    for (int n = impact; n > impact - 20 && lines.size() < 3; --n) {
        const double yaw = Model::Euler(m.R(m.Address()).transpose() * m.R(n)).y();
        if (std::fabs(m.Line(n) - m.Line(n - 1)) <= 20.0 && std::fabs(yaw) <= 10.0) {
            lines.push_back(m.Line(n));
        }
    }
    ASSERT_FALSE(lines.empty());
    double mean = 0.0;
    for (const double l : lines) {
        mean += l / static_cast<double>(lines.size());
    }
    EXPECT_NEAR(s.m_SwingPath_ClubDir[0], std::clamp(mean - 89.0, -40.0, 40.0), 0.5);
    EXPECT_EQ(s.m_Club, 41);
    CheckTempo(m, s);
}

}  // namespace
