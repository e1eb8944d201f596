#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "play/GolfFunction_Terrain.h"
#include "play/GolfFunction_UserOrder.h"
#include "play/GolfFunction_UserReady.h"
#include "services/GameLogFile.h"

class Camera;
struct Collision;
class ConstantForce;
class GameObject;
class PhysicMaterial;
class Rigidbody;
class TrailRenderer;

namespace _GolfLib {
struct GolfBall;
struct GolfHole;
struct GolfQuatData;
struct GolfUser;
}  // namespace _GolfLib

// The golf ball: the play component that moves the ball of the player whose turn it is in the
// golf modes. It readies the ball on its shot position, launches it when a shot is published,
// tunes the terrain's friction and bounce to the surface under the moving ball, reacts to its
// contacts (ground, water, trees, flag), drives a decaying side-spin force and records the
// long-drive flight traces. It sits on "MainProcessor/BALL" and lives for the whole session;
// the ball itself (body, collider, meshes) is its child m_Ball, so hiding the ball in the
// gateball modes never stops this component. It runs on its own real-time frame clock.
class GolfProcessorBall : public Component {
  public:
    static constexpr float kTimeMoveMax = 0.3f;      // s, the component's own frame clamp
    static constexpr float kTimeScale = 0.9f;        // physics time scale from a launch
    static constexpr float kElevationMax = 80.0f;    // degrees
    static constexpr float kSlopeProbe = 0.1f;       // m ahead of the ball for the slope
    static constexpr float kContactIgnore = 0.1f;    // m from the shot position
    static constexpr float kBoundFactor = 0.85f;     // speed kept at the first landing
    static constexpr float kClothFactor = 0.1f;      // speed kept by the flag's cloth
    static constexpr float kWaterDepth = 0.5f;       // m the ball hangs under the surface
    static constexpr float kShadowHeightMax = 2.0f;  // m above the ground the shadow shows
    static constexpr float kShadowScaleMin = 0.45f;
    static constexpr float kMarkScaleMax = 3.0f;
    static constexpr float kSpinTime = 5.0f;       // s the side-spin force lasts
    static constexpr float kSpinMax = 40.0f;       // side-spin strength cap
    static constexpr float kSpinFactor = 0.008f;   // strength per unit of m_Spin_Side
    static constexpr int kTerrainCheckFrames = 2;  // the surface is refreshed every third frame
    static constexpr int kLocusKeep = 5;           // a fifth trace drops the oldest
    static constexpr float kFairBelow = 0.038f;    // m the fairway particles sit below the ball
    static constexpr int kHitPutter = 3;           // Effect_Hit slots
    static constexpr int kHitClub = 4;
    static constexpr int kRetakeEventClip = 1;  // Effect_Event slot of the retake
    static constexpr const char* kTerrainPath = "21_TERRAIN/Terrain";
    static constexpr const char* kTerrainPlatePath = "21_TERRAIN/Terrain/Plate";
    static constexpr const char* kLocusPanelPath = "GAMEPLAY_LONG/LOCUS";
    static constexpr const char* kLocusRedraw = "Image_ReDraw";
    static constexpr const char* kShotBunker = "Effect/Particle/Shot_Bunker";
    static constexpr const char* kBoundGrass = "Effect/Particle/Bound_Grass";
    static constexpr const char* kBoundWater = "Effect/Particle/Bound_Water";
    static constexpr float kHoleInRadius = 0.23f;     // m from the cup position: holed
    static constexpr float kRestSpeed = 0.51f;        // m/s at or below which the ball is slow
    static constexpr float kRestSpeedOb = 0.61f;      // m/s on OB
    static constexpr float kRestTime = 2.0f;          // s of slow scaled time before a stop
    static constexpr float kRestTimeOb = 3.0f;        // s on OB
    static constexpr float kScoreShowTime = 5.5f;     // s a score banner holds
    static constexpr float kAreaShowTime = 3.0f;      // s a lie banner holds
    static constexpr float kNextTime = 2.01f;         // s before the next player
    static constexpr float kNextAfterBanner = 10.0f;  // stop time set after a banner
    static constexpr float kBallRadius = 0.048f;      // m the next ball sits above its ground
    static constexpr int kResultKeep = 10;            // result records kept
    static constexpr const char* kScoreCard = "PopScoreCard";
    static constexpr const char* kScoreCardMini = "PopScoreCard2";

    // A terrain material setting: dynamic friction, static friction, bounciness.
    struct Surface {
        float m_Dynamic = 0.0f;
        float m_Static = 0.0f;
        float m_Bounce = 0.0f;
        bool operator==(const Surface&) const = default;
    };

