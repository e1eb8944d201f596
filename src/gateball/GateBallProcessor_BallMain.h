#pragma once

#include <array>
#include <string>

#include "model/GameTextMgr.h"
#include "model/GolfBall.h"
#include "model/GolfDef.h"
#include "model/GolfHole.h"
#include "model/GolfShot.h"
#include "model/GolfUser.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "play/GateBallCourt.h"
#include "play/GolfFunction_Terrain.h"
#include "play/GolfFunction_UserOrder.h"
#include "play/GolfFunction_UserReady.h"

class Camera;
class GameObject;
class PhysicMaterial;
class Rigidbody;

// The gateball turn engine, the play component that runs every turn of gateball practice and
// the court matches. Once per frame it steps the ball of the player in turn through READY
// (ready-up, court layout, shot clock, computer shot, launch), MOVE (rest detection and
// out-of-court marking) and STOP (practice record, referee, speech, handover after 4.01 s).
// It owns the ten ball bodies and registers them, their marks and materials in GolfObjectMgr.
// It meets the rest of the game through the shared records: the shot mailbox GolfShot, the
// players' rule state, the retake snapshot and the popup flags.
//
// The referee part: once per court turn, when the balls have come to rest or the shot clock
// ran out, BallStateStop_GateCourt1 judges the shot from the flags the balls recorded while
// they moved. It writes scores, out-of-court state, the spark
// lists and the bonus shots of the players, puts balls back or outside the court, writes the
// decision as result lines into the play log (GolfPlay::m_GateBall_Result) and shows the
// result banner.
//
// The referee keeps no state: everything it reads and writes lives in the records of
// GolfDocment; ball objects and marks are moved through the GolfObjectMgr handles. Texts
// follow GolfPlay::m_LangMode. Main thread only.
class GateBallProcessor_BallMain : public Component {
  public:
    static constexpr float kRestSpeed = 0.15f;        // m/s at or below which a ball is slow
    static constexpr float kRestTime = 2.0f;          // s slow before a ball rests
    static constexpr float kOutMargin = 0.035f;       // m beyond the line before a ball is out
    static constexpr float kNextTurnTime = 4.01f;     // s on the stop clock before the handover
    static constexpr float kTimeScale = 0.9f;         // physics time scale from the first launch
    static constexpr float kMarkHeight = 0.02f;       // m, a shown ground mark's height
    static constexpr float kTerrainFriction = 0.12f;  // the court's surface at every ready-up
    static constexpr float kTerrainBounce = 0.1f;
    static constexpr float kBallFriction = 1.0f;  // each ball's surface at every ready-up
    static constexpr float kBallBounce = 0.6f;
    static constexpr int kHitClip = 3;        // "Sound/Effect/Hit04"
    static constexpr int kEventClip = 1;      // "Sound/Effect/Event02"
    static constexpr int kPracticeKeep = 10;  // practice records kept
    static constexpr const char* kBoardScene = "PopGateBallBoard";
    static constexpr const char* kScoreCardScene = "PopScoreCard3";
    static constexpr const char* kVideoScene = "PopVideo1";
    static constexpr const char* kTerrainPath = "21_TERRAIN/Terrain";
    static constexpr const char* kTerrainPlatePath = "21_TERRAIN/Terrain/Plate";

    // The ten ball objects and their ground marks by player slot, set by the content.
    std::array<Handle<GameObject>, _GolfLib::GolfDef::USER_MAX> m_BallMesh;
    std::array<Handle<GameObject>, _GolfLib::GolfDef::USER_MAX> m_BallMark;
    // Taken from the ball objects when the component starts: the body and the own surface of
    // the sphere collider (none for a ball without one).
    std::array<Handle<Rigidbody>, _GolfLib::GolfDef::USER_MAX> m_BallBody;
    std::array<Handle<PhysicMaterial>, _GolfLib::GolfDef::USER_MAX> m_BallMaterial;
    // The play camera, taken from GolfObjectMgr::m_CamMain at every launch.
    Handle<Camera> m_Camera;
    _GolfFunction::GolfFunction_Terrain m_Terrain;
    _GolfFunction::GolfFunction_UserOrder m_UserOrder;
    _GolfFunction::GolfFunction_UserReady m_UserReady;

    // Takes the bodies and materials of the ball objects and registers balls, marks, bodies
    // and materials in GolfObjectMgr. Runs at Start; the content may call it earlier.
    void Ball_Register();

    void Start() override;
    void Update() override;
    void OnGUI() override {}

    void ViewState_Select();
    void ViewState_Setup();
    void ViewState_Play();

