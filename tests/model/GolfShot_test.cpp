/*
 * Checks the shot record's starting values and its hand-over of one shot at a time, here on a
 * single thread. Publish runs a callback that fills the record and then raises the event; Take
 * runs a callback that reads it and then lowers the event. Until that happens, another Publish is
 * refused.
 */
#include "model/GolfShot.h"

#include <gtest/gtest.h>

#include "FieldTable.h"

using namespace _GolfLib;

namespace {

TEST(GolfShotTest, NewShotIsRightHandedWithNeutralAccuracyAndHoleCross) {
    const GolfShot s;
    ExpectFields({
        {"m_Event", s.m_Event, false},
        {"m_Writing", s.m_Writing, false},
        {"m_SensorOn", s.m_SensorOn, false},
        {"m_Right", s.m_Right, true},
        {"m_Club", s.m_Club, 0},
        {"m_HitMode", s.m_HitMode, false},
        {"m_Speed_Angle", s.m_Speed_Angle, 0.0f},
        {"m_Speed_Ball", s.m_Speed_Ball, 0.0f},
        {"m_Angle_Front", s.m_Angle_Front, 0.0f},
        {"m_Spin_Back", s.m_Spin_Back, 0.0f},
        {"m_Accuracy_Type", s.m_Accuracy_Type, 0},
        {"m_Accuracy_Ratio", s.m_Accuracy_Ratio, 1.0f},
        {"m_RunApproach", s.m_RunApproach, false},
        {"m_SpeedEx_World", s.m_SpeedEx_World, 0.0f},
        {"m_SpeedEx_Velocity", s.m_SpeedEx_Velocity, 0.0f},
        {"m_SwingPath_ClubRot[2]", s.m_SwingPath_ClubRot[2], 0.0f},
        {"m_SwingPath_ClubDir[1]", s.m_SwingPath_ClubDir[1], 0.0f},
        {"m_SwingTempo_Count2", s.m_SwingTempo_Count2, 0},
        {"m_SwingBack_ImgNum", s.m_SwingBack_ImgNum, 0},
        {"m_HoleCross_Angle", s.m_HoleCross_Angle, 90.0f},
        {"m_HoleCross_Dist", s.m_HoleCross_Dist, 1000.0f},
    });
}

TEST(GolfShotTest, ShotArrivingWhileOneWaitsIsDroppedWhole) {
    GolfShot shot;
    ASSERT_TRUE(shot.Publish([](GolfShot& s) {
        s.SetSpeed(1.0f, 2.0f, 3.0f, 4.0f);
        s.SetAngle(12.0f, -3.0f);
        s.SetSpin(2500.0f, 100.0f);
        s.m_Club = 1;
    }));
    EXPECT_TRUE(shot.Event_IsSet());

    bool filled = false;
    // The refusal comes before the callback runs, so the waiting shot can't be partly overwritten.
    // A producer that must not lose a shot has to look at the result and try again.
    EXPECT_FALSE(shot.Publish([&](GolfShot& s) {
        filled = true;
        s.SetSpeed(9.0f, 9.0f, 9.0f, 9.0f);
    }));
    EXPECT_FALSE(filled);

    GolfShot copy;
    EXPECT_TRUE(shot.Take([&](const GolfShot& s) {
        copy.SetSpeed(s.m_Speed_Angle, s.m_Speed_Shaft, s.m_Speed_Club, s.m_Speed_Ball);
        copy.SetAngle(s.m_Angle_Front, s.m_Angle_Side);
        copy.SetSpin(s.m_Spin_Back, s.m_Spin_Side);
        EXPECT_TRUE(s.Event_IsSet());  // still raised while the consumer copies
    }));
    EXPECT_FALSE(shot.Event_IsSet());
    // These are the first shot's values; a 9 in a speed would mean that the refused shot had
    // leaked in.
    ExpectFields({
        {"angle speed", copy.m_Speed_Angle, 1.0f},
        {"shaft speed", copy.m_Speed_Shaft, 2.0f},
        {"club speed", copy.m_Speed_Club, 3.0f},
        {"ball speed", copy.m_Speed_Ball, 4.0f},
        {"front", copy.m_Angle_Front, 12.0f},
        {"side", copy.m_Angle_Side, -3.0f},
        {"back spin", copy.m_Spin_Back, 2500.0f},
        {"side spin", copy.m_Spin_Side, 100.0f},
    });

    bool read = false;
    // With no event raised, Take answers false and leaves its callback uncalled.
    EXPECT_FALSE(shot.Take([&](const GolfShot&) { read = true; }));
    EXPECT_FALSE(read);
    // The Take above freed the record, so publishing works again.
    EXPECT_TRUE(shot.Publish([](GolfShot& s) { s.SetRunningApproach(true); }));
    EXPECT_TRUE(shot.m_RunApproach);
}

}  // namespace