    // What the launch copied from the shot record while it held it; the stop rules read this
    // copy, never the record after its flag cleared.
    struct ShotTaken {
        bool m_SensorOn = false;
        bool m_Right = true;
        int m_Club = 0;
        float m_Speed_Ball = 0.0f;   // m/s
        float m_Speed_Club = 0.0f;   // m/s
        float m_Angle_Front = 0.0f;  // degrees
        float m_Angle_Side = 0.0f;   // degrees
        float m_Spin_Back = 0.0f;
        float m_Spin_Side = 0.0f;
        bool m_RunApproach = false;
        float m_SpeedEx_Ball = 0.0f;
        float m_SpeedEx_Club = 0.0f;
        float m_SpeedEx_World = 0.0f;     // scene m/s asked for
        float m_SpeedEx_Velocity = 0.0f;  // m/s given to the body
        bool m_SwingTempo_Check1 = false;
        int m_SwingTempo_Count1 = 0;  // samples of 5 ms
        bool m_SwingTempo_Check2 = false;
        int m_SwingTempo_Count2 = 0;
        int m_SwingTempo_Slot1 = 0;  // motion-ring slots where the swings start
        int m_SwingTempo_Slot2 = 0;
        float m_Speed_Angle = 0.0f;  // degrees per 5 ms sample
        std::array<float, 3> m_SwingPath_ClubRot = {};
        std::array<float, 2> m_SwingPath_ClubDir = {};
        int m_SwingBack_ImgNum = 0;  // back-swing class
    };

    Handle<GameObject> m_Ball;        // the ball's object; while missing the component does nothing
    Handle<GameObject> m_BallMesh11;  // the one mesh ever shown
    Handle<GameObject> m_BallMesh12;
    Handle<GameObject> m_BallMesh13;
    Handle<GameObject> m_BallMesh14;
    Handle<GameObject> m_BallShadow;  // flat shadow on the ground under the ball
    Handle<TrailRenderer> m_BallTrail;
    Handle<Camera> m_Camera;        // the play camera; GolfObjectMgr::m_CamMain while unset
    Handle<GameObject> m_BallMake;  // blinking marker that keeps a flying ball visible
    Handle<Rigidbody> m_BallRigidbody;
    std::array<Handle<GameObject>, 2> m_TrailMesh;  // 0 full shots, 1 the putter
    _GolfFunction::GolfFunction_Terrain m_Terrain;
    _GolfFunction::GolfFunction_UserOrder m_UserOrder;
    _GolfFunction::GolfFunction_UserReady m_FunUserReady;
    float m_BallMake_ShowTime = 0.0f;         // s, blink clock of the marker
    Handle<PhysicMaterial> m_PhysicMaterial;  // the terrain collider's own material
    Vector3 m_LineRot1 = {};                  // previous angles kept by the shot log writer
    Vector3 m_LineRot2 = {};
    Vector3 m_LineRot3 = {};
    int m_Terrain_CheckCount = 0;  // frames since the last surface query while moving
    float m_TimePrev = 0.0f;       // s, real time at the previous frame
    float m_TimeNext = 0.0f;       // s, real time at this frame
    float m_TimeMove = 0.0f;       // s, the component's own clamped frame step

    ShotTaken m_ShotTaken;  // the last launched shot

    void Start() override;
    void Update() override;

    void ViewState_Select();
    void ViewState_Setup();
    void ViewState_Play();
    void BallShadow(const _GolfLib::GolfBall& ball);

