#pragma once

#include <array>

#include "platform/core/Vector3.h"
#include "swing/SwingAnalysis.h"

class RandomSource;

namespace _GolfLib {
struct GolfOption;
struct GolfQuatData;
struct GolfSenData;
struct GolfUser;
}  // namespace _GolfLib

// The swing analysis of one sensor worker. Set runs every measuring step over the motion ring
// of the document's motion record in a fixed order and leaves the results in the fields below;
// ShotData publishes them into the shot record. It runs on the worker thread while the worker
// holds the motion record's lock, so it reads the ring directly. Each step is one operation
// that selects its form by club (putter or the other clubs) and by ball-hit mode; Set runs the
// steps in their fixed order. Random draws come from the worker's own source.
//
// Angles are degrees, m_Speed_Angle degrees per sample of 5 ms, the other speeds m/s except
// m_SpeedEx_World (scene units per second), counts samples of 5 ms.
class BT_Result final : public SwingAnalysis {
  public:
    using GolfUser = _GolfLib::GolfUser;
    using GolfQuatData = _GolfLib::GolfQuatData;
    using GolfOption = _GolfLib::GolfOption;

    // The 20 thresholds of the putter ladder: the factor is 0.80 below the first and one
    // hundredth more for each one reached.
    static constexpr std::array<float, 20> kPutterLadder = {
        2.0f, 2.2f, 2.4f, 2.6f, 2.8f, 3.0f, 3.2f, 3.4f, 3.6f, 3.8f,
        4.0f, 4.2f, 4.4f, 4.6f, 4.8f, 5.0f, 5.2f, 5.4f, 5.6f, 5.8f};

    explicit BT_Result(RandomSource& random);

    _GolfLib::GolfSenData* m_SenData = nullptr;  // the document's motion record, set by Set
    int m_ClubNum = 0;                           // _GOLF_CLUB of the play ball
    bool m_ClubPutter = false;
    int m_Accuracy = 0;  // accuracy class
    float m_Accuracy_BallSpeed = 1.0f;
    float m_Accuracy_AngleFront = 1.0f;
    float m_Accuracy_SpinSide = 1.0f;
    bool m_RunApproach = false;  // a short running-approach swing
    bool m_CheckImpact = false;  // an impact usable for the shot was found
    bool m_CheckRange = false;   // the club passed near its address direction around the hit
    float m_Speed_Angle = 0.0f;
    float m_Speed_Shaft = 0.0f;
    float m_Speed_Club = 0.0f;
    float m_Speed_Ball = 0.0f;
    float m_SpeedEx_Ball = 0.0f;
    float m_SpeedEx_Club = 0.0f;
    float m_SpeedEx_World = 0.0f;
    float m_Angle_Front = 0.0f;  // vertical launch angle
    float m_Angle_Side = 0.0f;   // side launch angle
    float m_Spin_Back = 0.0f;
    float m_Spin_Side = 0.0f;
    std::array<float, 3> m_SwingPath_ClubRot = {};    // face before, at and after the key sample
    std::array<float, 2> m_SwingPath_ClubDir = {};    // swing path and the second direction
    bool m_SwingTempo_Check1 = false;                 // the top of the swing was found
    int m_SwingTempo_Slot1 = 0;                       // ring slot of the top
    int m_SwingTempo_Count1 = 0;                      // down-swing length
    bool m_SwingTempo_Check2 = false;                 // the start of the back-swing was found
    int m_SwingTempo_Slot2 = 0;                       // ring slot where the back-swing starts
    int m_SwingTempo_Count2 = 0;                      // back-swing length
    int m_SwingTempo_TableSlot = 0;                   // write position 0..9 of the table
    std::array<int, 10> m_SwingTempo_TableData = {};  // the last ten yaw directions, +1 or -1
    bool m_SwingBack_Use = false;                     // a back-swing class was found
    int m_SwingBack_ImgNum = 0;                       // back-swing class -2 to 2

    // SwingAnalysis: the worker's calls.
    void Set(GolfUser& user) override;
    bool CheckImpact() const override { return m_CheckImpact; }
    bool CheckRange() const override { return m_CheckRange; }
    void ShotData(GolfUser& user) override;

