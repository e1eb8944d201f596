#pragma once

#include <array>
#include <atomic>
#include <string>
#include <vector>

#include "platform/core/Vector2.h"

namespace _GolfLib {

// The user's options: display units, sound levels, per-club distance factors and angle
// corrections, sensor and hit mode per club slot, video replay settings, once-shown message
// flags, practice and mini-game set-ups, spoken-result switches, the gateball clocks and the
// per-club tuning tables of the swing analysis.
//
// 126 of the values are stored in "/Option.txt" in the app data folder, one per line (see
// FileLoad and FileSave); the rest start from their defaults at every launch. Values are
// clamped when the file is read, not when they are set; values read "as is" that other code
// uses to choose something (units, volume levels, camera, replay settings) have accessors that
// clamp them where they are used.
//
// The sensor worker thread reads the swing-analysis inputs (green speed, distance factors,
// angle corrections, hit-mode tables, the front-angle, ratio and spin-check tables, the shot
// types, the spin variant and the ready angle); those fields are atomics. Everything else
// belongs to the main thread, which is also the only writer.
struct GolfOption {
    static constexpr int kStoredLines = 126;  // lines of the option file
    static constexpr int kTableCount = 5;     // sensor and hit-mode tables
    static constexpr int kClubSlots = 5;      // 0 driver, 1 wood, 2 iron, 3 wedge, 4 putter
    static constexpr int kMiniGameHoles = 10;

    GolfOption();

