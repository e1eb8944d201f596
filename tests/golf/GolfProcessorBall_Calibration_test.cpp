// The calibration of the golf ball's body on the flat calibration ground: the putter's roll
// table, the men's carry table for one reference swing of the whole bag, and the side spin
// of a reference drive.

#include <array>
#include <cstdio>

#include "GolfBallRig.h"
#include "model/GolfOption.h"
#include "model/GolfTableMgr.h"
#include "services/GolfUtil.h"

namespace golf_test {
namespace {

// The bag from the driver to the sand wedge, in the carry table's order.
constexpr std::array<_GOLF_CLUB, 13> kBag = {
    _GOLF_CLUB::DRIVER,  _GOLF_CLUB::WOOD3, _GOLF_CLUB::WOOD5,   _GOLF_CLUB::IRON3,
    _GOLF_CLUB::IRON4,   _GOLF_CLUB::IRON5, _GOLF_CLUB::IRON6,   _GOLF_CLUB::IRON7,
    _GOLF_CLUB::IRON8,   _GOLF_CLUB::IRON9, _GOLF_CLUB::WEDGE_P, _GOLF_CLUB::WEDGE_A,
    _GOLF_CLUB::WEDGE_S,
};

class GolfCalibration : public GolfBallRig {
  protected:
    // Ground distance of a putt launched at v on ground tilted by `tilt` degrees, from the
    // green's near edge up or down the slope; -1 when it never rests.
    float Putt(float v, float tilt) {
        Course(_GAME_MODE::GAME_STROKE, tilt);
        const Vector3 start = GolfCalibrationGround::kPuttStart;
        Ready({start.x, GolfCalibrationGround::Height(start.z, tilt), start.z},
              Club(_GOLF_CLUB::PUTTER));
        const Vector3 from = BallObject()->transform()->position();
        Shoot([v](GolfShot& s) { s.m_SpeedEx_World = v; });
        if (!StepToRest()) {
            return -1.0f;
        }
        const Vector3 to = BallObject()->transform()->position();
        return std::hypot(to.x - from.x, to.z - from.z);
    }

    // The carry of one club of the bag at the reference swing.
    float Carry(_GOLF_CLUB club) {
        Course();
        Ready(GolfCalibrationGround::kTee, Club(club));
        const float speed = GolfCalibrationGround::ReferenceSpeed(Club(club));
        const float loft = GolfUtil::ClubAngleFront(Club(club));
        Shoot([&](GolfShot& s) {
            s.SetAngle(loft, 0.0f);
            s.m_Speed_Ball = speed;
            s.m_SpeedEx_World = speed;
        });
        EXPECT_TRUE(StepToLanding()) << Club(club);
        return Ball().m_Carry_Dist;
    }
};

TEST_F(GolfCalibration, LevelPuttsRollTheTableDistance) {
    for (int v = 1; v <= 20; ++v) {
        const float table = GolfDocment::gTableMgr.Putter_SpeedToDist(static_cast<float>(v), 0.0f);
        const float d = Putt(static_cast<float>(v), 0.0f);
        std::printf("putt level v %2d: %6.2f m, table %6.2f m\n", v, d, table);
        if (v <= 2) {
            EXPECT_NEAR(d, table, 0.4f) << "v " << v;
        } else {
            EXPECT_NEAR(d, table, table * 0.1f) << "v " << v;
        }
    }
}

TEST_F(GolfCalibration, SlopedPuttsRollTheFiveDegreeRows) {
    for (const float tilt : {5.0f, -5.0f}) {
        for (int v = 5; v <= 20; v += 5) {
            const float table =
                GolfDocment::gTableMgr.Putter_SpeedToDist(static_cast<float>(v), tilt);
            const float d = Putt(static_cast<float>(v), tilt);
            std::printf("putt tilt %+.0f v %2d: %6.2f m, table %6.2f m\n", tilt, v, d, table);
            EXPECT_NEAR(d, table, table * 0.15f) << "tilt " << tilt << " v " << v;
        }
    }
}

TEST_F(GolfCalibration, OneSwingCarriesTheBagInTheTablesOrder) {
    std::array<float, kBag.size()> carry = {};
    for (std::size_t i = 0; i < kBag.size(); ++i) {
        carry[i] = Carry(kBag[i]);
        const float table = GolfUtil::Club_GetDistance(true, Club(kBag[i]));
        std::printf("carry club %2d: %6.1f m, table %5.1f m (%+5.1f%%)\n", Club(kBag[i]), carry[i],
                    table, (carry[i] / table - 1.0f) * 100.0f);
        const bool fitted = kBag[i] >= _GOLF_CLUB::IRON4 && kBag[i] <= _GOLF_CLUB::WEDGE_A;
        EXPECT_NEAR(carry[i], table, table * (fitted ? 0.05f : 0.25f)) << Club(kBag[i]);
        if (i > 0) {
            EXPECT_LT(carry[i], carry[i - 1]) << Club(kBag[i]);
        }
    }
}

TEST_F(GolfCalibration, SideSpinOfAReferenceDriveLandsItRight) {
    for (const float spin : {0.0f, 1000.0f}) {
        Course();
        User().m_Batter_Right = true;
        Ready(GolfCalibrationGround::kTee, Club(_GOLF_CLUB::DRIVER));
        // The camera behind the ball looking down the range along +z.
        const Vector3 tee = BallObject()->transform()->position();
        Cam()->transform()->setPosition(tee - Vector3{0.0f, -1.5f, 5.0f});
        Cam()->transform()->LookAt(tee + Vector3{0.0f, 0.0f, 10.0f});
        const float speed = GolfCalibrationGround::ReferenceSpeed(Club(_GOLF_CLUB::DRIVER));
        Shoot([&](GolfShot& s) {
            s.SetAngle(GolfUtil::ClubAngleFront(Club(_GOLF_CLUB::DRIVER)), 0.0f);
            s.SetSpin(0.0f, spin);
            s.m_Speed_Ball = speed;
            s.m_SpeedEx_World = speed;
        });
        ASSERT_TRUE(StepToLanding());
        const float right = Ball().m_Carry_Pos.x - tee.x;
        std::printf("drive side spin %.0f: %.1f m right\n", spin, right);
        if (spin == 0.0f) {
            EXPECT_NEAR(right, 0.0f, 0.01f);
        } else {
            EXPECT_GE(right, 10.0f);
            EXPECT_LE(right, 30.0f);
        }
    }
}

}  // namespace
}  // namespace golf_test