    // The one-line steps: each selects its form.
    void SearchUpDown(GolfUser& user);
    void SearchSpeed(GolfUser& user);
    void SearchAngle(GolfUser& user);
    void SearchImpact1(GolfUser& user);
    void SearchImpact2(GolfUser& user);
    void LineAngle(GolfUser& user);
    void LineAngleTop(GolfUser& user);
    void Accuracy(GolfUser& user);
    void RunApproach(GolfUser& user);
    void SwingPath(GolfUser& user);
    void SwingPath_Modify(GolfUser& user);
    void CheckImpact(GolfUser& user);
    void CheckRange(GolfUser& user);
    void SpeedAngle(GolfUser& user);
    void SpeedShaft(GolfUser& user);
    void SpeedClub(GolfUser& user);
    void SpeedBall(GolfUser& user);
    void SpeedBallEx(GolfUser& user);
    void AngleFront(GolfUser& user);
    void AngleSide(GolfUser& user);
    void SpinBack(GolfUser& user);
    void SpinSide(GolfUser& user);
    void SwingClub(GolfUser& user);
    void SwingTempo(GolfUser& user);
    void SwingBack(GolfUser& user);

    // Key-sample search.
    void SearchUpDown_Putter(GolfUser& user);
    void SearchUpDown_Driver(GolfUser& user);
    void SearchSpeed_Putter(GolfUser& user);
    void SearchSpeed_Driver(GolfUser& user);
    void SearchAngle_Putter(GolfUser& user);
    void SearchAngle_Driver(GolfUser& user);
    void SearchImpact1_Putter(GolfUser& user);
    void SearchImpact1_Putter_HitYes(GolfUser& user);
    void SearchImpact1_Putter_HitNo(GolfUser& user);
    void SearchImpact1_Driver(GolfUser& user);
    void SearchImpact1_Driver_HitYes(GolfUser& user);
    void SearchImpact1_Driver_HitYes_Wood(GolfUser& user);
    void SearchImpact1_Driver_HitYes_Iron(GolfUser& user);
    void SearchImpact1_Driver_HitNo(GolfUser& user);
    void SearchImpact2_Putter(GolfUser& user);
    void SearchImpact2_DriverHitYes1(GolfUser& user);
    void SearchImpact2_DriverHitYes1_000(GolfUser& user);
    void SearchImpact2_DriverHitYes1_001(GolfUser& user);
    void SearchImpact2_DriverHitYes1_002(GolfUser& user);
    void SearchImpact2_DriverHitYes1_003(GolfUser& user);
    void SearchImpact2_DriverHitYes1_004(GolfUser& user);
    void SearchImpact2_DriverHitYes1_005(GolfUser& user);
    void SearchImpact2_DriverHitYes1_006(GolfUser& user);
    void SearchImpact2_DriverHitYes1_007(GolfUser& user);
    void SearchImpact2_DriverHitYes1_008(GolfUser& user);
    void SearchImpact2_DriverHitYes1_010(GolfUser& user);
    void SearchImpact2_DriverHitYes1_011(GolfUser& user);
    void SearchImpact2_DriverHitYes1_012(GolfUser& user);
    void SearchImpact2_DriverHitYes1_013(GolfUser& user);
    void SearchImpact2_DriverHitYes1_014(GolfUser& user);
    void SearchImpact2_DriverHitYes1_015(GolfUser& user);
    void SearchImpact2_DriverHitYes1_016(GolfUser& user);
    void SearchImpact2_DriverHitYes1_100(GolfUser& user);
    void SearchImpact2_DriverHitYes1_101(GolfUser& user);
    void SearchImpact2_DriverHitYes1_102(GolfUser& user);
    int SearchImpact2_DriverHitYes1_201(int slot);
    int SearchImpact2_DriverHitYes1_202(int slot);
    int SearchImpact2_DriverHitYes1_203(int slot);
    int SearchImpact2_DriverHitYes1_204(int slot);
    int SearchImpact2_DriverHitYes1_205(int slot);
    int SearchImpact2_DriverHitYes1_206(int slot);
    int SearchImpact2_DriverHitYes1_300(int slot);
    void SearchImpact2_DriverHitYes2(GolfUser& user);