    // Data folder + "/Option.txt", taken when the record is built and again by FileLoad (the
    // model is built before the app has chosen its data folder).
    std::string m_FileName;
    int m_DistUnit = 1;                // 0 metre, 1 yard, 2 feet
    std::atomic<int> m_GreenSpeed{4};  // golf green speed 1..7
    int m_ConcedeDist = 150;           // cm, 100..200; 0 hides the concede ring
    int m_SpeedUnit_Ball = 2;          // 0 km/h, 1 mph, 2 m/s, 3 ft/s
    int m_SpeedUnit_Club = 2;          // same codes
    int m_SpeedUnit_Wind = 2;          // same codes; nothing reads it
    int m_Sound_Back = 5;              // background volume level 0..10 (x 0.1)
    int m_Sound_Voice = 5;             // voice volume level 0..10
    int m_Sound_Effect = 5;            // effect, particle and musical level 0..10
    // Distance factors in percent, 80..120, when hitting a real ball / swinging empty.
    std::atomic<int> m_DistanceFactor_HitYes_Driver{100};
    std::atomic<int> m_DistanceFactor_HitYes_Wood{100};
    std::atomic<int> m_DistanceFactor_HitYes_Iron{100};
    std::atomic<int> m_DistanceFactor_HitYes_Wedge{100};
    std::atomic<int> m_DistanceFactor_HitYes_Putter{100};
    std::atomic<int> m_DistanceFactor_HitNo_Driver{100};
    std::atomic<int> m_DistanceFactor_HitNo_Wood{100};
    std::atomic<int> m_DistanceFactor_HitNo_Iron{100};
    std::atomic<int> m_DistanceFactor_HitNo_Wedge{100};
    std::atomic<int> m_DistanceFactor_HitNo_Putter{100};
    // Side-angle corrections in tenths of a degree: ball hit -150..150, empty swing
    // -100..100, putter -50..50 in both.
    std::atomic<int> m_AngleCorrection_HitYes_Driver{0};
    std::atomic<int> m_AngleCorrection_HitYes_Wood{0};
    std::atomic<int> m_AngleCorrection_HitYes_Iron{0};
    std::atomic<int> m_AngleCorrection_HitYes_Wedge{0};
    std::atomic<int> m_AngleCorrection_HitYes_Putter{0};
    std::atomic<int> m_AngleCorrection_HitNo_Driver{0};
    std::atomic<int> m_AngleCorrection_HitNo_Wood{0};
    std::atomic<int> m_AngleCorrection_HitNo_Iron{0};
    std::atomic<int> m_AngleCorrection_HitNo_Wedge{0};
    std::atomic<int> m_AngleCorrection_HitNo_Putter{0};
    int m_DoubleParType = 1;            // TAVIK stroke play: 1 caps a hole at double par, 0 triple
    int m_BlueTooth_LinkType = 0;       // 0 or 1; nothing else reads it
    bool m_BlueTooth_AutoCall1 = true;  // stored; nothing else reads it
    bool m_BlueTooth_LinkPlay = false;  // sensor play on; off: the touch-screen swing
    // Registry index of the sensor per club slot; table 0 is the club-slot assignment, tables
    // 1 to 4 belong to players 1 to 4.
    std::array<int, kClubSlots> m_BlueTooth_PlaySenNum0{};
    std::array<int, kClubSlots> m_BlueTooth_PlaySenNum1{};
    std::array<int, kClubSlots> m_BlueTooth_PlaySenNum2{};
    std::array<int, kClubSlots> m_BlueTooth_PlaySenNum3{};
    std::array<int, kClubSlots> m_BlueTooth_PlaySenNum4{};
    // Hit mode per club slot: 1 a real ball, 0 an empty swing; the game uses table 0.
    std::array<std::atomic<int>, kClubSlots> m_HitMode_PlayHit0{};
    std::array<std::atomic<int>, kClubSlots> m_HitMode_PlayHit1{};
    std::array<std::atomic<int>, kClubSlots> m_HitMode_PlayHit2{};
    std::array<std::atomic<int>, kClubSlots> m_HitMode_PlayHit3{};
    std::array<std::atomic<int>, kClubSlots> m_HitMode_PlayHit4{};
    int m_HitMode_Practice1 = 0;    // hit-mode popup choice: 1 real ball, 0 empty swing
    int m_HitMode_Practice2 = 0;    // the same value, written with it
    bool m_Video_Active = false;    // swing video capture on
    bool m_Video_PlayAuto = false;  // replay the swing video after a shot
    int m_Video_Speed = 2;          // replay speed step 0..2
    int m_Video_CamNum = 0;         // device camera index
    int m_Video_SizeType = 0;       // capture size class 0 or 1
    bool m_Video_RotionX = false;   // mirror left to right
    bool m_Video_RotionY = false;   // mirror top to bottom
    int m_VideoLine_Type = 0;       // replay guide lines: 0 none, 1 grid, 2 concave, 3 box
    // Replay guide handle positions, screen units.
    std::array<int, 3> m_VideoCtrl_PosX1 = {223, -102, -241};
    std::array<int, 3> m_VideoCtrl_PosX2 = {-223, 102, 241};
    std::array<int, 2> m_VideoCtrl_PosX3 = {-180, 180};
    std::array<int, 3> m_VideoCtrl_PosY1 = {-196, 206, 68};
    std::array<int, 3> m_VideoCtrl_PosY2 = {-196, 206, 68};
    std::array<int, 2> m_VideoCtrl_PosY3 = {190, -190};
    bool m_ScreenRotion = false;  // true landscape right, false landscape left
    int m_QualityLevel = 1;       // render quality 0 or 1
    // Once-shown message and guide flags and help-text switches.
    bool m_MsgSafety1 = true;
    bool m_MsgSafety2 = true;  // the sensor-or-touch popup
    bool m_MsgSafety3 = true;
    bool m_MsgSafety4 = true;
    bool m_MsgSafety5 = true;
    bool m_GameGuide1 = true;  // the first game guide
    bool m_GameGuide2 = true;
    bool m_GameGuide3 = true;
    bool m_GameGuide4 = true;
    bool m_GameGuide5 = true;
    bool m_HelpText1 = true;  // gateball help texts
    bool m_HelpText2 = true;
    bool m_HelpText3 = true;
    bool m_HelpText4 = true;
    bool m_HelpText5 = true;

