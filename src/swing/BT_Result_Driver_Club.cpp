/*
 * Fills the three face angles in m_SwingPath_ClubRot: entry 1 belongs to the key sample, entries 0
 * and 2 come from samples near it. SwingClub_Putter and SwingClub_Driver pick a variant by the
 * ball-hit mode, and each variant here takes its key slot from m_SenData, so the searches that
 * store those slots have to run first. Entry 1 is m_Angle_Side, with the club correction added on
 * a driver ball hit.
 */
#include "model/GolfDocment.h"
#include "model/GolfOption.h"
#include "model/GolfQuatData.h"
#include "model/GolfSenData.h"
#include "model/GolfUser.h"
#include "swing/BT_Result.h"
#include "swing/BT_ResultDriverMeasure.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfQuatData;

namespace {

// The ball-hit side correction of the ball's club class in degrees; 0 for another class.
float HitCorrection(const _GolfLib::GolfBall& ball) {
    const _GolfLib::GolfOption& o = GolfDocment::gOption;
    int tenths = 0;
    if (ball.ClubType_Driver()) {
        tenths = o.m_AngleCorrection_HitYes_Driver;
    } else if (ball.ClubType_Wood()) {
        tenths = o.m_AngleCorrection_HitYes_Wood;
    } else if (ball.ClubType_Iron()) {
        tenths = o.m_AngleCorrection_HitYes_Iron;
    } else if (ball.ClubType_Wedge()) {
        tenths = o.m_AngleCorrection_HitYes_Wedge;
    }
    // The options count tenths of a degree, so a setting of 15 gives 1.5.
    return 0.1f * static_cast<float>(tenths);
}

}  // namespace

void BT_Result::SwingClub_Putter(GolfUser& user) {
    if (m_SenData->m_BallHit_Mode) {
        SwingClub_PutterHitYes1(user);
    } else {
        SwingClub_PutterHitNo2(user);
    }
}

void BT_Result::SwingClub_Driver(GolfUser& user) {
    if (m_SenData->m_BallHit_Mode) {
        SwingClub_DriverHitYes1(user);
    } else {
        SwingClub_DriverHitNo2(user);
    }
}

void BT_Result::SwingClub_DriverHitYes1(GolfUser& user) {
    float r0 = 0.0f;
    float r1 = 0.0f;
    float r2 = 0.0f;
    const int key = m_SenData->m_HitNum_Impact3;
    // Nothing has been written yet, so a false result leaves all three entries as they were.
    if (!SwingClub_FaceWindow(key, 15.0f, r0, r1, r2)) {
        return;
    }
    const GolfQuatData* k = Sample(key);
    const float e = m_RunApproach ? 0.0f : HitCorrection(user.m_BallData);
    const float side = m_Angle_Side;
    // With r0 = 10, r1 = 5, e = 1.5 and side = 2 this is 5 * 0.4 + 1.5 + 2 = 5.5.
    m_SwingPath_ClubRot[0] = (r0 - r1) * 0.4f + e + side;
    m_SwingPath_ClubRot[1] = e + side;
    // After the key the face follows the key sample's own roll step, not the window.
    m_SwingPath_ClubRot[2] = e + side - 2.0f * k->m_Move_AngleNum.z;
}

void BT_Result::SwingClub_DriverHitNo2(GolfUser&) {
    float r0 = 0.0f;
    float r1 = 0.0f;
    float r2 = 0.0f;
    if (!SwingClub_FaceWindow(m_SenData->m_HitNum_Angle, 15.0f, r0, r1, r2)) {
        return;
    }
    const float side = m_Angle_Side;
    // Only differences from r1 count, so an offset common to r0, r1 and r2 cancels out.
    m_SwingPath_ClubRot[0] = (r0 - r1) * 0.4f + side;
    m_SwingPath_ClubRot[1] = side;
    m_SwingPath_ClubRot[2] = (r2 - r1) * 0.4f + side;
}

void BT_Result::SwingClub_PutterHitNo1(GolfUser&) {
    const float side = m_Angle_Side;
    const float correction =
        0.1f * static_cast<float>(GolfDocment::gOption.m_AngleCorrection_HitNo_Putter.load());
    // A missing sample falls back to the side angle. With an option of 10, y = 3 and z = 2 the
    // face is 1 - 5 * 0.8 = -3.
    const auto face = [&](const GolfQuatData* s) {
        return s == nullptr
                   ? side
                   : correction - (s->m_ReadyInfo_AngleNum.y + s->m_ReadyInfo_AngleNum.z) * 0.8f;
    };
    const int key = m_SenData->m_HitNum_Impact1;
    m_SwingPath_ClubRot[0] = face(Sample(key - 2));
    m_SwingPath_ClubRot[1] = side;
    m_SwingPath_ClubRot[2] = face(Sample(key + 2));
}

void BT_Result::SwingClub_DriverHitNo(GolfUser& user) {
    // A run approach or a speed below 3 measures the roll well after the key. Faster swings
    // measure before or around it, by roll for a nonzero level and by travel offset for level 0.
    if (m_RunApproach || m_Speed_Angle < 3.0f) {
        SwingClub_DriverHitNo_RunYes(user);
    } else if (user.m_Level != 0) {
        SwingClub_DriverHitNo_RunNo(user);
    } else {
        SwingClub_DriverHitNo_RunNo1(user);
    }
}

void BT_Result::SwingClub_DriverHitNo_RunYes(GolfUser&) {
    const int key = m_SenData->m_HitNum_UpDown;
    // The negative factor turns the sign round: a mean of 10 becomes -7.
    m_SwingPath_ClubRot[0] = BT_ResultDriverMeasure::SmallRollMean(*this, key, 5, 7) * -0.7f;
    m_SwingPath_ClubRot[1] = m_Angle_Side;
    m_SwingPath_ClubRot[2] = BT_ResultDriverMeasure::SmallRollMean(*this, key, 13, 15) * -0.7f;
}

void BT_Result::SwingClub_DriverHitNo_RunNo(GolfUser&) {
    const int key = m_SenData->m_HitNum_UpDown;
    m_SwingPath_ClubRot[0] = BT_ResultDriverMeasure::SmallRollMean(*this, key, -5, -3) * -0.7f;
    m_SwingPath_ClubRot[1] = m_Angle_Side;
    m_SwingPath_ClubRot[2] = BT_ResultDriverMeasure::SmallRollMean(*this, key, -3, -1) * -0.7f;
}

void BT_Result::SwingClub_DriverHitNo_RunNo1(GolfUser&) {
    const int key = m_SenData->m_HitNum_UpDown;
    m_SwingPath_ClubRot[0] = BT_ResultDriverMeasure::TravelOffset(*this, key, -3, -1) * -0.55f;
    m_SwingPath_ClubRot[1] = m_Angle_Side;
    m_SwingPath_ClubRot[2] = BT_ResultDriverMeasure::TravelOffset(*this, key, -1, 1) * -0.55f;
}