    // Club line angles.
    void LineAngle_Putter(GolfUser& user);
    void LineAngle_Driver(GolfUser& user);
    void LineAngleTop_Putter(GolfUser& user);
    void LineAngleTop_Driver(GolfUser& user);

    // Accuracy grading.
    void Accuracy_Putter(GolfUser& user);
    void Accuracy_Driver(GolfUser& user);
    void Accuracy_DriverHitYes1(GolfUser& user);
    void Accuracy_DriverHitNo1(GolfUser& user);

    // Swing path.
    void SwingPath_Putter(GolfUser& user);
    void SwingPath_Driver(GolfUser& user);
    void SwingPath_PutterHitYes1(GolfUser& user);
    void SwingPath_PutterHitYes2(GolfUser& user);
    void SwingPath_PutterHitNo1(GolfUser& user);
    void SwingPath_PutterHitNo2(GolfUser& user);
    void SwingPath_DriverHitYes1(GolfUser& user);
    void SwingPath_DriverHitYes2(GolfUser& user);
    void SwingPath_DriverHitYes3(GolfUser& user);
    void SwingPath_DriverHitYes4(GolfUser& user);
    void SwingPath_DriverHitYes5(GolfUser& user);
    void SwingPath_DriverHitYes6(GolfUser& user);
    void SwingPath_DriverHitYes7(GolfUser& user);
    void SwingPath_DriverHitNo1(GolfUser& user);
    void SwingPath_DriverHitNo2(GolfUser& user);
    void SwingPath_DriverHitNo3(GolfUser& user);
    // The per-club reference line angle of the swing path (0 for a code without one).
    static float SwingPath_ClubReference(const GolfOption& option, int club);

    // Club and ball speeds.
    void SpeedAngle_Putter(GolfUser& user);
    void SpeedAngle_Putter_HitYes1(GolfUser& user);
    void SpeedAngle_Putter_HitNo1(GolfUser& user);
    void SpeedAngle_Putter_HitNo2(GolfUser& user);
    void SpeedAngle_Driver(GolfUser& user);
    void SpeedAngle_Driver_HitYes1(GolfUser& user);
    void SpeedAngle_Driver_HitYes2(GolfUser& user);
    void SpeedAngle_Driver_HitYes3(GolfUser& user);
    void SpeedAngle_Driver_HitNo1(GolfUser& user);
    // The putter ladder factor of a raw speed.
    static float SpeedLadder_Putter(float x);
    void SpeedBall_Putter(GolfUser& user);
    void SpeedBall_Driver(GolfUser& user);
    void SpeedBallEx_Putter(GolfUser& user);
    void SpeedBallEx_Driver(GolfUser& user);
    void SpeedBallEx_Club(GolfUser& user);

    // Launch angles.
    void AngleFront_Putter(GolfUser& user);
    void AngleFront_Driver(GolfUser& user);
    void AngleFront_DriverRunYes(GolfUser& user);
    void AngleFront_DriverRunNo(GolfUser& user);
    float AngleFront_DriverAccuracy(GolfUser& user);
    void AngleSide_Putter(GolfUser& user);
    void AngleSide_Putter_HitYes1(GolfUser& user);
    void AngleSide_Putter_HitNo1(GolfUser& user);
    void AngleSide_Driver(GolfUser& user);
    void AngleSide_Driver_HitNo02(GolfUser& user);
    void AngleSide_Driver_HitNo_RunYes(GolfUser& user);
    void AngleSide_Driver_HitNo_RunNo(GolfUser& user);
    // Level factor of the putter side angle and of the small ball-hit driver side angle.
    static float AngleSide_LevelFactor(int level);