    // Not stored: from here on every field starts from its default at every launch.
    float m_PuttingPractice_Distance = 20.0f;  // m, putting and gateball practice target
    bool m_PuttingPractice_DistanceRandom = false;
    float m_PuttingPractice_LieAngle_UpDown = 0.0f;     // degrees of practice green slope
    float m_PuttingPractice_LieAngle_RightLeft = 0.0f;  // degrees
    int m_PuttingPractice_LieType1 = 0;                 // slope choice, up and down
    int m_PuttingPractice_LieType2 = 0;                 // slope choice, right and left
    // Take the driver-form front launch angle from m_AngleFront_ below.
    std::atomic<bool> m_FrontUse{false};
    std::atomic<int> m_LongDriver_SpinType{0};  // spin variant, toggled on the long-drive HUD
    // Per-club front launch angles, degrees, used while m_FrontUse is set.
    std::atomic<float> m_AngleFront_Driver{12.0f};
    std::atomic<float> m_AngleFront_Wood3{13.0f};
    std::atomic<float> m_AngleFront_Wood5{15.0f};
    std::atomic<float> m_AngleFront_Iron3{14.0f};
    std::atomic<float> m_AngleFront_Iron4{16.0f};
    std::atomic<float> m_AngleFront_Iron5{18.0f};
    std::atomic<float> m_AngleFront_Iron6{20.0f};
    std::atomic<float> m_AngleFront_Iron7{22.0f};
    std::atomic<float> m_AngleFront_Iron8{24.0f};
    std::atomic<float> m_AngleFront_Iron9{26.0f};
    std::atomic<float> m_AngleFront_WedgeP{32.0f};
    std::atomic<float> m_AngleFront_WedgeA{36.0f};
    std::atomic<float> m_AngleFront_WedgeS{40.0f};
    // Per-club ratios of the ball speed computation.
    std::atomic<float> m_BallRatio_Driver{6.2f};
    std::atomic<float> m_BallRatio_Wood3{6.0f};
    std::atomic<float> m_BallRatio_Wood5{5.8f};
    std::atomic<float> m_BallRatio_Iron3{5.8f};
    std::atomic<float> m_BallRatio_Iron4{5.6f};
    std::atomic<float> m_BallRatio_Iron5{5.4f};
    std::atomic<float> m_BallRatio_Iron6{5.2f};
    std::atomic<float> m_BallRatio_Iron7{5.0f};
    std::atomic<float> m_BallRatio_Iron8{4.7f};
    std::atomic<float> m_BallRatio_Iron9{4.5f};
    std::atomic<float> m_BallRatio_WedgeP{4.0f};
    std::atomic<float> m_BallRatio_WedgeA{3.8f};
    std::atomic<float> m_BallRatio_WedgeS{3.5f};
    // Per-club ratios from ball speed to the speed handed to the physics engine.
    std::atomic<float> m_WorldRatio_Driver{9.5f};
    std::atomic<float> m_WorldRatio_Wood3{9.0f};
    std::atomic<float> m_WorldRatio_Wood5{8.5f};
    std::atomic<float> m_WorldRatio_Iron3{8.4f};
    std::atomic<float> m_WorldRatio_Iron4{8.0f};
    std::atomic<float> m_WorldRatio_Iron5{7.6f};
    std::atomic<float> m_WorldRatio_Iron6{7.2f};
    std::atomic<float> m_WorldRatio_Iron7{6.75f};
    std::atomic<float> m_WorldRatio_Iron8{6.2f};
    std::atomic<float> m_WorldRatio_Iron9{5.8f};
    std::atomic<float> m_WorldRatio_WedgeP{5.3f};
    std::atomic<float> m_WorldRatio_WedgeA{4.7f};
    std::atomic<float> m_WorldRatio_WedgeS{4.3f};
    // Per-club reference line angles of the swing path, degrees.
    std::atomic<float> m_SpinCheck_Driver{80.0f};
    std::atomic<float> m_SpinCheck_Wood3{81.0f};
    std::atomic<float> m_SpinCheck_Wood5{82.0f};
    std::atomic<float> m_SpinCheck_Iron3{85.0f};
    std::atomic<float> m_SpinCheck_Iron4{85.0f};
    std::atomic<float> m_SpinCheck_Iron5{85.0f};
    std::atomic<float> m_SpinCheck_Iron6{86.0f};
    std::atomic<float> m_SpinCheck_Iron7{87.0f};
    std::atomic<float> m_SpinCheck_Iron8{88.0f};
    std::atomic<float> m_SpinCheck_Iron9{89.0f};
    std::atomic<float> m_SpinCheck_WedgeP{89.0f};
    std::atomic<float> m_SpinCheck_WedgeA{89.0f};
    std::atomic<float> m_SpinCheck_WedgeS{89.0f};
    std::atomic<float> m_SpinCheck_Putter{90.0f};
    std::atomic<int> m_ShotType1{0};  // impact side-angle reading of drivers and woods
    std::atomic<int> m_ShotType2{1};  // impact side-angle reading of irons and wedges
    bool m_MiniGame_ShotMove = true;  // not read
    int m_MiniGame_ShotCount = 6;     // shots per player in the mini putting games
    // Short mini putting game: green slope (x, y) in degrees, hole distance in m and points.
    std::array<Vector2, kMiniGameHoles> m_MiniGame_PutHoleIn_TerrainAng{};
    std::array<float, kMiniGameHoles> m_MiniGame_PutHoleIn_HoleDist{};
    std::array<int, kMiniGameHoles> m_MiniGame_PutHoleIn_HoleScore{};
    // The same for the long mini putting game.
    std::array<Vector2, kMiniGameHoles> m_MiniGame_PutLong_TerrainAng{};
    std::array<float, kMiniGameHoles> m_MiniGame_PutLong_HoleDist{};
    std::array<int, kMiniGameHoles> m_MiniGame_PutLong_HoleScore{};
    // Spoken-result switches.
    bool m_TTS_TargetDistance = false;
    bool m_TTS_MoveDistance1 = false;  // distance the ball moved
    bool m_TTS_MoveDistance2 = false;  // distance left after the shot
    bool m_TTS_AngleSide = false;
    bool m_TTS_BallSpeed = false;
    bool m_TTS_ClubSpeed = false;
    bool m_TTS_SwingTempo = false;
    int m_GateBall_TimeUser = 10;                // s, gateball shot clock; 0 switches it off
    int m_GateBall_TimeGame = 30;                // min, gateball game clock; 0 unlimited
    int m_TestShotView = 0;                      // developer page value
    std::atomic<float> m_TestReadyAngle{50.0f};  // degrees, limit of three side-angle readings
    std::array<std::string, 20> m_LogText1;      // developer log lines
    std::array<std::string, 20> m_LogText2;
    std::array<std::string, 20> m_LogText3;