    void BallState_Ready(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    void BallState_ReadyShot(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    void BallState_ReadyShot_MulliganKey();
    void BallState_ReadyShot_MulliganEvent();
    void BallState_ReadyShot_MulliganSave(const _GolfLib::GolfUser& user);
    void BallState_ReadyShot_Effect(const _GolfLib::GolfHole& hole, const _GolfLib::GolfBall& ball);
    void BallState_ReadyShot_Video() {}
    void BallState_Move(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    void BallStateMove_Spin(_GolfLib::GolfBall& ball);
    void BallStateMove_Locus(const _GolfLib::GolfBall& ball);

    // The stop checks of every move frame: holed, out of bounds, at rest (water, penalties,
    // the concede ring, the long putting game's points).
    void BallStateMove_CheckStop(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    bool BallStateMove_CheckHoleIn(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    bool BallStateMove_CheckOb_Out(_GolfLib::GolfUser& user);
    bool BallStateMove_CheckStopSpeed(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);

    // The stop phase: one step of the player's stop chain (m_StateEx) per frame.
    void BallState_Stop(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    void BallStateStop_ScoreCheck(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    void BallStateStop_ScorePlay(_GolfLib::GolfUser& user);
    void BallStateStop_AreaCheck(_GolfLib::GolfUser& user);
    void BallStateStop_AreaPlay(_GolfLib::GolfUser& user);
    void BallStateStop_VideoCheck(_GolfLib::GolfUser& user);
    void BallStateStop_VideoPlay() {}
    void BallStateStop_TTSCheck(_GolfLib::GolfUser& user);
    void BallStateStop_TTSCheck_Android(const std::string& text);
    void BallStateStop_TTSPlay() {}
    void BallStateStop_NextCheck(_GolfLib::GolfUser& user);
    void BallStateStop_NextPlay(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    void BallStateStop_NextStop() {}

    // The shot's result record, appended to GolfTempMgr (the last kResultKeep kept).
    void BallStopEvent_PuttingPractice(const _GolfLib::GolfHole& hole,
                                       const _GolfLib::GolfBall& ball);
    void BallStopEvent_Long(const _GolfLib::GolfHole& hole, const _GolfLib::GolfBall& ball);
    // The scoring steps by game mode.
    void BallStopEvent_ScoreStroke(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    void BallStopEvent_ScoreLong(_GolfLib::GolfUser& user);
    void BallStopEvent_ScorePutPractice(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    void BallStopEvent_ScoreMiniPutShort(_GolfLib::GolfUser& user);
    void BallStopEvent_ScoreMiniPutLong(_GolfLib::GolfUser& user);
    void MiniGameScore_13(const _GolfLib::GolfUser& user);
    // The shot log of a developer build: one file per stop under "ShotData" in the data
    // folder, written whole; a failure is one log line. Nothing in the formal build.
    void BallStopEvent_LogFile(const _GolfLib::GolfUser& user);

    // The log file named by the local time `when`.
    _GameLib::GameLogFile BallStopEvent_LogFileName(int clubType, const LocalDateTime& when) const;
    void BallStopEvent_LogFileInfo(_GameLib::GameLogFile& writer, const _GolfLib::GolfUser& user);
    void BallStopEvent_LogFileData(_GameLib::GameLogFile& writer);
    void BallStopEvent_LogFileListData(_GameLib::GameLogFile& writer, int number,
                                       const _GolfLib::GolfQuatData& sample);
    void BallStopEvent_LogFileListInfo(_GameLib::GameLogFile& writer);
    static constexpr int kLogBefore = 1000;  // samples before the hit in the shot log
    static constexpr int kLogAfter = 200;    // samples from the hit on

    // The banner of a finished stroke hole for score type t (0 to 10).
    static std::string_view ScoreBanner(int t);
    // The lie banner and Voice_Area slot (-1 none) of a stop area; empty banner for none.
    struct AreaBanner {
        std::string_view m_Path;
        int m_Voice = -1;
    };
    static AreaBanner AreaBannerOf(int area);
    // The text of the give-up banner: "+  " and the strokes over par, with the give-up
    // suffix when the ball is not holed.
    static std::string GiveUpText(int overPar, bool holed, int langMode);
    // The long putting game's points at `d` (metres or yards) from the cup for a target worth
    // `holeScore`.
    static int LongPuttPoints(float d, int holeScore);
    // The putting practice's banner at `a` m from the cup for the target distance D:
    // 1 good, 2 near, 0 none.
    static int PuttPracticeGrade(float a, float targetDistance);

    // The contact step, called by the ball's contact relay on every new contact.
    void BallContact(const Collision& collision);

    // The terrain material tables: at the ready-up by lie and club, and while moving by the
    // surface under the ball (none: leave the material as it is).
    static Surface ReadySurface(int lie, bool putter);
    static std::optional<Surface> MoveSurface(int area, bool putter, bool runApproach,
                                              bool towardCup);
    // The speed factor of the contacts before the second landing.
    static float BoundFactor(int club, int area, bool runApproach);
    // The fairway particle template of a launch, or empty for none.
    static std::string_view FairEffect(float ballSpeed, float cupDistance);
    // The slope correction of the launch in degrees, from the two probe hits.
    static float LaunchSlope(const Vector3& p1, const Vector3& p2, bool putter);
    // The full side-spin force of a launch: strength s from m_Spin_Side, the camera's forward
    // direction and the batter's hand.
    static Vector3 SpinVector(float spinSide, const Vector3& cameraForward, bool right);
    // The force of the spin step t seconds after the launch.
    static Vector3 SpinForce(const Vector3& spin, float t);

  private:
    Camera* PlayCamera();
    void SetMaterial(const Surface& s);
    void Hide(const Handle<GameObject>& go);
    void BallMark(const _GolfLib::GolfBall& ball, float cameraDistance);
    ConstantForce* BallForce() const;
};