    // Impact side-angle readings.
    void AngleSide_Driver_HitYes600(GolfUser& user);
    float AngleSide_Driver_HitYes_Test00(GolfUser& user, const GolfOption& option,
                                         const GolfQuatData& p);
    float AngleSide_Driver_HitYes_Test01(GolfUser& user, const GolfOption& option,
                                         const GolfQuatData& p);
    float AngleSide_Driver_HitYes_Test02(GolfUser& user, const GolfOption& option,
                                         const GolfQuatData& p);
    float AngleSide_Driver_HitYes_Test03(GolfUser& user, const GolfOption& option,
                                         const GolfQuatData& p);
    float AngleSide_Driver_HitYes_Test04(GolfUser& user, const GolfOption& option,
                                         const GolfQuatData& p);
    float AngleSide_Driver_HitYes_Test05(GolfUser& user, const GolfOption& option,
                                         const GolfQuatData& p);
    float AngleSide_Driver_HitYes_Test06(GolfUser& user, const GolfOption& option,
                                         const GolfQuatData& p);
    float AngleSide_Driver_HitYes_Test07(GolfUser& user, const GolfOption& option,
                                         const GolfQuatData& p);
    float AngleSide_Driver_HitYes_Test08(GolfUser& user, const GolfOption& option,
                                         const GolfQuatData& p);
    float AngleSide_Driver_HitYes_Test11(GolfUser& user, const GolfOption& option,
                                         const GolfQuatData& p);
    float AngleSide_Driver_HitYes_Test12(GolfUser& user, const GolfOption& option, int slot);

    // Spin.
    void SpinBack_Putter(GolfUser& user);
    void SpinBack_Driver(GolfUser& user);
    void SpinSide_Putter(GolfUser& user);
    void SpinSide_Driver(GolfUser& user);
    void SpinSide_Driver_HitYes105(GolfUser& user);
    void SpinSide_Driver_HitNo01(GolfUser& user);
    void SpinSide_Driver_HitNo03(GolfUser& user);

    // Club face.
    void SwingClub_Putter(GolfUser& user);
    void SwingClub_PutterHitYes1(GolfUser& user);
    void SwingClub_PutterHitNo1(GolfUser& user);
    void SwingClub_PutterHitNo2(GolfUser& user);
    void SwingClub_Driver(GolfUser& user);
    void SwingClub_DriverHitYes1(GolfUser& user);
    void SwingClub_DriverHitNo(GolfUser& user);
    void SwingClub_DriverHitNo_RunYes(GolfUser& user);
    void SwingClub_DriverHitNo_RunNo1(GolfUser& user);
    void SwingClub_DriverHitNo_RunNo(GolfUser& user);
    void SwingClub_DriverHitNo2(GolfUser& user);

    // Tempo, back-swing class and swing line.
    void SwingTempo_Putter(GolfUser& user);
    void SwingTempo_Putter2(GolfUser& user);
    void SwingTempo_Putter3(GolfUser& user);
    void SwingTempo_Putter4(GolfUser& user);
    void SwingTempo_Driver(GolfUser& user);
    void SwingTempo_TableDataClear();
    void SwingTempo_TableSlotNext();
    void SwingTempo_TableDataAdd(int n);
    int SwingTempo_TableDataCount(int n) const;
    void SwingBack_Putter(GolfUser& user);
    void SwingBack_Driver(GolfUser& user);
    static int SwingBack_GetImgNum70_Ratio(int club, float ratio);
    static int SwingBack_GetImgNum30_Ratio(int club, float ratio);
    void SwingClubLine(GolfUser& user);
    static float SwingClubLine_GetArmSpace(float angle);

    // Shared measures of the forms. Sample answers the ring sample at a slot brought into the
    // ring once, or null; a sample not written since this arming counts as missing.
    const GolfQuatData* Sample(int slot) const;
    // Line angle (0 to 180) and top line angle (-180 to 180) of a sample.
    static float LineAngleOf(const GolfQuatData& s);
    static float LineAngleTopOf(const GolfQuatData& s);
    // Euler angles of the rotation since the address, each wrapped one step.
    static Vector3 EulerSinceAddress(const GolfQuatData& s);
    // Writes measure(sample) of the 20 samples from key - 10 on into `table`; a missing sample
    // leaves its entry as it was.
    void FillLineTable(int key, std::array<float, 20>& table,
                       float (*measure)(const GolfQuatData&)) const;

    // The source of the analysis' draws: the worker's own.
    RandomSource& m_Random;

  private:
    // Face window of the club-face forms around key slot s with yaw threshold theta: r0, r1,
    // r2 of the samples before, at and after; false when the key sample is missing.
    bool SwingClub_FaceWindow(int s, float theta, float& r0, float& r1, float& r2) const;
};