    // Reads the option file (applying each line's clamp or mapping). A missing file gives the
    // defaults with metres as distance unit, written at once. A short, garbled or oversized
    // file never fails: lines that parse are taken, the rest keep their current values. The
    // file is not rewritten after reading.
    void FileLoad();
    // Writes all 126 stored values to the option file at once (temporary file renamed over
    // the old one). False (one log line) when the file could not be written; the old file is
    // then intact.
    bool FileSave() const;

    // The option file's text: the 126 lines in order, each ended by LF.
    std::string FileSaveText() const;
    // Applies the lines of an option file in order, as FileLoad does; fields whose line is
    // missing or does not parse keep their values.
    void FileLoadLines(const std::vector<std::string>& lines);

    // Sensor number of a club slot in table 0..4; 0 for a table or slot outside 0..4.
    int BlueTooth_GetPlaySenNum(int table, int clubSlot) const;
    // Ignored for a table or slot outside 0..4.
    void BlueTooth_SetPlaySenNum(int table, int clubSlot, int sensorNum);
    // The same for the hit-mode tables.
    int HitMode_GetPlayHit(int table, int clubSlot) const;
    void HitMode_SetPlayHit(int table, int clubSlot, int hitMode);
    // Sets all 25 entries of the five hit-mode tables.
    void HitMode_SetPlayHitAll(int hitMode);

    // All ten slopes (0, 0), distances and scores 0 of the short / long mini game.
    void MiniGame_PutHoleIn_Clear();
    void MiniGame_PutLong_Clear();
    // Lays out holes 0 to 2 of the short / long mini game with random slopes and distances;
    // holes 3 to 9 keep their values.
    void MiniGame_PutHoleIn_SetRandom();
    void MiniGame_PutLong_SetRandom();

    // Values read "as is" from the file, clamped where they are used.
    int Unit_GetDist() const;        // 0..2
    int Unit_GetSpeedBall() const;   // 0..3
    int Unit_GetSpeedClub() const;   // 0..3
    int Unit_GetSpeedWind() const;   // 0..3
    int Sound_GetLevelBack() const;  // 0..10
    int Sound_GetLevelVoice() const;
    int Sound_GetLevelEffect() const;
    float Sound_GetVolumeBack() const;  // level x 0.1: 0.0..1.0
    float Sound_GetVolumeVoice() const;
    float Sound_GetVolumeEffect() const;
    // Camera index among `cameraCount` cameras; -1 when there is none.
    int Video_GetCamNum(int cameraCount) const;
    int Video_GetLineType() const;  // 0..3
    int Video_GetSpeed() const;     // 0..2
};

}  // namespace _GolfLib