    void BallState_Ready(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                         _GolfLib::GolfBall& ball);
    void BallState_ReadyShot_MulliganLoad2();
    // Court layout at ready-up: every ball's shot state reset, then the layout of the shot.
    void BallState_ReadyGate(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    void BallState_ReadyGate_Practice1(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    void BallState_ReadyGateStart(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    void BallState_ReadyGateSpark(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    void BallState_ReadyGateOutLine(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    void BallState_ReadyGateInBall(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    // Launches the ball when a shot waits.
    void BallState_ReadyShot(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                             _GolfLib::GolfBall& ball);
    void BallState_ReadyShot_MulliganSave2(const _GolfLib::GolfUser& user);
    void BallState_ReadyShot_Video();
    void BallState_ReadyTimes(_GolfLib::GolfUser& user, _GolfLib::GolfBall& ball);
    void BallState_ReadyAI(_GolfLib::GolfUser& user, _GolfLib::GolfBall& ball);
    void BallState_Move(_GolfLib::GolfUser& user, _GolfLib::GolfBall& ball);
    void BallState_Stop(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                        _GolfLib::GolfBall& ball);
    void BallStateStop_NextCheck(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                 _GolfLib::GolfBall& ball);
    void BallStateStop_NextPlay(_GolfLib::GolfUser& user, _GolfLib::GolfBall& ball);
    void BallStateStop_NextStop() {}
    void BallStateStop_GatePractice1() {}
    // Two debug-log lines, then the referee in the court modes.
    void BallStateStop_Gate(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                            _GolfLib::GolfBall& ball);

    // The practice record, its spoken summary and the automatic replay (gateball practice).
    void BallStopEvent_Practice1(const _GolfLib::GolfHole& hole, _GolfLib::GolfBall& ball);
    void BallStateStop_TTSPlay();
    void BallStateStop_TTSCheck_Android(const std::string& phrase);
    void BallStateStop_VideoCheck();
    // The putter's ball-speed factor for a measured speed v (m/s).
    static float PracticeSpeedFactor(float v);
    // The spark ball's angle factor for a side angle a (degrees, either sign).
    static float SparkAngleFactor(float a);

    // What the launch copied from the shot record before it cleared the flag; the stop phase
    // (practice record, speech) reads this copy.
    struct ShotTaken {
        bool m_SensorOn = false;
        bool m_Right = true;
        int m_Club = 0;
        bool m_RunApproach = false;
        float m_Speed_Ball = 0.0f;     // m/s
        float m_Angle_Side = 0.0f;     // degrees
        float m_SpeedEx_World = 0.0f;  // m/s given to the ball
        bool m_SwingTempo_Check1 = false;
        int m_SwingTempo_Count1 = 0;  // samples of 5 ms
        bool m_SwingTempo_Check2 = false;
        int m_SwingTempo_Count2 = 0;
        std::array<float, 3> m_SwingPath_ClubRot = {};  // degrees
        std::array<float, 2> m_SwingPath_ClubDir = {};  // degrees
        int m_SwingBack_ImgNum = 0;                     // back-swing class
    };
    ShotTaken m_ShotTaken;

    static constexpr const char* kResultBanner = "EffectGateBall/Result/GateResult01";
    static constexpr int kStartTee = 2;             // the WHITE tee is the court's start point
    static constexpr float kBallHeight = 0.035f;    // m, centre height of a placed ball
    static constexpr float kSparkDistance = 0.17f;  // m centre to centre: a 10 cm gap
    static constexpr float kOutPlaceMargin = 0.1f;  // m outside the line where out balls go

    // Judges the shot of `user`, whose ball is `ball`: clears the play log, runs the tree of
    // the shot's kind (start, spark, re-entry, in-court; first match wins) and creates the
    // result banner, which shows the log's lines.
    void BallStateStop_GateCourt1(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                  _GolfLib::GolfBall& ball);

    // The four trees and their leaves. Each writes its lines into `log` in language `lang`.
    void BallStateStop_GateStart(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                 _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateStart_TimeOver(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                          _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateStart_GateYes(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                         _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateStart_GateNo(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                        _GameLib::GameTextMgr& log, int lang);

    void BallStateStop_GateSpark(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                 _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateSpark_TimeOver(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                          _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateSpark_Normal(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                        _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateSpark_NormalTouch(const _GolfLib::GolfHole& hole,
                                             _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                             int lang);
    void BallStateStop_GateSpark_NormalDist(const _GolfLib::GolfHole& hole,
                                            _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                            int lang);
    // A spark that stands: the sparked ball's result, the other balls' gate passes, the other
    // balls that left the court.
    void BallStateStop_GateSpark_NormalInOut(const _GolfLib::GolfHole& hole,
                                             _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                             int lang);

    void BallStateStop_GateOutLine(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                   _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateOutLine_TimeOver(const _GolfLib::GolfHole& hole,
                                            _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                            int lang);
    void BallStateStop_GateOutLine_BallTouch(const _GolfLib::GolfHole& hole,
                                             _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                             int lang);
    void BallStateStop_GateOutLine_Normal(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                          _GameLib::GameTextMgr& log, int lang);

    void BallStateStop_GateInBall(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                  _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateInBall_TimeOver(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                           _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateInBall_Finish(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                         _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateInBall_DoubleTouch(const _GolfLib::GolfHole& hole,
                                              _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                              int lang);
    void BallStateStop_GateInBall_BallOut(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                          _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateInBall_BallIn(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user,
                                         _GameLib::GameTextMgr& log, int lang);

    // Passes over the other balls (every slot but the player's). Each writes the separator
    // before its list line unless a pass of this judgement already wrote it (log.m_Check1).
    // Moved balls back where they lay when the turn was readied.
    void BallStateStop_GateStart_SetBallPrev(const _GolfLib::GolfHole& hole,
                                             _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                             int lang);
    void BallStateStop_GateOutLine_SetBallPrev(const _GolfLib::GolfHole& hole,
                                               _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                               int lang);
    void BallStateStop_GateInBall_SetBallPrev(const _GolfLib::GolfHole& hole,
                                              _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                              int lang);
    // The balls still waiting for their spark, back where they lay.
    void BallStateStop_GateSpark_SetPrevList(const _GolfLib::GolfHole& hole,
                                             _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                             int lang);
    // The sparked ball's own gate passes, goal and out.
    void BallStateStop_GateSpark_SetSparkBallPass(const _GolfLib::GolfHole& hole,
                                                  _GolfLib::GolfUser& user,
                                                  _GameLib::GameTextMgr& log, int lang);
    // Gate 2, gate 3 and goal of the other balls score for their own players; the spark form
    // leaves the sparked ball to its own result.
    void BallStateStop_GateSpark_SetNextBallGate(const _GolfLib::GolfHole& hole,
                                                 _GolfLib::GolfUser& user,
                                                 _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateInBall_SetGatePass(const _GolfLib::GolfHole& hole,
                                              _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                              int lang);
    // Other balls that left the court go out.
    void BallStateStop_GateSpark_SetNextBallOut(const _GolfLib::GolfHole& hole,
                                                _GolfLib::GolfUser& user,
                                                _GameLib::GameTextMgr& log, int lang);
    void BallStateStop_GateInBall_SetBallOut(const _GolfLib::GolfHole& hole,
                                             _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                             int lang);
    // Touched balls become waiting spark balls; one bonus shot when there is any.
    void BallStateStop_GateInBall_SetBallTouch(const _GolfLib::GolfHole& hole,
                                               _GolfLib::GolfUser& user, _GameLib::GameTextMgr& log,
                                               int lang);

    // Placements: each writes the ball's move, shot and stop positions and moves its object
    // and mark there.
    // On the start point: the start tee's x and z at kBallHeight.
    void GateBall_BallDropStart(const _GolfLib::GolfHole& hole, _GolfLib::GolfUser& user);
    // Outside the line nearest to `from`, kOutPlaceMargin beyond it, at kBallHeight.
    void GateBall_BallDropOutLinePos(_GolfLib::GolfUser& user, const Vector3& from);
    // The same from where the ball rests (its m_Move_Pos).
    void GateBall_BallDropOutLine(_GolfLib::GolfUser& user);
    // A failed re-entry: outside the line nearest to where the ball was played from when it
    // stopped on the same side of the court, else nearest to where it stopped.
    void BallStateStop_GateOutLine_CheckOutBall(_GolfLib::GolfUser& user);
    // The same-side test of a failed re-entry, from the codes of the two points below.
    bool BallStateStop_GateOutLine_CheckBox(const Vector3& shotPos, const Vector3& stopPos) const;
    // Corner code of a point beyond two lines: 1 (-x, +z), 2 (-x, -z), 3 (+x, -z), 4 (+x, +z);
    // 0 for none.
    int BallStateStop_GateOutLine_CheckBox(const Vector3& pos) const;
    // Side code of a point beyond a line, the first that holds: 1 -x, 2 -z, 3 +x, 4 +z; 0 for
    // none.
    int BallStateStop_GateOutLine_CheckLine(const Vector3& pos) const;

  private:
    // "shown": the object at its shot position, mark hidden; "marked": the object hidden and
    // the mark on the ground there; "hidden": both hidden.
    void Show(int slot);
    void Mark(int slot);
    void Hide(int slot);
    // Calls fn(slot, player) for every other slot whose player takes part in the game.
    template <class Fn>
    void ForOthers(const _GolfLib::GolfUser& user, Fn&& fn);
};
